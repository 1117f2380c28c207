// The biorhythm window's design: the chart with its marks and the calendar
// strip, the legends and arrows below it, the toolbar, the moon strip, the
// two card panels, the side panel and hidden panels, the timers and menus.
#include "biorhythm/bio1.h"
#include "bio1_parts.h"

namespace vt::biorhythm {

using namespace bio1;

namespace {

Image* withPicture(Image* i, const QString& file, const QString& tip = {})
{
    i->setStretch(true);
    i->setPicture(Pictures + file);
    if (!tip.isEmpty())
        i->setTooltip(tip);
    return i;
}

Label* plain(Label* l, const QString& caption, quint32 fore, int align = 2)
{
    l->setBackStyle(0);
    l->setAlignment(align);
    l->setForeColor(fore);
    l->setCaption(caption);
    return l;
}

} // namespace

void Bio1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Bioritmi  Vitalora");
    d.width = 12000, d.height = 9200;
    d.backColor = White;
    d.picture = Pictures + "background.svg";
    d.font = sans(8.25);
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
    // Persistent drawing is off until the start timer's first drawing switches it on.
    canvas().setAutoRedraw(false);
    canvas().setDrawWidth(2);
    canvas().setForeColor(0xC000C0);

    // Where windowed controls overlap, the one made first lies on top.
    buildPanels();
    buildToolbar();
    buildComment();
    buildCard();
    buildShiftButtons();
    buildCardArchive();
    buildBelowChart();
    buildChart();
    buildTimers();
    buildMenus();
    wire();
    wireCardArchive();
    buildChart3D();
    // The day ticks belong to the chart and go beneath the side panel with it.
    WideLayout = false;
    Frame3->onVisibleChanged = [this] { showTicks(); };
    // The grid panel and the picture box start hidden, with nothing under the panel.
    GridUp = NumberBoxCovered = ShiftsShown = PictureShown = false;
    Picture6->onVisibleChanged = [this] { followGrid(); };
}

void Bio1::buildChart()
{
    // The edges one pixel in, so that the lines' own width stays in the window.
    Line2 = makeLine("Line2", Px, 2880, ClientWidth - Px, 2880, Grey);
    Line1 = makeLine("Line1", 4800, 420, 4800, 5860, Grey);
    Line63 = makeLine("Line63", Px, 5860, 9480, 5860, Grey);
    Line83 = makeLine("Line83", Px, 360, Px, 6240, Grey);
    // Drawn only by the wide layout, which moves it into the window.
    Line3 = makeLine("Line3", 12100, 480, 12100, 6360, 0xB0B0B0);
    Line3->setVisible(false);

    // The dotted columns begin below the toolbar, which would hide their first dot.
    Label99 = plain(make<Label>("Label99", 4740, 330, 135, 5025), {}, Grey);
    Label99->setFont(sans(9.75, false));
    Label148 = plain(make<Label>("Label148", 240, 330, 255, 5540), {}, Grey);
    Label149 = plain(make<Label>("Label149", 0, 330, 255, 5520), {}, Grey);
    Label148->setVisible(false);
    Label149->setVisible(false);

    // The day ticks on the zero line, one "I" every 240 twips: each pair of
    // rows starts 240 twips apart, so that every row holds every second day.
    // The first row begins at its second mark (its first fell on the chart's
    // left edge), and the rows end where the highlight strip begins; the
    // second pair, beyond it, belongs to the wide layout alone.
    const std::array<int, 4> tickLeft{450, 210, 9090, 8850};
    const std::array<const char*, 4> tickName{"Label105", "Label106", "Label107", "Label108"};
    std::array<Label*, 4> ticks{};
    for (std::size_t i = 0; i < 4; ++i) {
        const int right = i < 2 ? TicksEnd : ClientWidth;
        ticks[i] = plain(make<Label>(tickName[i], tickLeft[i], 2790, right - tickLeft[i], 255), {}, Grey, 0);
        ticks[i]->setFont({QStringLiteral("Arial"), 8.25, false});
        ticks[i]->setWordWrap(false);
        ticks[i]->setVisible(i < 2);
    }
    Label105 = ticks[0], Label106 = ticks[1], Label107 = ticks[2], Label108 = ticks[3];

    // The calendar strip: day numbers and weekday letters of 52 columns.
    auto dayName = [](int k) {
        if (k <= 36)
            return QStringLiteral("Label%1").arg(k);
        if (k <= 49)
            return QStringLiteral("Label%1").arg(123 + k - 37);
        return QStringLiteral("Label%1").arg(142 + k - 50);
    };
    auto letterName = [](int k) {
        if (k <= 36)
            return QStringLiteral("Label%1").arg(40 + k);
        if (k == 37)
            return QStringLiteral("Label109");
        if (k <= 49)
            return QStringLiteral("Label%1").arg(111 + k - 38);
        return QStringLiteral("Label%1").arg(136 + k - 50);
    };
    for (int k = 1; k <= 52; ++k) {
        const int left = k == 40 ? 9460 : 120 + 240 * (k - 1);
        // Column 49 ends at the window's edge.
        const int w = k == 49 ? ClientWidth - left : 255;
        Label* day = plain(make<Label>(dayName(k), left, 2970, w, 255), {}, k == 20 ? Black : SysColor::WindowText);
        const int letterTop = k == 43 ? 2620 : k == 51 || k == 52 ? 2625 : 2630;
        Label* letter = plain(make<Label>(letterName(k), 120 + 240 * (k - 1), letterTop, w, 255), {},
                              SysColor::WindowText);
        // The exploration date's cell in the window's bold font, the others regular.
        day->setFont(sans(8.25, k == 20));
        letter->setFont(sans(8.25, k == 20));
        day->setWordWrap(false);
        letter->setWordWrap(false);
        const bool hidden = k == 38 || k == 39 || k >= 50;
        day->setVisible(!hidden);
        letter->setVisible(!hidden);
        StripDay[std::size_t(k - 1)] = day;
        StripLetter[std::size_t(k - 1)] = letter;
    }
    // The ticks stand between the letters and the day numbers, their boxes
    // reaching into both rows: they lie over the strip, whose labels take no click.
    for (Label* row : ticks)
        row->raise();
    Label19 = StripDay[18], Label20 = StripDay[19], Label21 = StripDay[20];
    Label60 = StripLetter[19], Label61 = StripLetter[20];
}

void Bio1::showTicks()
{
    const bool chart = !Frame3->visible();
    for (Label* row : {Label105, Label106})
        row->setVisible(chart);
    for (Label* row : {Label107, Label108})
        row->setVisible(chart && WideLayout);
}

void Bio1::buildBelowChart()
{
    // Beneath the arrows and the legends.
    Image9 = withPicture(make<Image>("Image9", 9000, 390, 495, 5865), "highlight.svg", QStringLiteral("Evidenzia"));
    Image7 = withPicture(make<Image>("Image7", 8985, 405, 495, 4980), "highlight.svg", QStringLiteral("Evidenzia"));
    Image7->setVisible(false);
    auto legend = [this](const char* name, int l, const QString& caption, quint32 colour) {
        Label* x = plain(make<Label>(name, l, 5940, 1440, 255), caption, colour, 0);
        x->setMousePointer(99, Hand);
        return x;
    };
    auto percent = [this](const char* name, int l, quint32 colour) {
        Label* x = plain(make<Label>(name, l, 5920, 700, 255), QStringLiteral("100%"), colour);
        x->setBorderStyle(1);
        x->setMousePointer(99, Hand);
        return x;
    };
    Label150 = legend("Label150", 680, QStringLiteral("Ciclo Fisico"), 0x0000C0);
    Image2 = withPicture(make<Image>("Image2", 120, 5910, 495, 285), "swatch_red.svg",
                     QStringLiteral("Visualizza il ciclo fisico"));
    Label97 = percent("Label97", 1725, 0x0000C0);
    Label170 = legend("Label170", 3000, QStringLiteral("Ciclo Intellettivo"), 0xCF6633);
    Image4 = withPicture(make<Image>("Image4", 2475, 5910, 495, 285), "swatch_blue.svg",
                     QStringLiteral("Visualizza il ciclo intellettivo"));
    Label100 = percent("Label100", 4460, 0xD84210);
    Label160 = legend("Label160", 5740, QStringLiteral("Ciclo Emozionale"), 0x008000);
    Image3 = withPicture(make<Image>("Image3", 5220, 5910, 495, 285), "swatch_green.svg",
                     QStringLiteral("Visualizza il ciclo emozionale"));
    Label98 = percent("Label98", 7260, 0x008000);
    for (Image* i : {Image2, Image3, Image4})
        i->setMousePointer(99, Hand);

    auto arrow = [this](const char* name, int l, const char* file, const QString& tip) {
        Image* i = withPicture(make<Image>(name, l, 5400, 900, 420), file, tip);
        i->setMousePointer(99, Hand);
        return i;
    };
    Image20 = arrow("Image20", 120, "year_back.svg", QStringLiteral("Anno precedente"));
    Image22 = arrow("Image22", 1010, "month_back.svg", QStringLiteral("Mese precedente"));
    Image23 = arrow("Image23", 1890, "day_back.svg", QStringLiteral("Giorno precedente"));
    Image21 = arrow("Image21", 6720, "day_forward.svg", QStringLiteral("Giorno successivo"));
    Image24 = arrow("Image24", 7610, "month_forward.svg", QStringLiteral("Mese successivo"));
    Image26 = arrow("Image26", 8490, "year_forward.svg", QStringLiteral("Anno successivo"));

    Picture1 = make<PictureBox>("Picture1", 7900, 5860, 1600, 375);
    Picture1->setBackColor(0xCCCECE);
    Picture1->setTooltip(QStringLiteral("Età completa"));
    Picture1->setMousePointer(99, Hand);
    Image28 = withPicture(make<Image>("Image28", 0, 0, 1600, 375, Picture1), "agebutton.svg");
    Label95 = plain(make<Label>("Label95", 780, 100, 720, 200, Picture1), QStringLiteral("0"), Navy);
    Label95->setFont(sans(8.25));
    Label95->setTooltip(QStringLiteral("Età completa"));

    Image10 = withPicture(make<Image>("Image10", 10, 0, 90, 5650), "edge.svg");
    // On the card panel, where the window's point 9720, 5640 falls, so that the panel does not cover it.
    Image19 = withPicture(make<Image>("Image19", 9720 - 9500, 5640 - 400, 330, 300, Picture4), "chart3d.svg",
                      QStringLiteral("Grafico a tre dimensioni"));
    Image19->setMousePointer(99, Hand);
}

void Bio1::buildComment()
{
    // Made before the card panel below it, so that the enlarged box lies over the panel.
    Text10 = make<TextBox>("Text10", 2900, 5390, 3760, 480, nullptr, true);
    Text10->setScrollBars(2);
    Text10->setAlignment(2);
    Text10->setForeColor(0xC11F19);
    Text10->setFont(sans(8.25));
    Text10->setTooltip(QStringLiteral("Ingrandisci\\riduci la finestra"));
    Text10->setText(QStringLiteral("Immettere la data di nascita, cliccando nel riquadro in alto a destra."));
}

void Bio1::buildToolbar()
{
    Picture5 = make<PictureBox>("Picture5", 0, 0, ClientWidth, 400);
    Picture5->setBorderStyle(0);
    Image16 = withPicture(make<Image>("Image16", 0, 0, ClientWidth, 420, Picture5), "toolbar.svg");
    Image1 = withPicture(make<Image>("Image1", 120, 50, 450, 285, Picture5), "fullview.svg",
                     QStringLiteral("Visualizza i tre cicli"));
    Image5 = withPicture(make<Image>("Image5", 840, 40, 420, 285, Picture5), "grid.svg",
                     QStringLiteral("Visualizza\\togli la griglia"));
    Image6 = withPicture(make<Image>("Image6", 1560, 0, 375, 330, Picture5), "help.svg", QStringLiteral("Help"));
    Image13 = withPicture(make<Image>("Image13", 2280, 60, 1215, 240, Picture5), "nottoday.svg");
    Image13->setVisible(false);
    Label37 = plain(make<Label>("Label37", 3700, 80, 1140, 255, Picture5), {}, Navy);
    Label37->setTooltip(Today);
    Label90 = plain(make<Label>("Label90", 6540, 80, 2895, 255, Picture5), {}, Navy);
    Label90->setTooltip(QStringLiteral("Cambia la data di nascita"));
    Image14 = withPicture(make<Image>("Image14", 10320, 50, 1155, 255, Picture5), "vitalora.svg",
                      QStringLiteral("Vai a Vitalora"));
    Image15 = withPicture(make<Image>("Image15", 10320, 50, 1110, 285, Picture5), "reset.svg",
                      QStringLiteral("Ripristina le condizioni iniziali"));
    Image15->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image1, Image5, Image6, Image13, Label37, Label90, Image14,
                                                      Image15})
        c->setMousePointer(99, Hand);

    Picture3 = make<PictureBox>("Picture3", 9120, 2780, 255, 220);
    Picture3->setBorderStyle(0);
    Image33 = withPicture(make<Image>("Image33", 0, 0, 225, 7740, Picture3), "moon.svg", QStringLiteral("Fasi lunari"));
    Image33->setMousePointer(99, Hand);
}

Label* Bio1::cardLabel(const QString& name, int l, int t, int w, Container* in, const QString& caption)
{
    Label* x = make<Label>(name, l, t, w, 270, in);
    x->setBackStyle(1);
    x->setBackColor(Black);
    x->setForeColor(CardText);
    x->setBorderStyle(1);
    x->setAlignment(2);
    x->setWordWrap(false);
    x->setFont(sans(8.25));
    x->setCaption(caption);
    return x;
}

void Bio1::buildCard()
{
    Picture4 = make<PictureBox>("Picture4", 9500, 400, ClientWidth - 9500, 7960);
    Picture4->setBorderStyle(0);
    Image11 = withPicture(make<Image>("Image11", 0, 0, ClientWidth - 9500, 7960, Picture4), "panel_right.svg");
    const QString dash = QStringLiteral("-"), zero = QStringLiteral("0");
    Label38 = cardLabel("Label38", 840, 260, 1320, Picture4, dash);
    Label39 = cardLabel("Label39", 840, 940, 1320, Picture4, dash);
    Label103 = cardLabel("Label103", 840, 1560, 1320, Picture4, zero);
    Label80 = cardLabel("Label80", 840, 2280, 1320, Picture4, zero);
    Label81 = cardLabel("Label81", 840, 2920, 1320, Picture4, zero);
    Label82 = cardLabel("Label82", 840, 3620, 1320, Picture4, zero);
    Label83 = cardLabel("Label83", 840, 4300, 1320, Picture4, zero);
    Label84 = cardLabel("Label84", 840, 4920, 1320, Picture4, zero);
    Label85 = cardLabel("Label85", 840, 5640, 1320, Picture4, zero);
    Label86 = cardLabel("Label86", 840, 6280, 1320, Picture4, zero);
    Image17 = withPicture(make<Image>("Image17", 90, 5800, 300, 345, Picture4), "alarm.svg",
                      QStringLiteral("Timer - sveglia"));
    Image18 = withPicture(make<Image>("Image18", 90, 5800, 300, 345, Picture4), "alarm_set.svg",
                      QStringLiteral("Timer - sveglia"));
    Image18->setVisible(false);

    Picture20 = make<PictureBox>("Picture20", 0, 6220, ClientWidth, 2140);
    Picture20->setBorderStyle(0);
    Image12 = withPicture(make<Image>("Image12", 0, 0, ClientWidth, 2140, Picture20), "panel_bottom.svg");
    Label77 = cardLabel("Label77", 3840, 630, 2055, Picture20, dash);
    Label102 = cardLabel("Label102", 3840, 1260, 900, Picture20, dash);
    Label40 = cardLabel("Label40", 5000, 1260, 855, Picture20, zero);
    Label87 = cardLabel("Label87", 6240, 630, 1350, Picture20, zero);
    Label88 = cardLabel("Label88", 6240, 1260, 1350, Picture20, zero);
    Label92 = cardLabel("Label92", 7920, 630, 1350, Picture20, zero);
    Label89 = cardLabel("Label89", 7920, 1260, 1335, Picture20, zero);
    Label78 = cardLabel("Label78", 240, 630, 3165, Picture20, zero);
    Label78->setTooltip(QStringLiteral("Data di esplorazione"));
    Label79 = cardLabel("Label79", 240, 1260, 3165, Picture20, zero);
    Label79->setTooltip(QStringLiteral("Modifica le impostazioni"));

    // Value holders, beneath the card panel.
    Label93 = make<Label>("Label93", 5520, 720, 1200, 255);
    Label110 = make<Label>("Label110", 720, 600, 1200, 255);
    Label91 = make<Label>("Label91", 240, 1440, 1200, 255);
    Label91->setCaption(QStringLiteral("Label91"));
    for (Label* l : {Label93, Label110, Label91})
        l->setVisible(false);
    Text2 = make<TextBox>("Text2", 9600, 6960, 975, 285);
    Text3 = make<TextBox>("Text3", 10800, 7680, 975, 285);
    Text5 = make<TextBox>("Text5", 10560, 7080, ClientWidth - 10560, 285);
    Text5->setText(QStringLiteral(" "));
    Text6 = make<TextBox>("Text6", 9600, 7680, 975, 285);
}

void Bio1::buildPanels()
{
    // It covers the commentary box and ends above the legends beneath it,
    // its buttons a little higher for that.
    Frame3 = make<Frame>("Frame3", 1200, 380, 7935, 5510);
    Frame3->setBorderStyle(0);
    Frame3->setVisible(false);
    Label96 = make<Label>("Label96", 240, 120, 7440, 375, Frame3);
    Label96->setFont(sans(12));
    Label96->setAlignment(2);
    Label94 = make<Label>("Label94", 240, 600, 7440, 4320, Frame3);
    Label94->setFont(sans(8.25, false));
    // The page's words flow round the callout set among them.
    Label94->setKeptClear({});
    // The page's callout: a small picture button beside the words it leads on from.
    Command1 = make<CommandButton>("Command1", 5000, 1880, 330, 225, Frame3);
    Command1->setStyle(1);
    Command1->setPicture(QStringLiteral(":/pictures/panel/reading.svg"));
    Command1->setVisible(false);
    Command2 = make<CommandButton>("Command2", 240, 4980, 1695, 435, Frame3);
    Command3 = make<CommandButton>("Command3", 2160, 4980, 1695, 435, Frame3);
    Command4 = make<CommandButton>("Command4", 6000, 4980, 1695, 435, Frame3);
    Command2->setCaption(QStringLiteral("&Chiudi"));
    Command3->setCaption(QStringLiteral("&Vitalora"));
    Command4->setCaption(QStringLiteral("&Chiudi"));
    HScroll1 = make<HScrollBar>("HScroll1", 3960, 5040, 1900, 300, Frame3);
    HScroll1->setRange(1, 31);
    HScroll1->setVisible(false);
    HScroll1->setEnabled(false);
    // The page-turn and newspaper-link icons, as every window's pages have them.
    Image25 = make<Image>("Image25", 7320, 120, 375, 375, Frame3);
    Image25->setTooltip(QStringLiteral("Sfoglia"));
    Image43 = make<Image>("Image43", 6840, 120, 375, 375, Frame3);
    Image43->setVisible(false);
    // The page-turn and newspaper-link pictures every window's pages show.
    for (auto [i, file] : {std::pair{Image25, "intro/sfoglia.svg"}, std::pair{Image43, "start/newspaper.svg"}}) {
        i->setStretch(true);
        i->setPicture(QStringLiteral(":/pictures/") + QLatin1String(file));
    }

    Picture2 = make<PictureBox>("Picture2", PictureBoxLeft, 6650, 1695, 1170);
    Picture2->setVisible(false);
    // The frame round the card's picture, inside the box's margin, where a
    // double click still reaches the box itself.
    Label104 = make<Label>("Label104", 120, 120, 1455, 1005, Picture2);
    Label104->setBackStyle(0);
    Label104->setBorderStyle(1);
    Image8 = make<Image>("Image8", 240, 240, 1215, 945, Picture2);
    Image8->setStretch(true);

    Picture6 = make<PictureBox>("Picture6", 0, 400, ClientWidth, 7420);
    Picture6->setBackColor(0xE0E0E0);
    Picture6->setVisible(false);
    Image27 = make<Image>("Image27", 0, 0, 11880, 7335, Picture6);
    Image27->setStretch(true);
}

void Bio1::buildTimers()
{
    Timer1 = makeTimer("Timer1", 10, false);
    Timer2 = makeTimer("Timer2", 10, false);
    Timer3 = makeTimer("Timer3", 10, false);
    Timer4 = makeTimer("Timer4", 50, true);
    Timer5 = makeTimer("Timer5", 1000, true);
    Timer6 = makeTimer("Timer6", 200, true);
    Timer7 = makeTimer("Timer7", 10, false);
    Timer8 = makeTimer("Timer8", 1000, false);
    Timer9 = makeTimer("Timer9", 10, true);
    Timer10 = makeTimer("Timer10", 10, true);
}

void Bio1::buildMenus()
{
    mnuFile = makeMenu("mnuFile", "&File");
    mnuNuovo = makeMenu("mnuNuovo", "&Nuovo", mnuFile, "Ctrl+N");
    mnuPrint = makeMenu("mnuPrint", "Sta&mpa", mnuFile, "Ctrl+P");
    MnuEx = makeMenu("MnuEx", "-", mnuFile);
    mnuTrch = makeMenu("mnuTrch", "&Chiudi", mnuFile, "Shift+Del");
    mnuTrt = makeMenu("mnuTrt", "-", mnuFile);
    mnuEsci = makeMenu("mnuEsci", "&Esci", mnuFile, "Ctrl+Q");

    mnuOpzioni = makeMenu("mnuOpzioni", "&Opzioni");
    mnuFisico = makeMenu("mnuFisico", "Ciclo &Fisico", mnuOpzioni, "Ctrl+F");
    mnuIntellettivo = makeMenu("mnuIntellettivo", "Ciclo &Intellettivo", mnuOpzioni, "Ctrl+I");
    mnuEmozionale = makeMenu("mnuEmozionale", "Ciclo &Emozionale", mnuOpzioni, "Ctrl+E");
    mnuVista = makeMenu("mnuVista", "Vist&a complessiva", mnuOpzioni, "Ctrl+T");
    for (MenuItem* m : {mnuFisico, mnuIntellettivo, mnuEmozionale, mnuVista})
        m->setChecked(true);
    mnuTrb = makeMenu("mnuTrb", "-", mnuOpzioni);
    mnuSettaggio = makeMenu("mnuSettaggio", "I&mpostazioni", mnuOpzioni, "Ctrl+Ins");
    mnuCorreggi = makeMenu("mnuCorreggi", "&Correggi i dati sulla griglia", mnuOpzioni, "F12");
    mnuGriglia = makeMenu("mnuGriglia", "&Griglia", mnuOpzioni, "Ctrl+G");
    mnuIm = makeMenu("mnuIm", "-", mnuOpzioni);
    mnuNumero = makeMenu("mnuNumero", "&Vai alla scheda numero", mnuOpzioni, "Ctrl+A");
    MnuImmagine = makeMenu("MnuImmagine", "&Immagine", mnuOpzioni, "Ctrl+M");
    mnuSfondo = makeMenu("mnuSfondo", "&Sfondo", mnuOpzioni, "Ctrl+S");
    mnuSfondo->setChecked(true);
    mnuData = makeMenu("mnuData", "&Data bioritmi", mnuOpzioni, "Ctrl+D");
    mnuEta = makeMenu(QStringLiteral("mnuEtà"), QStringLiteral("E&tà completa"), mnuOpzioni);
    mnuLuna = makeMenu("mnuLuna", "Fasi &lunari", mnuOpzioni);
    mnuSanti = makeMenu("mnuSanti", "Cerca un S&anto", mnuOpzioni);
    mnuVelocizza = makeMenu("mnuVelocizza", "&Velocizza", mnuOpzioni, "Ctrl+B");

    mnuHelp = makeMenu("mnuHelp", "&Help");
    mnuProgramma = makeMenu("mnuProgramma", "&Programma", mnuHelp, "F2");
    mnuTeoria = makeMenu("mnuTeoria", "&Bioritmi", mnuHelp, "F3");
    mnuSpiegazioni = makeMenu("mnuSpiegazioni", "&Notizie storiche", mnuHelp, "F4");
    mnuBio = makeMenu("mnuBio", "-", mnuHelp);
    mnuFunzione = makeMenu("mnuFunzione", "&Teoria dei bioritmi", mnuHelp, "F5");
    mnuScienza = makeMenu("mnuScienza", QStringLiteral("&Validità scientifica"), mnuHelp, "F6");
    mnuRitmi = makeMenu("mnuRitmi", "&Altri ritmi", mnuHelp, "F7");
    mnuRit = makeMenu("mnuRit", "-", mnuHelp);
    mnuAnalogie = makeMenu("mnuAnalogie", "Analogie &matematiche", mnuHelp, "F8");
    mnuCuriosita = makeMenu(QStringLiteral("mnuCuriosità"), QStringLiteral("&Curiosità"), mnuHelp, "F9");
    mnuTracciato = makeMenu("mnuTracciato", "&Lettura del tracciato", mnuHelp, "F11");

    mnuHs = makeMenu("mnuHs", "&?");
    MnuF1 = makeMenu("MnuF1", "&Guida (Vitalora - comandi)        F1", mnuHs);
    MnuTrve = makeMenu("MnuTrve", "-", mnuHs);
    mnuVersione = makeMenu("mnuVersione", "&Versione - Sito Internet", mnuHs);
    mnuSitoOffline = makeMenu("mnuSitoOffline", "Sito &offline", mnuHs);
    mnuPagineOffline = makeMenu("mnuPagineOffline", "&Pagine offline", mnuHs);
}

} // namespace vt::biorhythm
