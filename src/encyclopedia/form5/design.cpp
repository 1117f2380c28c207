// The contents window's controls, timers and menus as designed. The guide
// pages' handlers, the index, the search and the menus' commands come with
// the window's index and guide pages; here they are only made.
#include "encyclopedia/form5.h"

namespace vt::encyclopedia {

namespace {
const QString Pictures = QStringLiteral(":/pictures/contents/");
const QString Face = QStringLiteral("Arial");

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Navy = 0x800000;       // 0, 0, 128
constexpr quint32 Teal = 0x808000;       // 0, 128, 128
constexpr quint32 Green = 0x008000;      // 0, 128, 0
constexpr quint32 LightCyan = 0xFFFFC0;  // 192, 255, 255
constexpr quint32 LightYellow = 0xE0FFFF; // 255, 255, 224
constexpr quint32 TitleBlue = 0xCF1F19;  // 25, 31, 207
constexpr quint32 DarkGrey = 0x303030;   // 48, 48, 48
constexpr quint32 RuleGrey = 0xC0C0C0;
constexpr quint32 LinkBlue = 0x6B3A1A;   // 26, 58, 107, the pictures' navy

constexpr int PageWidth = 5655;
constexpr int RuleTop = 600;
} // namespace

Frame* Form5::frame(int n)
{
    Frame* f = n >= 1 && n <= 9 ? frames_[size_t(n)].data() : nullptr;
    if (!f)
        throw Failure(QStringLiteral("no control Form5.Frame%1").arg(n).toStdString());
    return f;
}

void Form5::build()
{
    subjectLabels.clear();
    FormDesign d;
    d.caption = QStringLiteral("Contenuti");
    // Client area 5880 x 7965 under the menu bar.
    d.width = 5880 + 8 * TwipsPerPixel, d.height = 7965 + 51 * TwipsPerPixel;
    d.borderStyle = 1;
    d.maxButton = false;
    d.backColor = White;
    d.font = {Face, 8.25, false};
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Where pages overlap, the one made first lies on top: the topic pane
    // over the guide pages, the guide pages over the index page and Text1.
    static const int heights[] = {0, 5775, 7780, 7780, 7780, 7780, 7780, 7780, 7780, 7845};
    for (int n = 9; n >= 1; --n) {
        Frame* f = make<Frame>(QStringLiteral("Frame%1").arg(n), 120, 0, PageWidth, heights[n]);
        f->setBorderStyle(0);
        // The index page's colour records how it was last prepared.
        f->setBackColor(n == 1 ? SysColor::WindowBackground : White);
        f->setVisible(n == 1);
        frames_[size_t(n)] = f;
    }
    Text1 = make<TextBox>("Text1", 120, 6460, PageWidth, 1320, nullptr, true);
    Text1->setBackColor(LightYellow);
    Text1->setFont({Face, 8.25, false});
    Text1->setScrollBars(2);
    Text1->setLocked(true);
    Label2 = make<Label>("Label2", 120, 5880, PageWidth, 495);
    Label2->setCaption(QStringLiteral("Vitalora"));
    Label2->setTooltip(QStringLiteral("Uso della guida"));
    Label2->setBackColor(LightCyan);
    Label2->setForeColor(Navy);
    Label2->setAlignment(2);
    Label2->setFont({QStringLiteral("Verdana"), 14.25, true});

    buildIndexPage();
    buildChaptersPage();
    buildProgramCommandsPage();
    buildArchiveCommandsPage();
    buildArchiveManagementPage();
    buildSubjectsPage();
    buildPurposePage();
    buildIconsPage();
    buildTopicPane();
    buildMenus();
    wireIndex();
    wireSearch();
}

namespace {
QString underscores(int n) { return QString(n, QLatin1Char('_')); }

// A closing rule of underscores ends at its box's right edge: the
// underscores that would run past it go. The fewest to take off is found by
// halving, since each trial lays the whole text out again.
void fitRule(Label* l)
{
    const QString caption = l->caption();
    qsizetype rule = 0;
    while (rule < caption.size() && caption[caption.size() - 1 - rule] == QLatin1Char('_'))
        ++rule;
    auto overruns = [l, &caption](qsizetype cut) {
        l->setCaption(caption.left(caption.size() - cut));
        const QString t = l->drawnText();
        const auto last = l->rangeOf(int(t.size()) - 1, 1);
        return last && last->right() > l->textArea().right() + 0.5;
    };
    if (rule < 2 || !overruns(0)) {
        l->setCaption(caption);
        return;
    }
    // One underscore always stays; more taken off never makes it overrun again.
    qsizetype low = 0, high = rule - 1;
    while (high - low > 1) {
        const qsizetype mid = (low + high) / 2;
        (overruns(mid) ? low : high) = mid;
    }
    l->setCaption(caption.left(caption.size() - high));
}
} // namespace

Label* Form5::text(const QString& name, const QString& caption, int left, int top, int width, int height, Frame* in,
                   quint32 color, double size, bool bold)
{
    Label* l = make<Label>(name, left, top, width, height, in);
    l->setBackStyle(0);
    l->setForeColor(color);
    l->setFont({Face, size, bold});
    l->setCaption(caption);
    return l;
}

Label* Form5::heading(const QString& name, const QString& caption, int left, int top, Frame* in)
{
    return text(name, caption, left, top, PageWidth - left - 240, 255, in, Navy, 8.25, true);
}

namespace {
// What heads each guide page: its title, the rule under it, and "<Indietro",
// the middle button and "Avanti>" in a row at the top.
struct PageHead {
    Label* Form5::*title;
    const char *titleName, *caption, *rule;
    CommandButton* Form5::*buttons[3];
    const char* buttonNames[3];
    const char* middleCaption;
};

const PageHead PageHeads[] = {
    {&Form5::Label134, "Label134", "Indice", "Line13", {&Form5::Command23, &Form5::Command25, &Form5::Command22},
     {"Command23", "Command25", "Command22"}, "Cerca"},
    {&Form5::Label133, "Label133", "Paragrafi", "Line12", {&Form5::Command21, &Form5::Command20, &Form5::Command19},
     {"Command21", "Command20", "Command19"}, "Indice"},
    {&Form5::Label132, "Label132", "Comandi del programma", "Line11",
     {&Form5::Command18, &Form5::Command17, &Form5::Command16}, {"Command18", "Command17", "Command16"}, "Indice"},
    {&Form5::Label131, "Label131", "Comandi degli Archivi", "Line10",
     {&Form5::Command15, &Form5::Command14, &Form5::Command13}, {"Command15", "Command14", "Command13"}, "Indice"},
    {&Form5::Label85, "Label85", "Gestione Archivi", "Line9", {&Form5::Command12, &Form5::Command11, &Form5::Command10},
     {"Command12", "Command11", "Command10"}, "Indice"},
    {&Form5::Label149, "Label149", "Argomenti", "Line5", {&Form5::Command7, &Form5::Command8, &Form5::Command9},
     {"Command7", "Command8", "Command9"}, "Cerca"},
    {&Form5::Label173, "Label173", "Funzione del programma", "Line7",
     {&Form5::Command4, &Form5::Command5, &Form5::Command6}, {"Command4", "Command5", "Command6"}, "Indice"},
    {&Form5::Label172, "Label172", "Icone e tasti rapidi", "Line6", {&Form5::Command1, &Form5::Command2, &Form5::Command3},
     {"Command1", "Command2", "Command3"}, "Indice"},
};
} // namespace

Frame* Form5::pageHead(int n)
{
    const PageHead& h = PageHeads[n - 1];
    Frame* f = frame(n);
    this->*h.title = text(QString::fromLatin1(h.titleName), QString::fromUtf8(h.caption), 240, 150, 2880, 375, f, Navy,
                          12, true);
    makeLine(QString::fromLatin1(h.rule), 240, RuleTop, PageWidth - 120, RuleTop, RuleGrey, f);
    const struct {
        int left, width;
        QString caption;
    } buttons[] = {{3180, 920, QStringLiteral("<Indietro")},
                   {4090, 710, QString::fromUtf8(h.middleCaption)},
                   {4800, 855, QStringLiteral("Avanti>")}};
    for (int i = 0; i < 3; ++i) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(h.buttonNames[i]), buttons[i].left, 120,
                                               buttons[i].width, 375, f);
        b->setFont({Face, 8.25, false});
        b->setCaption(buttons[i].caption);
        this->*h.buttons[i] = b;
    }
    return f;
}

void Form5::entries(std::initializer_list<Entry> list, Frame* in)
{
    for (const Entry& e : list) {
        const QString name = QString::fromLatin1(e.name);
        this->*e.label = e.heading ? heading(name, QString::fromUtf8(e.heading), 480, e.top, in)
                                   : text(name, {}, 480, e.top, e.width, e.height, in);
    }
}

void Form5::buildIndexPage()
{
    Frame* f = pageHead(1);
    struct Chapter {
        Label** member;
        const char* name;
        const char* caption;
        int top;
    } const chapters[] = {
        {&Label4, "Label4", "Funzione dell'applicazione", 840}, {&Label168, "Label168", "Icone e tasti rapidi", 1520},
        {&Label5, "Label5", "Paragrafi", 2240},                 {&Label6, "Label6", "Comandi del programma", 2960},
        {&Label8, "Label8", "Comandi degli archivi", 3680},     {&Label53, "Label53", "Gestione archivi", 4400},
        {&Label136, "Label136", "Argomenti", 5060},
    };
    for (const Chapter& c : chapters)
        *c.member = text(c.name, QString::fromUtf8(c.caption), 840, c.top, 4200, 330, f, LinkBlue, 11.25, true);

    // A topic page opens over the index and over the found list and leaves
    // them the keys: Enter in the index acts on the page, Down and Enter in
    // the list open the next title over it.
    Combo1 = make<ComboBox>("Combo1", 570, 860, 4680, 4500, f, 1);
    Combo1->setBackColor(White);
    Combo1->setForeColor(Green);
    Combo1->setVisible(false);
    Combo1->setKeysUnderCover(true);
    List1 = make<ListBox>("List1", 780, 4440, 4280, 1035, f);
    List1->setBackColor(Teal);
    List1->setForeColor(White);
    List1->setVisible(false);
    List1->setKeysUnderCover(true);
}

void Form5::buildChaptersPage()
{
    Frame* f = pageHead(2);
    struct Pair {
        Label **heading, **description;
        const char *headingName, *descriptionName;
        const char *headingCaption, *descriptionCaption;
        int rule;  // underscores closing the description, after `blanks` blanks
        int blanks;
        int lines; // lines the description takes
    } const pairs[] = {
        {&Label10, &Label11, "Label10", "Label11", "Inizio:", "Pannello di controllo dell'applicazione.", 0, 0, 1},
        {&Label12, &Label137, "Label12", "Label137", "Introduzione:", "Spiegazione dello scopo del programma.", 75, 2,
         2},
        {&Label13, &Label14, "Label13", "Label14", "Corpo:", "Guida ad una corretta alimentazione.", 0, 0, 1},
        {&Label15, &Label16, "Label15", "Label16", "Fitness:", "Allenamento del corpo con ginnastica e sport.", 85, 1,
         2},
        {&Label17, &Label18, "Label17", "Label18", "Mente:", "Informazioni sul cervello e sullo sress.", 0, 0, 1},
        {&Label19, &Label20, "Label19", "Label20", "Mente Esercizio:", "Tecniche ed esercizi per allenare il cervello.",
         85, 1, 2},
        {&Label21, &Label22, "Label21", "Label22", "Anima:", "Introduzione ai concetti di anima e suggestione.", 0, 0,
         1},
        {&Label23, &Label24, "Label23", "Label24", "Anima Potenziamento:",
         "Come esercitare lo spirito e risultati complessivi dell'applicazione.", 85, 1, 3},
        {&Label128, &Label129, "Label128", "Label129", "Disco:",
         "Informazioni sulla musica, la storia i grandi maestri, e sulle sue capacità terapeutiche.", 0, 0, 2},
        {&Label130, &Label142, "Label130", "Label142", "Testi del disco:",
         "Cenni sulle tecniche di composizione sui musicisti celebri, e testi delle canzoni dell'opera.", 0, 0, 2},
    };
    int top = 780;
    for (const Pair& p : pairs) {
        *p.heading = heading(p.headingName, QString::fromUtf8(p.headingCaption), 480, top, f);
        QString caption = QString::fromUtf8(p.descriptionCaption);
        if (p.rule)
            caption += QString(p.blanks, QLatin1Char(' ')) + underscores(p.rule);
        const int height = p.lines * 195 + 30;
        *p.description = text(p.descriptionName, caption, 480, top + 255, PageWidth - 720, height, f);
        if (p.rule)
            fitRule(*p.description);
        top += 255 + height + 90;
    }
}

void Form5::buildProgramCommandsPage()
{
    Frame* f = pageHead(3);
    struct Pair {
        Label **heading, **description;
        const char *headingName, *descriptionName;
        const char *headingCaption, *descriptionCaption;
    } const pairs[] = {
        {&Label25, &Label26, "Label25", "Label26", "Nuovo:",
         "Serve per ritornare alle condizioni iniziali o per rinnovare i dati delle tabelle."},
        {&Label27, &Label28, "Label27", "Label28", "Apri:",
         "Consente di cambiare l'immagine che appare nel video, e inserire una foto digitalizzata."},
        {&Label29, &Label30, "Label29", "Label30", "Salva:",
         "Permette di salvare l'immagine cambiata in modo da farla diventare parte integrante del programma."},
        {&Label31, &Label32, "Label31", "Label32", "Stampa:",
         "Con questo comando è possibile stampare le tabelle oppure lo schermo."},
        {&Label33, &Label34, "Label33", "Label34", "Chiudi:", "Riporta alla schermata iniziale del programma."},
    };
    int top = 720;
    for (const Pair& p : pairs) {
        *p.heading = heading(p.headingName, QString::fromUtf8(p.headingCaption), 480, top, f);
        *p.description =
            text(p.descriptionName, QString::fromUtf8(p.descriptionCaption), 480, top + 260, 4935, 600, f);
        top += 980;
    }
    entries({{&Form5::Label35, "Label35", "Esci:", 5620},
             {&Form5::Label138, "Label138", "Velocizza:", 6400},
             {&Form5::Label169, "Label169", "Tabella:", 7170},
             {&Form5::Label36, "Label36", nullptr, 5880, 4335, 1840}},
            f);
}

void Form5::buildArchiveCommandsPage()
{
    Frame* f = pageHead(4);
    entries({{&Form5::Label37, "Label37", "Pulsanti di spostamento <<  <  >  >>:", 720},
             {&Form5::Label39, "Label39", "Aggiungi:", 1480},
             {&Form5::Label38, "Label38", nullptr, 960, 4695, 975},
             {&Form5::Label41, "Label41", "Cancella:", 2280},
             {&Form5::Label43, "Label43", "Salva:", 3080},
             {&Form5::Label42, "Label42", nullptr, 2520, 4695, 1095},
             {&Form5::Label45, "Label45", "Griglia:", 3950},
             {&Form5::Label140, "Label140", "Ordina:", 4760},
             {&Form5::Label47, "Label47", "Cerca:", 5520},
             {&Form5::Label46, "Label46", nullptr, 4200, 4815, 1935},
             {&Form5::Label49, "Label49", "Totale:", 6360},
             {&Form5::Label51, "Label51", "Rinnova:", 7140},
             // A line taller than the design's type needs more than its 1095.
             {&Form5::Label50, "Label50", nullptr, 6600, 4575, 1180}},
            f);
}

void Form5::buildArchiveManagementPage()
{
    Frame* f = pageHead(5);
    entries({{&Form5::Label54, "Label54", "Nuovo:", 720},
             {&Form5::Label56, "Label56", "Apri:", 1480},
             {&Form5::Label55, "Label55", nullptr, 960, 4695, 1500},
             {&Form5::Label58, "Label58", "Salva...", 2520},
             {&Form5::Label60, "Label60", "Stampa:", 3480},
             {&Form5::Label59, "Label59", nullptr, 2760, 4695, 1600},
             {&Form5::Label62, "Label62", "Stampa per ordine:", 4400},
             {&Form5::Label64, "Label64", "Stampa la scheda o la griglia:", 5160},
             {&Form5::Label63, "Label63", nullptr, 4635, 4695, 1500},
             {&Form5::Label66, "Label66", "Immagini e Foto:", 6180},
             {&Form5::Label68, "Label68", "Ripara Database:", 7160},
             {&Form5::Label67, "Label67", nullptr, 6435, 4695, 1335}},
            f);
}

void Form5::buildSubjectsPage()
{
    Frame* f = pageHead(6);
    struct Subject {
        const char* name;
        const char* caption;
        int rows = 1; // two for a caption that runs on two lines
        int left = 0;  // 0: the column's
        int width = 0; // 0: the column's; narrower where the caption breaks on two lines
    };
    using Column = std::vector<Subject>;
    const Column left = {
        {"Label91", "Aggiungi scheda"}, {"Label70", "Alimenti -mente"}, {"Label71", "Alimentazione"},
        {"Label72", "Allenamento"},     {"Label73", "Attività adatta"}, {"Label74", "Benessere"},
        {"Label75", "Bisogni Falsi"},   {"Label76", "Bisogni Veri"},    {"Label77", "Body building"},
        {"Label78", "Calcoli"},         {"Label81", "Calorie"},         {"Label79", "Canzoni"},
        {"Label80", "Capacità"},        {"Label83", "Cervello"},        {"Label82", "Colesterolo"},
        {"Label88", "Concentrazione"},  {"Label86", "Destino"},
        {"Label87", "Dispendio ener- getico   ", 2, 315, 1380},
        {"Label84", "Finalità"},
    };
    const Column middle = {
        {"Label89", "Fitness"},         {"Label90", "Fortuna"},           {"Label92", "Genialità"},
        {"Label93", "Gestione dati"},   {"Label94", "Giovinezza"},        {"Label95", "Giustizia"},
        {"Label96", "Immagini"},        {"Label97", "Immagini e pace"},   {"Label98", "Ingiustizia"},
        {"Label99", "Libertà"},         {"Label100", "Libro"},            {"Label101", "Linguaggi"},
        {"Label102", "Malattie"},       {"Label103", "Meditazione"},      {"Label104", "Memoria"},
        {"Label106", "Metabolismo"},    {"Label107", "Metodo"},           {"Label105", "Modi di esercizio"},
        {"Label108", "Modi di stampa"}, {"Label109", "Musica"},
    };
    const Column right = {
        {"Label110", "Numeri"},          {"Label111", "Obiettivi"},       {"Label113", "Pace ed amore"},
        {"Label116", "Passività"},       {"Label112", "Pregiudizi"},      {"Label115", "Premessa"},
        {"Label117", "Ricordi"},         {"Label119", "Scopo della vita"}, {"Label120", "Significato"},
        {"Label114", "Silenzio e preghiera", 2, 4000, 1140}, {"Label118", "Spirito o anima"}, {"Label122", "Stress"},
        {"Label121", "Suoni e musica"},  {"Label124", "Umorismo e felicità"}, {"Label123", "Utilità (archivi)"},
        {"Label126", "Valori nutritivi"}, {"Label125", "Virtù e Bene"},  {"Label127", "Vitamine"},
    };
    constexpr int Row = 345, FirstRow = 760;
    const struct {
        const Column* subjects;
        int left, width;
    } columns[] = {{&left, 360, 1740}, {&middle, 2160, 1860}, {&right, 4080, 1500}};
    for (const auto& column : columns) {
        int row = 0;
        for (const Subject& s : *column.subjects) {
            const int l = s.left ? s.left : column.left;
            const int w = s.width ? s.width : column.width + column.left - l;
            Label* label = text(QString::fromLatin1(s.name), QString::fromUtf8(s.caption), l, FirstRow + row * Row, w,
                                s.rows * Row - 60, f, LinkBlue);
            subjectLabels[label->name()] = label;
            row += s.rows;
        }
    }
    makeLine("Line8", 2070, FirstRow, 2070, FirstRow + 20 * Row - 60, RuleGrey, f);
    makeLine("Line15", 3990, FirstRow, 3990, FirstRow + 20 * Row - 60, RuleGrey, f);
}

void Form5::buildPurposePage()
{
    Frame* f = pageHead(7);
    Label173->setWidth(2940);
    Label1 = make<Label>("Label1", 360, 720, 5175, 6365, f);
    Label1->setBackColor(White);
    Label1->setForeColor(Teal);
    Label1->setFont({Face, 8.25, false});
    Label1->setCaption(QStringLiteral("Label1"));
    Image1 = make<Image>("Image1", 3840, 7320, 1575, 375, f);
    Image1->setStretch(true);
    Image1->setPicture(Pictures + "emblem.svg");
}

void Form5::buildIconsPage()
{
    Frame* f = pageHead(8);
    auto icon = [&](const QString& name, int top, const QString& file) {
        Image* i = make<Image>(name, 5040, top - 60, 420, 420, f);
        i->setStretch(true);
        i->setPicture(Pictures + file);
        return i;
    };
    // Each description is made before the names beside its lines, so the
    // names lie on top and take their clicks.
    Label152 = text("Label152", {}, 480, 960, 4455, 1455, f);
    Label151 = heading("Label151", QStringLiteral("Icona con il foglio"), 480, 720, f);
    Image3 = icon("Image3", 720, "sheet.svg");
    Label153 = heading("Label153", QStringLiteral("Freccia obliqua discendente"), 480, 1680, f);
    Image5 = icon("Image5", 1680, "oblique.svg");

    Label157 = heading("Label157", QStringLiteral("Schedario"), 480, 2520, f);
    Image7 = icon("Image7", 2520, "cards.svg");
    Image4 = icon("Image4", 2520, "grid.svg");
    Image4->setVisible(false);
    Label161 = text("Label161",
                        QStringLiteral("Permette di accedere all'agenda (Ctrl+G); invece basterà premere Ctrl+L per "
                                       "caricare il database dei libri, Ctrl+D per quello dei dischi e Ctrl+Y per i "
                                       "video."),
                        480, 2760, 4455, 975, f);

    Label163 = text("Label163", {}, 480, 4035, 4455, 1935, f);
    Label162 = heading("Label162", QStringLiteral("Compact Disk"), 480, 3800, f);
    Image12 = icon("Image12", 3800, "disc.svg");
    Label155 = heading("Label155", QStringLiteral("Icona con le note"), 480, 4960, f);
    Image6 = icon("Image6", 4960, "notes.svg");

    Label167 = text("Label167", {}, 480, 6405, 4455, 1300, f);
    Label166 = heading("Label166", QStringLiteral("Icona Benessere"), 480, 6160, f);
    Image8 = icon("Image8", 6160, "wellbeing.svg");
    Label164 = heading("Label164", QStringLiteral("Freccia a destra"), 480, 6960, f);
    Image9 = icon("Image9", 6960, "forward.svg");
}

void Form5::buildTopicPane()
{
    Frame* f = frame(9);
    Label135 = make<Label>("Label135", 120, 120, 5535, 7725, f);
    Label135->setBackColor(LightYellow);
    Label7 = make<Label>("Label7", 465, 240, 4095, 375, f);
    Label7->setBackStyle(0);
    Label7->setWordWrap(false);
    Label7->setFont({Face, 13.5, true});
    Label7->setForeColor(TitleBlue);
    Label40 = make<Label>("Label40", 3120, 360, 1815, 255, f);
    Label40->setBackStyle(0);
    Label40->setWordWrap(false);
    Label40->setFont({Face, 8.25, false});
    Label40->setForeColor(Navy);
    Label9 = make<Label>("Label9", 340, 960, 5095, 6255, f);
    Label9->setBackStyle(0);
    Label9->setFont({Face, 9.75, true});
    Label9->setForeColor(DarkGrey);
    Label9->setEnabled(false);
    makeLine("Line14", 465, 780, 5280, 780, RuleGrey, f);

    auto picture = [&](const QString& name, int left, int top, int width, int height, const QString& file,
                       const QString& tip = {}) {
        Image* i = make<Image>(name, left, top, width, height, f);
        i->setStretch(true);
        i->setPicture(Pictures + file);
        if (!tip.isEmpty())
            i->setTooltip(tip);
        return i;
    };
    Image18 = picture("Image18", 2760, 310, 300, 255, "newspaper.svg",
                      QStringLiteral("Collegamento al giornale tervaldo"));
    Image18->setVisible(false);
    Image2 = picture("Image2", 4755, 240, 375, 375, "close.svg", QStringLiteral("Chiudi l'help"));
    Image10 = picture("Image10", 720, 7200, 600, 420, "previous.svg");
    Image11 = picture("Image11", 2040, 7200, 600, 420, "next.svg");
    Image13 = picture("Image13", 3360, 7200, 855, 420, "search.svg");
    Image14 = picture("Image14", 4200, 7200, 735, 420, "index.svg");

    auto small = [&](const QString& name, int left, int top, const QString& tip) {
        CommandButton* b = make<CommandButton>(name, left, top, 255, 200, f);
        b->setTooltip(tip);
        b->setVisible(false);
        return b;
    };
    Command29 = small("Command29", 4740, 5780, QStringLiteral("Benessere durevole"));
    Command24 = small("Command24", 3860, 6740, QStringLiteral("Umorismo e felicità"));
    Command27 = small("Command27", 4440, 6750, QStringLiteral("Immagini archivio"));
    Command28 = small("Command28", 4940, 6750, QStringLiteral("Collegamento ->"));

    Timer1 = makeTimer("Timer1", 400, true);
    Timer2 = makeTimer("Timer2", 1000, false);
    Timer3 = makeTimer("Timer3", 10, false);
    Timer4 = makeTimer("Timer4", 50, true);
    Timer5 = makeTimer("Timer5", 20, false);
    Timer6 = makeTimer("Timer6", 50, false);
}

void Form5::buildMenus()
{
    auto item = [this](const char* name, const QString& caption, MenuItem* parent, const char* key = "") {
        return makeMenu(QString::fromLatin1(name), caption, parent, QString::fromLatin1(key));
    };
    const QString separator = QStringLiteral("-");

    mnuFile = item("mnuFile", QStringLiteral("&File"), nullptr);
    mnuNuovo = item("mnuNuovo", QStringLiteral("&Indice"), mnuFile, "Ctrl+N");
    item("mnuTrn", separator, mnuFile);
    mnuPrint = item("mnuPrint", QStringLiteral("Sta&mpa"), mnuFile, "Ctrl+P");
    mnuCanc = item("mnuCanc", QStringLiteral("C&hiudi"), mnuFile, "Shift+Del");
    item("mnuTr", separator, mnuFile);
    mnuEsci = item("mnuEsci", QStringLiteral("&Esci"), mnuFile, "Ctrl+Q");

    mnuOpzioni = item("mnuOpzioni", QStringLiteral("&Opzioni"), nullptr);
    mnuCerca = item("mnuCerca", QStringLiteral("&Cerca"), mnuOpzioni, "F2");
    mnuAvanzata = item("mnuAvanzata", QStringLiteral("Ricerca &dati"), mnuOpzioni, "Ctrl+F");
    item("mnuTd", separator, mnuOpzioni);
    mnuDisinstalla = item("mnuDisinstalla", QStringLiteral("&Installa"), mnuOpzioni, "F9");

    mnuTranqui = item("mnuTranqui", QStringLiteral("&Programma"), nullptr);
    mnuPresen = item("mnuPresen", QStringLiteral("&Presentazione"), mnuTranqui, "F12");
    mnuPresen->setChecked(true);
    MnuInglese = item("MnuInglese", QStringLiteral("&Versione in Inglese"), mnuTranqui);
    mnuRipara = item("mnuRipara", QStringLiteral("&Giornale (non in linea)"), mnuTranqui);
    item("mnuTrd", separator, mnuTranqui);
    mnuWeb = item("mnuWeb", QStringLiteral("&Sito Internet"), mnuTranqui, "Ctrl+Ins");
    mnuMail = item("mnuMail", QStringLiteral("&E-mail"), mnuTranqui);

    mnuInfo = item("mnuInfo", QStringLiteral("&?"), nullptr);
    // The "F1" is part of the caption only: the item has no shortcut.
    MnuF1 = item("MnuF1", QStringLiteral("&Help (guida breve online)     F1"), mnuInfo);
    item("mnuTur", separator, mnuInfo);
    mnuGuida = item("mnuGuida", QStringLiteral("&Uso della guida"), mnuInfo, "Ctrl+F1");
    item("mnutg", separator, mnuInfo);
    mnuDefin = item("mnuDefin", QStringLiteral("&Definizione"), mnuInfo, "F3");
    mnuPremessa = item("mnuPremessa", QStringLiteral("&Premessa"), mnuInfo, "F4");
    mnuSpiegaz = item("mnuSpiegaz", QStringLiteral("Spiega&zioni"), mnuInfo, "F5");
    mnuImmagini = item("mnuImmagini", QStringLiteral("&Immagini"), mnuInfo, "F6");
    mnuMusica = item("mnuMusica", QStringLiteral("&Musica"), mnuInfo, "F7");
    mnuLibro = item("mnuLibro", QStringLiteral("&Libro"), mnuInfo, "F8");
    mnuCalzatura = item("mnuCalzatura", QStringLiteral("La &Calzatura.."), mnuInfo, "Ctrl+L");
    item("MnuTrv", separator, mnuInfo);
    mnuVersa = item("mnuVersa", QStringLiteral("&Versione"), mnuInfo, "F11");
}

} // namespace vt::encyclopedia
