// The converter's design, its direction switches, the conversion with its
// checks, the result rounding, the information panel and the about box.
#include "archive/euro1.h"
#include "archive/euro_content.h"
#include "archive/euro_numbers.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "platform/trap.h"

namespace vt::archive {

namespace {

const QString Pictures = QStringLiteral(":/pictures/euro/");
const QString Hand = QStringLiteral(":/pictures/start/pointer.svg");
// These two captions are also the converter's state: euroToLire() compares Label38 with the second
// one. Set the caption through the constants, or the direction is lost.
const QString LireToEuro = QStringLiteral("Convertitore Lire/Euro");
const QString EuroToLire = QStringLiteral("Convertitore Euro/Lire");
const QString TooBig = QStringLiteral("Il valore immesso è troppo grande.");
const QString TooLong = QStringLiteral("Il valore immesso è troppo lungo (max. 12 cifre).");
constexpr quint32 WindowBack = SysColor::WindowBackground;
constexpr int Warning = 48, Error = 16, Information = 64;

FontSpec sans(double size, bool bold = true) { return {QStringLiteral("MS Sans Serif"), size, bold}; }

} // namespace

// Reads the caption, not the visibility, so the direction holds while Label38 is hidden.
bool Euro1::euroToLire() const { return Label38->caption() == EuroToLire; }

void Euro1::focusInput()
{
    Trap ignored; // a box that cannot take the focus now keeps the work going
    ignored([this] { Text1->giveFocus(); });
}

void Euro1::setShown(std::initializer_list<Control*> controls, bool on)
{
    for (Control* c : controls)
        c->setVisible(on);
}

// --- what the converter wrote itself ---

void Euro1::put(TextBox* box, const QString& text)
{
    box->setText(text);
    // ours_ keeps, for each control, the last text the converter wrote there. The record counts
    // only while the control still shows that very text, so typing over a result ends its effect
    // without any handler having to remove it.
    ours_[box] = text;
}

void Euro1::put(Label* label, const QString& text)
{
    label->setCaption(text);
    ours_[label] = text;
}

void Euro1::copy(Label* to, TextBox* from)
{
    const auto it = ours_.find(from);
    // The target inherits the standing of the source: a converter's text stays one, a typed text
    // does not become one.
    const bool mine = it != ours_.end() && it->second == from->text();
    to->setCaption(from->text());
    if (mine)
        ours_[to] = from->text();
    else
        ours_.erase(to);
}

void Euro1::copy(Label* to, Label* from)
{
    const auto it = ours_.find(from);
    const bool mine = it != ours_.end() && it->second == from->caption();
    to->setCaption(from->caption());
    if (mine)
        ours_[to] = from->caption();
    else
        ours_.erase(to);
}

double Euro1::value(const QString& text, const QObject* holder) const
{
    const auto it = ours_.find(holder);
    // Text the converter wrote and text the user typed are read by different functions, so the
    // holder must be the control the text came from.
    if (it != ours_.end() && it->second == text)
        return euro::written(text);
    return euro::leading(text);
}

// --- design ---

void Euro1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Convertitore Euro");
    d.left = 1605, d.top = 2205, d.width = 7485, d.height = 4515;
    d.borderStyle = 1;
    d.maxButton = false;
    d.font = sans(8.25);
    d.picture = Pictures + "background.svg";
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Windowed controls: the one made first lies on top.
    Command1 = make<CommandButton>("Command1", 240, 600, 255, 195);
    Command1->setCaption(QStringLiteral("Command1"));
    Command1->setVisible(false);
    // Middle step of the re-display: Timer9 calls this handler when Label14 holds a comma. Text2,
    // whose rectangle lies inside Label14's, takes over the amount; then Timer8 copies it back and
    // Timer10 hides Text2.
    Command1->onClick = [this] {
        Text2->setText(Label14->caption());
        Text2->setVisible(true);
        Trap ignored;
        ignored([this] { Text2->giveFocus(); });
        Image3->setVisible(true);
        Label7->setCaption(QStringLiteral("Euro"));
        Label7->setForeColor(0x008080);
        Label7->setVisible(true);
        Timer8->setEnabled(true);
    };
    // Made ahead of Picture5, the keypad and the text boxes, so that the open information panel
    // covers them.
    buildInformation();
    Picture5 = make<PictureBox>("Picture5", 480, 2520, 6735, 1440);
    Picture5->setBorderStyle(0);
    Picture5->setBackColor(WindowBack);
    buildKeypad();
    Text2 = make<TextBox>("Text2", 220, 1620, 1695, 300);
    Text2->setBorderStyle(0);
    Text2->setAlignment(2);
    Text2->setForeColor(0x800000);
    Text2->setFont(sans(12));
    Text2->setVisible(false);
    Text1 = make<TextBox>("Text1", 2400, 1560, 2800, 495);
    Text1->setForeColor(0x800000);
    Text1->setFont(sans(13.5));
    Text1->onKeyPress = [this](int& ascii) { keyPress(ascii); };

    // Lightweight controls: the one made last lies on top, so from the bottom up.
    auto label = [this](const char* name, int l, int t, int w, int h, const QString& caption = {}) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setCaption(caption);
        return x;
    };
    auto picture = [this](const char* name, int l, int t, int w, int h, const char* file, bool shown) {
        Image* i = makePicture(QString::fromLatin1(name), l, t, w, h, Pictures + QString::fromLatin1(file));
        i->setVisible(shown);
        return i;
    };
    Image1 = picture("Image1", 820, 400, 450, 360, "currency.svg", true);
    Image1->setMousePointer(99, Hand);
    Image1->setTooltip(QStringLiteral("Cambia il tipo di valuta"));
    Label3 = label("Label3", 2400, 1240, 2775, 255, QStringLiteral("Immettere il valore da cambiare:"));
    Label3->setBackStyle(0);
    Label3->setForeColor(0xDF1F6A);
    Label4 = label("Label4", 240, 1040, 1815, 255, QStringLiteral("1 Euro = L. 1936,27"));
    Label4->setBackStyle(0);
    Label4->setForeColor(0x008000);
    Label4->setMousePointer(99, Hand);
    Label4->setTooltip(QStringLiteral("Inserisci il dato nel calcolo"));
    Label5 = label("Label5", 5520, 1960, 1800, 260);
    Label5->setBackColor(0xFFFFFF);
    Label5->setForeColor(0x008000);
    Label5->setBorderStyle(1);
    Label5->setAlignment(2);
    Label5->setVisible(false);
    Label6 = label("Label6", 120, 1610, 1935, 375);
    Label6->setBackColor(0xFFFFFF);
    Label6->setForeColor(0x400000);
    Label6->setBorderStyle(1);
    Label6->setAlignment(2);
    Label6->setFont(sans(12));
    Label6->setVisible(false);
    Label7 = label("Label7", 3600, 2080, 615, 255, QStringLiteral("Lire"));
    Label7->setBackStyle(0);
    Label7->setForeColor(0x008080);
    Label7->setMousePointer(10);
    Label8 = label("Label8", 900, 2010, 435, 255, QStringLiteral("Lire"));
    Label8->setForeColor(0x800000);
    Label8->setVisible(false);
    Image2 = picture("Image2", 6260, 360, 495, 495, "about.svg", true);
    Image2->setMousePointer(99, Hand);
    Image2->setTooltip(QStringLiteral("Versione del programma (e Sito Internet..)"));
    Label9 = label("Label9", 2130, 1620, 165, 300, QStringLiteral("="));
    Label9->setForeColor(0xA00000);
    Label9->setFont(sans(13.5));
    Label9->setVisible(false);
    Label10 = label("Label10", 5505, 1400, 1815, 260);
    Label10->setBackColor(WindowBack);
    Label10->setBorderStyle(1);
    Label10->setAlignment(2);
    Label10->setVisible(false);
    // A click on either amount of the memory panel puts the panel away.
    Label5->onClick = [this] { hideMemory(); };
    Label10->onClick = [this] { hideMemory(); };
    Label11 = label("Label11", 6380, 1660, 255, 200, QStringLiteral("="));
    Label11->setBackStyle(0);
    Label11->setForeColor(0xA00000);
    Label11->setFont({QStringLiteral("MS Serif"), 13.5, false});
    Label11->setVisible(false);
    Image3 = picture("Image3", 3280, 2080, 255, 240, "euro_symbol.svg", false);
    Image4 = picture("Image4", 3285, 2070, 255, 240, "lira_symbol.svg", true);
    Image5 = picture("Image5", 6320, 1140, 255, 240, "lira_symbol.svg", false);
    Image6 = picture("Image6", 6320, 2240, 255, 240, "euro_symbol.svg", false);
    Label12 = label("Label12", 120, 1605, 1935, 375);
    Label12->setBackColor(WindowBack);
    Label12->setBorderStyle(1);
    Label12->setAlignment(2);
    Label12->setFont(sans(12));
    Label12->setVisible(false);
    Label13 = label("Label13", 3360, 960, 1215, 255);
    Label13->setVisible(false);
    // Label6, Label12 and Label14 lie on almost the same spot. Made last, Label14 covers the other
    // two whenever it is visible, so an amount in Label6 shows only while Label14 is hidden.
    Label14 = label("Label14", 120, 1605, 1935, 375);
    Label14->setBackColor(WindowBack);
    Label14->setBorderStyle(1);
    Label14->setAlignment(2);
    Label14->setFont(sans(12));
    Label14->setVisible(false);
    // The right edge, the bottom strip and the corner lie along the client area's
    // edges (7365 x 4050), the strip beneath the keypad.
    Line1 = makeLine(QStringLiteral("Line1"), 7350, 0, 7350, 4035, 0xE0E0E0);
    Image8 = picture("Image8", 0, 3960, 7365, 90, "bottom.svg", true);
    Image9 = picture("Image9", 0, 0, 345, 1005, "side.svg", true);
    Image10 = picture("Image10", 7215, 3690, 150, 360, "corner.svg", true);
    Image22 = picture("Image22", 1785, 315, 3960, 570, "header.svg", true);
    Image22->setTooltip(QStringLiteral("Inverti il cambio"));
    // Lies within Image22 and is made after it, so it appears on top of the header picture. It
    // starts hidden, but its caption already sets the direction to lire into euro.
    Label38 = label("Label38", 2380, 440, 2775, 330, LireToEuro);
    Label38->setBackColor(0xC0FFC0);
    Label38->setForeColor(0x400000);
    Label38->setAlignment(2);
    Label38->setFont(sans(12));
    Label38->setVisible(false);

    // Timer4 and Timer7 start enabled and their ticks use Text1 and the amount labels, so these
    // must exist by now.
    buildTimers();

    Image1->onClick = [this] { CurrencyPicture(); };
    Label3->onClick = [this] { CurrencyPicture(); };
    Label7->onClick = [this] { CurrencyPicture(); };
    Label38->onClick = [this] { HeaderSwitch(); };
    Image22->onClick = [this] { HeaderSwitch(); };
    // Written with setText and not with put, so no record marks it as the converter's and value()
    // treats it like typed input.
    Label4->onClick = [this] { Text1->setText(QStringLiteral("1936.27")); };
    Image2->onClick = [this] { About(); };
    Image9->onDblClick = [this] { sizeGesture(14000, 8000); };
    Image8->onClick = [this] { sizeGesture(15000, 9000); };
    Image8->onDblClick = [this] { sizeGesture(16000, 10000); };
    Image10->onDblClick = [this] { sizeGesture(18000, 11000); };
    // These handlers only switch the hover effects on; the form's own onMouseMove() switches them
    // off when the pointer is over the bare window.
    Image22->onMouseMove = [this](int, int, int, int) { Label38->setVisible(true); };
    Image1->onMouseMove = [this](int, int, int, int) { Image1->setBorderStyle(1); };
    Image2->onMouseMove = [this](int, int, int, int) { Image2->setBorderStyle(1); };
}

void Euro1::buildInformation()
{
    // Shown at Top 3, the panel fills the client area but for its margins.
    Frame3 = make<Frame>("Frame3", 80, 5000, 7285, 4045);
    // The frame waits hidden at top 5000, below the 4050 high client area. ShowInformation() moves
    // it to 3, where it ends at 3 + 4045 = 4048, just inside.
    Frame3->setBackColor(WindowBack);
    Frame3->setVisible(false);
    Command22 = make<CommandButton>("Command22", 6120, 3520, 780, 380, Frame3);
    Command22->setCaption(QStringLiteral("&OK"));
    Command22->setBackColor(0xC0C0C0);
    Command22->onClick = [this] { CloseInformation(); };
    // The backing of the panel: it is made before the other labels, the line and the closing
    // picture so that they lie on top of it.
    Label17 = make<Label>("Label17", 120, 120, 7145, 3905, Frame3);
    Label17->setBackColor(0xE0FFFF);
    Label17->setBorderStyle(1);
    Label16 = make<Label>("Label16", 480, 210, 3375, 375, Frame3);
    Label16->setBackColor(0xE0FFFF);
    Label16->setForeColor(0xCF1F19);
    Label16->setFont(sans(13.5));
    Line10 = makeLine(QStringLiteral("Line10"), 120, 675, 7250, 675, 0, Frame3);
    Label15 = make<Label>("Label15", 380, 795, 6735, 3135, Frame3);
    Label15->setBackColor(0xE0FFFF);
    Label15->setForeColor(0x303030);
    Label15->setFont(sans(9.75));
    Image7 = makePicture(QStringLiteral("Image7"), 6360, 165, 480, 450, Pictures + "close.svg", Frame3);
    Image7->setMousePointer(99, Hand);
    Image7->setTooltip(QStringLiteral("Chiudi l'info"));
    Image7->onClick = [this] { CloseInformation(); };
}

void Euro1::buildTimers()
{
    // One-shot timers: each tick ends by switching its timer off.
    auto once = [this](const char* name, int interval, bool on, std::function<void()> tick) {
        Timer* t = makeTimer(QString::fromLatin1(name), interval, on);
        // The timer goes off after the tick, so a tick cannot restart its own timer: the
        // switch-off would undo it. Longer sequences therefore have each tick start a different
        // timer. Because the Trap holds a failure, the switch-off is reached even then.
        t->onTimer = [t, tick = std::move(tick)] {
            Trap failed; // a failing tick only ends it
            failed(tick);
            t->setEnabled(false);
        };
        return t;
    };
    // Decimals test of a result.
    Timer1 = once("Timer1", 10, false, [this] {
        // First of three steps that tidy a result: this one tests the decimals, Timer2 rounds and
        // Timer3 applies the money format. Each starts the next only when there is something left
        // to do.
        const QString t = Text1->text();
        const int comma = int(t.indexOf(','));
        if (!t.isEmpty() && comma < 0)
            return; // whole numbers stay as they are
        focusInput();
        // "2,58228" has 7 characters with the comma at 1, so 7 - 1 - 1 = 5 decimals and rounding
        // follows. "12,34" has 2 and stays as it is, without the money format. An empty box counts
        // as 0 and goes on.
        const int decimals = comma < 0 ? 0 : int(t.size()) - comma - 1;
        if (decimals == 1 || decimals == 2)
            return;
        // A euro result, not a lire amount, is labelled so.
        if (!euroToLire() && Label9->caption() == QLatin1String("=")) {
            Image3->setVisible(true);
            Label7->setCaption(QStringLiteral("Euro"));
            Label7->setForeColor(0x008080);
            Label7->setVisible(true);
        }
        Timer2->setEnabled(true);
    });
    // Rounding to the cent.
    Timer2 = once("Timer2", 10, false, [this] {
        // Text that cannot be rounded ends the sequence here and stays in the box.
        if (const auto r = euro::roundToCent(Text1->text())) {
            put(Text1, *r);
            Timer3->setEnabled(true);
        }
    });
    // The money format.
    Timer3 = once("Timer3", 10, false, [this] {
        // Goes through put, so that value() goes on reading the formatted text as the converter's
        // own.
        if (const auto v = euro::regional(Text1->text()))
            put(Text1, euro::money(*v));
    });
    // Runs once after the start and again after Clear() in the lire direction, bringing Label6
    // into line with Text1.
    Timer4 = once("Timer4", 10, true, [this] { copy(Label6, Text1); });
    Timer5 = once("Timer5", 50, false, [this] { Clear(); });
    Timer6 = once("Timer6", 50, false, [this] { Text1->setText(QString()); });
    // The operand display of the lire calculator.
    Timer7 = once("Timer7", 10, true, [this] {
        // Label9 holds the pending operation. While it is one of the four operators, Label14
        // repeats the operand kept in Label12; with "=" or nothing there, Label14 is hidden.
        const QString sign = Label9->caption();
        if (sign == "+" || sign == "-" || sign == "x" || sign == ":") {
            copy(Label14, Label12);
            Label14->setVisible(true);
        } else {
            Label14->setVisible(false);
        }
        Label14->setFontSize(Label14->caption().size() > 12 ? 8 : 12);
        // Up to 12 characters keep size 12, 13 to 18 shrink to size 8, and from 19 on the amount
        // is given up. Label and calculation are emptied before the message opens, so the
        // oversized amount is gone while it is read.
        if (Label14->caption().size() > 18) {
            Label14->setCaption(QString());
            Clear();
            msgBox(TooBig, Error, QStringLiteral("Valore calcolato"));
        }
    });
    // The decimal re-display of a euro result.
    Timer8 = once("Timer8", 50, false, [this] {
        Label14->setCaption(Text2->text());
        Timer10->setEnabled(true);
    });
    Timer9 = once("Timer9", 50, false, [this] {
        if (Label14->caption().contains(','))
            Command1->onClick();
    });
    Timer10 = once("Timer10", 50, false, [this] {
        // Asked before hiding, since a hidden box can no longer hold the focus. If the user has
        // already moved elsewhere, the focus is left there.
        const bool hadFocus = Text2->hasFocus();
        Text2->setVisible(false);
        if (hadFocus)
            focusInput();
    });
}

// --- procedures ---

void Euro1::Clear()
{
    // Empties the converter but keeps the direction, which decides the branch; callers that change
    // Label38 must mind whether they do so before or after this call. Records in ours_ need no
    // removal, because value() compares them with the current text.
    if (euroToLire()) {
        Text1->setText(QString());
        Label9->setCaption(QString());
        Label14->setCaption(QString());
        setShown({Label6, Label9, Label14, Label8}, false);
        Image3->move(3280, 2070);
        Image3->setVisible(true);
        Image4->setVisible(false);
        Label7->setCaption(QStringLiteral("Euro"));
        focusInput();
        return;
    }
    Timer4->setEnabled(true);
    Text1->setText(QString());
    Label6->setCaption(QString());
    Label9->setCaption(QString());
    Label12->setCaption(QString());
    Label6->setVisible(false);
    Label7->setCaption(QStringLiteral("Lire"));
    Label7->setVisible(true);
    setShown({Label12, Label14, Label8, Label9, Image3}, false);
    Label7->setForeColor(0x008080);
    Image4->move(3280, 2070);
    focusInput();
}

void Euro1::hideMemory()
{
    setShown({Label5, Label10, Label11, Image5, Image6}, false);
}

void Euro1::CurrencyPicture()
{
    // A click does two jobs. With an amount in Text1 it converts, provided Label7 still names the
    // source currency; after a conversion Label7 names the other one, so a second click does
    // nothing. With an empty box it reverses the direction.
    if (!Text1->text().isEmpty()) {
        const QString unit = Label7->caption();
        if ((!euroToLire() && unit == QLatin1String("Lire")) || (euroToLire() && unit == QLatin1String("Euro"))) {
            Convert();
            // Convert() starts the rounding itself only for lire into euro; this covers euro into
            // lire as well.
            Timer1->setEnabled(true);
        }
        return;
    }
    hideMemory();
    if (euroToLire()) {
        Label38->setCaption(LireToEuro);
        Image11->setVisible(false);
        Image12->setVisible(false);
        Label38->setForeColor(0x800000);
        Label8->setForeColor(0x800000);
        Label8->setCaption(QStringLiteral("Lire"));
        Image3->setVisible(false);
        Image4->setVisible(true);
        Label7->setCaption(QStringLiteral("Lire"));
        Label7->setVisible(true);
        return;
    }
    // Has to come before the new caption: Clear() still sees the lire direction and so also
    // empties Label12 and starts Timer4.
    Clear();
    Image4->setVisible(false);
    Image3->move(3280, 2070);
    Image3->setVisible(true);
    Label7->setCaption(QStringLiteral("Euro"));
    Label38->setCaption(EuroToLire);
    Label38->setVisible(true);
    Label38->setForeColor(0x0000D0);
    Image11->setVisible(true);
    Image12->setVisible(true);
}

// Reverses the direction even when an amount is present, and discards that amount.
void Euro1::HeaderSwitch()
{
    hideMemory();
    if (euroToLire()) {
        Label38->setCaption(LireToEuro);
        Label38->setVisible(false);
        Image11->setVisible(false);
        Image12->setVisible(false);
        Label38->setBackColor(0xC0FFC0);
        Label38->setForeColor(0x800000);
        Label8->setForeColor(0x800000);
        Label8->setCaption(QStringLiteral("Lire"));
        Image3->setVisible(false);
        Image4->setVisible(true);
        Label7->setCaption(QStringLiteral("Lire"));
        Label7->setVisible(true);
        // Called after the caption has changed, so Clear() takes its lire branch here; in the path
        // below it is called before the change for the same effect.
        Clear();
        return;
    }
    Clear();
    Image4->setVisible(false);
    Image3->move(3280, 2070);
    Image3->setVisible(true);
    Label7->setCaption(QStringLiteral("Euro"));
    Label38->setCaption(EuroToLire);
    Label38->setVisible(true);
    Label38->setForeColor(0x0000C0);
    Image11->setVisible(true);
    Image12->setVisible(true);
}

void Euro1::Convert()
{
    const bool toLire = euroToLire();
    // An amount already converted is left alone, before any check.
    if (!toLire && Image3->visible())
        return;
    if (!toLire) {
        // regional() only decides whether the entry is a number; the amount itself is read through
        // value(), which knows who wrote the text.
        if (!euro::regional(Text1->text())) {
            msgBox(QStringLiteral("Immettere un valore numerico."), Warning, QStringLiteral("Errore"));
            return;
        }
        if (value(Text1) < euro::SmallestLire) {
            const QString lb = QStringLiteral("\r\n");
            msgBox(content::euro().tooSmall.join(lb), Information, QStringLiteral("Cifra troppo piccola"));
            return;
        }
    }
    if (!Label14->visible())
        copy(Label14, Text1);
    if (toLire) {
        // While Label14 is visible the amount comes from it and not from Text1. With 10 euro,
        // Label14 keeps "10" and Text1 becomes 19362,7; a second call starts from 10 again instead
        // of multiplying the lire.
        const double amount = Label14->visible() ? value(Label14) : value(Text1);
        const double lire = euro::euroToLire(amount);
        // A result that is not finite is not written, and Text1 keeps its text.
        if (std::isfinite(lire))
            put(Text1, euro::write(lire));
        // The two symbols change places: the source currency goes below the amount on the left,
        // the target currency below Text1.
        Image3->move(600, 2010);
        Image3->setVisible(true);
        Image4->move(3280, 2070);
        Image4->setVisible(true);
        Label9->move(2130, 1620);
        Label9->setVisible(true);
        Label9->setCaption(QStringLiteral("="));
        Label7->setCaption(QStringLiteral("Lire"));
        Label7->setVisible(true);
        Label8->setCaption(QStringLiteral("Euro"));
        Label14->setVisible(true);
        Label8->setVisible(true);
        return;
    }
    // An "E" means the amount is written with an exponent, so it is refused by its look before its
    // size is compared.
    if (Text1->text().contains('E') || value(Text1) > euro::LargestAmount) {
        msgBox(TooBig, Error, QStringLiteral("Valore calcolato"));
        Clear();
        return;
    }
    const QString sign = Label9->caption();
    // An operator still in Label9 means an unfinished calculation. The conversion would replace
    // that sign with "=", so it is refused and the operands stay.
    if (sign == "+" || sign == "-" || sign == "x" || sign == ":") {
        msgBox(QStringLiteral("Prima di effettuare il cambio di valuta, portare a termine le operazioni di calcolo."),
               Warning, QStringLiteral("Memorizza"));
        return;
    }
    copy(Label6, Text1);
    // Counts characters, so a comma or a full stop uses up part of the length too.
    if (Text1->text().size() > euro::LongestEntry) {
        setShown({Label6, Label8, Label9, Image4}, false);
        msgBox(TooLong, Error, QStringLiteral("Errore"));
        return;
    }
    Label6->setFontSize(Text1->text().size() > 9 ? 8 : 12);
    Label9->move(2130, 1620);
    Label9->setCaption(QStringLiteral("="));
    copy(Label13, Text1);
    copy(Label6, Text1);
    Label9->setVisible(true);
    Label7->setCaption(QStringLiteral("Euro"));
    // Also serves as the mark of a finished conversion: while Image3 is visible in this direction,
    // the next call returns at the top. Clear() hides it and so allows a new one.
    Image3->setVisible(true);
    Image4->move(600, 2010);
    setShown({Label7, Label6, Label8}, true);
    // Comes after the copies to Label6 and Label13, which need the lire amount that is overwritten
    // here. 5000 lire give about 2.58228, which the timers then bring to 2,58.
    put(Text1, euro::write(euro::lireToEuro(value(Text1))));
    // Every result is rounded, wherever the pointer rests.
    Timer1->setEnabled(true);
}

void Euro1::ShowInformation()
{
    Frame3->setTop(3);
    // Hides the header only; its caption, and with it the direction, is kept.
    Label38->setVisible(false);
    Label16->setCaption(QStringLiteral("Informazioni"));
    Label15->setCaption(content::euro().information.join(QStringLiteral("\r\n")));
    Image9->setVisible(false);
    Frame3->setVisible(true);
}

void Euro1::CloseInformation()
{
    Frame3->setVisible(false);
    // Only an idle converter gets the focus back in Text1; with an amount on display the focus is
    // not moved.
    if (!Label6->visible() && !Label12->visible() && !Label14->visible())
        focusInput();
    Image9->setVisible(true);
}

void Euro1::About()
{
    // The pictures are used at once, so Ver::build() must have run by the time the form is handed
    // over. Ver::onLoad() writes Text1 too, so it has to be over before the text is set below, or
    // the Euro text would be replaced.
    app::Ver& v = form<app::Ver>();
    for (Image* i : {v.Image1, v.Image2, v.Image3, v.Image5})
        i->setVisible(false);
    v.Image4->setVisible(true);
    const QString lb = app::state().LineBreak.toText();
    const auto& a = content::euro().about;
    v.Text1->setText(a.presentation + lb + lb + a.millennium + lb + a.advice + lb + a.protection + lb + lb +
                     a.moreInformation + lb + lb + QString(47, '_'));
    app::ShowVersionWindow();
}

void Euro1::sizeGesture(int width, int height) { move(0, 0, width, height); }

void Euro1::onMouseMove(int, int, int, int)
{
    Image1->setBorderStyle(0);
    Image2->setBorderStyle(0);
    // In the euro direction the header stays visible, as a sign that the exchange is reversed; in
    // the lire direction it shows only on hover.
    if (!euroToLire())
        Label38->setVisible(false);
}

} // namespace vt::archive
