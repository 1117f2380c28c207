// The disc window's page sequence: leaving, the panel's reset and "&OK", the
// two questions and their answers, the meditation page and its animation,
// "Filosofia di vita", "Filosofia e geometria", the duration example and the
// reset back to the portrait page.
#include "disc/form15.h"
#include "form15_parts.h"
#include "app/openers.h"
#include "disc/disc_content.h"
#include "disc/tastiera.h"
#include "encyclopedia/topics.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;
using namespace form15;

void Form15::go(void (*opener)())
{
    CloseSection();
    opener();
}

void Form15::CloseSection()
{
    app::SharedState& s = state();
    screen().setMousePointer(11);
    s.NoteCount = 0;
    s.EditionSwitch = 0;
    s.HelpCycle = 3;
    unloadForm<Tastiera>();
    unload();
    s.KeyboardBig = "";
}

void Form15::ResetMessageFrame()
{
    for (Control* c : std::initializer_list<Control*>{Image38, Shape1, Shape2, Line2, Line3, Line4, Line5})
        c->setVisible(false);
    Timer5->setEnabled(false);
    for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command5, Command6, Command8, Command9,
                                                      Command10, Command11, Command12, Command13})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Picture3, Picture2, Picture1, Label3})
        c->setVisible(false);
    Image39->setVisible(false);
    Image39->setLeft(3380);
    Frame3->setVisible(true);
    focusOn(Command7);
}

void Form15::showLinkFor(const QString& title)
{
    const auto link = content::disc().linkOf(title);
    if (!link)
        return;
    Image39->setTooltip(link->tooltip());
    Image39->setLeft(link->left);
    Image39->setVisible(true);
}

void Form15::standAfter(Control* button, const QString& words)
{
    readingPlaces[button] = {Label8, {words}};
    showReading(button);
    readingPlaces.erase(button);
}

void Form15::okClick()
{
    if (Label6->caption() == QLatin1String("Filosofia di vita")) {
        Frame3->setVisible(false);
        return;
    }
    Label3->setCaption(Frame1->visible() ? QStringLiteral("Musica e colori") : QStringLiteral("Rodado d ezadidada"));
    if (!Label18->visible() && !Label1->visible() && !Frame1->visible()) {
        mnuNuovoClick();
        return;
    }
    if (!Frame1->visible() && !Picture3->visible() && Label2->visible())
        Picture1->setVisible(true);
    if (!Label1->enabled() && Label18->visible()) {
        Image13Click();
        return;
    }
    if (Label1->visible()) {
        Label18->setVisible(true);
        Label3->setCaption(QStringLiteral("Musica e filosofia"));
        Label3->setVisible(true);
        Picture2->setVisible(true);
        Frame3->setVisible(false);
    }
    Frame3->setVisible(false);
}

// --- the portrait page and the questions ---

void Form15::Image41Click()
{
    if (Frame1->visible()) {
        go(app::OpenDiscTexts);
        return;
    }
    for (Control* c : std::initializer_list<Control*>{Image41, Image42, Frame3, Picture3})
        c->setVisible(false);
    Label1->setVisible(true);
    Picture1->setVisible(true);
}

namespace {

const QString ChoiceNotice = QStringLiteral("Fai una scelta (Si, No o Poco).");

// The chosen option's name, or empty after the notice when none is chosen.
QString choice(OptionButton* si, OptionButton* no, OptionButton* poco)
{
    if (si->value())
        return QStringLiteral("Si");
    if (no->value())
        return QStringLiteral("No");
    if (poco->value())
        return QStringLiteral("Poco");
    msgBox(ChoiceNotice, 64, QStringLiteral("Errore"));
    return {};
}

} // namespace

void Form15::firstAnswer()
{
    const QString c = choice(Option1, Option2, Option3);
    if (c.isEmpty())
        return;
    const content::Disc& t = content::disc();
    Label6->setCaption(QStringLiteral("Musica e terapia"));
    Label8->setCaption(joined(QStringList{t.firstAnswer.at(c)} + t.firstCommon));
    Label18->setCaption(joined(t.secondQuestion));
    for (Control* ctl : std::initializer_list<Control*>{Label1, Option1, Option2, Option3, Picture1})
        ctl->setEnabled(false);
    Picture1->setVisible(false);
    Picture2->setVisible(false);
    ResetMessageFrame();
    showLinkFor(Label6->caption());
    // After the answer's own paragraph, which tells of sensations and memories.
    standAfter(Command9, t.firstAnswer.at(c));
}

void Form15::secondAnswer()
{
    const QString c = choice(Option4, Option5, Option6);
    if (c.isEmpty())
        return;
    const content::Disc& t = content::disc();
    Label6->setCaption(QStringLiteral("Musica e silenzio"));
    const QString ending = c == QLatin1String("Si") ? t.heritageSi : t.heritageOther;
    Label8->setCaption(joined({t.secondAnswer.at(c) + t.knowledge, t.heritage + ending, t.table}));
    Picture1->setVisible(false);
    Picture2->setVisible(false);
    Frame1->setVisible(true);
    ResetMessageFrame();
    // After the paragraph on the classics being everyone's heritage.
    standAfter(Command10, t.heritage + ending);
    showLinkFor(Label6->caption());
}

// --- pages of the panel ---

void Form15::MnuRitrattiClick() { helpPage(QStringLiteral("MnuRitratti")); }

void Form15::helpPage(const QString& item)
{
    const content::Disc& texts = content::disc();
    const content::Disc::Page* page = texts.page(item);
    if (!page)
        return;
    ResetMessageFrame();
    if (item == QLatin1String("mnuProverbi")) {
        ShowProverbs();
    } else {
        Label8->setCaption(joined(texts.pageLines(*page)));
        Label6->setCaption(page->title);
        if (!page->label3.isEmpty()) {
            Label3->setCaption(page->label3);
            Label3->setVisible(true);
        }
    }
    for (const content::Disc::Shown& shown : page->show) {
        auto* c = dynamic_cast<Control*>(findControl(shown.control));
        if (!c)
            continue;
        if (shown.left)
            c->setLeft(*shown.left);
        if (shown.top)
            c->setTop(*shown.top);
        if (!shown.tooltip.isEmpty())
            c->setTooltip(shown.tooltip);
        c->setVisible(true);
    }
    if (page->image38)
        Image38->setVisible(true);
    if (page->avvia)
        Command1->setVisible(true);
    showLinkFor(page->title);
    if (item == QLatin1String("mnuMusici"))
        focusOn(Command7);
}

void Form15::ShowProverbs()
{
    const content::Disc& texts = content::disc();
    const content::Disc::Page* page = texts.page(QStringLiteral("mnuProverbi"));
    Label8->setCaption(joined(page->lines));
    Label6->setCaption(QStringLiteral("Proverbi e musica"));
    Label3->setCaption(QStringLiteral("Musicalità"));
    Label3->setVisible(true);
    Frame3->setVisible(true);
}

void Form15::lifePhilosophy()
{
    ResetMessageFrame();
    Label8->setCaption(joined(content::disc().lifePhilosophy));
    Label6->setCaption(QStringLiteral("Filosofia di vita"));
    showLinkFor(Label6->caption());
}

void Form15::geometryPage()
{
    ResetMessageFrame();
    Label6->setCaption(QStringLiteral("Filosofia e geometria"));
    Label8->setCaption(joined(content::disc().geometry));
    Command6->move(2880, 3390, Command6->width(), Command6->height()); // the design's row, wherever another page left it
    Command6->setTooltip(QStringLiteral("Notizie su Galilei"));
    Command6->setVisible(true);
    showLinkFor(Label6->caption());
    Command1->setVisible(true);
}

void Form15::durationExample()
{
    for (Control* c : std::initializer_list<Control*>{Image17, Image20, Image21, Frame3})
        c->setVisible(false);
    Shape27->setTop(5640);
    Shape27->setFillColor(0);
    Shape27->setBorderColor(0);
    Shape27->setVisible(true);
    Command3->setVisible(false);
    Image35->setVisible(false);
    Image19->setVisible(true);
    Line30->setPoints(Line30->x1(), 6040, Line30->x2(), 5700);
    Line30->setVisible(true);
    Image19->setWidth(300);
    Image18->setVisible(true);
    Image27->setVisible(true);
    Label11->setTop(4800);
    Label11->setVisible(true);
    Image27->setTop(5540);
    Label42->setTop(5560);
    Label42->setVisible(true);
    Image19->setWidth(320);
    Label11->setLeft(1320);
    const QString lb = lineBreak();
    Label78->setCaption(lb + lb + lb +
                        QStringLiteral("Rappresentazione  grafica  di esempio sui segni di alterazione delle note, le "
                                       "durate e le pause."));
    app::OpenContentsClosingTour();
    encyclopedia::runTopic(QStringLiteral("TopicDurateDelleNote"));
    if (!loaded())
        return;
    for (Line* l : {Line11, Line14, Line23, Line26, Line27, Line28, Line29})
        l->setVisible(false);
}

// --- the meditation page ---

void Form15::startMeditation()
{
    Image38->setVisible(true);
    Line2->setPoints(Line2->x1(), Line2->y1(), Line2->x2(), 2160);
    Line2->setPoints(Line2->x1(), Line2->y1(), 4680, Line2->y2());
    Shape1->move(720, 960);
    Shape2->move(10200, 1080);
    Timer5->setEnabled(true);
    Line2->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Text1, Frame1, Frame3, Image1, Label2, Picture3, Image41, Image42,
                                                      Picture1, Picture2, Label1, Label9, Label19, Label18, Label10})
        c->setVisible(false);
    Image5->setVisible(true);
    Image9->setVisible(true);
    Label3->setCaption(QStringLiteral("Meditazione e filosofia"));
    Label3->setVisible(true);
    Label6->setCaption(QString());
    Command3->setVisible(true);
}

void Form15::meditationTick()
{
    Shape1->setLeft(Shape1->left() + 100);
    Shape2->setLeft(Shape2->left() - 84);
    Line2->setPoints(Line2->x1(), Line2->y1(), Line2->x2() + 60, Line2->y2() + 50);
    Timer5->setEnabled(false);
    Shape1->setVisible(true);
    Shape2->setVisible(true);
    Shape1->setTop(Shape1->top() + 50);
    Shape2->setTop(Shape2->top() + 50);
    Timer5->setEnabled(true);
    if (Line2->x2() > 10300) {
        Line3->setVisible(true);
        Line4->setVisible(true);
        Line5->setVisible(true);
        Line2->setVisible(false);
    }
    if (Shape1->top() > 7600) {
        for (Control* c : std::initializer_list<Control*>{Line3, Line4, Line5, Shape1, Shape2, Line2})
            c->setVisible(false);
        Timer5->setEnabled(false);
    }
}

void Form15::Image5Click()
{
    for (Control* c : std::initializer_list<Control*>{Shape1, Shape2, Line2, Line3, Line4, Line5})
        c->setVisible(false);
    Timer5->setEnabled(false);
    Image9->setVisible(false);
    Image5->setVisible(false);
    Image42->setVisible(true);
    Image1->setVisible(true);
    if (MnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label2, Label9, Label10, Label19})
            c->setVisible(true);
    Image41->setVisible(true);
    Picture3->setVisible(true);
    Frame3->setVisible(false);
    Command3->setVisible(false);
    Label3->setVisible(false);
    Label3->setCaption(QStringLiteral("Musica e filosofia"));
}

// --- back to the portrait page ---

void Form15::mnuNuovoClick()
{
    app::SharedState& s = state();
    unloadForm<Tastiera>();
    for (Control* c : std::initializer_list<Control*>{Image3, Image4, Image40})
        c->setVisible(true);
    s.KeyboardFrameOpen = "";
    s.KeyboardRow = "";
    for (size_t i : {0u, 2u, 4u, 5u, 7u, 9u, 11u}) // the white keys
        Keys[i]->setHeight(1580);
    Label13->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Label22, Label20, Label12})
        c->setVisible(true);
    Label44->setCaption(QStringLiteral("Liv. 0"));
    Image38->setVisible(false);
    Label59->setVisible(true);
    for (Label* t : Tastes)
        t->setVisible(true);
    Label1->setEnabled(true);
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture1})
        c->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{Label18, Picture1, Picture2, Label1, Frame3, Frame1})
        c->setVisible(false);
    Image41->setVisible(true);
    Image42->setVisible(true);
    Image44Click();
    Label3->setVisible(false);
    Label3->setCaption(QStringLiteral("Rodado d ezadidada"));
    Image5Click();
    Text1->setVisible(false);
}

} // namespace vt::disc
