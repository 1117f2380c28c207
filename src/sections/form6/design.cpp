// The fitness window's design: toolbar and title area, side maxims, card and
// note labels, the message frame and the start picture; the toolbar's clicks
// and the window's own small procedures.
#include "sections/form6.h"
#include "form6_parts.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/fitness_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form6;

// The builders fill the member pointers, and everything below buildMenus copies or uses them, so
// it has to stay after them. The pair table, for example, would copy timers not yet made if it
// came before buildExercises.
void Form6::build()
{
    sectionDesign(QStringLiteral("Fitness"), Background, Pictures + "sfondo.svg");

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame, the start picture, the table, the two question panels,
    // then the exercise frames.
    buildMessageFrame();
    buildStart();
    buildTable();
    buildQuestions();
    buildExercises();
    buildToolbar();
    buildLabels();
    buildMenus();

    okButton = Command8;
    maxims = {{Label5, encyclopedia::TopicConfucio},
              {Label6, encyclopedia::TopicGiuseppeParini},
              {Label28, encyclopedia::TopicAristotele}};
    articleRows = content::fitness().articles;
    // Each further-reading button stands at the end of the line that leads to its subject.
    const std::pair<CommandButton*, const char*> places[] = {
        {Command13, "previene dolori ed infortuni."}, {Command4, "pagina dell'enciclopedia."},
        {Command2, "all'aria aperta]."},              {Command5, "affaticano di più l'organismo."},
        {Command6, "(con l'addome)."},                {Command12, "in caso di difficoltà."},
        {Command11, "giorni più favorevoli."},
    };
    for (const auto& [button, words] : places)
        readingPlaces[button] = {Label35, {QString::fromUtf8(words)}};
    buildFrame({Frame12, Label34, Label35, Image68, Image33, {Prism.begin(), Prism.end()}, {Label5, Label6, Label28}});
    // Timer6 is a second name for the base window's focusTimer, not another timer: switching one
    // switches the other.
    Timer6 = focusTimer;

    // The prism's timer also mirrors the pulse scroll bar once it had the focus.
    auto prism = prismTimer->onTimer;
    // The earlier handler is copied into the lambda because this assignment replaces it.
    // RestoreTrainingTable sets PulseScrollLive to "False" when it empties the table; otherwise
    // the next tick would write the scroll value back into the cleared Text2. The mirroring works
    // only while the prism's timer runs.
    prismTimer->onTimer = [this, prism] {
        if (state().PulseScrollLive == "True")
            Text2->setText(QString::number(HScroll2->value()));
        // Without this call the prism would lose the handler it had before.
        prism();
    };
    // Each entry gives a timer, its pairs as {first pose, second pose}, and the pictures to hide
    // beforehand. Timers 1, 2, 3, 25 and 26 drive the men's pictures, 18, 19 and 20 the women's.
    // Timer25 and Timer26 share the triceps place, so each hides the other's pair. Timer23 and
    // Timer24 are absent because buildExercises gives them handlers of their own.
    pairTimers_ = {
        {Timer1, {{16, 17}, {26, 27}}, {}},
        {Timer2, {{11, 13}, {18, 20}, {22, 23}, {28, 29}}, {}},
        {Timer3, {{14, 15}, {24, 25}, {30, 31}, {54, 55}, {56, 57}}, {}},
        {Timer25, {{19, 21}}, {63, 64}},
        {Timer26, {{63, 64}}, {19, 21}},
        {Timer18, {{38, 39}, {42, 43}, {46, 47}, {48, 49}}, {}},
        {Timer19, {{44, 45}, {34, 35}}, {}},
        {Timer20, {{36, 37}, {50, 51}, {40, 41}, {58, 59}, {60, 61}}, {}},
    };
    // Each handler keeps a reference to its element of pairTimers_, so the vector must not grow or
    // be assigned again after this loop, or the handlers would point at freed memory.
    for (PairTimer& p : pairTimers_)
        p.timer->onTimer = [this, &p] { pairTick(p); };
    // Has to agree with the timers as buildExercises leaves them: Timer25 is running, so the first
    // tick of Timer24 must bring in Timer26.
    tricepsToggle_ = false;
}

// startQuestions only makes Label2 visible and does not write its text, so the level question has
// to be in place beforehand.
void Form6::loadContent()
{
    // As the load's other late steps, a failing one is passed over.
    Trap skip;
    const content::Fitness& f = content::fitness();
    skip([&] { Label2->setCaption(joined(f.levelQuestion)); });
}

void Form6::buildToolbar()
{
    buildToolStrip({{&Image67, "Image67"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{&Image5, "Image5", "Vai alla tabella di immissione dati", BodyPictures + "tabella_dati.svg"}})});

    Label10 = sectionTitle(QStringLiteral("Label10"), 4920, 100, 2055, 375, QStringLiteral("Corpo"), 0xDF1F6A);
    Image1 = iconsInfo(QStringLiteral("Image1"), 2510, 640, 500, 560);
    Image66 = picture(QStringLiteral("Image66"), 3240, 620, 5490, 630, Pictures + "banner.svg");

    // Label1 and the banner Image66 take the same strip of the title area, so one shows at a time:
    // RestoreTrainingTable swaps the banner for the label, and ShowFitnessHome swaps them back.
    Label1 = make<Label>(QStringLiteral("Label1"), 3480, 640, 4815, 600);
    Label1->setCaption(QStringLiteral("Fitness e allenamento"));
    Label1->setAlignment(2);
    Label1->setBackColor(0x80FFFF);
    Label1->setForeColor(TitleBlue);
    Label1->setFont(bold(12));
    Label1->setVisible(false);

    makePrism(Prism, 8880, StartPictures + "emblem");

    Image3->onClick = [this] { ShowFitnessHome(); };
    // mnuCont is read at the click, not now: buildMenus, which sets it, runs after the toolbar is
    // built.
    Image4->onClick = [this] { mnuCont->click(); };
    // With the table closed this opens it, filled from the last calculation. With the table
    // already open the same call empties it, since RestoreTrainingTable looks at Frame3 first.
    Image5->onClick = [this] {
        state().SkipHints = false;
        RestoreTrainingTable();
    };
    Image6->onClick = [this] { musicIcon(); };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    Image8->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    // Image79 and the menu item mnuMente call this handler too, so a change here reaches all
    // three.
    Image9->onClick = [this] { go(app::OpenMind); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
}

void Form6::buildLabels()
{
    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(DarkRed);
        m->setBackStyle(0);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    // Label5 has the left edge and width of Frame9 (120 and 1695), and Label6 and Label28 those of
    // Frame10 (10155 and 1695). Moving a maxim means moving its frame as well.
    Label5 = maxim("Label5", 120, 1320, 1695, 5655, "Notizie su Confucio");
    Label6 = maxim("Label6", 10155, 1320, 1695, 3735, "Notizie su Parini");
    Label28 = maxim("Label28", 10155, 5360, 1695, 1575, "Notizie su Aristotele");

    auto text = [this](const char* name, int l, int t, int w, int h, double size, quint32 color) {
        return hiddenText(name, l, t, w, h, size, color);
    };
    Label2 = text("Label2", 2220, 1560, 7695, 1935, 9.75, DarkGrey);
    Label3 = text("Label3", 2220, 4880, 7575, 1695, 9.75, DarkGrey);
    Label7 = text("Label7", 2040, 1485, 7695, 5175, 9, SysColor::WindowText);
    Label9 = text("Label9", 2040, 6960, 5655, 375, 10, SysColor::WindowText);
    Label9->setCaption(QStringLiteral("Label9"));
    Label8 = text("Label8", 2040, 7440, 5655, 375, 10, SysColor::WindowText);
    for (Label* note : {Label8, Label9}) {
        // The back colour shows only on an opaque label, hence BackStyle 1.
        note->setBackStyle(1);
        note->setBackColor(0xE0FFFF);
        note->setTooltip(QStringLiteral("Elimina la nota"));
        note->setMousePointer(10);
    }

    // Holders of the calculation's values, never shown.
    auto holder = [this](const char* name, int left) {
        Label* h = make<Label>(QString::fromLatin1(name), left, 120, 495, 375);
        h->setVisible(false);
        return h;
    };
    // RestoreTrainingTable copies the shared training into Label26 and the sessions into Label21,
    // then hands both captions to refillFrom. The labels carry data although nobody sees them.
    Label4 = holder("Label4", 6480);
    Label21 = holder("Label21", 7080);
    Label25 = holder("Label25", 7680);
    Label26 = holder("Label26", 8280);
    Label27 = holder("Label27", 8880);

    auto bottom = [this](const char* name, int l, int t, int w, int h, const QString& file) {
        return pictureButton(QString::fromLatin1(name), l, t, w, h, file);
    };
    Image78 = bottom("Image78", 360, 7280, 1215, 420, BodyPictures + "tabella.svg");
    Image79 = bottom("Image79", 8415, 7275, 1305, 390, StartPictures + "continua.svg");
    // Stays hidden until messageOk finds the card text Label7 on screen. ResetMessageFrame and
    // ShowFitnessHome hide it again.
    Image79->setVisible(false);
    Image77 = bottom("Image77", 10320, 7280, 1305, 390, StartPictures + "continua.svg");

    // A click on the card brings back both notes, while a click on a note removes that note alone.
    Label7->onClick = [this] {
        Label8->setVisible(true);
        Label9->setVisible(true);
    };
    Label8->onClick = [this] { Label8->setVisible(false); };
    Label9->onClick = [this] { Label9->setVisible(false); };
    Image77->onClick = [this] { startQuestions(); };
    Image78->onClick = [this] {
        state().SkipHints = false;
        RestoreTrainingTable();
    };
    Image79->onClick = [this] { Image9->onClick(); };
}

void Form6::buildMessageFrame()
{
    makeMessageFrame({.frame = {&Frame12, "Frame12"}, .place = {1920, 1320, 8070, 6495},
                      .backdrop = {&Label36, "Label36"}, .backdropPlace = {120, 120, 7830, 6255},
                      .title = {&Label34, "Label34"}, .titlePlace = {480, 240, 5175, 375},
                      .rule = {&Line1, "Line1"}, .ruleEnd = 7950,
                      .text = {&Label35, "Label35"}, .textPlace = {360, 900, 7200, 4815}, .textSize = 8.25,
                      .browse = {&Image33, "Image33"}, .browseLeft = 7200,
                      .link = {&Image68, "Image68"}, .linkLeft = 3860});
    Label35->onDblClick = [this] { messageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        return frameButton(Frame12, name, caption, l, t, w, h, shown);
    };
    // The caption decides what messageOk does in its last step: with exactly "&OK" it closes the
    // frame, with any other, such as this "&Si", it returns to the opening view. A change of the
    // wording must be made in ResetMessageFrame and messageOk as well.
    Command8 = button("Command8", "&Si", 6600, 5880, 855, 375, true);
    Command14 = button("Command14", "&Si", 5520, 5880, 855, 375, false);
    Command9 = button("Command9", "&No", 1080, 5880, 855, 375, false);
    Command10 = button("Command10", "?", 6960, 3600, 375, 255, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 1080, 3360, Frame12, BodyPictures + "fotocamera.svg");

    // All seven buttons are given the same place, so no more than one should show at a time.
    // ResetMessageFrame hides them all before helpPage shows the one it needs.
    readingLinks(Frame12, {
        {&Command2, "Command2", 5400, 5400, "Sport e filosofia", closingTourPage(encyclopedia::TopicSportEFilosofia)},
        {&Command4, "Command4", 5400, 5400, "Benessere globale", closingTourPage(encyclopedia::TopicBenessereGlobale)},
        {&Command5, "Command5", 5400, 5400, "Aerobico ed anairobico", closingTourPage(encyclopedia::TopicAerobicoEdAnaerobico)},
        {&Command6, "Command6", 5400, 5400, "Allenamento globale", closingTourPage(encyclopedia::TopicAllenamentoGlobale)},
        {&Command11, "Command11", 5400, 5400, "Ritmi e allenamento", closingTourPage(encyclopedia::TopicRitmiEAllenamento)},
        {&Command12, "Command12", 5400, 5400, "Valutazioni agonistiche", closingTourPage(encyclopedia::TopicAgonismo)},
        {&Command13, "Command13", 5400, 5400, "Postura", closingTourPage(encyclopedia::TopicAnalisiPosturale)},
    });

    Command8->onClick = [this] { messageOk(); };
    Command9->onClick = [this] { mnuNew->click(); };
    Command14->onClick = [this] { replaceStartPicture(); };
    Command10->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicApriImmagini();
    };
}

void Form6::buildStart()
{
    // The address of mnuApri is passed, not its value, because buildMenus sets the pointer only
    // later in build.
    openingPicture({{&Picture2, "Picture2"}, 1920, 1320, 8110, 6560, {&Image32, "Image32"}, 8110, 6560,
                    Pictures + "inizio.svg", &mnuApri});
}

// --- the window's procedures ---

void Form6::CloseSection()
{
    app::SharedState& s = state();
    // Only "Si" becomes "Sc"; any other value is left as it is.
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
    screen().setMousePointer(11);
    unload();
}

// Brings the message frame to a known state before a new message. Callers must run it first and
// show their own buttons, picture or link afterwards, because it hides them all, together with the
// start picture and both question panels. It leaves Frame12 itself and its texts alone.
void Form6::ResetMessageFrame()
{
    Command8->setCaption(QStringLiteral("&OK"));
    Command8->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Command2, Command4, Command5, Command6, Command9, Command10,
                                                      Command11, Command12, Command13, Command14, Picture1, Picture2,
                                                      Picture3, Picture4})
        c->setVisible(false);
    // helpPage moves the link to each page's own linkLeft, so the place given in buildMessageFrame
    // is put back here.
    Image68->setLeft(3860);
    Image68->setVisible(false);
    Image79->setVisible(false);
}

} // namespace vt::sections
