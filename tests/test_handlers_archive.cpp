// The archive's and the converter's menus as their bars show them, and every
// control of theirs that a click or a double click works, pressed by hand in
// each view (and archive) where it shows, with what the user then sees.
#include "app/openers.h"
#include "archive/euro1.h"
#include "archive/form11.h"
#include "archive_hand.h"
#include "kit.h"
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <set>

using namespace vt;
using namespace vt::test;
using vt::archive::Euro1;
using vt::archive::Form11;

namespace {

// One line of a menu as the bar shows it: a submenu's lines follow it,
// indented by its depth. Separators read "-".
struct MenuLine {
    // 0 for a menu on the bar itself and one more for each submenu entered: "mnuMusica" sits at 1
    // and "mnuRelax" inside it at 2. The menu test also uses -1, a depth no shown line can have,
    // to fill up the shorter of the two lists it compares.
    int depth;
    // The name comes from the window's MenuItem, the caption and the key from the Qt action beside
    // it. In an expected line an empty name means that the name is not compared, while an empty
    // shortcut is compared and demands that the item has no key.
    QString name, caption, shortcut;
};

// The fixture adds readers on top of the hand: one flattens the menu bar, one looks into the
// stored archive past the window, and the others check message boxes and windows. None of them
// presses anything, so a test can call them at the point where it wants to look.
class HandlersArchiveTest : public ArchiveHandTest {
protected:
    // The bar's menus as Qt shows them, with the names of the window's items beside them.
    std::vector<MenuLine> shownMenus(const QString& window)
    {
        // Stays empty when the window is no QMainWindow or has no menu widget. The converter's
        // check counts on that empty result, so a window without a bar is not reported as a
        // failure here.
        std::vector<MenuLine> out;
        // win() hands out the program's own form object; window() leads from it to the Qt window,
        // which alone can have a menu bar.
        auto* main = qobject_cast<QMainWindow*>(win(window).window());
        // menuWidget() is asked before menuBar() on purpose: QMainWindow::menuBar() creates an
        // empty bar when there is none, so calling it first would alter the very window being
        // looked at.
        if (!main || !main->menuWidget())
            return out;
        // Held in a std::function because the lambda calls itself for submenus and needs a name it
        // can capture. It captures by reference, which is sound as it runs only inside this
        // method, while out and walk both live.
        const std::function<void(const QList<QAction*>&, const std::vector<MenuItem*>&, int)> walk =
            [&](const QList<QAction*>& actions, const std::vector<MenuItem*>& items, int depth) {
                // Actions and items are paired purely by position, so both lists must have the
                // same length and order. A difference is recorded without stopping the walk, and
                // the trace of lines that follows still helps to find the place.
                EXPECT_EQ(size_t(actions.size()), items.size()) << "menu of depth " << depth;
                // Bounded by both lists, so after a count mismatch the loop ends at the shorter
                // one instead of reading past its end.
                for (qsizetype i = 0; i < actions.size() && size_t(i) < items.size(); ++i) {
                    // The action at this position is taken to be the Qt side of items[i]; were the
                    // orders to differ, names would stand beside the wrong captions and the
                    // comparison with the expected lines would show it.
                    QAction* a = actions[i];
                    // A separator is written as "-" whatever text its action holds, which lets the
                    // expected list spell it the same way. The key is taken with toString(), whose
                    // default is the portable form, such as "Ctrl+N", so the text does not change
                    // with the platform or the language.
                    out.push_back({depth, items[size_t(i)]->name(), a->isSeparator() ? QString("-") : a->text(),
                                   a->shortcut().toString()});
                    // Going down right after the parent was pushed gives the order a reader sees:
                    // the parent, its submenu's lines one deeper, then the parent's next
                    // neighbour.
                    if (a->menu())
                        walk(a->menu()->actions(), items[size_t(i)]->items(), depth + 1);
                }
            };
        // Collects the items that belong on the bar itself. Submenu items are left out by their
        // parentItem(), as they are reached through items() during the walk. children() keeps the
        // order in which the objects were added, and that order has to agree with the bar's for
        // the pairing to hold.
        std::vector<MenuItem*> top;
        for (QObject* o : win(window).window()->children())
            if (auto* m = dynamic_cast<MenuItem*>(o); m && !m->parentItem())
                top.push_back(m);
        // The bar exists at this point, as menuWidget() was not null, so menuBar() returns it and
        // creates nothing.
        walk(main->menuBar()->actions(), top, 0);
        return out;
    }
    // Reads the title of the first row, by rowid, straight from the "Libri" database over a
    // connection of its own. What it returns was therefore written to the archive and is not
    // merely standing in the window's text field. With no row, the result is an empty string.
    QString storedTitle()
    {
        QString title;
        // Qt keeps connections in a table by name, and adding one under a name in use replaces the
        // earlier one. A fresh UUID keeps this reader clear of the program's own connections and
        // of earlier calls.
        const QString name = QUuid::createUuid().toString();
        {
            // The inner braces matter: db and q must be gone before removeDatabase() is called,
            // because Qt warns that a connection is still in use, and leaves its queries unusable,
            // when copies of it are alive at removal.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(data::databasePath("Libri"));
            // An EXPECT and not an ASSERT: the method returns a value, which an ASSERT does not
            // allow, and going on means that the connection is still removed below.
            EXPECT_TRUE(db.open());
            QSqlQuery q("SELECT Titolo FROM Testi ORDER BY rowid", db);
            if (q.next())
                title = q.value(0).toString();
        }
        // Takes the name out of Qt's table again, so repeated calls do not pile up connections.
        QSqlDatabase::removeDatabase(name);
        return title;
    }
    // Compares the last box brought up, whole text included. Most callers take the default code
    // 64; the "Errore" and "Arrotonda" boxes are checked with 48.
    void expectBox(const QString& title, const QString& text, int code = 64)
    {
        // Stops here when no box came, since lastBox() would have nothing to show. The ASSERT
        // leaves this helper only; the calling test runs on with the failure recorded.
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(lastBox().title, title);
        EXPECT_EQ(lastBox().text, text);
        EXPECT_EQ(lastBox().code, code);
    }
    // loaded() comes first so that a window which is not loaded gives a plain false, without win()
    // being asked for it.
    bool shows(const QString& window) { return loaded(window) && win(window).visible(); }
};

// Builds one expected line. The caption is turned from UTF-8 explicitly, as captions carry accents
// ("&Tranquillità"). Leaving the last argument out says that the item has no key, and that is
// checked too.
MenuLine L(int depth, const char* name, const char* caption, const char* shortcut = "")
{
    return {depth, name, QString::fromUtf8(caption), shortcut};
}

// A separator whose name the design leaves to us.
MenuLine Sep(int depth) { return {depth, "", "-", ""}; }

} // namespace

// Flattens the bar of each archive, takes the grid submenu out to compare it as a set, and
// compares the rest line by line with one expected list. The converter is then checked for having
// no menus.
TEST_F(HandlersArchiveTest, TheArchivesMenusAsTheBarShowsThem)
{
    // The bar read from top to bottom, each submenu right after the item that opens it. Position
    // counts: adding an item to the window means adding its line at the same place here. Two
    // submenus' worth of care is needed at "Tip&o griglia", whose own lines belong in gridItems
    // below and not in this list.
    const std::vector<MenuLine> expected = {
        L(0, "", "&File"),
        L(1, "mnuNuovo", "&Nuovo", "Ctrl+N"),
        L(1, "mnuTratn", "-"),
        L(1, "mnuOpen", "&Apri"),
        L(1, "mnuSave", "&Salva..."),
        L(1, "mnutk", "-"),
        L(1, "mnuStampa", "Sta&mpa", "Ctrl+P"),
        L(1, "mnuOrdin", "Stam&pa per ordine"),
        L(1, "mnuStgri", "S&tampa la scheda o la griglia"),
        L(1, "mnuTra", "-"),
        L(1, "mnuChiudi", "C&hiudi", "Shift+Del"),
        L(1, "mnutraoi", "-"),
        L(1, "mnuEsci", "&Esci", "Ctrl+Q"),
        L(0, "mnuVai", "&Vai a.."),
        L(1, "mnuInizio", "&Inizio", "Ctrl+I"),
        L(1, "mnuIntro", "Intro&duzione", "Ctrl+U"),
        L(1, "mnuTrat", "-"),
        L(1, "mnuCorpo", "&Corpo", "Ctrl+R"),
        L(1, "mnuFit", "&Fitness", "Ctrl+J"),
        L(1, "mnuTrati", "-"),
        L(1, "mnuMente", "&Mente", "Ctrl+M"),
        L(1, "mnuEsercizio", "E&sercizio", "Ctrl+E"),
        L(1, "mnuTratnio", "-"),
        L(1, "mnuAnima", "&Anima", "Ctrl+A"),
        L(1, "mnuPot", "Poten&ziamento", "Ctrl+O"),
        L(0, "mnuOptioni", "&Opzioni"),
        L(1, "mnuRinnova", "&Rinnova"),
        Sep(1),
        L(1, "mnuMusica", "&Musica"),
        L(2, "mnuRelax", "Rela&x", "Ctrl+K"),
        L(2, "MnuOrient", "Or&ient", "Ctrl+H"),
        L(2, "mnuVita", "&Tranquillità", "Ctrl+W"),
        L(1, "mnuStop", "Sto&p", "Ctrl+S"),
        Sep(1),
        L(1, "mnuImmagini", "&Immagini"),
        Sep(1),
        L(1, "mnuGri", "&Griglia", "Ctrl+B"),
        L(1, "MnuCorreggi", "&Correggi i dati sulla griglia"),
        L(1, "", "Tip&o griglia"),
        // (the grid submenu's lines: below, in any order)
        Sep(1),
        L(1, "mnuSegna", "Segnalib&ro", "Shift+Ins"),
        L(1, "mnuTrsegno", "Vai al &Segno", "Ctrl+F1"),
        Sep(1),
        L(1, "mnuCom", "&Comandi"),
        L(2, "mnuSql", "Query &SQL"),
        L(2, "mnuComCerca", "C&erca ", "F11"),
        L(2, "mnuOrdina", "&Ordina       (Alt+N)"),
        L(2, "mnuComTotale", "&Totale       (Alt+L)"),
        Sep(1),
        L(1, "mnuRinumera", "Rinum&era"),
        L(1, "MnuNumero", "Vai al &numero   ", "Ctrl+F12"),
        Sep(1),
        L(1, "mnuValu", "Valu&ta"),
        L(2, "mnuValuta", "Cam&bio valuta"),
        L(2, "MnuAggval", "Aggi&ungi valuta"),
        L(2, "mnuArrotonda", "Arroton&da"),
        Sep(1),
        L(1, "mnuAnimazioni", "&Animazioni"),
        L(1, "mnuVelo", "&Velocizza"),
        Sep(1),
        L(1, "mnuSfondo", "S&fondo"),
        L(0, "mnuArchivio", "&Archivio"),
        L(1, "mnuAgenda", "&Agenda", "Ctrl+G"),
        L(1, "mnuTah", "-"),
        L(1, "mnuDischi", "&Dischi", "Ctrl+D"),
        L(1, "mnuto", "-"),
        L(1, "mnuGenerico", "&Video", "Ctrl+Y"),
        L(0, "mnuDisco", "&Disco"),
        L(1, "mnuCopertina", "&Rodado d ezadidada", "Ctrl+F"),
        L(1, "mnuTb", "-"),
        L(1, "mnuTesti", "&Testi", "Ctrl+T"),
        L(0, "mnuHelp", "&Help"),
        L(1, "MnuF1", "? - &Guida      F1"),
        L(1, "mnuTi", "-"),
        L(1, "mnuContenuti", "C&ontenuti", "F2"),
        L(1, "mnuTa", "-"),
        L(1, "mnuFunzione", "&Funzione archivi", "F3"),
        L(1, "mnutq", "-"),
        L(1, "mnuComandi", "Coman&di archivi", "F4"),
        L(1, "mnuAggiungi", "&Aggiungi scheda", "F5"),
        L(1, "mnuGest", "Ge&stione dati", "F6"),
        L(1, "mnuUtil", "&Utilità", "F7"),
        L(1, "mnuModi", "&Modi di stampa", "F8"),
        L(1, "mnuCalcoli", "&Calcoli", "F9"),
    };
    // The grid submenu: its items and their keys, in the order the window gives them.
    const std::set<std::pair<QString, QString>> gridItems = {
        {"Griglia &1          (Ctrl+B)", ""},
        {"Griglia &2", "Ctrl+Ins"},
        {"Griglia &3", "F12"},
        {"&Finestra griglia dati", ""},
        {"Griglia &dati       (F11) ", ""},
        {"C&aratteri piccoli", ""},
        {"Caratt&eri medi", ""},
        {"Caratteri gra&ndi", ""},
        {"&Linee griglia", ""},
    };
    // The same in all four archives: each opener loads the window afresh.
    for (void (*opener)() : {app::OpenAgenda, app::OpenBookArchive, app::OpenDiscArchive, app::OpenVideoArchive}) {
        // Each archive gets a fresh start, so ticks, pages or windows left by the one before
        // cannot colour what is read from this one.
        fresh();
        act(opener);
        // Not const, because the grid submenu's lines are taken out of it before the comparison.
        std::vector<MenuLine> shown = shownMenus("Form11");
        // A set, so the order of the submenu's lines does not count, and two lines with the same
        // caption and key would count as one.
        std::set<std::pair<QString, QString>> grid;
        // The predicate does two jobs: it says which lines to drop and, on the way, copies them
        // into grid. That works because erase_if asks it once for each line, and the lines it
        // keeps stay in their order for the comparison below.
        std::erase_if(shown, [&](const MenuLine& l) {
            // Lines on the bar or directly in one of its menus cannot be in the submenu, and a
            // line without a name could not be looked up. Both stay in the list.
            if (l.depth < 2 || l.name.isEmpty())
                return false;
            // The flattened line no longer knows its parent, so the item is looked up again by
            // name to ask for it.
            MenuItem* m = menu("Form11." + l.name);
            // The submenu is recognised by its caption, as its expected line gives no name to go
            // by. "mnuRelax", for one, has depth 2 as well, but its parent reads "&Musica", so it
            // stays. Changing the submenu's caption in the window means changing it here as well.
            if (!m->parentItem() || m->parentItem()->caption() != "Tip&o griglia")
                return false;
            // The submenu's separators are dropped from the list like its other lines, but are not
            // entered in the set, so their number and place are not compared.
            if (l.caption != "-")
                grid.insert({l.caption, l.shortcut});
            return true;
        });
        // Here the keys are compared as text, so gridItems has to spell them as QKeySequence
        // writes them, "Ctrl+Ins" for instance.
        EXPECT_EQ(grid, gridItems);
        // Runs to the end of the longer list, so a line too many and a line too few both show up.
        // With 90 shown and 91 expected, the last turn sets the filler against the expected line.
        // One line left out shifts those after it, so the first failure is the one to read.
        for (size_t i = 0; i < std::max(shown.size(), expected.size()); ++i) {
            // Past the end of a list a filler of depth -1 takes the line's place. No real line has
            // that depth, so the depth check below is sure to fail.
            const MenuLine want = i < expected.size() ? expected[i] : MenuLine{-1, "(none)", "", ""};
            const MenuLine got = i < shown.size() ? shown[i] : MenuLine{-1, "(none)", "", ""};
            // Puts the position and the expected caption into each failure of this turn; the bare
            // values, such as two depths, would not tell which line is meant.
            SCOPED_TRACE(QString("line %1: %2").arg(i).arg(want.caption).toStdString());
            EXPECT_EQ(got.depth, want.depth);
            // An expected line without a name, such as a Sep() or "&File", leaves the item's name
            // open and is still held to depth, caption and key.
            if (!want.name.isEmpty())
                EXPECT_EQ(got.name, want.name);
            EXPECT_EQ(got.caption, want.caption);
            // Compared as key sequences and not as text, so that two spellings of the same key are
            // equal. Two empty texts give two empty sequences, which are equal as well.
            EXPECT_EQ(QKeySequence(got.shortcut), QKeySequence(want.shortcut));
        }
        // Every item a hand can reach, each with its key where it has one.
        for (const MenuLine& l : expected)
            if (!l.shortcut.isEmpty())
                EXPECT_TRUE(menu("Form11." + l.name)->pickable()) << l.name.toStdString();
    }

    // The converter has no menu bar.
    fresh();
    // Opened after its own fresh start, so no archive window is left over from the loop.
    act(app::OpenEuroConverter);
    // Empty because shownMenus() finds no menu widget and returns early. That early return never
    // looks at the window's items, hence the separate look at its children that follows.
    EXPECT_TRUE(shownMenus("Euro1").empty());
    for (QObject* o : win("Euro1").window()->children())
        EXPECT_EQ(dynamic_cast<MenuItem*>(o), nullptr);
}

namespace {

// The four archives; a row names those it is pressed in.
struct Archive {
    // Matched against the letters in a row's archives text: a row with "BDV" runs for B, D and V
    // and is skipped for A.
    char letter;
    void (*opener)();
};
// The test of the controls and the test of the help icons both go through this table; a new
// archive added here also needs its letter in the rows that apply to it.
const Archive Archives[] = {
    {'A', app::OpenAgenda},
    {'B', app::OpenBookArchive},
    {'D', app::OpenDiscArchive},
    {'V', app::OpenVideoArchive},
};

// How the hand works a control. FirstEntry double clicks entry 0 of a list, and NearTop clicks at
// the point 400, 200 of the control instead of leaving the place to click().
enum Press { Click, DblClick, FirstEntry, NearTop };

// The titles that the panel can show for its help pages, the same ones the menu items F3 to F9
// bring up. They hold an accent, so they go through fromUtf8 before they are compared.
const char* const HelpTitles[] = {"Funzione archivi", "Comandi archivi", "Aggiungi scheda", "Gestione dati",
                                  "Utilità",          "Modi di stampa",  "Calcoli"};

// Builds the whole sentence a field's help shows: "Anno" with " (numerico, massimo 4 caratteri)."
// gives Campo: "Anno" (numerico, massimo 4 caratteri). Both parts go into a single arg() call, so
// a percent sign in the first could not be taken for the place of the second.
QString fieldHelp(const char* field, const char* rest)
{
    return QString::fromUtf8("Campo: \"%1\"%2").arg(QString::fromUtf8(field), QString::fromUtf8(rest));
}

} // namespace

// A table drives the test. For each row and each archive it names, the program starts afresh, the
// archive opens, the view is reached by hand, the replies are set, the control is pressed and the
// check looks at the result. No row depends on one before it, so rows can be added or moved
// freely.
TEST_F(HandlersArchiveTest, EveryControlOfTheArchiveDoesWhatItsPressShows)
{
    // Only the opening of the question: restartAsked compares with startsWith, so whatever text
    // follows it in the box is left open.
    const QString Restart = "Vuoi far ripartire l'archivio ?";
    const QString NoMore = "Non vi sono altri dati nell'archivio.";
    const QString DateHint = "Per modificare il campo di aggiornamento, basterà fare doppio click sulla data.";
    // The tail shared by the help of several fields. It begins with a space because it is joined
    // directly to the text from fieldHelp().
    const QString Print16 = " (per pulizia di stampa sono consigliati max. 16 caratteri).";
    // The price field's help is the usual sentence followed by a blank line and a second
    // paragraph. The box is compared with all of it, line ends included, so the "\r\n" pairs must
    // stay as they are.
    const QString Price = fieldHelp("Prezzo", ", numerico - massimo 10 caratteri (per la pulizia di stampa sono "
                                              "consigliati max. 8 caratteri).") +
                          "\r\n\r\n" +
                          QString::fromUtf8("Per cambiare, aggiungere, arrotondare la valuta utilizzare gli appositi "
                                            "comandi nel menu Opzioni, per usufruire dell'utility convertitore Euro "
                                            "fare click su Prezzo; infine per disporre della calcolatrice di Windows® "
                                            "basterà fare un doppio click all'interno del campo prezzo.");
    // Still null while the tables below are built; the loop sets it once the archive is open. The
    // lambdas that use it capture by reference and so see the window of the current run, where a
    // copy would have kept the null.
    Form11* f = nullptr;
    // The views a press is made in; each starts from the archive just opened.
    const std::map<QString, std::function<void()>> views = {
        {"card", [] {}},
        {"card without its picture panel",
         [&] {
             // Label18 works both ways: it hides the picture panel where that shows and brings it
             // up in the archive A, which opens without it. Clicking without asking first would
             // open the panel there, the opposite of what this view promises.
             if (visible("Form11.Picture2"))
                 click("Form11.Label18");
         }},
        {"card with a search", [&] {
             // The search page has to be opened first, as the field list and the text field used
             // next are on it.
             click("Form11.Label19");
             // The field sits at entry 6 where Label22 reads "Scheda" and at entry 4 elsewhere.
             // Asking the caption lets one view serve the four archives.
             dblClickEntry("Form11.Combo1", caption("Form11.Label22") == "Scheda" ? 6 : 4); // "Numero"
             typeInto("Form11.Text13", "1");
             key("Form11.Text13", Key::Return);
             // Makes sure that the search really stands before the row's press. The ASSERT leaves
             // this lambda only, which is why the loop asks for a fatal failure after each view.
             ASSERT_EQ(caption("Form11.Label40"), "Ricerca");
         }},
        {"edited card", [&] { retype("Form11.Text1", "Nuovo titolo"); }},
        {"information page", [&] { ASSERT_TRUE(shortcut("Form11", "F3")); }},
        {"search page", [&] { click("Form11.Label19"); }},
        {"sort page", [&] { click("Form11.Label50"); }},
        {"total page", [&] { click("Form11.Label49"); }},
        {"print page", [&] { pick("Form11.mnuStampa"); }},
        {"print-by-order page", [&] { pick("Form11.mnuOrdin"); }},
        {"open page", [&] { pick("Form11.mnuOpen"); }},
        {"save page", [&] { pick("Form11.mnuSave"); }},
        {"grid view 1", [&] { pick("Form11.mnuGri"); }},
        {"picture tools", [&] { click("Form11.Label51"); }},
    };
    // The view must be a key of the map above, as at() throws for an unknown one. answers may be
    // left empty when the press asks nothing; check may not, for it is called without being
    // tested.
    struct Row {
        const char* archives;
        const char* view;
        const char* control;
        Press press;
        // Run before the press and not after it, so that the reply is already there when the box
        // comes up.
        std::function<void()> answers; // the boxes the press brings, answered
        std::function<void()> check;
    };
    // Makes a check to run later. It copies title and text into the lambda it returns: the
    // arguments are often temporaries, such as the result of fieldHelp(), which are gone long
    // before the check runs.
    const auto box = [&](const QString& title, const QString& text, int code = 64) {
        return [=, this] { expectBox(title, text, code); };
    };
    // The shorter way for help that is nothing but fieldHelp(); rows whose text has a shared tail
    // or a second paragraph call box() with the joined text.
    const auto helpBox = [&](const char* field, const char* rest) { return box("Archivio", fieldHelp(field, rest)); };
    const auto ok = [&] { answer(OK); };
    // Frame4 of the archive's window is the panel that the search, sort, total, print, open and
    // save pages share, so one check serves the closing of each of them.
    const auto panelShut = [&] { EXPECT_FALSE(visible("Form11.Frame4")); };
    // The pages share one panel, so its being visible does not tell which page is up; the title in
    // Label33 does.
    const auto page = [&](const char* title) {
        return [=, this] {
            EXPECT_TRUE(visible("Form11.Frame4"));
            EXPECT_EQ(caption("Form11.Label33"), title);
        };
    };
    // Checks that the guide is open at the given frame. Form5 has a Frame4 as well, which is not
    // the archive's panel of that name.
    const auto guide = [&](const char* frame) {
        return [=, this] {
            EXPECT_TRUE(shows("Form5"));
            EXPECT_TRUE(visible(QString("Form5.") + frame));
        };
    };
    const auto topic = [&](const char* title) {
        return [=, this] {
            EXPECT_TRUE(shows("Form5"));
            EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8(title));
        };
    };
    // Label24 carries the mark of the grid view that is up: "3" after Image16, "G" after Image14
    // and Label23.
    const auto gridView = [&](const char* mark) {
        return [=, this] {
            EXPECT_TRUE(visible("Form11.Picture3"));
            EXPECT_EQ(caption("Form11.Label24"), mark);
            EXPECT_EQ(caption("Form11.Label11"), "Griglia");
        };
    };
    // Exactly one program was started. The count is an ASSERT because the next line reads the
    // first entry, which an empty list does not have.
    const auto calculator = [&] {
        ASSERT_EQ(programs_->started.size(), 1u);
        EXPECT_EQ(programs_->started[0].first, "Calc.exe");
    };
    // For presses that take the user elsewhere: the archive's window must be unloaded, not just
    // hidden, and the other one visible.
    const auto left = [&](const char* window) {
        return [=, this] {
            EXPECT_FALSE(loaded("Form11"));
            EXPECT_TRUE(shows(window));
        };
    };
    const auto restartAsked = [&] {
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(lastBox().title, "Archivio");
        EXPECT_EQ(lastBox().code, 52);
        EXPECT_TRUE(lastBox().text.startsWith(Restart));
    };
    // For presses without a visible effect: no box came up and the archive still shows.
    const auto nothing = [&] {
        expectNoBoxes();
        EXPECT_TRUE(shows("Form11"));
    };
    // The letters say in which archives a control shows in that view. A control that differs
    // between them has a row for each case: Label18 hides the picture panel in B, D and V but
    // shows it in A.
    const Row rows[] = {
        // The toolbar.
        {"ABDV", "card", "Form11.Image18", Click, [&] { answer(No); }, restartAsked},
        {"ABDV", "card", "Form11.Image16", Click, {}, gridView("3")},
        {"ABDV", "card", "Form11.Image14", Click, {}, gridView("G")},
        {"ABDV", "grid view 1", "Form11.Label24", Click, {}, [&] { EXPECT_FALSE(visible("Form11.Picture3")); }},
        {"ABDV", "grid view 1", "Form11.Picture3", Click, {}, [&] { EXPECT_FALSE(visible("Form11.Picture3")); }},
        {"ABDV", "grid view 1", "Form11.Image49", Click, {}, [&] { EXPECT_TRUE(menu("Form11.mnuCaratg")->checked()); }},
        {"ABDV", "card", "Form11.Image17", Click, {}, [&] { EXPECT_TRUE(shows("Form5")); }},
        {"ABDV", "card", "Form11.Label11", Click, {}, guide("Frame4")},
        {"ABDV", "card", "Form11.Image21", Click, {}, left("Form14")},
        {"ABDV", "card", "Form11.Image30", Click, {}, nothing}, // no song playing: nothing
        {"ABDV", "card", "Form11.Image13", Click, {}, topic("Benessere (definizione)")},
        {"ABDV", "card", "Form11.Image12", Click, {}, left("Form2")},
        {"B", "card", "Form11.Image11", Click, {}, guide("Frame5")},
        {"A", "card", "Form11.Image31", Click, {}, guide("Frame5")},
        {"V", "card", "Form11.Image27", Click, {}, guide("Frame5")},
        // The navigation strip, on the one record a new archive holds.
        {"ABDV", "card", "Form11.Label17", Click, ok, box("Archivio", NoMore)},
        {"ABDV", "card", "Form11.Label6", Click, ok, box("Archivio", NoMore)},
        {"ABDV", "card", "Form11.Label54", Click, ok, box("Archivio", NoMore)}, // "Primo"
        {"ABDV", "card", "Form11.Label55", Click, ok, box("Archivio", NoMore)}, // "<<"
        {"ABDV", "card", "Form11.Label56", Click, ok, box("Archivio", NoMore)}, // ">>"
        {"ABDV", "card", "Form11.Label57", Click, ok, box("Archivio", NoMore)}, // "Ultimo"
        {"ABDV", "card", "Form11.Label59", Click, {},
         [&] {
             // A new archive holds one record, so the card just added takes the number 2, and its
             // title is empty.
             EXPECT_EQ(text("Form11.Text9"), "2");
             EXPECT_EQ(text("Form11.Text1"), "");
         }},
        {"B", "edited card", "Form11.Label60", Click, {}, [&] { EXPECT_EQ(storedTitle(), "Nuovo titolo"); }},
        {"ABDV", "card", "Form11.Label58", Click, [&] { answer(No); }, [&] {
             // The question was answered with No, so the card that was there must still be showing
             // its title.
             EXPECT_EQ(lastBox().code, 36);
             EXPECT_FALSE(text("Form11.Text1").trimmed().isEmpty());
         }},
        // The command bar.
        {"ABDV", "card", "Form11.Label19", Click, {}, page("Funzione di Ricerca")},
        {"ABDV", "card", "Form11.Label49", Click, {}, page("Funzione Totale")},
        {"ABDV", "card", "Form11.Label25", Click, [&] { answer(No); }, restartAsked},
        {"ABDV", "card", "Form11.Label23", Click, {}, gridView("G")},
        {"ABDV", "card", "Form11.Label50", Click, {}, page("Funzione di riordino")},
        {"BDV", "card", "Form11.Label18", Click, {}, [&] { EXPECT_FALSE(visible("Form11.Picture2")); }},
        {"A", "card", "Form11.Label18", Click, {}, [&] { EXPECT_TRUE(visible("Form11.Picture2")); }},
        {"ABDV", "card with a search", "Form11.Label40", Click, {}, [&] {
             // Clicking the "Ricerca" mark ends the search: the mark goes away and the view holds
             // the archive's one record.
             EXPECT_FALSE(visible("Form11.Label40"));
             EXPECT_EQ(f->view()->recordCount(), 1);
         }},
        // The card.
        {"ABDV", "card", "Form11.Text12", DblClick, {}, calculator},
        {"ABDV", "card", "Form11.Label16", Click, {}, [&] { EXPECT_TRUE(shows("Euro1")); }},
        {"ABDV", "card", "Form11.Label10", Click, [&] { answerInput(""); }, [&] {
             EXPECT_EQ(lastBox().title, "Vai al numero");
             EXPECT_TRUE(lastBox().input);
         }},
        {"ABDV", "card", "Form11.Label14", Click, ok, box("Archivio", DateHint)},
        {"ABDV", "card", "Form11.Label15", Click, ok, box("Archivio", DateHint)},
        {"ABDV", "card", "Form11.Label13", DblClick, {}, nothing},
        // The field help, beside the fields each archive shows.
        {"B", "card", "Form11.Image2", Click, ok,
         helpBox("Titolo", ", massimo 60 caratteri (per la pulizia di stampa, sono consigliati max. 24 caratteri).")},
        {"A", "card", "Form11.Image32", Click, ok, box("Archivio", fieldHelp("Nome", ", massimo 60 caratteri") + Print16)},
        {"V", "card", "Form11.Image34", Click, ok,
         box("Archivio", fieldHelp("Titolo film", ", massimo 60 caratteri") + Print16)},
        {"D", "card", "Form11.Image26", Click, {}, [&] {
             // In the disc archive this press brings no help box but shows two more controls. No
             // reply is set for the row, as nothing is asked.
             expectNoBoxes();
             EXPECT_TRUE(visible("Form11.Image20"));
             EXPECT_TRUE(visible("Form11.Command1"));
         }},
        {"B", "card", "Form11.Image3", Click, ok,
         box("Archivio", fieldHelp("Sottotitolo", ", massimo 90 caratteri (per pulizia di stampa sono consigliati "
                                                  "max. 23 caratteri)."))},
        {"A", "card", "Form11.Image37", Click, ok, box("Archivio", fieldHelp("Via", ", massimo 60 caratteri") + Print16)},
        {"D", "card", "Form11.Image35", Click, ok,
         box("Archivio", fieldHelp("Complesso", ", massimo 60 caratteri") + Print16)},
        {"V", "card", "Form11.Image36", Click, ok,
         box("Archivio", fieldHelp("Regista", ", massimo 60 caratteri") + Print16)},
        {"BDV", "card", "Form11.Image4", Click, ok, helpBox("Anno", " (numerico, massimo 4 caratteri).")},
        {"ABDV", "card", "Form11.Image5", Click, ok,
         helpBox("Paese", ", massimo 90 caratteri (per la pulizia di stampa sono consigliati max. 10 caratteri).")},
        {"ABDV", "card", "Form11.Image10", Click, ok, helpBox("Numero", " (numerico, massimo 4 caratteri).")},
        {"ABDV", "card", "Form11.Image28", Click, ok, box("Archivio", Price)},
        {"ABDV", "card", "Form11.Image6", Click, ok,
         helpBox("Autore", ", massimo 60 caratteri (per la pulizia di stampa sono consigliati max. 23 caratteri).")},
        {"AB", "card without its picture panel", "Form11.Image19", Click, ok,
         helpBox("Data", " (massimo 60 caratteri).")},
        {"V", "card without its picture panel", "Form11.Image41", Click, ok, helpBox("Genere", " (massimo 60 caratteri).")},
        {"D", "card without its picture panel", "Form11.Image42", Click, ok, helpBox("Genere", " (massimo 60 caratteri).")},
        {"BDV", "card without its picture panel", "Form11.Image7", Click, ok,
         box("Archivio", fieldHelp("Editore", ", massimo 60 caratteri") + Print16)},
        {"A", "card", "Form11.Image38", Click, ok, box("Archivio", fieldHelp("Telefono", ", massimo 60 caratteri") + Print16)},
        {"ABDV", "card without its picture panel", "Form11.Image8", Click, ok,
         helpBox("Indirizzo", ", (massimo 90 caratteri).")},
        {"ABDV", "card without its picture panel", "Form11.Image9", Click, ok,
         helpBox("Commento", ", (massimo 200 caratteri).")},
        {"A", "card", "Form11.Image39", Click, ok,
         box("Archivio", fieldHelp("Web Internet", ", massimo 60 caratteri") + Print16)},
        // The picture panel and its tools.
        {"BDV", "card", "Form11.Picture2", Click, {}, [&] { EXPECT_FALSE(visible("Form11.Picture2")); }},
        {"BDV", "card", "Form11.Label52", Click, {}, [&] { EXPECT_FALSE(visible("Form11.Picture2")); }},
        {"BDV", "card", "Form11.Label51", Click, {}, [&] {
             for (const char* c : {"Form11.Image33", "Form11.Command1", "Form11.Command2", "Form11.Command3"})
                 EXPECT_TRUE(visible(c)) << c;
         }},
        {"BDV", "card", "Form11.Image23", DblClick, {}, [&] { EXPECT_EQ(fileDialogs_->pictures.size(), 1u); }},
        {"BDV", "card", "Form11.Label53", NearTop, {}, [&] { EXPECT_EQ(fileDialogs_->pictures.size(), 1u); }}, // "Apri"
        {"BDV", "picture tools", "Form11.Command2", Click, {}, [&] { EXPECT_EQ(f->Picture2->left(), 120); }},
        {"BDV", "picture tools", "Form11.Command3", Click, {}, [&] { EXPECT_EQ(f->Picture2->left(), 6120); }},
        {"BDV", "picture tools", "Form11.Command1", Click, {}, [&] {
             // topic() returns a check, and the second pair of brackets runs it at once, so it can
             // be joined with a further look at the panel.
             topic("Immagini archivio")();
             EXPECT_FALSE(visible("Form11.Frame4"));
         }},
        {"BDV", "picture tools", "Form11.Image33", Click, {}, [&] {
             EXPECT_FALSE(visible("Form11.Image33"));
             EXPECT_FALSE(visible("Form11.Command1"));
         }},
        // No earlier picture is held yet: the icon says so rather than restoring nothing.
        {"D", "card", "Form11.Image20", Click, ok, [&] {
             EXPECT_EQ(lastBox().title, "Archivio");
             EXPECT_TRUE(visible("Form11.Image20"));
         }},
        // The command panel, on each page that shows the control.
        {"ABDV", "information page", "Form11.Command14", Click, {}, panelShut},
        {"ABDV", "information page", "Form11.Label34", DblClick, {}, panelShut},
        {"ABDV", "information page", "Form11.Image22", Click, {}, [&] {
             // Any of the help titles will do: the row holds the panel to showing one of its help
             // pages, without fixing which.
             EXPECT_TRUE(visible("Form11.Frame4"));
             const QString title = caption("Form11.Label33");
             EXPECT_TRUE(std::any_of(std::begin(HelpTitles), std::end(HelpTitles),
                                     [&](const char* t) { return title == QString::fromUtf8(t); }))
                 << title.toStdString();
         }},
        {"ABDV", "search page", "Form11.Command16", Click, {}, [&] {
             panelShut();
             EXPECT_EQ(text("Form11.Text13"), "");
         }},
        {"ABDV", "search page", "Form11.Command17", Click, {}, [&] { EXPECT_TRUE(shows("Form5")); }},
        {"ABDV", "search page", "Form11.Command15", Click, ok, [&] { EXPECT_EQ(boxes().size(), 1u); }},
        {"ABDV", "sort page", "Form11.Command18", Click, ok,
         box("Errore",
             "Bisogna selezionare un campo cliccando sui nomi nella lista, oppure digitandolo correttamente.", 48)},
        {"ABDV", "sort page", "Form11.Combo1", FirstEntry, {}, [&] { EXPECT_EQ(caption("Form11.Label40"), "Ordinato"); }},
        {"ABDV", "sort page", "Form11.Command16", Click, {}, panelShut},
        {"ABDV", "total page", "Form11.Command4", Click, {}, [&] {
             // The sum itself is left open, as the row runs in four archives with their own
             // contents. Being longer than the bare label shows that something was written after
             // the equals sign.
             EXPECT_TRUE(caption("Form11.Label38").startsWith("Spesa totale = "));
             EXPECT_GT(caption("Form11.Label38").size(), QString("Spesa totale = ").size());
         }},
        {"ABDV", "total page", "Form11.Label38", Click, {}, calculator},
        {"ABDV", "print page", "Form11.Command19", Click, {}, [&] { EXPECT_FALSE(printer_->printed.empty()); }},
        {"ABDV", "print page", "Form11.Command21", Click, {}, panelShut},
        {"ABDV", "print page", "Form11.Command17", Click, {}, topic("Stampa (archivi)")},
        {"ABDV", "print-by-order page", "Form11.Command17", Click, {}, topic("Stampa per Ordine")},
        {"ABDV", "print-by-order page", "Form11.Command16", Click, {}, panelShut},
        {"ABDV", "print-by-order page", "Form11.Command19", Click, ok,
         box("Errore",
             "Bisogna selezionare un campo cliccando sui nomi nella lista, oppure digitandolo correttamente.", 48)},
        {"ABDV", "open page", "Form11.Command20", Click, {}, [&] {
             EXPECT_EQ(fileDialogs_->asked.size(), 1u);
         }},
        {"ABDV", "open page", "Form11.Command21", Click, {}, panelShut},
        {"ABDV", "save page", "Form11.Command22", Click, {}, [&] {
             EXPECT_EQ(fileDialogs_->asked.size(), 1u);
         }},
        {"ABDV", "save page", "Form11.Command21", Click, {}, panelShut},
    };
    // A row with "ABDV" makes four runs and one with "D" makes one. A failed EXPECT in a run does
    // not keep the later ones from being made.
    for (const Row& r : rows)
        for (const Archive& a : Archives) {
            if (!QString(r.archives).contains(a.letter))
                continue;
            // The checks are shared lambdas, so a failure's own line does not tell which row it
            // belongs to. The trace adds the control, the view and the archive.
            SCOPED_TRACE(QString("%1 in the %2 of archive %3").arg(r.control, r.view).arg(a.letter).toStdString());
            fresh();
            act(a.opener);
            // Taken again in each run, and only after the opener, so that the checks look at the
            // window now open and not at one from an earlier run.
            f = &Forms::instance<Form11>();
            // The rows that expect the calculator need it among the available programs. It is
            // entered after fresh() and before any press, and does no harm in rows that start
            // nothing.
            programs_->available.insert("Calc.exe");
            views.at(r.view)();
            // A view whose ASSERT failed has not been reached, so pressing on would tell nothing.
            // The question covers the whole test so far: a fatal failure in an earlier row's check
            // ends the test here too.
            if (HasFatalFailure())
                return;
            if (!visible(r.control)) {
                // Recorded without ending the test, and the run is left by continue: a hidden
                // control costs its own run and no other.
                ADD_FAILURE() << "does not show";
                continue;
            }
            if (r.answers)
                r.answers();
            // The one place where a Press becomes an action of the hand; a new kind of press needs
            // its case here, or the control would not be pressed at all.
            switch (r.press) {
            case Click: click(r.control); break;
            case DblClick: dblClick(r.control); break;
            case FirstEntry: dblClickEntry(r.control, 0); break;
            case NearTop: clickAt(r.control, 400, 200); break;
            }
            r.check();
        }
}

// The same scheme as for the archives, with one window: a fresh start, the converter, a view, the
// press, the check. Since there is one window to open, rows name no archive.
TEST_F(HandlersArchiveTest, EveryControlOfTheConverterDoesWhatItsPressShows)
{
    // Makes a view that types the given amount. The pointer is copied into the lambda and stays
    // valid because callers pass a literal.
    const auto typed = [&](const char* amount) { return [=, this] { typeInto("Euro1.Text1", amount); }; };
    const std::map<QString, std::function<void()>> views = {
        {"lire", [] {}},
        {"euro", [&] { click("Euro1.Image22"); }},
        {"lire typed", typed("1000")},
        {"lire 1000 + 500",
         [&] {
             // Leaves the sum open: both amounts are entered with the plus between them, and the
             // row's press on Label33 is what brings out 1500.
             typeInto("Euro1.Text1", "1000");
             click("Euro1.Label37");
             type("Euro1.Text1", "500");
         }},
        {"lire at the rate",
         [&] {
             // Gets the rate into the field as a result and not as typed text: Label4 writes it
             // with a point, and adding 0 turns it into "1936,27" with a comma. The order of the
             // four clicks is that of a pocket calculator: amount, plus, 0, equals.
             click("Euro1.Label4"); // "1936.27"
             click("Euro1.Label37");
             click("Euro1.Label29");
             click("Euro1.Label33"); // 1936,27 + 0
             ASSERT_EQ(text("Euro1.Text1"), "1936,27");
         }},
        {"lire converted",
         [&] {
             // A finished conversion, with time let pass for its result, is what the row pressing
             // Label34 starts from.
             typeInto("Euro1.Text1", "10000");
             click("Euro1.Label36");
             advance(100);
         }},
        {"memory panel",
         [&] {
             // The steps of the view before, and then Label34, which opens the panel whose two
             // labels the rows press to shut it.
             typeInto("Euro1.Text1", "10000");
             click("Euro1.Label36");
             advance(100);
             click("Euro1.Label34");
         }},
        {"euro 2 + 3",
         [&] {
             // The direction is switched first, so both amounts are typed in euro. The sum, 5, is
             // then read from Label14.
             click("Euro1.Image22");
             typeInto("Euro1.Text1", "2");
             click("Euro1.Label37");
             type("Euro1.Text1", "3");
         }},
        {"information panel", [&] { click("Euro1.Label2"); }},
    };
    struct Row {
        const char* view;
        const char* control;
        Press press;
        std::function<void()> answers;
        std::function<void()> check;
    };
    // Label38 names the direction in force. The rows press from both views, so the switch is
    // checked there and back.
    const auto direction = [&](const char* header) {
        return [=, this] { EXPECT_EQ(caption("Euro1.Label38"), header); };
    };
    const auto input = [&](const char* t) { return [=, this] { EXPECT_EQ(text("Euro1.Text1"), t); }; };
    const auto sign = [&](const char* s) { return [=, this] { EXPECT_EQ(caption("Euro1.Label9"), s); }; };
    // Compares place and size in one go, so a failure prints the four values together. The place
    // must be 0, 0 each time. Image8 has two rows: a click gives 15000 by 9000, a double click
    // 16000 by 10000.
    const auto sized = [&](int w, int h) {
        return [=, this] {
            Form& e = win("Euro1");
            EXPECT_EQ(std::make_tuple(e.left(), e.top(), e.width(), e.height()), std::make_tuple(0, 0, w, h));
        };
    };
    const auto infoShut = [&] { EXPECT_FALSE(visible("Euro1.Frame3")); };
    // Either label, when pressed, must take both away, so the two rows share this check.
    const auto memoryShut = [&] {
        EXPECT_FALSE(visible("Euro1.Label5"));
        EXPECT_FALSE(visible("Euro1.Label10"));
    };
    // A digit's row starts from the converter just opened, so the field holds that digit alone;
    // the signs and the conversion start from 1000 already typed.
    const Row rows[] = {
        {"lire", "Euro1.Image1", Click, {}, direction("Convertitore Euro/Lire")},
        {"lire", "Euro1.Label3", Click, {}, direction("Convertitore Euro/Lire")},
        {"lire", "Euro1.Label7", Click, {}, direction("Convertitore Euro/Lire")},
        {"lire", "Euro1.Image22", Click, {}, direction("Convertitore Euro/Lire")},
        {"euro", "Euro1.Label38", Click, {}, direction("Convertitore Lire/Euro")},
        {"euro", "Euro1.Image22", Click, {}, direction("Convertitore Lire/Euro")},
        {"lire", "Euro1.Label4", Click, {}, input("1936.27")},
        {"lire", "Euro1.Image2", Click, {}, [&] { EXPECT_TRUE(shows("Ver")); }},
        {"lire", "Euro1.Image8", Click, {}, sized(15000, 9000)},
        {"lire", "Euro1.Image8", DblClick, {}, sized(16000, 10000)},
        {"lire", "Euro1.Image9", DblClick, {}, sized(14000, 8000)},
        {"lire", "Euro1.Image10", DblClick, {}, sized(18000, 11000)},
        {"lire", "Euro1.Label2", Click, {}, [&] {
             EXPECT_TRUE(visible("Euro1.Frame3"));
             EXPECT_EQ(caption("Euro1.Label16"), "Informazioni");
         }},
        {"information panel", "Euro1.Command22", Click, {}, infoShut},
        {"information panel", "Euro1.Image7", Click, {}, infoShut},
        {"lire typed", "Euro1.Label1", Click, {}, input("")},
        {"lire", "Euro1.Label19", Click, {}, [&] { EXPECT_TRUE(ended()); }},
        {"lire", "Euro1.Label20", Click, {}, input("1")},
        {"lire", "Euro1.Label21", Click, {}, input("2")},
        {"lire", "Euro1.Label22", Click, {}, input("3")},
        {"lire", "Euro1.Label23", Click, {}, input("4")},
        {"lire", "Euro1.Label24", Click, {}, input("5")},
        {"lire", "Euro1.Label25", Click, {}, input("6")},
        {"lire", "Euro1.Label26", Click, {}, input("7")},
        {"lire", "Euro1.Label27", Click, {}, input("8")},
        {"lire", "Euro1.Label28", Click, {}, input("9")},
        {"lire", "Euro1.Label29", Click, {}, input("0")},
        {"lire typed", "Euro1.Label37", Click, {}, sign("+")},
        {"lire typed", "Euro1.Label31", Click, {}, sign("-")},
        {"lire typed", "Euro1.Label32", Click, {}, sign("x")},
        {"lire typed", "Euro1.Label30", Click, {}, sign(":")},
        {"lire 1000 + 500", "Euro1.Label33", Click, {}, input("1500")},
        {"euro", "Euro1.Image11", Click, {}, input(".")},
        {"euro 2 + 3", "Euro1.Image12", Click, {}, [&] { EXPECT_EQ(caption("Euro1.Label14"), "5"); }},
        {"lire converted", "Euro1.Label34", Click, {}, [&] {
             EXPECT_TRUE(visible("Euro1.Label10"));
             EXPECT_TRUE(visible("Euro1.Label5"));
         }},
        {"memory panel", "Euro1.Label5", Click, {}, memoryShut},
        {"memory panel", "Euro1.Label10", Click, {}, memoryShut},
        {"lire at the rate", "Euro1.Label35", Click, [&] { answer(OK); },
         [&] { expectBox("Arrotonda", "Premere prima Enter (oppure =).", 48); }},
        {"lire typed", "Euro1.Label36", Click, {}, [&] {
             // The result is read after time has passed, as in the views that convert. At 1936,27
             // lire to the euro, 1000 lire make 0,5165, shown with two decimals as 0,52.
             advance(100);
             EXPECT_EQ(text("Euro1.Text1"), "0,52");
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(QString("%1 in the view %2").arg(r.control, r.view).toStdString());
        fresh();
        act(app::OpenEuroConverter);
        // A little time passes before the view is set up, and more after it, so that what the
        // window does by its clock is done before the press.
        advance(10);
        views.at(r.view)();
        advance(100);
        // Ends the test, unlike the archive's loop, which records a hidden control and goes on.
        ASSERT_TRUE(visible(r.control)) << "does not show";
        if (r.answers)
            r.answers();
        // This table holds clicks and double clicks alone, so one question is enough; a row with
        // another Press value would be clicked.
        if (r.press != DblClick)
            click(r.control);
        else
            dblClick(r.control);
        r.check();
    }
}

// Beside the title each archive shows its own help icon, and only that one.
TEST_F(HandlersArchiveTest, EachArchiveShowsItsOwnHelpIconBesideTheTitle)
{
    // For each archive's letter, the icon that belongs to it. The list is gone through in full for
    // each archive, which makes sixteen looks in all.
    const std::pair<char, const char*> own[] = {{'A', "Image31"}, {'B', "Image11"}, {'D', "Image20"}, {'V', "Image27"}};
    for (const Archive& a : Archives) {
        fresh();
        act(a.opener);
        // Compares visibility with whether the icon is this archive's own. In B that wants Image11
        // to show and Image31, Image20 and Image27 to be hidden, so one line checks both sides.
        for (const auto& [letter, icon] : own)
            EXPECT_EQ(visible(QString("Form11.") + icon), letter == a.letter) << a.letter << " " << icon;
    }
}

// Each menu item picked by hand, with what the user then sees; the book
// archive stands for the four, whose menus are the same.
TEST_F(HandlersArchiveTest, EveryMenuItemOfTheArchiveDoesWhatItsPickShows)
{
    // No view is named here, because an item is picked from the book archive as it opens. As in
    // the other tables, answers may be empty and check may not.
    struct Row {
        const char* item;
        std::function<void()> answers;
        std::function<void()> check;
    };
    const auto page = [&](const char* title) {
        return [=, this] {
            EXPECT_TRUE(visible("Form11.Frame4"));
            EXPECT_EQ(caption("Form11.Label33"), QString::fromUtf8(title));
        };
    };
    // Looks at the code alone; the rows that use it answer No, so nothing is changed by the
    // question.
    const auto asked = [&](int code) { return [=, this] { EXPECT_EQ(lastBox().code, code); }; };
    // For items that ask for a line of text. The rows answer with an empty one, and the check is
    // that the right question came up.
    const auto input = [&](const char* title) {
        return [=, this] {
            EXPECT_TRUE(lastBox().input);
            EXPECT_EQ(lastBox().title, title);
        };
    };
    // The window's name is added to the message, as the failed expression would show just the
    // variable.
    const auto left = [&](const char* window) {
        return [=, this] {
            EXPECT_FALSE(loaded("Form11"));
            EXPECT_TRUE(loaded(window) && win(window).visible()) << window;
        };
    };
    // The agenda and the video archive open in this same window, so it stays loaded, and the title
    // in Label20 tells which archive is up.
    const auto archive = [&](const char* title) {
        return [=, this] { EXPECT_EQ(caption("Form11.Label20"), title); };
    };
    // Takes the expected state as well, because some items start ticked and a pick clears them:
    // "mnuImmagini", "mnuLinee" and "mnuSfondo" end at false.
    const auto ticked = [&](const char* item, bool on) {
        return [=, this] { EXPECT_EQ(menu(QString("Form11.") + item)->checked(), on); };
    };
    // The mark in Label24 tells the grid views apart: "G" for mnuGri, and "1", "2" and "3" for the
    // numbered items.
    const auto grid = [&](const char* mark) {
        return [=, this] {
            EXPECT_TRUE(visible("Form11.Label24"));
            EXPECT_EQ(caption("Form11.Label24"), mark);
        };
    };
    const auto dataGrid = [&] { EXPECT_TRUE(visible("Form11.DataGrid1")); };
    const auto no = [&] { answer(No); };
    const auto cancel = [&] { answerInput(""); };
    const Row rows[] = {
        {"mnuNuovo", no, asked(52)},
        {"mnuOpen", {}, page("Apri")},
        {"mnuSave", {}, page("Salva")},
        {"mnuStampa", {}, page("Stampa")},
        {"mnuOrdin", {}, page("Stampa per Ordine")},
        {"mnuStgri", {}, [&] { EXPECT_FALSE(printer_->printed.empty() && printer_->pictures.empty()); }},
        {"mnuChiudi", {}, left("Form2")},
        {"mnuEsci", {}, [&] { EXPECT_TRUE(ended()); }},
        {"mnuInizio", {}, left("Form2")},
        {"mnuIntro", {}, left("Form3")},
        {"mnuCorpo", {}, left("Form4")},
        {"mnuFit", {}, left("Form6")},
        {"mnuMente", {}, left("Form7")},
        {"mnuEsercizio", {}, left("Form8")},
        {"mnuAnima", {}, left("Form9")},
        {"mnuPot", {}, left("Form10")},
        {"mnuRinnova", no, asked(52)},
        {"mnuRelax", {}, [&] { EXPECT_EQ(sound_->played.size(), 1u); }},
        {"MnuOrient", {}, [&] { EXPECT_EQ(sound_->played.size(), 1u); }},
        {"mnuVita", {}, [&] { EXPECT_EQ(sound_->played.size(), 1u); }},
        {"mnuStop", {}, [&] {
             // Both sides of the item are checked: its tick in the menu, and the state kept in the
             // program's settings.
             ticked("mnuStop", true)();
             EXPECT_EQ(S().MusicState.toText(), "stp");
         }},
        {"mnuImmagini", {}, ticked("mnuImmagini", false)},
        {"mnuGri", {}, grid("G")},
        {"MnuCorreggi", {}, dataGrid},
        {"mnuGri1", {}, grid("1")},
        {"mnuGri2", {}, grid("2")},
        {"mnuGri3", {}, grid("3")},
        {"mnuCaratp", {}, ticked("mnuCaratp", true)},
        {"mnuCaratg", {}, ticked("mnuCaratg", true)},
        {"mnuSeleziona", {}, [&] {
             // Three signs together: the data grid is up, the mark reads "D", and the tick appears
             // on another item, MnuCorreggi, and not on the one picked.
             dataGrid();
             EXPECT_EQ(caption("Form11.Label24"), "D"); // shown or not as it was
             ticked("MnuCorreggi", true)();
         }},
        {"mnuDati", {}, dataGrid},
        {"mnuLinee", {}, ticked("mnuLinee", false)},
        {"mnuSegna", {}, ticked("mnuSegna", true)},
        {"mnuTrsegno", [&] { answer(OK); }, [&] { EXPECT_EQ(lastBox().title, "Archivio"); }},
        {"mnuSql", cancel, input("Query SQL")},
        {"mnuComCerca", {}, page("Funzione di Ricerca")},
        {"mnuOrdina", {}, page("Funzione di riordino")},
        {"mnuComTotale", {}, page("Funzione Totale")},
        {"mnuRinumera", no, asked(36)},
        {"MnuNumero", cancel, input("Vai al numero")},
        {"mnuValuta", cancel, input("Cambio valuta")},
        {"MnuAggval", cancel, input("Aggiungi valuta")},
        {"mnuArrotonda", [&] { answer(Cancel); }, [&] {
             // The box is answered with Cancel, so the row ends at the question and no prices are
             // rounded.
             EXPECT_EQ(lastBox().title, "Arrotonda");
             EXPECT_EQ(lastBox().code, 35);
         }},
        {"mnuAnimazioni", {}, [&] {
             // The tick goes off while the setting named AnimationsOff is filled: the two run in
             // opposite senses.
             ticked("mnuAnimazioni", false)();
             EXPECT_EQ(S().AnimationsOff.toText(), "st");
         }},
        {"mnuVelo", {}, [&] { EXPECT_EQ(S().SpeedUp.toText(), "Vz"); }},
        {"mnuSfondo", {}, ticked("mnuSfondo", false)},
        {"mnuAgenda", {}, archive("Agenda")},
        {"mnuDischi", {}, left("Form2")},
        {"mnuGenerico", {}, archive("Archivio Video")},
        {"mnuCopertina", {}, left("Form15")},
        {"mnuTesti", {}, left("Form14")},
        {"MnuF1", {}, [&] {
             // Picking this item has no visible effect, so the check is for what stays away: no
             // box, no panel, no guide window.
             expectNoBoxes();
             EXPECT_FALSE(visible("Form11.Frame4"));
             EXPECT_FALSE(loaded("Form5"));
         }},
        {"mnuContenuti", {}, [&] { EXPECT_TRUE(loaded("Form5") && win("Form5").visible()); }},
        {"mnuFunzione", {}, page("Funzione archivi")},
        {"mnuComandi", {}, page("Comandi archivi")},
        {"mnuAggiungi", {}, page("Aggiungi scheda")},
        {"mnuGest", {}, page("Gestione dati")},
        {"mnuUtil", {}, page("Utilità")},
        {"mnuModi", {}, page("Modi di stampa")},
        {"mnuCalcoli", {}, page("Calcoli")},
    };
    // Many picks leave the archive, change a setting or end the program, so each item gets its own
    // fresh start and its own archive.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        fresh();
        act(app::OpenBookArchive);
        // The reply is set before the pick, as the box comes up during it.
        if (r.answers)
            r.answers();
        pick(QString("Form11.") + r.item);
        r.check();
    }
}
