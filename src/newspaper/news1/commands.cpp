// The newspaper window's menu bar, its command panel with the help pages and
// the "?" overlay, going to a number, the restart at the newest article, and
// the category panel with its title lists.
#include "newspaper/news1.h"
#include "newspaper/news1/places.h"
#include "newspaper/article_store.h"
#include "newspaper/categories.h"
#include "newspaper/news_content.h"
#include "newspaper/title_lists.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "platform/data.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::newspaper {

namespace {

const QString LB = QStringLiteral("\r\n");

// Row order counts: buildMenus looks the parent up among the items already made, so a parent's row
// comes before the rows under it. Parent names are read as Latin-1 while item names are read as
// UTF-8, so an accented item such as mnuUtilità could not be found as a parent.
struct MenuRow {
    const char* name;
    const char* caption;
    const char* parent; // "" for a menu of the bar
    const char* shortcut;
    bool ticked;
};

// The menu bar as the design has it; "(Ctrl+B)" and "F1" inside captions are text, not keys.
const MenuRow MenuBar[] = {
    {"mnuFile", "&File", "", "", false},
    {"mnuNuovo", "&Nuovo", "mnuFile", "Ctrl+N", false},
    {"mnuApri", "&Apri", "mnuFile", "", false},
    {"mnuSalva", "&Salva", "mnuFile", "", false},
    {"mnuStampa", "Sta&mpa", "mnuFile", "Ctrl+P", false},
    {"MnuStamparticolo", "Stampa l'a&rticolo", "mnuFile", "", false},
    {"mnuStord", "Stam&pa per ordine", "mnuFile", "", false},
    {"Stgri", "&Chiudi", "mnuFile", "Shift+Del", false},
    {"mnutrn", "-", "mnuFile", "", false},
    {"mnuEsci", "&Esci", "mnuFile", "Ctrl+Q", false},
    {"mnuVai", "&Vai a..", "", "", false},
    {"mnuInizio", "&Sito tervaldo", "mnuVai", "Ctrl+A", false},
    {"mnuCorpo", "&Giornale in linea", "mnuVai", "Ctrl+G", false},
    {"mnuTrc", "-", "mnuVai", "", false},
    {"mnuFitness", "&Consultare gli articoli", "mnuVai", "Ctrl+T", false},
    {"mnuMente", "&Inserire un articolo", "mnuVai", "Ctrl+I", false},
    {"mnuEser", "Informa&zioni in linea", "mnuVai", "Ctrl+E", false},
    {"mnuOpzioni", "&Opzioni", "", "", false},
    {"mnuRinnova", "&Rinnova", "mnuOpzioni", "", false},
    {"mnuTrr", "-", "mnuOpzioni", "", false},
    {"mnuSegno", "S&egno", "mnuOpzioni", "Shift+Ins", false},
    {"mnuVaisegno", "Vai al &segno", "mnuOpzioni", "Ctrl+F1", false},
    {"mnuComandi", "&Comandi", "mnuOpzioni", "", false},
    {"mnuSql", "Query &SQL", "mnuComandi", "", false},
    {"mnuCerca", "C&erca", "mnuComandi", "F11", false},
    {"mnuOrdina", "&Ordina", "mnuComandi", "", false},
    {"mnuTotale", "C&ategoria", "mnuComandi", "Ctrl+M", false},
    {"mnuRinumera", "Rinu&mera", "mnuOpzioni", "", false},
    {"mnuVainum", "Vai al &numero", "mnuOpzioni", "Ctrl+F12", false},
    {"mnuAnimazioni", "&Animazioni", "mnuOpzioni", "", true},
    {"mnuSfondo", "S&fondo", "mnuOpzioni", "", true},
    {"mnuFinestra", "&Zoom finestra articolo", "mnuOpzioni", "Ctrl+F", false},
    {"mnuTcc", "-", "mnuOpzioni", "", false},
    {"mnuChiudi", "&Versione piccola", "mnuOpzioni", "Ctrl+R", false},
    {"mnuArchivio", "&Archivio", "", "", false},
    {"mnuImmagini", "&Immagini", "mnuArchivio", "", true},
    {"mnuTipgri", "Tip&o griglia", "mnuArchivio", "", false},
    {"mnuGri1", "Griglia &1          (Ctrl+B)", "mnuTipgri", "", false},
    {"mnuGri2", "Griglia &2", "mnuTipgri", "Ctrl+Ins", false},
    {"mnuGri3", "Griglia &3", "mnuTipgri", "F12", false},
    {"mnuTrL", "-", "mnuTipgri", "", false},
    {"mnuCaratpic", "C&aratteri piccoli", "mnuTipgri", "", true},
    {"mnuCaratMed", "Caratt&eri medi", "mnuTipgri", "", false},
    {"mnuCaratGra", "Caratteri gra&ndi", "mnuTipgri", "", false},
    {"mnuLinee", "&Linee Griglia", "mnuTipgri", "", true},
    {"mnuGriglia", "&Griglia", "mnuArchivio", "Ctrl+B", false},
    {"mnuTda", "-", "mnuArchivio", "", false},
    {"mnuElenco", "&Elenco testi ultimi articoli", "mnuArchivio", "", false},
    {"mnuDisco", "&Musica", "", "", false},
    {"mnuRelax", "Rela&x", "mnuDisco", "Ctrl+K", false},
    {"MnuOryent", "Or&ient", "mnuDisco", "Ctrl+H", false},
    {"mnuTranquil", "&Tranquillità", "mnuDisco", "Ctrl+W", false},
    {"mnuHelp", "&Help", "", "", false},
    {"MnuF1", "? - &Guida      F1", "mnuHelp", "", false},
    {"mnutad", "-", "mnuHelp", "", false},
    {"mnuContenuti", "&Giornale tervaldo", "mnuHelp", "F2", false},
    {"mnuComdarchiv", "Comand&i archivio", "mnuHelp", "F3", false},
    {"mnuAggscheda", "&Aggiungi un articolo", "mnuHelp", "F4", false},
    {"mnuGestdat", "Ge&stione dati", "mnuHelp", "F5", false},
    {"mnuUtilità", "&Utilità", "mnuHelp", "F6", false},
    {"mnuModst", "&Modi di stampa", "mnuHelp", "F7", false},
    {"mnuCalcoli", "&Immagini giornale", "mnuHelp", "F8", false},
    {"mntrm", "-", "mnuHelp", "", false},
    {"mnuFunzarc", "&Versione del programma", "mnuHelp", "F9", false},
};

// The title row's places: the title list (left, top, width, height) and the
// lefts of Image2, Label1, Label5 and Image9; K keeps a value.
struct TitleRowPlaces {
    int listLeft, listTop, listWidth, listHeight;
    int image2, label1, label5, image9;
};

// By TitleRow, each for the normal and for the small layout.
const TitleRowPlaces TitleRows[][2] = {
    // AtLoad
    {{K, K, K, K, 1640, 600, 6720, 8040}, {2160, K, 3200, K, 1320, 640, K, K}},
    // BesideList
    {{2160, 1440, 4400, 645, 1380, 400, 6820, 8120}, {1720, K, 3660, K, 980, 360, K, K}},
    // ForCategory
    {{2160, 1440, 4400, 645, 1380, 400, 6820, 8120}, {1720, K, 3660, K, 980, 360, 5640, 6480}},
    // AfterClose
    {{K, K, K, K, 1740, 700, 6320, 7640}, {2160, K, 3200, K, 1420, 740, 5140, 6200}},
    // AtRestart
    {{2400, 1440, K, 645, 1640, 600, 6720, 8040}, {2160, K, 3200, K, 1420, 740, 5140, 6200}},
};

} // namespace

// Gives null for a name that is not in the map, which is the case for every name until buildMenus
// has run. Some callers test the result; the others rely on the table above holding the name.
MenuItem* News1::menuItem(const QString& name) const
{
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void News1::buildMenus()
{
    menus_.clear();
    for (const MenuRow& r : MenuBar) {
        const QString name = QString::fromUtf8(r.name);
        MenuItem* parent = *r.parent ? menuItem(QString::fromLatin1(r.parent)) : nullptr;
        MenuItem* m = makeMenu(name, QString::fromUtf8(r.caption), parent, QString::fromLatin1(r.shortcut));
        m->setChecked(r.ticked);
        menus_[name] = m;
    }
    auto on = [this](const char* name, std::function<void()> f) { menuItem(QString::fromUtf8(name))->onClick = std::move(f); };
    on("Stgri", [this] { unload(); });
    on("mnuEsci", [this] {
        // Every window settles its unsaved input first: one kept open leaves the newspaper as it was.
        if (!windowsLetProgramEnd())
            return;
        // What stands here after CloseCommandPanel decides: "Esci" keeps the newspaper open, while
        // "End" lets the exit go on, after one more refresh of a source that exists. Commands such
        // as Renumber stop at either value.
        v.NewsExitRequest = QStringLiteral("Ext");
        CloseCommandPanel();
        if (v.NewsExitRequest == QLatin1String("Esci"))
            return;
        Trap skipped; // from here on the program always ends
        if (v.NewsExitRequest == QLatin1String("End") && articleSource_)
            skipped([this] { ArticleSource().refresh(); });
        skipped([this] { Image28->onClick(); });
        endProgram();
    });
    on("mnuRinnova", [this] { RestartNewspaper(); });
    on("mnuOrdina", [this] { OpenSortPanel(); });
    on("mnuTotale", [this] { OpenCategoryPanel(); });
    on("mnuVainum", [this] { GoToNumber(); });
    on("MnuF1", [] { app::ShowWebSite(); });
    // The numbers are keys into newsHelp().pages, 2 to 8, the same range in which Image22 turns
    // the pages.
    const std::pair<const char*, int> pages[] = {{"mnuContenuti", 2}, {"mnuComdarchiv", 3}, {"mnuAggscheda", 4},
                                                 {"mnuGestdat", 5},   {"mnuUtilità", 6},    {"mnuModst", 7},
                                                 {"mnuCalcoli", 8}};
    // page = page makes a copy with a name of its own, because a structured binding could not be
    // captured directly before C++20.
    for (const auto& [item, page] : pages)
        on(item, [this, page = page] { ShowHelpPage(page); });
    on("mnuFunzarc", [this] { ShowVersionPage(); });
}

void News1::wireCommands()
{
    Command5->onClick = [this] { Frame1->setVisible(false); };
    // Command21 only closes the prompt, while Command16 below also ends a selection and puts the
    // title row and Label21 back. A visible Command19 marks a print prompt, and there both leave
    // the grid too.
    Command21->onClick = [this] {
        if (Command19->visible())
            LeaveGridView();
        Frame4->setVisible(false);
    };
    Command16->onClick = [this] {
        if (Label40->visible())
            EndSelection();
        List1->setVisible(false);
        Label21->setCaption(QStringLiteral("1"));
        // After EndSelection, which sets the AtLoad places: the AfterClose places have to come
        // last to stand.
        placeTitleRow(TitleRow::AfterClose);
        if (Command19->visible())
            LeaveGridView();
        Text13->setText(QString());
        Frame4->setVisible(false);
    };
    Command17->onClick = [this] { overlayHelp(); };
    // The count goes up and wraps: 8 becomes 9 and then 2. ShowHelpPage does not set it, so a page
    // opened from the menu does not move the count, and this button goes on from its last value.
    Image22->onClick = [this] {
        ++v.NewsHelpPage;
        if (v.NewsHelpPage >= 9)
            v.NewsHelpPage = 2;
        ShowHelpPage(v.NewsHelpPage);
    };
    Combo1->onKeyPress = [this](int& ascii) { fieldListKey(ascii); };
    // The list serves several panels, and the visible button tells what a double click means:
    // Command18 sorts, Command19 prints. While Text13 shows, it does neither.
    Combo1->onDblClick = [this] {
        if (Command18->visible() && !Text13->visible())
            SortArchive();
        if (Command19->visible() && !Text13->visible())
            PrintArchive();
    };
    Combo3->onDblClick = [this] { SelectCategory(); };
    Combo3->onKeyPress = [this](int& ascii) { categoryListKey(ascii); };
    Command4->onClick = [this] { SelectCategory(); };
    Label28->onClick = [this] { OpenCategoryPanel(); };
    Label10->onClick = [this] { OpenCategoryPanel(); };
    Label31->onClick = [this] { OpenSortPanel(); };
    Label16->onClick = [this] { GoToNumber(); };
    Picture3->onDblClick = [this] { GoToNumber(); };
    Label40->onClick = [this] { EndSelection(); };
    Label29->onClick = [this] {
        pressed(Label29);
        Timer7->setEnabled(true);
        RestartNewspaper();
    };
    Image7->onClick = [this] {
        if (MenuItem* m = menuItem(QStringLiteral("mnuChiudi")))
            m->click();
    };
    Label11->onClick = [this] { StartWalk(QStringLiteral("Santo")); };
    Text9->onKeyPress = [this](int& ascii) {
        if (ascii != Key::Return)
            return;
        LoadArticle(Text9->text());
        Timer7->setEnabled(true); // the date label follows the article shown
    };
    Text4->onKeyPress = [this](int& ascii) {
        if (ascii != Key::Return) {
            v.KeyEntryStarted = QStringLiteral("True");
            return;
        }
        LoadArticle(Text4->text());
        Timer3->setEnabled(true);
        Timer7->setEnabled(true);
        Trap ignored;
        ignored([this] { Text1->giveFocus(); });
    };
}

// --- the command panel ---

void News1::OpenCommandPanel()
{
    // Comes first because New may ask about unsaved grid edits and may run RestartNewspaper, which
    // hides Frame4. After the lines below, it would take away the panel they had just built.
    if (Picture3->visible())
        if (MenuItem* m = menuItem(QStringLiteral("mnuNuovo")); m && m->onClick)
            m->click();
    // The common start of the prompts: the controls they share are hidden, here and in the second
    // loop, and Frame4 is left with Command14. Callers show their own controls afterwards; shown
    // earlier, they would be hidden again.
    for (Control* c : std::initializer_list<Control*>{Image11, Label2, Frame1, Picture2, Text13, Combo1, Combo3,
                                                      Command4, Command16, Label36, Label37, Label38, Label39,
                                                      Command18, Command19, Command15, Command17})
        c->setVisible(false);
    Command17->setCaption(QStringLiteral("?"));
    Command17->setTooltip(QString());
    Command17->move(7200, 3240, 375, 255);
    // The small layout's panel ends short of that place: "?" goes where the small window's prompts put it.
    if (!v.SmallLayout.isEmpty())
        Command17->move(6000, 2080);
    for (Control* c : std::initializer_list<Control*>{Command20, Command21, Command22, Picture1})
        c->setVisible(false);
    Command14->setVisible(true);
    Frame4->setVisible(true);
    Trap ignored;
    ignored([this] { Command14->giveFocus(); });
}

// Does more than hide a panel: commands also call it before they begin, to fill empty boxes and
// start Timer3 and Timer7. Because it writes into the article's boxes, a caller that needs them
// empty has to empty them afterwards.
void News1::CloseCommandPanel()
{
    Frame4->setVisible(false);
    Timer3->setEnabled(true);
    Timer7->setEnabled(true);
    // Empty fields get their placeholders.
    const std::pair<TextBox*, QString> placeholders[] = {
        {Text12, QStringLiteral("50")}, {Text1, QStringLiteral(" ")}, {Text2, QStringLiteral(" ")},
        {Text3, QStringLiteral("0")},   {Text9, QStringLiteral("0")}, {Text10, QStringLiteral(" ")},
        {Text11, Label13->caption()},
    };
    // Only an empty box is filled: an empty Text12 becomes "50", one holding "600" stays. Text1,
    // Text2 and Text10 get a single blank, so isEmpty is false for them from then on.
    for (const auto& [box, text] : placeholders)
        if (box->text().isEmpty())
            box->setText(text);
    Trap ignored;
    ignored([this] { Text1->giveFocus(); });
    Timer3->setEnabled(true);
}

// Relies on RestartNewspaper's short way: with mnuGriglia ticked it closes the grid and returns
// before its question. The test for the tick is needed, or the user would be asked about a
// restart.
void News1::LeaveGridView()
{
    if (MenuItem* m = menuItem(QStringLiteral("mnuGriglia")); m && m->checked())
        RestartNewspaper();
}

void News1::overlayHelp()
{
    Frame1->setVisible(true);
    // The panel's title is the key to its help, so a title set by a prompt has to match an entry's
    // key word for word.
    const auto& overlay = content::newsHelp().overlay;
    const auto it = overlay.find(Label33->caption());
    if (it == overlay.end())
        return; // the overlay shows what it last held
    Label25->setCaption(it->second.text.join(app::state().LineBreak.toText()));
    Label33->setCaption(it->second.title);
}

// Return in the field list prints when Command19 shows. Sorting is not started from here;
// Command18 or a double click does that.
void News1::fieldListKey(int& ascii)
{
    if (ascii != Key::Return)
        return;
    if (Combo1->text().isEmpty()) {
        msgBox(QStringLiteral("Per procedere bisogna selezionare un campo nella lista."), 64, QStringLiteral("Archivio"));
        return;
    }
    if (Command19->visible() && Command19->onClick)
        Command19->onClick();
    if (Text13->visible()) {
        Trap ignored;
        ignored([this] { Text13->giveFocus(); });
    }
}

// Only prepares the sort. SortArchive reads Combo1 when Command18 is pressed or the list is
// double-clicked, and the double click sorts only while Command18 is visible.
void News1::OpenSortPanel()
{
    pressed(Label31);
    Timer7->setEnabled(true);
    OpenCommandPanel();
    Label33->setCaption(QStringLiteral("Funzione di riordino"));
    Label34->setCaption(content::newsHelp().sort.join(app::state().LineBreak.toText()));
    Frame4->setVisible(true);
    Combo1->setVisible(true);
    Trap ignored;
    ignored([this] { Combo1->giveFocus(); });
    for (Control* c : std::initializer_list<Control*>{Label37, Command17, Command16, Command18})
        c->setVisible(true);
    screen().setMousePointer(0);
}

// --- help ---

void News1::ShowHelpPage(int page)
{
    const auto& pages = content::newsHelp().pages;
    const auto it = pages.find(page);
    // Looked up before the panel opens, so an unknown page leaves the screen, and an open grid, as
    // they were.
    if (it == pages.end())
        return;
    OpenCommandPanel();
    Label34->setCaption(it->second.text.join(app::state().LineBreak.toText()));
    Label33->setCaption(it->second.title);
}

void News1::ShowVersionPage()
{
    app::Ver& ver = form<app::Ver>();
    for (Image* i : {ver.Image1, ver.Image3, ver.Image4, ver.Image5})
        i->setVisible(false);
    ver.Image2->setVisible(true);
    ver.Text1->setText(content::newsHelp().about.join(app::state().LineBreak.toText()));
    app::ShowVersionWindow();
}

// --- going to a number ---

void News1::GoToNumber()
{
    if (Picture3->visible() && Image14->onClick)
        Image14->onClick();
    // Opened and closed at once for the side effects: opening deals with an open grid and hides
    // the old prompt, closing hides the panel, fills empty boxes and starts the timers.
    OpenCommandPanel();
    CloseCommandPanel();
    const QString lb = app::state().LineBreak.toText();
    const bool listing = !v.ListFromNumber.isEmpty();
    const auto& h = content::newsHelp();
    const QString answer = inputBox((listing ? h.listFrom : h.goTo).join(lb),
                                    listing ? QStringLiteral("Elenco dal numero") : QStringLiteral("Vai al numero"));
    if (answer.isEmpty())
        return;
    const QString title = QStringLiteral("Giornale");
    // Tested before the conversion, so that a word gets its own message. Then 0 and -5 are refused
    // as not positive, 3654 as too high, and 3653 passes.
    if (!isNumeric(Variant(answer))) {
        msgBox(QStringLiteral("Errore, devi digitare un valore numerico!"), 48, title);
        return;
    }
    const double n = Variant(answer).toNumber();
    if (n <= 0) {
        msgBox(QStringLiteral("Errore, il numero dell'articolo deve essere positivo!"), 48, title);
        return;
    }
    // The same number stands in the message and in RestartNewspaper, which loads it as the newest
    // article; the three have to change together.
    if (n > 3653) {
        msgBox(QStringLiteral("Errore, l'ultimo articolo è il numero 3653!"), 48, title);
        return;
    }
    Text9->setText(answer);
    // A sort orders the grid and the print, not the numbers the reader goes by.
    if (Label40->visible() && Label40->caption() != QLatin1String("Ordinato")) {
        msgBox(h.searchActive.join(lb), 48, QStringLiteral("Archivio"));
        screen().setMousePointer(0);
        return;
    }
    // The link box is emptied first, as every load by number does.
    Text7->setText(QString());
    Check2->setValue(0);
    // Loading goes through timers: storeFor picks the one for n, and enabling it sets the load
    // going. With no store for n only Timer3 and Timer7 are enabled. For Timer28 and Timer29 the
    // method ends before it reaches Timer7.
    const auto s = storeFor(n);
    if (s) {
        Stores[size_t(*s)]->setEnabled(true);
        Timer3->setEnabled(true);
        const QString timer = Stores[size_t(*s)]->name();
        if (timer == QLatin1String("Timer28") || timer == QLatin1String("Timer29"))
            return;
    }
    Timer7->setEnabled(true);
    Timer3->setEnabled(true);
    screen().setMousePointer(0);
}

// --- restart ---

void News1::RestartNewspaper()
{
    // Each trap call is a step of its own: a failing one shows this message and the following
    // steps still run, so one failure does not keep the rest of the window from being reset.
    Trap trap([] {
        msgBox(QStringLiteral("Si è verificato un errore nel ripristino del file Nuvrelo.mdb (se hai fatto una copia di "
                              "sicurezza caricala col comando Apri nel menu File. In alternativa prova prima a "
                              "riavviare il computer)."),
               48, QStringLiteral("Errore"));
    });
    screen().setMousePointer(0);
    trap([this] {
        for (Control* c : std::initializer_list<Control*>{Frame4, Picture3, Image11, Label2})
            c->setVisible(false);
        Combo2->setVisible(true);
    });
    MenuItem* grid = menuItem(QStringLiteral("mnuGriglia"));
    // Two ways through: with mnuGriglia ticked the grid is put away and the method returns without
    // a question; otherwise it asks, and on Yes loads the newest article and ends selection, sort
    // and mark. LeaveGridView depends on the first way.
    if (grid && grid->checked()) {
        trap([this] {
            for (const char* m : {"mnuGriglia", "mnuGri1", "mnuGri2"})
                menuItem(QString::fromLatin1(m))->setChecked(false);
        });
        trap([this] {
            for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2})
                c->setVisible(false);
        });
        trap([this] {
            if (MenuItem* m = menuItem(QStringLiteral("mnuCaratpic")); m && m->onClick)
                m->click();
        });
        trap([this] {
            Picture12->setVisible(false);
            Label24->setVisible(false);
        });
        trap([this] { Label11->setCaption(QStringLiteral("Archivio")); });
        screen().setMousePointer(0);
        return;
    }
    const QString lb = app::state().LineBreak.toText();
    screen().setMousePointer(0);
    // Anything but Yes keeps the article and the selection; the panel and the grid controls have
    // been hidden by then.
    if (msgBox(QStringLiteral("Vuoi far ripartire il giornale ?") + QString(10, ' ') + lb + lb, 52,
               QStringLiteral("Archivio")) == Yes) {
        trap([this] { Label7->setVisible(false); });
        trap([this] {
            LoadArticle(QStringLiteral("3653"));
            Timer7->setEnabled(true);
            Timer17->setEnabled(true);
        });
        trap([this] {
            List1->setVisible(false);
            placeTitleRow(TitleRow::AtRestart);
            if (!v.SmallLayout.isEmpty())
                Image23->setHeight(2480);
        });
        trap([this] {
            for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command3})
                c->setVisible(false);
            for (Control* c : std::initializer_list<Control*>{Label19, Image26, Image27})
                c->setVisible(true);
        });
        // Takes Label40 down as well, so a caller that wants a notice, as NewCommand does, sets it
        // after the restart.
        trap([this] { clearSelection(); });
        trap([this] { Text1->giveFocus(); });
    }
    screen().setMousePointer(0);
}

// Ends a selection without loading another article, and keeps MarkValue and MarkState, unlike
// clearSelection. wholeArchive ends a sort or query in the record source; the rest here is the
// window's own state.
void News1::EndSelection()
{
    wholeArchive();
    Frame4->setVisible(false);
    List1->setVisible(false);
    placeTitleRow(TitleRow::AtLoad);
    Timer9->setEnabled(false);
    Timer24->setEnabled(false);
    Label21->setCaption(QStringLiteral("1"));
    v.NewsSelection.clear();
    v.NewsSearchField = QStringLiteral("Numero");
    menuItem(QStringLiteral("mnuSegno"))->setChecked(false);
    Label40->setVisible(false);
    Label7->setVisible(false);
    Label40->setCaption(QString());
    Timer15->setEnabled(true);
    Trap ignored;
    ignored([this] { Text1->giveFocus(); });
}

void News1::placeTitleRow(TitleRow row)
{
    // Ties the table to the enum: AtRestart must stay the last value and each value needs a row.
    // The count is checked, the order is not, so a row put in the wrong place would still compile.
    static_assert(std::size(TitleRows) == size_t(TitleRow::AtRestart) + 1);
    // The second index is 0 for the normal and 1 for the small layout. AtLoad in the small layout
    // moves List1 to left 2160 with width 3200, Image2 to 1320 and Label1 to 640; its K entries
    // leave Label5, Image9 and the list's top and height alone.
    const TitleRowPlaces& p = TitleRows[size_t(row)][v.SmallLayout.isEmpty() ? 0 : 1];
    apply({{List1, p.listLeft, p.listTop, p.listWidth, p.listHeight},
           {Image2, p.image2, K, K, K},
           {Label1, p.label1, K, K, K},
           {Label5, p.label5, K, K, K},
           {Image9, p.image9, K, K, K}});
}

// Back to the whole newspaper: no selection, the search by number, no mark and no notice.
void News1::clearSelection()
{
    wholeArchive();
    v.NewsSelection.clear();
    v.NewsSearchField = QStringLiteral("Numero");
    v.MarkValue.clear();
    v.MarkState.clear();
    menuItem(QStringLiteral("mnuSegno"))->setChecked(false);
    Label40->setVisible(false);
    Label40->setCaption(QString());
    Timer15->setEnabled(true);
}

// Out of the grid and the listing, back to the article view.
void News1::showArticleView()
{
    for (Control* c : std::initializer_list<Control*>{Picture3, Image11, Label2, Label24, Picture12, Text5})
        c->setVisible(false);
    for (const char* m : {"mnuGriglia", "mnuGri1", "mnuGri2", "mnuGri3", "mnuElenco"})
        if (MenuItem* item = menuItem(QString::fromLatin1(m)))
            item->setChecked(false);
    Combo2->setVisible(true);
}

// --- categories ---

void News1::OpenCategoryPanel()
{
    pressed(Label28);
    Timer7->setEnabled(true);
    screen().setMousePointer(11);
    v.NewsExitRequest.clear();
    CloseCommandPanel();
    if (Picture3->visible())
        OpenCommandPanel();
    // The zoom is switched off through its own menu item, so that item's handler does the work.
    // The panel is then opened again, to start from hidden controls whatever these steps have
    // shown.
    if (MenuItem* zoom = menuItem(QStringLiteral("mnuFinestra")); zoom && zoom->checked() && zoom->onClick)
        zoom->click();
    OpenCommandPanel();
    if (height() == 7200 && width() == 9600) {
        Command17->move(6000, 2080);
        Command14->setVisible(false);
    }
    Label34->setCaption(content::newsHelp().category.join(app::state().LineBreak.toText()));
    // The label is shown empty first, because the remark below is written only while Label7 shows
    // and an earlier text would otherwise remain.
    Label39->setVisible(true);
    Label39->setCaption(QString());
    if (Label7->visible())
        Label39->setCaption(QStringLiteral("(* La categoria contenuti programma corrisponde a quella varie e naturali)."));
    Label33->setCaption(QStringLiteral("Selezione di una categoria"));
    for (Control* c : std::initializer_list<Control*>{Command4, Command16, Command17, Label38, Label37, Frame4, Combo3})
        c->setVisible(true);
    Trap ignored;
    ignored([this] { Combo3->giveFocus(); });
    // The names whenever the list is empty: a reopened window has a new, empty list.
    if (Combo3->listCount() == 0) {
        // Code 850 is held back here and added after the loop, so it stands last whatever its
        // place in the table. The names go in unchanged because SelectCategory finds the category
        // again by the name chosen.
        for (const Category& c : categories().rows)
            if (c.inSelectionList && c.code != QLatin1String("850"))
                Combo3->addItem(c.name);
        if (const Category* sel = categories().byCode(QStringLiteral("850")))
            Combo3->addItem(sel->name);
        v.CategoryListFilled = true;
    }
    screen().setMousePointer(0);
}

void News1::categoryListKey(int& ascii)
{
    if (ascii != Key::Return)
        return;
    if (Combo3->text().isEmpty()) {
        msgBox(QStringLiteral("Per procedere bisogna selezionare una categoria nella lista."), 64,
               QStringLiteral("Archivio"));
        return;
    }
    if (Command4->visible())
        SelectCategory();
}

void News1::SelectCategory()
{
    Trap skip; // a failing step is skipped, the next one runs
    // The grid and the listing are put away first, whatever is chosen. The height of 400 given to
    // Label40 here is read again below, when the notice is moved.
    skip([this] {
        showArticleView();
        Label40->setHeight(400);
        Label40->setTop(680);
    });
    const QString name = Combo3->text();
    const Category* chosen = categories().byName(name);
    if (chosen) {
        Label40->setCaption(chosen->name);
        v.NewsSelection = chosen->code;
        // While Label7 shows, 950 is replaced by 150: Label40 keeps the name chosen, while start
        // article, store and list come from the row of 150.
        if (chosen->code == QLatin1String("950") && Label7->visible())
            v.NewsSelection = QStringLiteral("150");
    }
    // These two words are handled before the test for an unknown name, so they need no row in the
    // table. The method ends here for them, and no title list is filled.
    if (name == QLatin1String("Collegamento") || name == QLatin1String("Link")) {
        Label40->setCaption(QStringLiteral("Collegamento"));
        Label40->setVisible(true);
        Frame4->setVisible(false);
        Timer3->setEnabled(true);
        Timer7->setEnabled(true);
        return;
    }
    Timer3->setEnabled(true);
    Timer7->setEnabled(true);
    if (!chosen) {
        msgBox(QStringLiteral("Scrivere in modo corretto la categoria o selezionarla dalla lista."), 16,
               QStringLiteral("Errore"));
        return;
    }
    // Looked up by the selection, not taken from chosen, so that the exchange of 950 for 150 takes
    // effect.
    const Category* row = categories().byCode(v.NewsSelection);
    if (row && !row->start.isEmpty()) {
        skip([this, row] {
            // The start article shows no link of the article before it.
            Text7->setText(QString());
            Check2->setValue(0);
            Text9->setText(row->start);
            if (Timer* t = store(row->store))
                t->setEnabled(true);
            Timer3->setEnabled(true);
        });
        // A step of its own, so that a fill that fails afterwards does not leave the titles of the
        // category before.
        skip([this] { List1->clear(); });
        skip([this, row] {
            // A list is either built from the articles or fetched by name from the supplied lists;
            // a row with an empty list name adds no titles.
            if (row->list == QLatin1String("built in")) {
                for (const QString& line :
                     builtInTitleList(*row, articles(), categories().newestOnFrontPage))
                    List1->addItem(line);
            } else if (!row->list.isEmpty()) {
                FillTitleList(row->list);
            }
        });
        skip([this] { List1->setVisible(true); });
        skip([this, row] {
            // FillTitleList sets the count of a supplied list itself. This step comes later, so
            // for 400 the count in the row wins.
            if (row->list == QLatin1String("built in"))
                Label21->setCaption(row->count);
            else if (row->code == QLatin1String("400"))
                Label21->setCaption(row->count);
        });
    }
    skip([this] {
        Frame4->setVisible(false);
        Label40->setVisible(true);
        Timer3->setEnabled(true);
        screen().setMousePointer(11);
        List1->setVisible(true);
        placeTitleRow(TitleRow::ForCategory);
        // Comes after placeTitleRow because it moves the list again: with the article box exactly
        // 6000 wide, List1 goes to 260, 2800 with a size of 5500 by 3620 instead of keeping its
        // ForCategory place.
        if (Text10->width() == 6000) {
            List1->move(260, 2800, 5500, 3620);
            Label40->move(2600, 1640, 2800, Label40->height());
            Timer15->setEnabled(false);
            Picture2->setVisible(false);
            menuItem(QStringLiteral("mnuImmagini"))->setChecked(true);
        }
    });
    screen().setMousePointer(0);
}

void News1::FillTitleList(const QString& procedure)
{
    SuppliedTitleLists& supplied = suppliedTitleLists();
    // The flag is kept in the shared lists object, so the refusal is told once and not for each
    // category chosen.
    if (!supplied.refusal.isEmpty() && !supplied.refusalShown) {
        supplied.refusalShown = true;
        msgBox(QStringLiteral("Il file degli elenchi %1 non è stato usato: %2. Gli elenchi delle categorie saranno vuoti.")
                   .arg(supplied.file, supplied.refusal),
               48, QStringLiteral("Archivio"));
    }
    const auto it = supplied.lists.find(procedure);
    // A name without a list adds no lines. The count below is looked up separately, so it can be
    // set even when the list stays empty.
    if (it != supplied.lists.end())
        for (const QString& line : it->second)
            List1->addItem(line);
    if (const TitleListFacts* f = titleListFactsFor(procedure))
        Label21->setCaption(f->count);
}

} // namespace vt::newspaper
