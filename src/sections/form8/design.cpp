// The mind-exercise window's design: toolbar and title area, side maxims,
// the start picture and the questionnaire panels, the memory board and the
// message frame; the toolbar's clicks and the window's own procedures.
#include "sections/form8.h"
#include "form8_parts.h"
#include "app/openers.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "sections/mind_exercise_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form8;

namespace {

// The contents pages this window opens by procedure name.
void topic(const char* procedure)
{
    // A missing page is raised as a Failure that carries the procedure's name. The names are plain
    // strings the compiler can't check, so a misspelt one shows only when its link is clicked.
    if (!encyclopedia::runTopic(QString::fromLatin1(procedure)))
        throw Failure(std::string("no page for ") + procedure);
}

} // namespace

// Adds to whatever Label20 already holds and puts no break in front, so a caller that wants a
// fresh text must set the caption first.
void Form8::append(const QStringList& lines) { Label20->setCaption(Label20->caption() + joined(lines)); }

// The level has no variable of its own here: it is read back from Label44's caption. That caption
// should be written only through memory::levelCaption, and level() can't be called before
// buildBoard has made the label.
int Form8::level() const { return memory::levelOf(Label44->caption()); }

// The lists filled after the five build calls copy the control pointers as they are at that
// moment. They must stay below the calls, because the message frame makes the Command buttons and
// the toolbar makes the maxims.
void Form8::build()
{
    sectionDesign(QStringLiteral("Mente (esercizio)"), Background, BodyPictures + "sfondo.svg");

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame lies over every view, the questionnaires over the start picture.
    buildMessageFrame();
    buildStart();
    buildBoard();
    buildToolbar();
    buildMenus();

    okButton = Command10;
    // The same left that buildMessageFrame gives Image19 as linkLeft, so the two numbers have to
    // change together. informationPage moves the image to 5200 for its own longer title.
    linkImageLeft = 4160;
    maxims = {{Label4, [] { topic("TopicArthurSchopenhauer"); }},
              {Label1, [] { topic("TopicSocrate"); }},
              {Label5, [] { topic("TopicMichelangelo"); }},
              {Label11, [] { topic("TopicVoltaire"); }}};
    articleRows = content::mindExercise().articles;
    // The words are decoded as UTF-8 because some carry accents, such as "difficoltà" and "dì";
    // read as Latin-1, each accented letter would become two wrong characters. Command20 is given
    // two phrases, one for each Leopardi passage.
    auto at = [this](std::initializer_list<const char*> words) {
        QStringList w;
        for (const char* x : words)
            w << QString::fromUtf8(x);
        return ReadingPlace{Label20, w};
    };
    readingPlaces = {
        {Command2, at({"calcoli)"})},
        {Command3, at({"per fissarli meglio."})},
        {Command4, at({"livelli di difficoltà"})},
        {Command5, at({"(Pirandello)"})},
        {Command6, at({"come quello di questo programma."})},
        {Command14, at({"imparare ad imparare"})},
        {Command15, at({"(Platone)."})},
        {Command16, at({"visualizzazione"})},
        {Command17, at({"(Dante Alighieri)."})},
        {Command18, at({"si dimentica tutto."})},
        {Command19, at({"(Francesco Petrarca)."})},
        {Command20, at({"(Leopardi - La sera del dì di festa).", "(Leopardi - L'Infinito)"})},
    };
    // The controls are handed over as pointers, so every one of them has to exist by now. Prism's
    // elements are copied into a list, which means that replacing one later would not reach the
    // frame.
    buildFrame({Frame12, Label19, Label20, Image19, Image13, {Prism.begin(), Prism.end()}, {Label4, Label5, Label11, Label1}});
    Timer7 = focusTimer; // gives the window the focus once, half a second after the load
}

// buildStart makes Label2 without a caption; its question is put in here from the content, apart
// from the building of the controls.
void Form8::loadContent()
{
    Trap skip; // as the load's other late steps, a failing one is passed over
    skip([this] { Label2->setCaption(joined(content::mindExercise().byHeartQuestion)); });
}

void Form8::buildToolbar()
{
    // Each entry passes the address of a member with its name, so the strip can fill the member
    // in. Two icons depart from the usual set: Image5 has its own tooltip and picture, and Image9
    // changes nothing but its top, 120.
    buildToolStrip({{&Image18, "Image18"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{&Image5, "Image5", "Vai all'esercizio", BodyPictures + "tabella_dati.svg"},
                                {.member = &Image9, .name = "Image9", .top = 120}}),
                    {&Line1, "Line1"},
                    {&Line13, "Line13"},
                    {&Line11, "Line11"}});

    // Colours carry blue in the high byte and red in the low one, as NumbersRed (0x000080) and
    // MarkRed (192) show. 0xDF1F6A is therefore blue 0xDF, green 0x1F and red 0x6A, a violet; read
    // as red-green-blue it would be a pink.
    Label10 = sectionTitle(QStringLiteral("Label10"), 5040, 100, 1815, 255, QStringLiteral("Mente"), 0xDF1F6A);

    // The banner comes before Label23, which lies within its area. Among lightweight controls the
    // later one is on top, the reverse of the rule for windowed ones, so swapping the two would
    // hide the status text behind the picture.
    Image17 = picture(QStringLiteral("Image17"), 3140, 620, 5490, 630, Pictures + "banner.svg");
    Label23 = make<Label>(QStringLiteral("Label23"), 3840, 750, 4095, 340);
    Label23->setCaption(QStringLiteral("Memoria"));
    Label23->setAlignment(2);
    Label23->setForeColor(StatusBlue);
    Label23->setBackColor(StatusBack);
    Label23->setFont(bold(12));
    Label23->setVisible(false);

    // Image1, Image14 and Image15 share one spot. The start page shows Image1 and hides the other
    // two, and ResetMemoryTable does the opposite with Image1 and Image14; hintBlink then
    // alternates Image14 and Image15.
    Image1 = iconsInfo(QStringLiteral("Image1"), 2400, 660, 480, 525);
    Image14 = picture(QStringLiteral("Image14"), 2400, 645, 480, 480, Pictures + "segnale1.svg");
    Image15 = picture(QStringLiteral("Image15"), 2400, 645, 480, 480, Pictures + "segnale2.svg");
    for (Image* blink : {Image14, Image15}) {
        blink->setTooltip(QStringLiteral("Ferma l'animazione"));
        blink->setVisible(false);
        // Stopping the timer freezes the blink on whichever picture is showing. It holds for the
        // current game only, since draw turns Timer11 on again.
        blink->onClick = [this] { Timer11->setEnabled(false); };
    }

    // The maxims get no click handler here: build pairs each label with its page in the maxims
    // list. Back style 0 leaves the background transparent, and mouse pointer 99 selects the
    // custom picture passed with it.
    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(Teal);
        m->setBackStyle(0);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    Label4 = maxim("Label4", 120, 1320, 1455, 4640, "Notizie su Schopenhauer");
    Label1 = maxim("Label1", 120, 6080, 1455, 1020, "Notizie su Socrate");
    Label1->setWordWrap(true);
    Label5 = maxim("Label5", 10120, 1320, 1695, 3180, "Notizie su Buonarroti");
    Label5->setWordWrap(true);
    Label11 = maxim("Label11", 10125, 4640, 1695, 2440, "Notizie su Voltaire");

    // makePrism has to run before anything indexes Prism, here for the tooltip and later in build,
    // where the whole array goes to buildFrame.
    makePrism(Prism, 8880, StartPictures + "emblem");
    Prism[2]->setTooltip(QStringLiteral("Fast"));

    Image10 = pictureButton(QStringLiteral("Image10"), 240, 7320, 1215, 420, BodyPictures + "tabella.svg");
    Image2 = pictureButton(QStringLiteral("Image2"), 10320, 7320, 1305, 390, StartPictures + "continua.svg");

    // The card's Memoria field, never shown.
    Label14 = make<Label>(QStringLiteral("Label14"), 1200, 720, 495, 375);
    Label14->setVisible(false);

    Image3->onClick = [this] { ShowExerciseStartPage(); };
    Image5->onClick = [this] { showBoard(); };
    Image7->onClick = [this] { go(app::OpenAgenda); };
    // buildMenus runs after this method, so mnuCont may not be set yet. The lambda captures the
    // window and reads the member only when the icon is clicked; capturing the pointer's present
    // value would break it.
    Image4->onClick = [this] { mnuCont->click(); };
    Image12->onClick = [this] { go(app::OpenDiscTexts); };
    Image6->onClick = [this] { musicIcon(); };
    // The contents window is opened first and the page is run after it. Command13 in the message
    // frame keeps the same order.
    Image8->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image9->onClick = [this] { go(app::OpenSoul); };
    // SkipHints is cleared before the reset, as showBoard and the Riprova button also do, so that
    // the board starts from the same state whichever way it is reached.
    Image10->onClick = [this] {
        state().SkipHints = false;
        ResetMemoryTable();
    };
    Image2->onClick = [this] { showFirstQuestionnaire(); };
}

void Form8::buildStart()
{
    // The questionnaires lie over the start picture.
    auto question = [this](const char* name, int l, int t, int w, int h) {
        Label* q = make<Label>(QString::fromLatin1(name), l, t, w, h);
        q->setFont(bold(9.75));
        q->setForeColor(DarkGrey);
        q->setBackStyle(0);
        q->setWordWrap(true);
        q->setVisible(false);
        return q;
    };
    Label2 = question("Label2", 1960, 1440, 8055, 1935);
    Label3 = question("Label3", 1800, 4680, 8175, 1935);

    // Left and top count from the corner of the picture box passed as parent, not from the window,
    // so the options move along with their panel. The width of 735 suits "Si" and "No"; "Poco" is
    // widened to 795 after it is made.
    auto option = [this](PictureBox* in, const char* name, const char* caption, int left, int top) {
        OptionButton* o = make<OptionButton>(QString::fromLatin1(name), left, top, 735, 375, in);
        o->setCaption(QString::fromLatin1(caption));
        o->setFont(bold(9.75));
        o->setBackColor(White);
        return o;
    };
    Picture3 = make<PictureBox>(QStringLiteral("Picture3"), 3000, 3600, 5775, 975);
    Picture3->setBorderStyle(0);
    Picture3->setVisible(false);
    Image25 = picture(QStringLiteral("Image25"), 0, 0, 5700, 885, BodyPictures + "risposta.svg", Picture3);
    Option1 = option(Picture3, "Option1", "Si", 360, 240);
    Check1 = make<CheckBox>(QStringLiteral("Check1"), 1120, 340, 495, 255, Picture3);
    Check1->setCaption(QStringLiteral("a"));
    Check2 = make<CheckBox>(QStringLiteral("Check2"), 1680, 380, 495, 255, Picture3);
    Check2->setCaption(QStringLiteral("b"));
    for (CheckBox* c : {Check1, Check2}) {
        c->setFont(bold(9.75));
        c->setBackColor(White);
    }
    Option3 = option(Picture3, "Option3", "Poco", 2280, 240);
    Option3->setWidth(795);
    // The two white strokes part "Poco" from "No" inside the painted panel: they start below its
    // border and stop above its gold rule, so that neither is broken.
    Line3 = makeLine(QStringLiteral("Line3"), 3120, 60, 3120, 690, White, Picture3);
    Line2 = makeLine(QStringLiteral("Line2"), 3200, 60, 3200, 690, White, Picture3);
    Option2 = option(Picture3, "Option2", "No", 3240, 240);

    Picture4 = make<PictureBox>(QStringLiteral("Picture4"), 3360, 6840, 5175, 975);
    Picture4->setBorderStyle(0);
    Picture4->setVisible(false);
    Image26 = picture(QStringLiteral("Image26"), 0, 0, 5100, 885, BodyPictures + "risposta.svg", Picture4);
    Option4 = option(Picture4, "Option4", "Si", 360, 240);
    Option5 = option(Picture4, "Option5", "No", 1560, 240);
    Option6 = option(Picture4, "Option6", "Poco", 2640, 240);
    Option6->setWidth(795);

    openingPicture({{&Picture2, "Picture2"}, 1680, 1360, 8355, 6560, {&Image11, "Image11"}, 8280, 6495,
                    Pictures + "stanza.svg", &mnuApri});

    // The painted image takes up 5700 by 885 of the 5775 by 975 panel, so a click may land on the
    // image or on the bare edge. Both get the same handler, and the second panel is wired
    // likewise.
    Picture3->onClick = [this] { confirmByHeart(); };
    Image25->onClick = [this] { confirmByHeart(); };
    Picture4->onClick = [this] { confirmRecall(); };
    Image26->onClick = [this] { confirmRecall(); };
    // A single click only chooses an option; a double click chooses and confirms in one go, as a
    // click on the panel does.
    for (OptionButton* o : {Option1, Option2, Option3})
        o->onDblClick = [this] { confirmByHeart(); };
    for (OptionButton* o : {Option4, Option5, Option6})
        o->onDblClick = [this] { confirmRecall(); };
    // These handlers watch the user's choices. ShowExerciseStartPage clears the same controls from
    // code and raises guarding_ around that, so any new code that sets them should do the same.
    Check1->onClick = [this] { guardBox(Check1); };
    Check2->onClick = [this] { guardBox(Check2); };
    Option2->onClick = [this] { guardNo(); };
}

void Form8::buildBoard()
{
    // The board has the same corner and height as Frame12 and is 45 narrower (8250 against 8295).
    // An open message therefore covers it completely, and the board can stay visible underneath.
    Frame4 = make<Frame>(QStringLiteral("Frame4"), 1725, 1360, 8250, 6495);
    Frame4->setCaption(QStringLiteral("Dati da memorizzare"));
    Frame4->setFont(bold(9.75));
    Frame4->setBackColor(Board);
    Frame4->setVisible(false);
    // The background first: lightweight controls made later lie over it.
    Image16 = picture(QStringLiteral("Image16"), 240, 390, 7720, 5820, Pictures + "lavagna.svg", Frame4);
    // This is the second half of Label22's hover effect: the label draws its border when the mouse
    // moves over it, and the board picture around it removes the border once the mouse is back
    // there.
    Image16->onMouseMove = [this](int, int, int, int) { Label22->setBorderStyle(0); };

    auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h) {
        Frame* f = make<Frame>(QString::fromLatin1(name), l, t, w, h, Frame4);
        f->setCaption(QString::fromLatin1(caption));
        f->setFont(bold(9.75));
        f->setBackColor(Board);
        return f;
    };
    Frame1 = frame("Frame1", "Termini:", 480, 600, 3135, 2400);
    Frame6 = frame("Frame6", "Numeri:", 3840, 600, 2295, 2400);
    Frame7 = frame("Frame7", "Vari:", 480, 3120, 3015, 2400);
    Frame2 = frame("Frame2", "Info", 6360, 600, 1455, 1575);

    const memory::Tops home = memory::homeTops();
    // Item label and answer box of a cell share one index and one top, and the box starts hidden
    // over its label. game.cpp depends on this pairing, and on the first three cells being
    // "Termini:" ones, so the order of memory::cells matters.
    for (int c = 0; c < memory::CellCount; ++c) {
        const memory::Cell& cell = memory::cells[size_t(c)];
        Frame* in = cell.group == memory::Group::Terms ? Frame1 : cell.group == memory::Group::Numbers ? Frame6 : Frame7;
        int labelLeft = 600, labelWidth = 1935, boxLeft = 600, boxWidth = 1935, boxHeight = 360;
        // The box is wider than the label but keeps its centre: 1080 + 975 / 2 and 960 + 1215 / 2
        // both give 1567.5. A number typed in the box thus stands right over the item it covers.
        if (cell.group == memory::Group::Numbers)
            labelLeft = 1080, labelWidth = 975, boxLeft = 960, boxWidth = 1215, boxHeight = 300;
        if (cell.group == memory::Group::Various)
            labelLeft = boxLeft = 720, labelWidth = boxWidth = 1575, boxHeight = 300;
        const int top = home[size_t(c)];
        Label* item = make<Label>(QString::fromLatin1(cell.label), labelLeft, top, labelWidth, boxHeight, in);
        item->setFont(bold(9.75));
        item->setBackColor(Board);
        item->setAlignment(2);
        TextBox* box = make<TextBox>(QString::fromLatin1(cell.box), boxLeft, top, boxWidth, boxHeight, in);
        box->setFont(bold(9.75));
        box->setVisible(false);
        items[size_t(c)] = item;
        boxes[size_t(c)] = box;
    }
    // groupColors and writeHints go through the whole items array, so they can't run until the
    // loop has filled every slot.
    groupColors();
    // The level is written as 2 here because level() reads Label44, which is made just below. The
    // number must agree with the caption that label is given.
    writeHints(memory::hints(2, false));

    Label44 = make<Label>(QStringLiteral("Label44"), 120, 600, 855, 375, Frame2);
    Label44->setCaption(memory::levelCaption(2));
    Label44->setFont(bold(9.75));
    Label44->setTooltip(QStringLiteral("Livello di difficoltà"));
    Label44->setBackColor(Board);
    Image30 = picture(QStringLiteral("Image30"), 1020, 360, 360, 240, Pictures + "su.svg", Frame2);
    Image30->setTooltip(QStringLiteral("Difficoltà maggiore"));
    Image29 = picture(QStringLiteral("Image29"), 1020, 1080, 360, 240, Pictures + "giu.svg", Frame2);
    Image29->setTooltip(QStringLiteral("Difficoltà minore"));

    auto button = [this](const char* name, int l, int t, const char* file) {
        return pictureButton(QString::fromLatin1(name), l, t, 1305, 390, Pictures + file, Frame4);
    };
    // Via, Stop and Controlla occupy the same place and take turns: draw swaps the first for the
    // second, stop the second for the third, and ResetMemoryTable brings Via back. Whoever shows
    // one has to hide the others.
    Image21 = button("Image21", 3660, 3600, "via.svg");
    Image23 = button("Image23", 3660, 3600, "stop.svg");
    Image23->setVisible(false);
    Image24 = button("Image24", 3660, 3600, "controlla.svg");
    Image24->setVisible(false);
    Image20 = button("Image20", 4200, 5280, "riprova.svg");
    Image20->setVisible(false);
    Image22 = pictureButton(QStringLiteral("Image22"), 6240, 5280, 1305, 390, StartPictures + "continua.svg", Frame4);
    Image22->setVisible(false);

    Command1 = make<CommandButton>(QStringLiteral("Command1"), 5040, 3860, 375, 300, Frame4);
    Command1->setCaption(QStringLiteral("?"));
    Command1->setFont(bold(9.75));
    Command1->setTooltip(QStringLiteral("Informazioni sull'esercizio"));
    Label22 = make<Label>(QStringLiteral("Label22"), 5640, 3840, 375, 375, Frame4);
    Label22->setCaption(QStringLiteral("^"));
    Label22->setAlignment(2);
    Label22->setFont(bold(13.5));
    Label22->setForeColor(TitleBlue);
    Label22->setBackStyle(0);
    Label22->setTooltip(QStringLiteral("Verifica i dati dell'esercizio.."));
    Label22->setMousePointer(99, Pointer);
    Label22->setVisible(false);
    Label9 = make<Label>(QStringLiteral("Label9"), 480, 5760, 7335, 375, Frame4);
    Label9->setCaption(QStringLiteral("Quando sei pronto premi Via"));
    Label9->setAlignment(2);
    Label9->setFont(bold(9.75));
    Label9->setForeColor(DarkGrey);
    Label9->setBackStyle(0);

    // The game's timers, all off until a game starts them.
    Timer2 = makeTimer(QStringLiteral("Timer2"), 59500, false);
    // This first interval of one second lasts only until the level is changed; changeLevel then
    // sets 100 for level 3 and 300 for the others.
    Timer3 = makeTimer(QStringLiteral("Timer3"), 1000, false);
    Timer4 = makeTimer(QStringLiteral("Timer4"), 500, false);
    Timer5 = makeTimer(QStringLiteral("Timer5"), 50, false);
    Timer6 = makeTimer(QStringLiteral("Timer6"), 0, false);
    Timer8 = makeTimer(QStringLiteral("Timer8"), 2000, false);
    Timer9 = makeTimer(QStringLiteral("Timer9"), 1000, false);
    Timer10 = makeTimer(QStringLiteral("Timer10"), 100, false);
    Timer11 = makeTimer(QStringLiteral("Timer11"), 2600, false);
    Timer12 = makeTimer(QStringLiteral("Timer12"), 5000, false);
    Timer13 = makeTimer(QStringLiteral("Timer13"), 100, false);
    Timer2->onTimer = [this] { timeOut(); };
    Timer3->onTimer = [this] { recall(); };
    // draw shows Stop disabled in the place where Via has just been clicked. Half a second later
    // this enables it, so a double click on Via doesn't end the game at once.
    Timer4->onTimer = [this] {
        Image23->setEnabled(true);
        Timer4->setEnabled(false);
    };
    Timer5->onTimer = [this] { reviewToggle(); };
    // Timer8 fires once, after two seconds, and at level 3 hands over to Timer9. That one
    // reshuffles every second, and Timer12, started by those reshuffles, turns it off again.
    Timer8->onTimer = [this] { reshuffle(false); };
    Timer9->onTimer = [this] { reshuffle(true); };
    Timer12->onTimer = [this] {
        Timer9->setEnabled(false);
        Timer12->setEnabled(false);
    };
    // The fade-in has two steps. draw paints the items in the board's own colour, this timer sets
    // the pale FadeStep after 100 ms, and Timer13 sets the group colours 100 ms later. Each turns
    // itself off, so the sequence runs once per draw.
    Timer10->onTimer = [this] {
        itemColors(FadeStep);
        Timer13->setEnabled(true);
        Timer10->setEnabled(false);
    };
    Timer13->onTimer = [this] {
        groupColors();
        Timer13->setEnabled(false);
    };
    Timer11->onTimer = [this] { hintBlink(); };

    Image21->onClick = [this] { draw(); };
    Image23->onClick = [this] { stop(); };
    Image24->onClick = [this] { checkAnswers(); };
    // Repeats the steps of showBoard, so a change to one probably belongs in the other too. The
    // level survives, since Label44 isn't touched.
    Image20->onClick = [this] {
        state().SkipHints = false;
        ResetMemoryTable();
        for (Label* l : items)
            l->setVisible(true);
        Timer7->setEnabled(false);
        Timer8->setEnabled(false);
        cellsHome();
    };
    // Continua does what the toolbar's Image9 does. buildToolbar makes that icon after this method
    // has run, which works because the member is read at the click.
    Image22->onClick = [this] { Image9->onClick(); };
    // 13 is the Enter key. Only the first box answers it, with a reminder that Controlla is what
    // submits the table; 64 gives the message its information icon.
    boxes[0]->onKeyPress = [](int& ascii) {
        if (ascii == 13)
            msgBox(QStringLiteral("Completare la tabella e premere Controlla per procedere."), 64,
                   QStringLiteral("Esercizio"));
    };
    // The review doesn't run inside the click: Timer5 starts it 50 ms later, and reviewToggle
    // turns the timer off, so one click gives one change of view.
    Label22->onClick = [this] { Timer5->setEnabled(true); };
    Label22->onMouseMove = [this](int, int, int, int) { Label22->setBorderStyle(1); };
    Image29->onClick = [this] { changeLevel(-1); };
    Image30->onClick = [this] { changeLevel(+1); };
    Image29->onDblClick = [this] { levelNotice(); };
    Image30->onDblClick = [this] { levelNotice(); };
    Label44->onClick = [this] { explainLevels(true); };
    Command1->onClick = [this] { informationPage(); };
}

void Form8::buildMessageFrame()
{
    // The key-word marks of the readings lie between the text and the icons:
    // fixed heights, their ends set by each reading.
    auto mark = [this](const char* name, int x1, int y, int x2) {
        Line* l = makeLine(QString::fromLatin1(name), x1, y, x2, y, MarkRed, Frame12);
        l->setVisible(false);
        return l;
    };
    // The members are filled in through the addresses given here. The marks are made in the
    // afterText callback because by then Frame12 and the text are there and the icons are not,
    // which gives them their place between the two.
    makeMessageFrame({.frame = {&Frame12, "Frame12"}, .place = {1725, 1360, 8295, 6495},
                      .backdrop = {&Label36, "Label36"}, .backdropPlace = {120, 120, 8175, 6375},
                      .title = {&Label19, "Label19"}, .titlePlace = {600, 240, 4215, 495},
                      .rule = {&Line10, "Line10"}, .ruleEnd = 8280,
                      .text = {&Label20, "Label20"}, .textPlace = {480, 1080, 7575, 4815}, .textWraps = true,
                      .browse = {&Image13, "Image13"}, .browseLeft = 7080, .browseTop = 225,
                      .link = {&Image19, "Image19"}, .linkLeft = 4160,
                      .afterText = [&] {
                          Line16 = mark("Line16", 720, 2520, 1380);
                          Line17 = mark("Line17", 1740, 2760, 2220);
                          Line18 = mark("Line18", 1840, 3000, 2760);
                          Line19 = mark("Line19", 6080, 2760, 6720);
                      }});
    // A double click on the text closes the message just as the OK button does.
    Label20->onDblClick = [this] { messageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        return frameButton(Frame12, name, caption, l, t, w, h, shown);
    };
    // Has to be made before Command10, which has the same place and size: of two overlapping
    // windowed controls the earlier one is on top. The other way round, OK would cover Si.
    Command11 = button("Command11", "&Si", 6600, 5640, 855, 375, false); // over the OK while shown
    Command10 = button("Command10", "&OK", 6600, 5640, 855, 375, true);
    Command12 = button("Command12", "&No", 1080, 5640, 855, 375, false);
    Command13 = button("Command13", "?", 7200, 3600, 375, 255, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 1200, 3480, Frame12, BodyPictures + "fotocamera.svg");

    // Opens the contents and closes the tour before it runs the page. The inner lambda keeps the
    // bare pointer until the click, which is sound for string literals, as they last as long as
    // the program; a pointer into a temporary string would dangle.
    auto page = [](const char* procedure) -> std::function<void()> {
        return [procedure] {
            app::OpenContentsClosingTour();
            topic(procedure);
        };
    };
    readingLinks(Frame12, {
        {&Command2, "Command2", 3000, 1830, "Calcoli", page("TopicCalcoliENumeri")},
        {&Command3, "Command3", 1700, 4220, "Ricordi e memoria", page("TopicRipetizioneEMemoria")},
        {&Command4, "Command4", 6760, 1580, "Livello di difficoltà"},
        {&Command5, "Command5", 1800, 4740, "Notizie su Pirandello", page("TopicLuigiPirandello")},
        {&Command6, "Command6", 3000, 2055, "Mnemotecniche", page("TopicMnemotecniche")},
        {&Command14, "Command14", 1920, 4470, "Memorizzazione", page("TopicMemorizzazione")},
        {&Command15, "Command15", 3680, 4560, "Bene e male", page("TopicMaleEBene")},
        {&Command16, "Command16", 6940, 4240, "Lettura veloce", page("TopicLetturaVeloce")},
        {&Command17, "Command17", 2300, 4710, "Notizie su Dante Alighieri", page("TopicDanteAlighieri")},
        {&Command18, "Command18", 6000, 2060, "Concentrazione", page("TopicAssociazioni")},
        {&Command19, "Command19", 2820, 5430, "Notizie su Petrarca", page("TopicFrancescoPetrarca")},
        {&Command20, "Command20", 7500, 3990, "Notizie su Leopardi", page("TopicGiacomoLeopardi")},
    });
    // Command4 is the one link without a page in the list above. It explains the levels in a
    // message box, with the shorter text, while a click on Label44 gives the full one.
    Command4->onClick = [this] { explainLevels(false); };

    Command10->onClick = [this] { messageOk(); };
    Command11->onClick = [this] { replaceStartPicture(); };
    // No closes the message and brings back the opening picture, leaving it as it was; Si goes on
    // to replaceStartPicture.
    Command12->onClick = [this] {
        Picture2->setVisible(true);
        Frame12->setVisible(false);
    };
    Command13->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicApriImmagini();
    };
}

// --- the window's procedures ---

void Form8::showFirstQuestionnaire()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Image2, Image10, Command11, Command12, Command13,
                                                      Picture1, Frame12})
        c->setVisible(false);
    Label2->setVisible(true);
    Picture3->setVisible(true);
}

void Form8::ResetMemoryTableIfShown()
{
    // The test is needed because ResetMemoryTable itself makes Frame4 visible. Called from the
    // start page or a questionnaire, it would bring the board up over them.
    if (Frame4->visible())
        ResetMemoryTable();
}

} // namespace vt::sections
