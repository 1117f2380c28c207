// The disc window's design: toolbar, portrait page with its quotations, the
// question pages, the meditation page, the information panel and the timers;
// the toolbar's clicks.
#include "disc/form15.h"
#include "form15_parts.h"
#include "app/openers.h"
#include "disc/disc_content.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;
using namespace form15;

// The shared design's helpers, under the names this window's files use.
QString Form15::lineBreak() const { return SectionWindow::lineBreak(); }
QString Form15::joined(const QStringList& lines) const { return SectionWindow::joined(lines); }
void Form15::focusOn(Control* c) { SectionWindow::focusOn(c); }
Image* Form15::picture(const QString& name, int l, int t, int w, int h, const QString& file, Container* in)
{
    return SectionWindow::picture(name, l, t, w, h, file, in);
}

void Form15::build()
{
    sectionDesign(QStringLiteral("Disco"), Background, Pictures + "sfondo.svg");

    // Windowed controls made first lie on top: the panel over the keyboard
    // frame, both over the pages.
    buildPanel();
    buildKeyboard();
    buildExercise();
    buildMeditation();
    buildToolbar();
    buildPortrait();
    buildQuestions();
    // The computer keys of the keyboard: the letters name the notes, whatever
    // picture lies over the box.
    Text1 = make<TextBox>(QStringLiteral("Text1"), 6600, 4440, 375, 285);
    Text1->setText(QStringLiteral("Text1"));
    Text1->setVisible(false);
    Text1->setKeysUnderCover(true);
    buildTimers();
    buildMenus();
    wireKeyboard();
    wireExercise();

    helpWrapAt = 12;
    for (const content::Disc::Link& l : content::disc().links)
        articleRows.push_back({{l.title}, l.article});
    buildFrame({Frame3, Label6, Label8, Image39, Image25, {Prism.begin(), Prism.end()}, {Label2, Label10, Label9, Label19}});
    Timer6 = focusTimer;
}

void Form15::loadContent()
{
    Trap skip; // as the load's other late steps, a failing one is passed over
    skip([this] { Label1->setCaption(joined(content::disc().welcome)); });
    for (Label* l : {Label2, Label19, Label9, Label10})
        skip([this, l] { l->setCaption(joined(content::disc().maxims.at(l->name()))); });
}

void Form15::buildToolbar()
{
    buildToolStrip({{&Image37, "Image37"},
                    {{{&Image15, "Image15"},
                      {&Image13, "Image13", "Vai alla tabella musicale", Pictures + "tabella.svg"},
                      {&Image10, "Image10"},
                      {&Image14, "Image14"},
                      {&Image12, "Image12"},
                      {&Image11, "Image11"},
                      {&Image8, "Image8"},
                      {.member = &Image7, .name = "Image7", .left = 11260}}},
                    {&Line1, "Line1"},
                    {&Line13, "Line13"},
                    {&Line16, "Line16"}});

    Label25 = sectionTitle(QStringLiteral("Label25"), 4920, 100, 2055, 255, QStringLiteral("Disco"), 0xDF1F6A);

    Image15->onClick = [this] { mnuNuovoClick(); };
    Image13->onClick = [this] { Image13Click(); };
    Image10->onClick = [this] { go(app::OpenAgenda); };
    Image14->onClick = [this] { contentsItem(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image11->onClick = [this] { musicIcon(); };
    Image8->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image7->onClick = [this] { go(app::OpenDiscTexts); };
}

void Form15::buildPortrait()
{
    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 2580, 1400, 7155, 6530);
    Picture3->setBorderStyle(0);
    Image1 = picture(QStringLiteral("Image1"), 0, 0, 7100, 6460, Pictures + "autoritratto.svg", Picture3);
    Image1->setMousePointer(10);
    Image1->setTooltip(QStringLiteral("Autoritratto dell'autore"));
    auto meditationIcon = [this](const char* name, int top) {
        Image* i = picture(QString::fromLatin1(name), 2880, top, 495, 495, Pictures + "meditazione_icona.svg");
        i->setMousePointer(99, Pointer);
        i->setTooltip(QStringLiteral("Disegno e meditazione"));
        return i;
    };
    Image2 = meditationIcon("Image2", 710);
    // The page's own icon stands where the portrait's is, and over it.
    Image38 = meditationIcon("Image38", 700);
    Image38->setVisible(false);

    struct Quote {
        Label** label;
        const char* name;
        int l, t, w, h;
        const char *tip, *topic;
    };
    const Quote quotes[] = {
        {&Label2, "Label2", 240, 1440, 2175, 4380, "Notizie su  J. S. Bach", "TopicJohannSBach"},
        {&Label19, "Label19", 9960, 1440, 1815, 2235, "Notizie su Beethoven", "TopicLudwigVanBeethoven"},
        {&Label10, "Label10", 9960, 3840, 1815, 3225, "Notizie su W. A. Viviza", "TopicWolfgangAViviza"},
        {&Label9, "Label9", 240, 6000, 2175, 1095, "Notizie su G. Verdi", "TopicGiuseppeVerdi"},
    };
    for (const Quote& q : quotes) {
        Label* l = make<Label>(QString::fromLatin1(q.name), q.l, q.t, q.w, q.h);
        l->setBorderStyle(1);
        l->setFont(bold(9.75));
        l->setForeColor(QuoteBlue);
        l->setBackColor(White);
        l->setTooltip(QString::fromUtf8(q.tip));
        l->setMousePointer(99, Pointer);
        const QString topic = QString::fromLatin1(q.topic);
        l->onClick = [topic] {
            app::OpenContents();
            encyclopedia::runTopic(topic);
        };
        *q.label = l;
    }

    Image42 = picture(QStringLiteral("Image42"), 600, 7320, 1215, 420, Pictures + "tastiera_icona.svg");
    Image42->setMousePointer(99, Pointer);
    Image41 = picture(QStringLiteral("Image41"), 10200, 7320, 1305, 390, StartPictures + "continua.svg");
    Image41->setMousePointer(99, Pointer);
    makePrism(Prism, 8760, Pictures + "figura");
    Image36 = picture(QStringLiteral("Image36"), 3600, 620, 4905, 630, Pictures + "banda.svg");
    Label3 = make<Label>(QStringLiteral("Label3"), 4200, 760, 3615, 330);
    Label3->setCaption(QStringLiteral("Musica"));
    Label3->setAlignment(2);
    Label3->setFont(bold(13.5));
    Label3->setForeColor(0xC00000);
    Label3->setBackColor(0x80FFFF);
    Label3->setVisible(false);

    Image1->onClick = [this] {
        Picture2->setVisible(false);
        MnuRitrattiClick();
    };
    Picture3->onDblClick = [this] {
        Picture3->setVisible(false);
        MnuRitrattiClick();
    };
    Image2->onClick = [this] {
        ResetMessageFrame();
        MnuRitrattiClick();
    };
    Image41->onClick = [this] { Image41Click(); };
}

void Form15::buildQuestions()
{
    Label1 = hiddenText("Label1", 2640, 1560, 7095, 1815, 9.75, DarkGrey);
    Label18 = hiddenText("Label18", 2640, 4700, 7095, 1935, 9.75, DarkGrey);

    answerPanel({{&Picture1, "Picture1"}, 3600, 3420, {&Image45, "Image45"}, Pictures + "risposta.svg",
                 {{{&Option1, "Option1"}, {&Option2, "Option2"}, {&Option3, "Option3"}}},
                 [this] { firstAnswer(); }});
    answerPanel({{&Picture2, "Picture2"}, 3600, 6900, {&Image46, "Image46"}, Pictures + "risposta.svg",
                 {{{&Option4, "Option4"}, {&Option5, "Option5"}, {&Option6, "Option6"}}},
                 [this] { secondAnswer(); }});
    Picture2->setWidth(5170); // the second panel is drawn a hair narrower than the first
}

void Form15::buildMeditation()
{
    // The picture first: the circles and lines, made later, lie over it.
    Image5 = picture(QStringLiteral("Image5"), 1200, 1440, 9600, 6180, Pictures + "meditazione.svg");
    Image5->setMousePointer(10);
    Image5->setVisible(false);
    Command3 = make<CommandButton>(QStringLiteral("Command3"), 11160, 3840, 375, 255);
    Command3->setCaption(QStringLiteral("?"));
    Command3->setBackColor(Grey);
    Command3->setTooltip(QStringLiteral("Filosofia di vita"));
    Command3->setVisible(false);

    Image9 = picture(QStringLiteral("Image9"), 11250, 7320, 360, 255, Pictures + "continua_freccia.svg");
    Image9->setTooltip(QStringLiteral("Continua"));
    Image9->setMousePointer(99, Pointer);
    Image9->setVisible(false);

    auto circle = [this](const char* name, int l, int t, quint32 fill) {
        Shape* s = make<Shape>(QString::fromLatin1(name), l, t, 615, 615);
        s->setShape(3);
        s->setFillStyle(0);
        s->setFillColor(fill);
        s->setVisible(false);
        return s;
    };
    Shape1 = circle("Shape1", 240, 720, 0xFFFFC0);
    Shape2 = circle("Shape2", 9000, 600, 0xC0FFC0);
    auto line = [this](const char* name, int x1, int y1, int x2, int y2) {
        Line* l = makeLine(QString::fromLatin1(name), x1, y1, x2, y2, 0xFF80FF);
        l->setBorderWidth(2);
        l->setVisible(false);
        return l;
    };
    Line2 = line("Line2", 3960, 1560, 4080, 1680);
    Line3 = line("Line3", 9480, 6120, 8640, 6000);
    Line4 = line("Line4", 8640, 6000, 10080, 7320);
    Line5 = line("Line5", 3960, 1560, 9480, 6120);

    Command3->onClick = [this] { lifePhilosophy(); };
    Image9->onClick = [this] { geometryPage(); };
    Image5->onClick = [this] { Image5Click(); };
}

CommandButton* Form15::topicButton(const char* name, int l, int t, const char* tip, bool closingTour,
                                   const char* topic)
{
    CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, t, 255, 200, Frame3);
    b->setStyle(1);
    b->setPicture(IntroPictures + "approfondisci.svg");
    b->setMousePointer(99, Pointer);
    b->setTooltip(QString::fromUtf8(tip));
    b->setVisible(false);
    if (topic) {
        const QString t = QString::fromLatin1(topic);
        b->onClick = [t, closingTour] {
            if (closingTour)
                app::OpenContentsClosingTour();
            else
                app::OpenContents();
            encyclopedia::runTopic(t);
        };
    }
    return b;
}

void Form15::buildPanel()
{
    makeMessageFrame({.frame = {&Frame3, "Frame3"}, .place = {2520, 1320, 7335, 6495},
                      .backdrop = {&Label5, "Label5"}, .backdropPlace = {120, 120, 7215, 6375}, .paper = PanelBack,
                      .title = {&Label6, "Label6"}, .titlePlace = {480, 240, 4335, 375},
                      .rule = {&Line10, "Line10"}, .ruleEnd = 7320,
                      .text = {&Label8, "Label8"}, .textPlace = {480, 960, 6495, 5295},
                      .browse = {&Image25, "Image25"}, .browseLeft = 6360,
                      .link = {&Image39, "Image39"}, .linkLeft = 3320, .backdropBorder = 1,
                      .frameBack = SysColor::WindowBackground, .titleColour = TitleRed, .textColour = DarkGrey});

    auto button = [this](const char* name, const char* caption, int left, bool shown) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), left, 5640, 855, 375, Frame3);
        b->setCaption(QString::fromUtf8(caption));
        b->setBackColor(Grey);
        b->setVisible(shown);
        return b;
    };
    Command7 = button("Command7", "&OK", 5880, true);
    Command1 = button("Command1", "&Avvia", 840, false);

    Command2 = topicButton("Command2", 6720, 4590, "Notizie su Vivaldi", false, "TopicVivaldiAntonio");
    Command5 = topicButton("Command5", 5240, 4220, "Valori musicali", true, "TopicValoriMusicali");
    Command6 = topicButton("Command6", 1920, 3390, "Musiche e Natura", true, nullptr);
    Command8 = topicButton("Command8", 3440, 3140, "Significato dei colori", true, "TopicColori");
    Command9 = topicButton("Command9", 6400, 1840, "Sensazioni e ricordi", true, "TopicSensazioniERicordi");
    Command10 = topicButton("Command10", 6360, 3760, "Notazione", true, "TopicNotazione");
    Command11 = topicButton("Command11", 2320, 4580, "Esempi di durate", true, nullptr);
    Command12 = topicButton("Command12", 5400, 2900, "Danza e musica", true, "TopicDanzaEMusica");
    Command13 = topicButton("Command13", 4560, 5540, "Notizie su Zarovevo", false, "TopicZarovevo");

    Command6->onClick = [this] {
        // One button for two pages: the title tells which.
        const bool galileo = Label6->caption() == QLatin1String("Filosofia e geometria");
        app::OpenContentsClosingTour();
        encyclopedia::runTopic(galileo ? QStringLiteral("TopicGalileoGalilei") : QStringLiteral("TopicMusicheENatura"));
    };
    Command11->onClick = [this] { durationExample(); };
    Command7->onClick = [this] { okClick(); };
    Label8->onDblClick = [this] { okClick(); };
    Command1->onClick = [this] { startMeditation(); };
}

void Form15::buildTimers()
{
    Timer3 = makeTimer(QStringLiteral("Timer3"), 100, true);
    Timer3->onTimer = [this] {
        Timer6->setEnabled(true);
        Timer3->setEnabled(false);
    };
    Timer5 = makeTimer(QStringLiteral("Timer5"), 20, false);
    Timer5->onTimer = [this] { meditationTick(); };
    Timer7 = makeTimer(QStringLiteral("Timer7"), 100, false);
    Timer7->onTimer = [this] {
        mnuNuovoClick();
        if (!loaded())
            return;
        Image13Click();
        Timer7->setEnabled(false);
    };
    Timer8 = makeTimer(QStringLiteral("Timer8"), 800, false);
    Timer8->onTimer = [this] {
        Image43->setEnabled(true);
        Timer8->setEnabled(false);
    };
    Timer9 = makeTimer(QStringLiteral("Timer9"), 500, true);
    Timer9->onTimer = [this] {
        Image33->setVisible(false);
        const quint32 c = Label78->foreColor();
        Label78->setForeColor(c == 0x8000 ? 0x5000 : c == 0xC0 ? 0x80 : 0);
        Timer9->setEnabled(false);
    };
    Timer4 = makeTimer(QStringLiteral("Timer4"), 20, false);
    Timer4->onTimer = [this] { timer4Tick(); };
    Timer13 = makeTimer(QStringLiteral("Timer13"), 300, false);
    Timer13->onTimer = [this] {
        for (Shape* s : Lights)
            s->setVisible(false);
        Timer13->setEnabled(false);
    };
    Timer19 = makeTimer(QStringLiteral("Timer19"), 20, false);
    Timer19->onTimer = [this] {
        const QString level = Label44->caption();
        if (level == QLatin1String("Liv. 6") || level == QLatin1String("Liv. 5")) {
            Label45->setTop(Shape27->top() + 40);
            Label45->setVisible(true);
        }
        Timer19->setEnabled(false);
    };
}

} // namespace vt::disc
