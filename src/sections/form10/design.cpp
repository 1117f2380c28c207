// The soul-empowerment window's design: toolbar and title, side quotations
// and prism, the opening view, the exercise panels, the message frame, the
// reading frame, the synoptic table's panels and chart captions, the finale
// and the dove, the grid panel; its load, the message-frame reset, leaving
// the window, the hover, the dove's pause and departure and the timers.
#include "sections/form10.h"
#include "form10_parts.h"
#include "app/openers.h"
#include "sections/soul_empowerment_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::SharedState;
using app::state;
using namespace form10;

void Form10::build()
{
    // A client area of 11880 x 8115.
    sectionDesign(QStringLiteral("Anima (potenziamento)"), Background, Pictures + "sfondo.svg", 8880);

    // Where windowed controls overlap, the one made first lies on top: the
    // message frame lies over every view, the grids over their panel.
    buildMessageFrame();
    buildReadingFrame();
    buildGrid();
    buildToolbar();
    buildOpening();
    buildExercise();
    buildTable();
    buildFinale();
    buildMenus();
    buildTimers();
    buildArchive();
    buildReadings();
    buildLinks();

    okButton = Command9;
    toolbarIcons.push_back(Image35);
    helpItems = {{3, mnuAnimapot}, {4, mnuMeditaz},  {5, mnuFelicita}, {6, mnuLiberta},  {7, mnuPace},
                 {8, mnuFortuna},  {9, mnuDestino},  {10, mnuVirtu},   {11, mnuRiposo}, {12, mnuAnimaesi}};
    helpWrapAt = 13;
    buildFrame({Frame5, Label39, Label40, Image23, Image14, {Prism.begin(), Prism.end()},
                {Label4, Label5, Label33, Label36}});
    Timer5 = focusTimer; // the first focus, once after the load
}

void Form10::loadContent()
{
    const content::SoulEmpowerment& texts = content::soulEmpowerment();
    Trap skip; // from here on a failing step of the load is passed over
    skip([this] { Label24->setCaption(QStringLiteral("Potenziamento dell'anima")); });
    skip([&] { Label2->setCaption(joined(texts.exercise)); });
    for (Label* l : {Label33, Label36, Label5, Label4})
        skip([&] { l->setCaption(joined(texts.maxims.at(l->name()))); });
    skip([this] { openCardSource(); });
}

// --- toolbar, quotations, prism ---

void Form10::buildToolbar()
{
    buildToolStrip({{&Image21, "Image21"},
                    usualIcons({&Image3, &Image5, &Image7, &Image4, &Image12, &Image6, &Image8, &Image9},
                               {{&Image5, "Image5", "Vai alla vista complessiva", Pictures + "vista.svg"},
                                {&Image7, "Image7", "Visualizza/togli la griglia", PanelPictures + "grid.svg", 2240, 100},
                                {&Image6, "Image6", "Misica Stop/Play"}}),
                    {&Line1, "Line1"},
                    {&Line12, "Line12"},
                    {&Line11, "Line11"}});
    auto tool = [this](const char* name, int l, int t, int w, int h, const QString& file, const char* tip) {
        Image* i = picture(QString::fromLatin1(name), l, t, w, h, file);
        i->setTooltip(QString::fromUtf8(tip));
        return i;
    };
    Image35 = tool("Image35", 11235, 75, 420, 330, PanelPictures + "zoom.svg", "Zoom griglia");
    Image35->setVisible(false);

    Label30 = sectionTitle(QStringLiteral("Label30"), 4800, 100, 2295, 375, QStringLiteral("Anima"), SectionTitle);
    Image1 = iconsInfo(QStringLiteral("Image1"), 2295, 735, 450, 555);
    Image17 = picture(QStringLiteral("Image17"), 3120, 620, 5490, 630, Pictures + "banner.svg");
    // The subtitle lies over the title picture.
    Label24 = make<Label>(QStringLiteral("Label24"), 3720, 750, 4240, 345);
    Label24->setBackColor(PaleYellow);
    Label24->setForeColor(SubtitleBlue);
    Label24->setAlignment(2);
    Label24->setFont(bold(12));
    Label24->setVisible(false);

    auto maxim = [this](const char* name, int l, int t, int w, int h, const char* tip) {
        Label* m = make<Label>(QString::fromLatin1(name), l, t, w, h);
        m->setFont(bold(9.75));
        m->setForeColor(Green);
        m->setBackColor(Background);
        m->setBorderStyle(1);
        m->setTooltip(QString::fromUtf8(tip));
        m->setMousePointer(99, Pointer);
        return m;
    };
    Label4 = maxim("Label4", 120, 1320, 1500, 2895, "Notizie su S.Francesco");
    Label36 = maxim("Label36", 120, 4440, 1500, 2110, "Notizie su Pascal");
    Label33 = maxim("Label33", 10140, 1320, 1695, 3015, "Notizie su S.Tommaso");
    Label5 = maxim("Label5", 10140, 4560, 1695, 2000, "Notizie su Schelling");

    makePrism(Prism, 8880, StartPictures + "emblem");
}

void Form10::buildOpening()
{
    Picture2 = make<PictureBox>(QStringLiteral("Picture2"), 1720, 1320, 8370, 6560);
    Picture2->setBorderStyle(0);
    Image13 = picture(QStringLiteral("Image13"), 0, 0, 8320, 6480, Pictures + "apertura.svg", Picture2);
    Image13->setTooltip(QStringLiteral("Vangelo o Apologia di Socrate"));
    Image20 = pictureButton(QStringLiteral("Image20"), 240, 7200, 1215, 420, Pictures + "tabella.svg");
    Image19 = pictureButton(QStringLiteral("Image19"), 10440, 7200, 1305, 390, StartPictures + "continua.svg");
}

void Form10::buildExercise()
{
    Label2 = hiddenText("Label2", 1860, 1400, 8175, 2175, 9.75, DarkGrey);
    Label3 = hiddenText("Label3", 1860, 4680, 8295, 2175, 9.75, DarkGrey);

    // The options lie beneath the drawing; the menus answer.
    answerPanel({{&Picture6, "Picture6"}, 3120, 3680, {&Image29, "Image29"}, Pictures + "risposta.svg",
                 {{{&Option1, "Option1"}, {&Option2, "Option2"}, {&Option3, "Option3"}}}, {}, false});
    answerPanel({{&Picture7, "Picture7"}, 3120, 7000, {&Image30, "Image30"}, Pictures + "risposta.svg",
                 {{{&Option4, "Option4"}, {&Option5, "Option5"}, {&Option6, "Option6"}}}, {}, false});
}

// --- message frame and reading frame ---

void Form10::buildMessageFrame()
{
    makeMessageFrame({.frame = {&Frame5, "Frame5"}, .place = {1960, 1320, 8280, 6495},
                      .backdrop = {&Label41, "Label41"}, .backdropPlace = {120, 120, 8160, 6330},
                      .title = {&Label39, "Label39"}, .titlePlace = {600, 240, 4695, 495},
                      .rule = {&Line10, "Line10"}, .ruleEnd = 8280,
                      .text = {&Label40, "Label40"}, .textPlace = {480, 980, 7455, 5020},
                      .browse = {&Image14, "Image14"}, .browseLeft = 6960,
                      .link = {&Image23, "Image23"}, .linkLeft = 4160, .backdropBorder = 1});
    Label40->onDblClick = [this] { messageOk(); };

    auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, bool shown) {
        return frameButton(Frame5, name, caption, l, t, w, h, shown);
    };
    Command10 = button("Command10", "&Si", 6560, 5520, 855, 375, false); // over the OK while shown
    Command9 = button("Command9", "&OK", 6560, 5520, 855, 375, true);
    Command9->onClick = [this] { messageOk(); };
    Command11 = button("Command11", "&No", 1080, 5520, 855, 375, false);
    Command12 = button("Command12", "?", 7080, 3480, 375, 255, false);
    Command1 = button("Command1", "Sta&mpa1", 3720, 5520, 975, 375, false);
    Command2 = button("Command2", "&Stampa2", 6440, 5520, 975, 375, false);
    // "<Indiet&ro" of page 2 stays shown on the later pages: "&Chiudi" and the buttons that turn back from
    // pages 3 and 4 lie over it in the left place.
    Command23 = button("Command23", "&Chiudi", 1080, 5440, 1095, 375, false);
    Command17 = button("Command17", "Ava&nti>", 6360, 5440, 1095, 375, false);
    Command24 = button("Command24", "Ava&nti>", 6360, 5440, 1095, 375, false);
    Command28 = button("Command28", "Ava&nti>", 6360, 5440, 1095, 375, false);
    Command3 = button("Command3", "<Indiet&ro", 1080, 5440, 1095, 375, false);
    Picture1 = cameraPicture(QStringLiteral("Picture1"), 1200, 3360, Frame5, QStringLiteral(":/pictures/body/fotocamera.svg"));

    Command4 = furtherReading(QStringLiteral("Command4"), 2920, 2190, QStringLiteral("Fortuna e fatalità"), Frame5);
    Command5 = furtherReading(QStringLiteral("Command5"), 2280, 2680, QStringLiteral("Sorte e destino"), Frame5);
    Command6 = furtherReading(QStringLiteral("Command6"), 6340, 1480, QStringLiteral("Virtù e società"), Frame5);
    Command7 = furtherReading(QStringLiteral("Command7"), 4120, 1720, QStringLiteral("Equilibrio"), Frame5);
    Command13 = furtherReading(QStringLiteral("Command13"), 1060, 2070, QString(), Frame5);
    Command14 = furtherReading(QStringLiteral("Command14"), 6040, 1960, QStringLiteral("Anima e preghiera"), Frame5);
    Command15 = furtherReading(QStringLiteral("Command15"), 1140, 1250, QStringLiteral("Bene e benessere"), Frame5);
    Command16 = furtherReading(QStringLiteral("Command16"), 6440, 3890, QStringLiteral("Pace terrena"), Frame5);
    Command18 = furtherReading(QStringLiteral("Command18"), 4000, 3640, QStringLiteral("Costanza"), Frame5);
    Command19 = furtherReading(QStringLiteral("Command19"), 1260, 2920, QStringLiteral("Benessere duraturo"), Frame5);
}

void Form10::buildReadingFrame()
{
    Frame1 = make<Frame>(QStringLiteral("Frame1"), 1840, 1320, 8240, 6615);
    Frame1->setBackColor(Background);
    Frame1->setVisible(false);
    auto quote = [this](const char* name, int top, int height, const char* tip) {
        Label* l = make<Label>(QString::fromLatin1(name), 240, top, 7755, height, Frame1);
        l->setForeColor(Teal);
        l->setBackStyle(0);
        l->setFont(bold(9.75));
        l->setTooltip(QString::fromUtf8(tip));
        l->setMousePointer(99, Pointer);
        return l;
    };
    Label7 = quote("Label7", 240, 375, "Notizie su Heine");
    Label42 = quote("Label42", 840, 1455, "Notizie su Zavividazar");
    Label6 = quote("Label6", 2400, 1455, "Notizie su Hegel");
    Label8 = quote("Label8", 3960, 2415, "Notizie su Buddha");
}

// --- finale, dove and grid ---

void Form10::buildFinale()
{
    Label20 = make<Label>(QStringLiteral("Label20"), 2760, 600, 6855, 975);
    Label20->setFont(bold(9.75));
    Label20->setForeColor(DarkRed);
    Label20->setBackColor(Background); // over the title picture
    Label20->setMousePointer(99, Pointer);
    Label20->setTooltip(QStringLiteral("Notizie su S.Paolo"));
    Label20->setVisible(false);
    Image36 = picture(QStringLiteral("Image36"), 1920, 760, 420, 600, Pictures + "croce.svg");
    Image36->setTooltip(QStringLiteral("Visualizza il Vangelo di S.Giovanni"));
    Image36->setMousePointer(99, Pointer);
    Image36->setVisible(false);
    const char* names[] = {"Image26", "Image27", "Image28"};
    const char* files[] = {"finale.svg", "autore.svg", "fine.svg"};
    Image** buttons[] = {&Image26, &Image27, &Image28};
    for (int i = 0; i < 3; ++i) {
        *buttons[i] = picture(QString::fromLatin1(names[i]), 10440, 6720 + 400 * i, 1305, 390,
                              Pictures + QString::fromLatin1(files[i]));
        (*buttons[i])->setMousePointer(99, Pointer);
        (*buttons[i])->setVisible(false);
    }

    Image11 = picture(QStringLiteral("Image11"), 1320, 6840, 915, 855, Pictures + "colomba2.svg");
    Image11->setMousePointer(99, Pointer);
    Image11->setTooltip(QStringLiteral("Animazione\\visualizza.."));
    Image11->setVisible(false);
    Image11->onClick = [this] {
        if (Image11->left() != DoveRestLeft)
            return;
        if (!Timer2->enabled()) {
            Timer2->setEnabled(true);
        } else {
            Image11->setPicture(Colomba4->picture());
            Timer2->setEnabled(false);
        }
    };
    Image11->onDblClick = [this] {
        Timer2->setEnabled(false);
        Timer4->setEnabled(true);
    };
    const char* wings[] = {"Colomba", "Colomba2", "Colomba3", "Colomba4", "Colomba5", "Colomba6"};
    const char* wingFiles[] = {"colomba1.svg", "colomba2.svg", "colomba3.svg",
                               "colomba4.svg", "colomba5.svg", "colomba6.svg"};
    Image** holders[] = {&Colomba, &Colomba2, &Colomba3, &Colomba4, &Colomba5, &Colomba6};
    for (int i = 0; i < 6; ++i) {
        *holders[i] = picture(QString::fromLatin1(wings[i]), 0, 0, 915, 855, Pictures + QString::fromLatin1(wingFiles[i]));
        (*holders[i])->setVisible(false);
    }
}

void Form10::buildGrid()
{
    // The grids and their backdrop span the client area.
    const int across = scaleWidth();
    BaseGrid = make<data::CardGrid>(QStringLiteral("BaseGrid"), 0, 525, across, 7340);
    BaseGrid->setVisible(false);
    DataGrid = make<data::DataGrid>(QStringLiteral("DataGrid"), 0, 525, across, 7340);
    DataGrid->setVisible(false);
    Picture8 = make<PictureBox>(QStringLiteral("Picture8"), 0, 520, across, 7380);
    Picture8->setBorderStyle(0);
    // The panel behind the grids shows a grid's look, as the tour shows it without one.
    Image61 = picture(QStringLiteral("Image61"), 0, 0, across, 7380, Pictures + "griglia.svg", Picture8);
    Picture8->setVisible(false);
    Image45 = picture(QStringLiteral("Image45"), 0, 7860, across, 180, StartPictures + "strip.svg");
    Image45->setVisible(false);
    Label50 = make<Label>(QStringLiteral("Label50"), 0, 7930, 11760, 75);
    Label50->setBackColor(0x808080);
    Label50->setVisible(false);
}

void Form10::buildTimers()
{
    Timer4 = makeTimer(QStringLiteral("Timer4"), 100, false);
    Timer6 = makeTimer(QStringLiteral("Timer6"), 100, false);
    Timer8 = makeTimer(QStringLiteral("Timer8"), 300, false);
    Timer2 = makeTimer(QStringLiteral("Timer2"), 100, false);
    Timer21 = makeTimer(QStringLiteral("Timer21"), 1, false);
    Timer4->onTimer = [this] { doveLeaves(); };
    Timer6->onTimer = [this] {
        // Once: a cell held on the grid stops the tick, which is not to come again.
        Timer6->setEnabled(false);
        mnuNew->click();
        mnuFelicita->click();
    };
    Timer8->onTimer = [this] {
        ShowSynopticTable();
        Timer8->setEnabled(false);
    };
    Timer2->onTimer = [this] { doveTick(); };
    Timer21->onTimer = [this] { EvaluateBalance(); };
}

// --- the window's procedures ---

void Form10::MarkCardTableLeft()
{
    if (state().CardTableState == "Si")
        state().CardTableState = "Sc";
}

void Form10::CloseSection()
{
    MarkCardTableLeft();
    state().HelpCycle = 3;
    SectionWindow::CloseSection();
}

void Form10::ResetMessageFrame()
{
    SharedState& s = state();
    if (s.MeditationStep == "Si" && Picture2->visible()) {
        Picture2->setVisible(false);
        ShowSynopticTable();
    }
    s.GridKind = "3";
    for (Control* c : std::initializer_list<Control*>{Command17, Command23, Command24, Command28, Command3, Label24})
        c->setVisible(false);
    Timer2->setEnabled(false);
    for (Control* c : std::initializer_list<Control*>{Image11, Frame1, Picture2, Label20, Image36, Picture5, Command22,
                                                      Picture6, Picture7})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command4, Command5, Command6, Command7,
                                                      Command10, Command11, Command12, Command13, Command14,
                                                      Command15, Command16, Command18, Command19, Picture1})
        c->setVisible(false);
    Image23->setLeft(4160);
    Image23->setVisible(false);
    Frame5->setLeft(Picture3->visible() ? 1800 : 1720);
    Command9->setVisible(true);
}

void Form10::onMouseMove(int, int, int, int)
{
    // Over the window's surface the grid's zoom icon keeps its border.
    for (Image* i : toolbarIcons)
        if (i != Image35)
            i->setBorderStyle(0);
    hoverTimer->setEnabled(false);
    hoverTimer->setEnabled(true);
}

bool Form10::exitDelayEnds()
{
    // The grid command parks the thin label and starts the timer itself: it slides into place.
    if (Label50->left() == 12000) {
        Label50->setLeft(100);
        Label50->setVisible(Image45->visible()); // hidden while parked, it shows with its strip
        exitDelayEnd->setEnabled(false);
        return false;
    }
    return true;
}

void Form10::afterGuardResize()
{
    if (state().EditionSwitch == 1 && Data1)
        Data1->close();
}

void Form10::prismAt(int left, int top)
{
    for (Image* p : Prism)
        p->setLeft(left);
    for (Image* p : Prism)
        p->setTop(top);
}

void Form10::doveLeaves()
{
    Image11->move(Image11->left() + 136, Image11->top() - 100);
    DoveFrame = DoveFrame.toLong() % 4 + 1;
    Image* wings[] = {Colomba2, Colomba3, Colomba, Colomba3};
    Image11->setPicture(wings[DoveFrame.toLong() - 1]->picture());
    if (Image11->top() < 100) {
        Timer4->setEnabled(false);
        Image11->setVisible(false);
    }
}

} // namespace vt::sections
