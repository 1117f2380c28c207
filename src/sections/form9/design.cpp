// The soul window's design: toolbar and title area, side maxims, the opening
// picture and the message frame; the toolbar's clicks and the window's own
// procedures (the resets, the maxims, the message frame's OK).
#include "sections/form9.h"
#include "form9_parts.h"
#include "app/openers.h"
#include "books/platone.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/soul_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form9;

namespace {

// A page of the contents window after the opener given.
std::function<void()> page(void (*opener)(), const char* topic)
{
    const QString name = QString::fromLatin1(topic);
    return [opener, name] {
        opener();
        encyclopedia::runTopic(name);
    };
}

} // namespace

QString Form9::lineBreak() const { return state().LineBreak.toText(); }

QString Form9::joined(const QStringList& lines) const { return lines.join(lineBreak()); }

void Form9::focusOn(Control* c)
{
    Trap ignored;
    ignored([c] { c->giveFocus(); });
}

Image* Form9::picture(const QString& name, int l, int t, int w, int h, const QString& file, Container* in)
{
    Image* i = make<Image>(name, l, t, w, h, in);
    i->setStretch(true);
    i->setPicture(file);
    return i;
}

CommandButton* Form9::furtherReading(const QString& name, int l, int t, const char* tip, Container* in)
{
    CommandButton* b = make<CommandButton>(name, l, t, 255, 200, in);
    b->setStyle(1);
    b->setPicture(IntroPictures + "approfondisci.svg");
    b->setMousePointer(99, Pointer);
    b->setTooltip(QString::fromUtf8(tip));
    b->setVisible(false);
    return b;
}

void Form9::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Anima");
    d.width = 12000, d.height = 8745; // a client area of 11880 x 7980
    d.backColor = Background;
    d.font = bold(8.25);
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame lies over every view, the table over the questions.
    buildMessageFrame();
    buildTable();
    buildToolbar();
    buildMaxims();
    buildOpeningView();
    buildQuestions();
    buildExercise();
    buildMenus();

    Timer2 = makeTimer(QStringLiteral("Timer2"), 500, true);
    Timer2->onTimer = [this] {
        Trap ignored;
        ignored([this] { setFocus(); });
        Timer2->setEnabled(false);
    };

    okButton = Command7;
    linkImageLeft = 3920;
    maxims = {{Label4, nullptr}, {Label5, nullptr}, {Label9, nullptr}, {Label13, nullptr}};
    articleRows = content::soul().articles;
    readingPlaces = {{Command2, {Label18, {QStringLiteral("per pregare.")}}},
                     {Command4, {Label18, {QStringLiteral("momenti di tensione.")}}},
                     {Command5, {Label18, {QStringLiteral("dei bambini.")}}},
                     {Command14, {Label18, {QStringLiteral("(Madre Teresa)")}}},
                     {Command11, {Label18, {QStringLiteral("ridiamo.")}}},
                     {Command12, {Label18, {QStringLiteral("fissandone il centro.")}}},
                     {Command13, {Label18, {QStringLiteral("attraverso la suggestione.")}}}};
    buildFrame({Frame9, Label17, Label18, Image24, Image13, {Prism.begin(), Prism.end()},
                {Label4, Label5, Label9, Label13}});

    // The maxims' pages; the two long panels only while they are not coloured.
    Label9->onClick = page(app::OpenContents, "TopicReneDescartes");
    Label13->onClick = page(app::OpenContentsClosingTour, "TopicSBenedetto");
    Label5->onClick = [this] { colourPanelClick(Label5, page(app::OpenContents, "TopicSTeresaDAvila")); };
    Label4->onClick = [this] {
        colourPanelClick(Label4, [] {
            app::OpenContents();
            form<books::Platone>().show();
        });
    };
}

void Form9::loadContent()
{
    Trap skip; // as the load's other late steps, a failing one is passed over
    skip([this] { Label2->setCaption(joined(content::soul().introduction)); });
}

void Form9::buildToolbar()
{
    buildToolStrip({{&Image23, "Image23"},
                    {{{.member = &Image3, .name = "Image3", .left = 285},
                      {&Image5, "Image5", "Vai alla tabella di immissione dati", QStringLiteral(":/pictures/body/tabella_dati.svg")},
                      {&Image7, "Image7"},
                      {&Image4, "Image4"},
                      {&Image12, "Image12"},
                      {&Image6, "Image6"},
                      {&Image8, "Image8"},
                      {.member = &Image9, .name = "Image9", .left = 11260}}},
                    {&Line1, "Line1"},
                    {&Line11, "Line11"},
                    {&Line12, "Line12"}});

    Label8 = make<Label>(QStringLiteral("Label8"), 5040, 100, 1815, 375);
    Label8->setCaption(QStringLiteral("Anima"));
    Label8->setBackStyle(0);
    Label8->setAlignment(2);
    Label8->setForeColor(TitleViolet);
    Label8->setFont(bold(12));
    Label8->setTooltip(QStringLiteral("Comandi del programma"));
    Label8->setMousePointer(99, Pointer);

    Image1 = picture(QStringLiteral("Image1"), 2385, 710, 450, 555, IntroPictures + "icone.svg");
    Image1->setTooltip(QStringLiteral("Informazioni sulle icone"));
    Image1->setMousePointer(10);
    Image22 = picture(QStringLiteral("Image22"), 3160, 620, 5490, 630, SoulPictures + "banner.svg");

    for (int n = 50; n <= 59; ++n) {
        Image* e = picture(QStringLiteral("Image%1").arg(n), 9000, 600, 705, 705,
                           StartPictures + QStringLiteral("emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')));
        e->setVisible(n == 50);
        Prism[size_t(n - 50)] = e;
    }

    Image3->onClick = [this] { ResetToOpeningView(); };
    Image5->onClick = [this] {
        state().SkipHints = false;
        RenewGrowthTable();
    };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    Image4->onClick = [this] { contentsItem(); };
    Label8->onClick = [] {
        app::OpenContents();
        form<encyclopedia::Form5>().frame(3)->setVisible(true);
    };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    Image8->onClick = page(app::OpenContentsClosingTour, "TopicBenessereDefinizione");
    Image9->onClick = [this] { go(app::OpenSoulEmpowerment); };
    Image1->onClick = [] {
        app::OpenContentsClosingTour();
        form<encyclopedia::Form5>().frame(8)->setVisible(true);
    };
}

void Form9::buildMaxims()
{
    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(Green);
        m->setBackColor(SysColor::WindowBackground);
        m->setBorderStyle(1);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    Label4 = maxim("Label4", 120, 1320, 1695, Label4Loaded, "Notizie su Platone");
    Label5 = maxim("Label5", 10260, 1320, 1575, Label5Height, "Notizie su S.Teresa");
    Label9 = maxim("Label9", 120, 5960, 1695, 1060, "Notizie su Cartesio");
    Label13 = maxim("Label13", 10260, 6080, 1575, 1040, "Notizie su S.Benedetto");
}

void Form9::buildOpeningView()
{
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 1920, 1320, 8260, 6570);
    Picture2->setBorderStyle(0);
    Image11 = picture(QStringLiteral("Image11"), 0, 0, 8210, 6510, SoulPictures + "apertura.svg", Picture2);
    Image11->setTooltip(QStringLiteral("Immagine.."));
    Picture2->onDblClick = [this] { mnuApri->click(); };
    Image11->onDblClick = [this] { mnuApri->click(); };

    Image2 = picture(QStringLiteral("Image2"), 10440, 7320, 1305, 390, StartPictures + "continua.svg");
    Image2->setMousePointer(99, Pointer);
    Image10 = picture(QStringLiteral("Image10"), 360, 7320, 1215, 420, QStringLiteral(":/pictures/body/tabella.svg"));
    Image10->setMousePointer(99, Pointer);
    Image25 = picture(QStringLiteral("Image25"), 10440, 7320, 1305, 390, SoulPictures + "potenziamento.svg");
    Image25->setMousePointer(99, Pointer);
    Image25->setTooltip(QStringLiteral("Anima (potenziamento)"));
    Image25->setVisible(false);

    Image2->onClick = [this] { showIntroduction(); };
    Image10->onClick = [this] { Image5->onClick(); };
    Image25->onClick = [this] { go(app::OpenSoulEmpowerment); };

    Label10 = make<Label>(QStringLiteral("Label10"), 2160, 7440, 7815, 375);
    Label10->setCaption(SoulNote);
    Label10->setBackColor(NoteYellow);
    Label10->setAlignment(2);
    Label10->setBorderStyle(1);
    Label10->setFont(bold(9.75));
    Label10->setTooltip(QStringLiteral("Elimina la nota"));
    Label10->setMousePointer(10);
    Label10->setVisible(false);
    Label10->onClick = [this] { Label10->setVisible(false); };
}

void Form9::buildMessageFrame()
{
    Frame9 = make<Frame>(QStringLiteral("Frame9"), 1920, 1320, 8220, 6495);
    Frame9->setBackColor(White);
    Frame9->setVisible(false);
    Label19 = make<Label>(QStringLiteral("Label19"), 120, 120, 8055, 6375, Frame9);
    Label19->setBackColor(NoteYellow);
    Label19->setBorderStyle(1);
    Label17 = make<Label>(QStringLiteral("Label17"), 600, 240, 3735, 495, Frame9);
    Label17->setBackColor(NoteYellow);
    Label17->setForeColor(TitleBlue);
    Label17->setFont(bold(13.5));
    Line10 = makeLine(QStringLiteral("Line10"), 120, 720, 8160, 720, 0x808080, Frame9);
    Label18 = make<Label>(QStringLiteral("Label18"), 360, 960, 7575, 5055, Frame9);
    Label18->setBackColor(NoteYellow);
    Label18->setForeColor(DarkGrey);
    Label18->setFont(bold(9.75));
    Label18->onDblClick = [this] { messageOk(); };
    Image13 = picture(QStringLiteral("Image13"), 7080, 220, 465, 450, IntroPictures + "sfoglia.svg", Frame9);
    Image13->setTooltip(QStringLiteral("Sfoglia"));
    Image13->setMousePointer(99, Pointer);
    Image24 = picture(QStringLiteral("Image24"), 3920, 310, 300, 255, StartPictures + "newspaper.svg", Frame9);
    Image24->setTooltip(QStringLiteral("Collegamento al giornale tervaldo"));
    Image24->setMousePointer(99, Pointer);
    Image24->setVisible(false);

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(name), l, t, w, h, Frame9);
        b->setCaption(QString::fromUtf8(caption));
        b->setFont(bold(8.25));
        b->setVisible(shown);
        return b;
    };
    Command8 = button("Command8", "&Si", 6600, 5640, 855, 375, false); // over the OK while shown
    Command7 = button("Command7", "&OK", 6600, 5640, 855, 375, true);
    Command9 = button("Command9", "&No", 960, 5640, 855, 375, false);
    Command10 = button("Command10", "?", 7320, 3480, 375, 255, false);
    Picture1 = make<PictureBox>(QStringLiteral("Picture1"), 1080, 3360, 4335, 1335, Frame9);
    Picture1->setBorderStyle(0);
    Picture1->setPicture(QStringLiteral(":/pictures/body/fotocamera.svg"));
    Picture1->setVisible(false);

    Command2 = furtherReading(QStringLiteral("Command2"), 7560, 2400, "Acqua e Silenzio", Frame9);
    Command4 = furtherReading(QStringLiteral("Command4"), 7560, 2400, "Immagini ed anima", Frame9);
    Command5 = furtherReading(QStringLiteral("Command5"), 7560, 1800, "Vera età", Frame9);
    Command6 = furtherReading(QStringLiteral("Command6"), 7640, 4090, "Natura", Frame9);
    Command11 = furtherReading(QStringLiteral("Command11"), 7560, 3000, "Dissociazione", Frame9);
    Command12 = furtherReading(QStringLiteral("Command12"), 7560, 2400, "Ipnosi e sport", Frame9);
    Command13 = furtherReading(QStringLiteral("Command13"), 7560, 3600, "Vizi e cattive abitudini", Frame9);
    Command14 = furtherReading(QStringLiteral("Command14"), 7560, 4800, "Notizie su B.Teresa", Frame9);

    Command7->onClick = [this] { messageOk(); };
    Command8->onClick = [this] { replaceOpeningPicture(); };
    Command9->onClick = [this] {
        Picture2->setVisible(true);
        Frame9->setVisible(false);
    };
    Command10->onClick = page(app::OpenContents, "TopicApriImmagini");
    Command2->onClick = [this] {
        msgBox(joined(content::soul().waterAndSilence), 64, QStringLiteral("Acqua e Silenzio"));
    };
    Command4->onClick = page(app::OpenContentsClosingTour, "TopicImmaginiEdAnima");
    Command5->onClick = page(app::OpenContentsClosingTour, "TopicVeraEta");
    Command6->onClick = page(app::OpenContentsClosingTour, "TopicNaturaERespirazione");
    Command11->onClick = page(app::OpenContentsClosingTour, "TopicRisateEDissociazione");
    Command12->onClick = page(app::OpenContentsClosingTour, "TopicIpnosi");
    Command13->onClick = page(app::OpenContentsClosingTour, "TopicAnsiaEVizi");
    Command14->onClick = page(app::OpenContentsClosingTour, "TopicSTeresaDiCalcutta");
}

// --- the window's procedures ---

void Form9::go(void (*opener)())
{
    CloseSection();
    opener();
}

void Form9::MarkCardTableLeft()
{
    app::SharedState& s = state();
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
}

void Form9::FillSideMaxims() { fillMaxims(); }

void Form9::colourPanelClick(Label* panel, const std::function<void()>& page)
{
    if (panel->backColor() == SysColor::WindowBackground)
        page();
    else
        coloursPaused_ = !coloursPaused_;
}

void Form9::ResetMessageFrame()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture4, Picture3})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command2, Command4, Command5, Command6, Command8, Command9,
                                                      Command10, Command11, Command12, Command13, Command14,
                                                      Picture1})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image2, Image10, Image24})
        c->setVisible(false);
    Image24->setLeft(3920);
    Timer19->setEnabled(false);
    if (Timer20->enabled()) {
        // A message holds the exercise: its pictures back to their normal size first.
        Pictures[0]->setHeight(Enlarged);
        zoom();
        Command15->setVisible(false);
    }
}

void Form9::ResetToOpeningView()
{
    FillSideMaxims();
    for (Label* l : {Label4, Label5}) {
        l->setBorderStyle(1);
        l->setForeColor(Green);
        l->setBackColor(SysColor::WindowBackground);
        l->setEnabled(true);
    }
    Label4->setHeight(Label4Reset);
    Label5->setHeight(Label5Height);
    mnuMax->setCaption(Maxime);

    Command16->setCaption(Regressione);
    for (Control* c : std::initializer_list<Control*>{Command16, Command15, Image28, Pictures[4], Pictures[5],
                                                      Pictures[6], Pictures[7]})
        c->setVisible(false);
    Timer19->setEnabled(false);
    Timer20->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        Pictures[size_t(i)]->setVisible(false);

    if (state().AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[5]->setVisible(true);
    if (mnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label4, Label5, Label9, Label13})
            c->setVisible(true);

    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3, Label2})
        c->setEnabled(true);
    Label8->setCaption(QStringLiteral("Anima"));
    Frame9->setVisible(false);
    Image1->setVisible(true);
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Label1, Label2, Picture3, Label3, Picture4, Frame3, Label6,
                                                      Label7, Label10, Image25, Command8, Command9, Command10,
                                                      Picture1})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image22, Image2, Image10, Picture2})
        c->setVisible(true);
    Image5->setTooltip(GoToTable);
}

void Form9::messageOk()
{
    if (!Frame3->visible() && !Label2->visible() && !Label3->visible() && !Label7->visible()) {
        // No view behind the message: the window starts over.
        ResetToOpeningView();
        return;
    }
    if (Label7->visible() && Label1->backColor() == AnswerGreen)
        Command16->setVisible(true);
    if (Image28->visible())
        Command15->setVisible(true);
    if (Label2->visible())
        Picture3->setVisible(true);
    if (Label3->visible())
        Picture4->setVisible(true);
    if (Option5->value()) {
        Picture3->setVisible(false);
        Picture4->setVisible(false);
        Option5->setValue(false);
        app::AskExit();
        messageOk(); // "No" is no longer chosen: this run only closes the frame
        return;
    }
    Frame9->setVisible(false);
}

} // namespace vt::sections
