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
    // The closure outlives this call, so it keeps its own copy of the topic's name. The opener
    // runs before the topic, which needs the contents window open.
    const QString name = QString::fromLatin1(topic);
    return [opener, name] {
        opener();
        encyclopedia::runTopic(name);
    };
}

} // namespace

void Form9::build()
{
    sectionDesign(QStringLiteral("Anima"), Background, QString());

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

    // From here on the base window is given controls made by the builders above, so these
    // assignments cannot move up: the pointers would not be set yet.
    okButton = Command7;
    linkImageLeft = 3920;
    maxims = {{Label4, nullptr}, {Label5, nullptr}, {Label9, nullptr}, {Label13, nullptr}};
    articleRows = content::soul().articles;
    // Pairs each reading button with the phrase in Label18 that it belongs to. A change in those
    // texts must keep the phrases, or the button loses its anchor. Command6 has no phrase here.
    readingPlaces = {{Command2, {Label18, {QStringLiteral("per pregare.")}}},
                     {Command4, {Label18, {QStringLiteral("momenti di tensione.")}}},
                     {Command5, {Label18, {QStringLiteral("dei bambini.")}}},
                     {Command14, {Label18, {QStringLiteral("(Madre Teresa)")}}},
                     {Command11, {Label18, {QStringLiteral("ridiamo.")}}},
                     {Command12, {Label18, {QStringLiteral("fissandone il centro.")}}},
                     {Command13, {Label18, {QStringLiteral("attraverso la suggestione.")}}}};
    buildFrame({Frame9, Label17, Label18, Image24, Image13, {Prism.begin(), Prism.end()},
                {Label4, Label5, Label9, Label13}});
    // A second name for the base window's timer, not another timer.
    Timer2 = focusTimer;

    // The maxims' pages; the two long panels only while they are not coloured.
    Label9->onClick = page(app::OpenContents, "TopicReneDescartes");
    Label13->onClick = page(app::OpenContentsClosingTour, "TopicSBenedetto");
    // The page is wrapped in a closure so that colourPanelClick can decide at the click whether to
    // open it or to pause the colours.
    Label5->onClick = [this] { colourPanelClick(Label5, page(app::OpenContents, "TopicSTeresaDAvila")); };
    Label4->onClick = [this] {
        // Plato's maxim leads to a book window instead of a topic, so it cannot use the page
        // helper.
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
    // The members are passed by address and filled by this call; the handlers below can be
    // assigned only afterwards.
    buildToolStrip({{&Image23, "Image23"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{.member = &Image3, .name = "Image3", .left = 285},
                                {&Image5, "Image5", "Vai alla tabella di immissione dati",
                                 QStringLiteral(":/pictures/body/tabella_dati.svg")},
                                {.member = &Image9, .name = "Image9", .left = 11260}}),
                    {&Line1, "Line1"},
                    {&Line11, "Line11"},
                    {&Line12, "Line12"}});

    Label8 = sectionTitle(QStringLiteral("Label8"), 5040, 100, 1815, 375, QStringLiteral("Anima"), TitleViolet);
    Image1 = iconsInfo(QStringLiteral("Image1"), 2385, 710, 450, 555, true);
    Image22 = picture(QStringLiteral("Image22"), 3160, 620, 5490, 630, SoulPictures + "banner.svg");

    makePrism(Prism, 9000, StartPictures + "emblem");

    Image3->onClick = [this] { ResetToOpeningView(); };
    Image5->onClick = [this] {
        // Cleared before the table is renewed, so the renewal already sees the new value.
        state().SkipHints = false;
        RenewGrowthTable();
    };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    Image4->onClick = [this] { contentsItem(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    Image8->onClick = page(app::OpenContentsClosingTour, "TopicBenessereDefinizione");
    Image9->onClick = [this] { go(app::OpenSoulEmpowerment); };
}

void Form9::buildMaxims()
{
    // All four panels start with the window background colour, which is what colourPanelClick
    // takes as the sign that a click opens the page.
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
    // Label4 starts with the height Label4Loaded, while ResetToOpeningView later gives it
    // Label4Reset. Label5 has one height for both.
    Label4 = maxim("Label4", 120, 1320, 1695, Label4Loaded, "Notizie su Platone");
    Label5 = maxim("Label5", 10260, 1320, 1575, Label5Height, "Notizie su S.Teresa");
    Label9 = maxim("Label9", 120, 5960, 1695, 1060, "Notizie su Cartesio");
    Label13 = maxim("Label13", 10260, 6080, 1575, 1040, "Notizie su S.Benedetto");
}

void Form9::buildOpeningView()
{
    // mnuApri is passed by address because buildMenus runs after this step.
    openingPicture({{&Picture2, "Picture2"}, 1920, 1320, 8260, 6570, {&Image11, "Image11"}, 8210, 6510,
                    SoulPictures + "apertura.svg", &mnuApri});

    Image2 = pictureButton(QStringLiteral("Image2"), 10440, 7320, 1305, 390, StartPictures + "continua.svg");
    Image10 = pictureButton(QStringLiteral("Image10"), 360, 7320, 1215, 420, QStringLiteral(":/pictures/body/tabella.svg"));
    // Takes exactly the place of Image2, so the two are not meant to show together: it starts
    // hidden, and ResetToOpeningView hides it again when it shows Image2.
    Image25 = pictureButton(QStringLiteral("Image25"), 10440, 7320, 1305, 390, SoulPictures + "potenziamento.svg");
    Image25->setTooltip(QStringLiteral("Anima (potenziamento)"));
    Image25->setVisible(false);

    Image2->onClick = [this] { showIntroduction(); };
    // Calls the toolbar icon's handler rather than repeating it, so both ways to the table clear
    // SkipHints as well.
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
    // The note removes itself on a click, as its tooltip says; ResetToOpeningView also hides it.
    Label10->onClick = [this] { Label10->setVisible(false); };
}

void Form9::buildMessageFrame()
{
    makeMessageFrame({.frame = {&Frame9, "Frame9"}, .place = {1920, 1320, 8220, 6495},
                      .backdrop = {&Label19, "Label19"}, .backdropPlace = {120, 120, 8055, 6375},
                      .title = {&Label17, "Label17"}, .titlePlace = {600, 240, 3735, 495},
                      .rule = {&Line10, "Line10"}, .ruleEnd = 8160,
                      .text = {&Label18, "Label18"}, .textPlace = {360, 960, 7575, 5055},
                      .browse = {&Image13, "Image13"}, .browseLeft = 7080,
                      .link = {&Image24, "Image24"}, .linkLeft = 3920, .backdropBorder = 1});
    // A double click on the text does the same as the OK button.
    Label18->onDblClick = [this] { messageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        return frameButton(Frame9, name, caption, l, t, w, h, shown);
    };
    // Yes and OK share one place. Yes is made first and so lies on top: showing or hiding it is
    // enough to switch between the two, and the OK never has to be hidden.
    Command8 = button("Command8", "&Si", 6600, 5640, 855, 375, false); // over the OK while shown
    Command7 = button("Command7", "&OK", 6600, 5640, 855, 375, true);
    Command9 = button("Command9", "&No", 960, 5640, 855, 375, false);
    Command10 = button("Command10", "?", 7320, 3480, 375, 255, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 1080, 3360, Frame9, QStringLiteral(":/pictures/body/fotocamera.svg"));

    // Several of these buttons share a position, such as Command2, Command4 and Command12 at 7560,
    // 2400. This works because ResetMessageFrame hides them all before a page shows its own.
    Command2 = furtherReading(QStringLiteral("Command2"), 7560, 2400, QStringLiteral("Acqua e Silenzio"), Frame9);
    Command4 = furtherReading(QStringLiteral("Command4"), 7560, 2400, QStringLiteral("Immagini ed anima"), Frame9);
    Command5 = furtherReading(QStringLiteral("Command5"), 7560, 1800, QStringLiteral("Vera età"), Frame9);
    Command6 = furtherReading(QStringLiteral("Command6"), 7640, 4090, QStringLiteral("Natura"), Frame9);
    Command11 = furtherReading(QStringLiteral("Command11"), 7560, 3000, QStringLiteral("Dissociazione"), Frame9);
    Command12 = furtherReading(QStringLiteral("Command12"), 7560, 2400, QStringLiteral("Ipnosi e sport"), Frame9);
    Command13 = furtherReading(QStringLiteral("Command13"), 7560, 3600, QStringLiteral("Vizi e cattive abitudini"), Frame9);
    Command14 = furtherReading(QStringLiteral("Command14"), 7560, 4800, QStringLiteral("Notizie su B.Teresa"), Frame9);

    Command7->onClick = [this] { messageOk(); };
    Command8->onClick = [this] { replaceOpeningPicture(); };
    // ResetMessageFrame hides the opening picture when a message takes over, so a refusal has to
    // show it again and not just close the frame.
    Command9->onClick = [this] {
        Picture2->setVisible(true);
        Frame9->setVisible(false);
    };
    Command10->onClick = page(app::OpenContents, "TopicApriImmagini");
    // Unlike the other reading buttons, this one answers in a message box and does not leave the
    // window.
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

void Form9::MarkCardTableLeft()
{
    app::SharedState& s = state();
    // Only "Si" turns into "Sc"; any other state is kept, so a repeated call changes nothing.
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
}

void Form9::FillSideMaxims() { fillMaxims(); }

void Form9::colourPanelClick(Label* panel, const std::function<void()>& page)
{
    // The panel's own colour is the state: with the window background it is a maxim and opens its
    // page, with any other colour it belongs to the running exercise. There a first click pauses
    // the colours and a second lets them go on.
    if (panel->backColor() == SysColor::WindowBackground)
        page();
    else
        coloursPaused_ = !coloursPaused_;
}

// Clears the views and buttons for a new message. Frame9 and its texts are left to the caller. The
// question pictures hidden here are brought back by messageOk, which looks at the labels that stay
// visible.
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
    // Back to the usual place, the same value as linkImageLeft, in case a page moved the link.
    Image24->setLeft(3920);
    // Timer19 is stopped here, while Timer20 is only read below and keeps its state.
    Timer19->setEnabled(false);
    if (Timer20->enabled()) {
        // A message holds the exercise: its pictures back to their normal size first.
        Pictures[0]->setHeight(Enlarged);
        // The height set just above makes zoom start from the enlarged size whatever the real one
        // was, so that it ends at the normal size. Without it, pictures already at normal size
        // would be enlarged.
        zoom();
        // Hidden while the message is open; messageOk shows it again if Image28 is still visible.
        Command15->setVisible(false);
    }
}

// Undoes the exercise, the questions and the table and shows the opening picture. exerciseStep_
// and coloursPaused_ are not touched, as they carry over to the next run.
void Form9::ResetToOpeningView()
{
    FillSideMaxims();
    // Only these two panels serve as colour panels, so only they need their look restored. The
    // background colour also makes their clicks open the pages again.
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
    // Pictures 4 to 7 go here and 0 to 3 in the loop below, so all eight are hidden.
    for (Control* c : std::initializer_list<Control*>{Command16, Command15, Image28, Pictures[4], Pictures[5],
                                                      Pictures[6], Pictures[7]})
        c->setVisible(false);
    // With both timers off, no later tick can bring the exercise back over the opening view.
    Timer19->setEnabled(false);
    Timer20->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        Pictures[size_t(i)]->setVisible(false);

    if (state().AnimationsOff == "")
        prismTimer->setEnabled(true);
    // Shown whether or not the timer was started, so the title area has its emblem without
    // animation too.
    Prism[5]->setVisible(true);
    // The maxims return only if the menu item is checked; otherwise they are left as they are.
    if (mnuMax->checked())
        for (Control* c : std::initializer_list<Control*>{Label4, Label5, Label9, Label13})
            c->setVisible(true);

    // Enabled again although they are hidden below, so that the next round of questions can be
    // answered.
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3, Label2})
        c->setEnabled(true);
    Label8->setCaption(QStringLiteral("Anima"));
    Frame9->setVisible(false);
    Image1->setVisible(true);
    // The choices must be cleared, not just hidden: messageOk reads Option5 even when its question
    // is out of sight.
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    // Hides, among others, Frame3, Label2, Label3 and Label7, the four that messageOk takes as
    // views behind a message.
    for (Control* c : std::initializer_list<Control*>{Label1, Label2, Picture3, Label3, Picture4, Frame3, Label6,
                                                      Label7, Label10, Image25, Command8, Command9, Command10,
                                                      Picture1})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image22, Image2, Image10, Picture2})
        c->setVisible(true);
    Image5->setTooltip(GoToTable);
}

// Closes the message and restores what ResetMessageFrame hid, judging by which labels and images
// of the view behind are still visible.
void Form9::messageOk()
{
    if (!Frame3->visible() && !Label2->visible() && !Label3->visible() && !Label7->visible()) {
        // No view behind the message: the window starts over.
        ResetToOpeningView();
        return;
    }
    // The exercise button is offered only when the table's answer is on screen and Label1 has the
    // green colour.
    if (Label7->visible() && Label1->backColor() == AnswerGreen)
        Command16->setVisible(true);
    if (Image28->visible())
        Command15->setVisible(true);
    // Label2 stands for the first question and Label3 for the second; each brings back the picture
    // box with its options.
    if (Label2->visible())
        Picture3->setVisible(true);
    if (Label3->visible())
        Picture4->setVisible(true);
    // With "No" to the second question the OK asks about leaving. Both question pictures are taken
    // away while that is asked.
    if (Option5->value()) {
        Picture3->setVisible(false);
        Picture4->setVisible(false);
        // Cleared before the second call below; otherwise that call would enter this branch again
        // and ask without end.
        Option5->setValue(false);
        app::AskExit();
        // If the user stays, this second run shows the pictures again for the labels still
        // visible.
        messageOk(); // "No" is no longer chosen: this run only closes the frame
        return;
    }
    Frame9->setVisible(false);
}

} // namespace vt::sections
