/*
 * Lays out and fills the version window. build() makes the controls at fixed places and sets the
 * handlers; onLoad() then places the window on the screen and writes the texts, so it needs the
 * pointers that build() has filled. The about text and the web and mail addresses come from
 * content::version(), the version wording stands here. As the pointers are public, another window
 * can change picture and text, as the Euro converter's About() does.
 */
#include "ver.h"
#include "app_content.h"
#include "platform/services.h"
#include "platform/values.h"

namespace vt::app {

void Ver::build()
{
    FormDesign d;
    d.caption = QStringLiteral("  Versione");
    d.backColor = 0xFFFFF0;
    d.picture = QStringLiteral(":/pictures/version/background.svg");
    d.borderStyle = 5;
    d.minButton = d.maxButton = false;
    d.showInTaskbar = false;
    // Tall enough that the client area holds the address line under the lower rule.
    d.width = 5760, d.height = 5250;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // The five pictures share nearly the same place at the upper left, and only Image1 starts
    // shown. Code that shows another one has to hide the rest.
    auto picture = [this](const QString& name, int l, int t, int w, int h, const QString& file, bool shown,
                          bool stretch = true) {
        Image* i = make<Image>(name, l, t, w, h);
        i->setStretch(stretch);
        i->setPicture(QStringLiteral(":/pictures/version/") + file);
        i->setVisible(shown);
        return i;
    };
    Image1 = picture("Image1", 40, 100, 645, 630, "program.svg", true);
    Image2 = picture("Image2", 40, 100, 645, 630, "newspaper.svg", false);
    Image3 = picture("Image3", 40, 100, 645, 630, "biorhythm.svg", false);
    Image4 = picture("Image4", 40, 140, 660, 600, "euro.svg", false);
    Image5 = picture("Image5", 60, 140, 675, 600, "footwear.svg", false, false);
    // Repeats the rectangle now that the unstretched picture is set, so the control ends at 675 by
    // 600 whatever the picture did to its size.
    Image5->move(60, 140, 675, 600);

    Label7 = make<Label>("Label7", 120, 1160, 615, 1815);
    Label7->setAlignment(2);
    Label7->setForeColor(0xDC0000);
    Label7->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label7->setBackStyle(0);

    // The window's one command comes first: given the focus, the window has
    // the keys on "&OK", so Enter closes it.
    Command1 = make<CommandButton>("Command1", 4560, 3600, 975, 375);
    Command1->setCaption(QStringLiteral("&OK"));
    Command1->setVisible(false);
    Text1 = make<TextBox>("Text1", 960, 120, 4605, 3000, nullptr, true);
    Text1->setScrollBars(2);
    Text1->setBackColor(0xF0F0F0);
    Text1->setLocked(true);
    Text1->setMousePointer(1); // the arrow, over a text that is only read
    Text1->setVisible(false);

    Line1 = makeLine("Line1", 120, 3240, 5520, 3240, 0x808080);
    Line2 = makeLine("Line2", 120, 3255, 5520, 3255, 0xFFFFFF);

    Label6 = make<Label>("Label6", 240, 3435, 4215, 855);
    Label6->setAlignment(2);
    Label6->setForeColor(0x303030);
    Label6->setBackStyle(0);

    Command1->onClick = [this] { unload(); };

    Line3 = makeLine("Line3", 120, 4320, 5520, 4320, 0x808080);
    Line4 = makeLine("Line4", 120, 4330, 5520, 4330, 0xFFFFFF);

    Label4 = make<Label>("Label4", 240, 4440, 975, 255);
    Label4->setCaption(QStringLiteral("Sito Internet:"));
    Label4->setBackStyle(0);
    Label2 = make<Label>("Label2", 1200, 4440, 1815, 255);
    Label2->setCaption(content::version().webAddress);
    Label2->setAlignment(2);
    Label2->setForeColor(0xFF4000);
    Label2->setFontBold(true);
    Label2->setBackStyle(0);
    Label5 = make<Label>("Label5", 3240, 4440, 495, 255);
    Label5->setCaption(QStringLiteral("e-mail:"));
    Label5->setBackStyle(0);
    // A little narrower than designed: it ends inside the client area.
    Label3 = make<Label>("Label3", 3720, 4440, 1905, 375);
    Label3->setCaption(content::version().mailAddress);
    Label3->setAlignment(2);
    Label3->setForeColor(0xFF4000);
    Label3->setFontBold(true);
    Label3->setBackStyle(0);
    Label1 = make<Label>("Label1", 240, 840, 1000, 255);
    Label1->setVisible(false);

    Timer1 = makeTimer("Timer1", 200, true);
    Timer2 = makeTimer("Timer2", 500, true);
    // Fires once, since the handler switches its own timer off. A window still hidden at that tick
    // gets no focus and there is no second try.
    Timer2->onTimer = [this] {
        // The window may have been loaded by a caller and not shown yet.
        if (visible())
            setFocus();
        Timer2->setEnabled(false);
    };
}

void Ver::onLoad()
{
    const QString lineBreak = QString(QChar(13)) + QChar(10);
    // For a screen 16200 high and a window 5250 high: 8424 - 2916.67 = 5507.33, so the top is
    // 5507.
    setTop(int(roundHalfEven(screen().height() * 0.52 - height() / 1.8)));
    setLeft(int(roundHalfEven(screen().width() / 1.53 - width())));
    // Overwrites whatever Text1 held, so a caller's own text must be set after this has run.
    Text1->setText(content::version().about.join(lineBreak));
    Label6->setCaption(QStringLiteral("Versione 3.0 del Gennaio 2024"));
    // The version stands in this literal and in the one above; change both together.
    Label7->setCaption(QStringLiteral(" Ver.") + lineBreak + "3.0" + lineBreak + "2024");
}

} // namespace vt::app
