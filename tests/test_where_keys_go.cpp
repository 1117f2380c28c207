// Where the keys go after every road that opens a window or brings one back:
// the openers reached as a hand reaches them, the windows a handler shows
// itself, the control panel back from every section by each way out, the
// euro converter over the book archive, and the views laid over a window's
// boxes. After each road a hand types, each key to the widget that has the
// application's focus; every key must land in the window just opened (or the
// one left in front), in a control that shows and that nothing else covers,
// or in that window itself when nothing of it takes keys; and nothing may be
// written anywhere else: the databases of the data folder and the run's card
// stay as they were.
#include "aim.h"
#include "kit.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "platform/data.h"
#include "platform/values.h"
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <map>

using namespace vt;
using namespace vt::test;

namespace {

// Every row of every table of every database in the data folder, read
// through a connection of the test's own.
QStringList storedData()
{
    QStringList out;
    const QDir folder(files().dataFolder());
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(QLatin1String(".sqlite"))) {
            out << file;
            continue;
        }
        const QString connection = QStringLiteral("vt-where-keys-go");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(folder.filePath(file));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (!db.open()) {
                out << file + ": unreadable";
            } else {
                QStringList tables = db.tables();
                tables.sort();
                for (const QString& t : tables) {
                    QSqlQuery q(db);
                    if (!q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t))) {
                        out << file + "/" + t + ": unreadable";
                        continue;
                    }
                    while (q.next()) {
                        QStringList fields;
                        for (int i = 0; i < q.record().count(); ++i)
                            fields << q.record().fieldName(i) + "=" + q.value(i).toString();
                        out << file + "/" + t + ": " + fields.join(QStringLiteral(" | "));
                    }
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return out;
}

// The run's card as the run holds it: whether it has one, its number, every field.
QStringList runsCard()
{
    const app::SharedState& s = app::state();
    QStringList out{app::runHasCard() ? QStringLiteral("a card") : QStringLiteral("no card"),
                    "Numero=" + s.CardNumber.toText()};
    for (const app::CardField& f : app::cardFields())
        out << f.column + "=" + (s.*(f.variable)).toText();
    return out;
}

// A key a hand presses: a text typed key by key, or one key.
struct Key {
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Key(const char* t) : text(QString::fromUtf8(t)) {}
    Key(Qt::Key k) : key(k) {}
};

// What a hand types where nothing asks for more: letters and a digit.
const std::vector<Key> Probe = {"Qz7"};

QString windowName(QWidget* w)
{
    if (!w)
        return QStringLiteral("no window");
    for (Form* f : Forms::all())
        if (f->loaded() && f->window() == w)
            return f->name();
    return QString::fromLatin1(w->metaObject()->className());
}

class WhereKeysGoTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        prepare();
    }
    void prepare() { S().LineBreak = CRLF; }
    // A fresh world for each road.
    void fresh()
    {
        endWorld();
        startWorld();
        prepare();
    }

    // Two cards in the archive; the first one the run's.
    void withACard()
    {
        data::RecordSource cards;
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        cards.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Bianchi"}, {"Nascita", "05/03/1960"},
                      {"Settaggio", "505050"}});
        cards.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}, {"Cognome", "Verdi"}, {"Nascita", "12/11/1975"},
                      {"Settaggio", "505050"}});
        ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    }

    // What covers a control wherever it shows in its window's client area
    // ("" when some of it is on top, or when none of it lies inside the area):
    // a box under another view shows nothing the keys could change.
    static QString coveredBy(Control* c)
    {
        Form& f = c->form();
        const QRect area = visiblePart(*c);
        if (area.isEmpty())
            return {};
        std::map<QString, int> by;
        const int steps = 16;
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const QPoint p(area.left() + (area.width() - 1) * i / steps, area.top() + (area.height() - 1) * j / steps);
                Control* on = controlOf(widgetAt(f, p));
                if (on && (on == c || c->isAncestorOf(on)))
                    return {};
                ++by[nameOf(f, widgetAt(f, p))];
            }
        return std::max_element(by.begin(), by.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    }
    // Covered, but for the boxes that take what is typed over what covers
    // them: the contents window's index box under a topic page (Enter there
    // searches the pages for the typed text), its found list under the page a
    // title opened (Enter opens the next title), and the note exercise's box
    // behind the disc window's pictures (its letters name the notes).
    static QString coveredForKeys(Control* c)
    {
        static const QStringList typedOver = {QStringLiteral("Form5.Combo1"), QStringLiteral("Form5.List1"),
                                              QStringLiteral("Form15.Text1")};
        return typedOver.contains(c->fullName()) ? QString() : coveredBy(c);
    }
    // Whether the user sees the control the keys go to: it and what holds it
    // show, and something else does not cover it.
    static bool shows(Control* c) { return reachable(c) && coveredForKeys(c).isEmpty(); }

    // Whether a control of the window can take the keys now: it shows, is
    // enabled, and takes the focus by Tab.
    static bool takesKeys(Control* c)
    {
        if (!shows(c) || !c->isVisibleTo(c->window()))
            return false;
        const QWidget* w = c->focusProxy() ? c->focusProxy() : c;
        if (w->focusPolicy() & Qt::TabFocus)
            return true;
        // Its own widget inside it, not one of the controls it holds.
        for (QWidget* inside : c->findChildren<QWidget*>())
            if (!dynamic_cast<const Control*>(inside) && controlOf(inside) == c &&
                (inside->focusPolicy() & Qt::TabFocus) && inside->isEnabled() && inside->isVisibleTo(c->window()))
                return true;
        return false;
    }

    static bool anyTakesKeys(Form& f)
    {
        for (const QString& n : f.controlNames())
            if (auto* c = dynamic_cast<Control*>(f.findControl(n)); c && takesKeys(c))
                return true;
        return false;
    }

    // A step of the hand: a menu item picked, or a control clicked; then the
    // time a hand takes before its next step passes.
    void by(const QString& step)
    {
        if (dynamic_cast<MenuItem*>(control(step)))
            pick(step);
        else
            click(step);
        advance(1000);
    }
    // The program as it starts: the start window.
    void startWindow()
    {
        act([] { formNamed(QStringLiteral("Form1")).show(); });
        advance(1000);
    }
    // The start window's start command: the control panel.
    void panel()
    {
        startWindow();
        by("Form1.Image22");
        ASSERT_TRUE(loaded("Form2"));
    }

    // The hand types the keys, each to the widget that has the application's
    // focus when it is pressed (the active window itself when no widget of it
    // has the focus). Every key must land in `window`, which must be the
    // active window, on a control that shows and is not covered, or on the
    // window itself when no control of it takes keys (or on `box`, when
    // named); and nothing may be written meanwhile.
    void keysLandIn(const QString& window, const std::vector<Key>& keys = Probe, const QString& box = {})
    {
        SCOPED_TRACE("the keys typed after the road go to " + window.toStdString());
        Form& f = win(window);
        ASSERT_TRUE(f.loaded() && onScreen(f)) << window.toStdString() << " is not on the screen";
        EXPECT_EQ(windowName(QApplication::activeWindow()).toStdString(), window.toStdString()) << "the active window";
        const QStringList dataBefore = storedData(), cardBefore = runsCard();
        // A box the keys raise is answered as a user leaves it: cancelled.
        dialogs_->unscripted = [](const Box& b) {
            ScriptedDialogs::Reply r;
            r.input = b.input;
            const int buttons = b.code & 0x0F;
            r.answer = buttons == 1 || buttons == 3 || buttons == 5 ? Cancel : buttons == 4 ? No : OK;
            return r;
        };
        QStringList wrong;
        auto press = [&](Qt::Key k, const QString& t) {
            QPointer<QWidget> w = QApplication::focusWidget();
            if (!w)
                w = QApplication::activeWindow();
            if (!w || ended()) {
                wrong << "a key reached nothing";
                return;
            }
            Control* c = controlOf(w);
            const QString where = c ? c->fullName() : windowName(w->window()) + " itself";
            if (c && &c->form() != &f)
                wrong << where + " (another window)";
            else if (c && !reachable(c))
                wrong << where + " (which does not show)";
            else if (const QString by = c ? coveredForKeys(c) : QString(); !by.isEmpty())
                wrong << where + " (covered by " + by + ")";
            else if (!c && w->window() != f.window())
                wrong << where + " (another window)";
            else if (!c && anyTakesKeys(f))
                wrong << where + " (though a control of it takes keys)";
            else if (!box.isEmpty() && where != box)
                wrong << where + " (not " + box + ")";
            act([&] {
                if (t.isEmpty())
                    QTest::keyClick(w.data(), k);
                else
                    QTest::keyClick(w.data(), t.at(0).toLatin1());
            });
        };
        for (const Key& k : keys) {
            if (k.text.isEmpty())
                press(k.key, {});
            else
                for (QChar ch : k.text)
                    press(Qt::Key_unknown, QString(ch));
        }
        dialogs_->unscripted = nullptr;
        wrong.removeDuplicates();
        EXPECT_TRUE(wrong.empty()) << "keys went to " << wrong.join(", ").toStdString();
        EXPECT_EQ(storedData().join('\n').toStdString(), dataBefore.join('\n').toStdString())
            << "the keys wrote into the data folder";
        EXPECT_EQ(runsCard().join('\n').toStdString(), cardBefore.join('\n').toStdString())
            << "the keys changed the run's card";
    }
};

// A road a hand takes, and the window that must have the keys at its end.
struct Road {
    QString name;
    std::function<void()> take;
    QString front;
};

TEST_F(WhereKeysGoTest, EveryOpenerGivesTheWindowItOpensTheKeys)
{
    // From the control panel: its icons and its menus.
    auto fromPanel = [&](const QString& step) {
        return [this, step] {
            panel();
            by(step);
        };
    };
    std::vector<Road> roads = {
        {"the start command (Form1.Image22)", [&] { panel(); }, "Form2"},
        {"the start window's centre (Form1.Label4)", [&] { startWindow(); by("Form1.Label4"); }, "Form2"},
        {"the start window's disc (Form1.Image2)", [&] { startWindow(); by("Form1.Image2"); }, "Form15"},
        {"the start window's help, Sì", [&] { startWindow(); answer(Yes); by("Form1.Image17"); }, "Form5"},
        {"the start window's Augustine (Form1.Label2)", [&] { startWindow(); by("Form1.Label2"); }, "Form5"},
        {"the start window's version icon (Form1.Image5)", [&] { startWindow(); by("Form1.Image5"); }, "Ver"},
        {"the panel's grid hint icon (Form2.Image8)", fromPanel("Form2.Image8"), "Form5"},
        {"the panel's Inizio label (Form2.Label25)", fromPanel("Form2.Label25"), "Form5"},
        {"the panel's web site, No", [&] { panel(); answer(No); by("Form2.MnuF1"); }, "Form1"},
        {"the panel's Archivio > Dischi with the archive open behind the panel",
         [&] {
             panel();
             by("Form2.mnuLibri");
             by("Form2.Label9"); // back to the panel
             ASSERT_EQ(windowName(QApplication::activeWindow()), "Form2");
             by("Form2.mnuDischi");
         },
         "Form11"},
        // The size guards of the section windows ask it when one grows too
        // tall; asked here directly.
        {"the split-screen prompt over the body section, Sì",
         [&] {
             panel();
             by("Form2.Image16");
             answer(Yes);
             act(app::AskSplitScreen);
             advance(1000);
         },
         "Form2"},
        {"the soul section's maxim (Form9.Label13)",
         [&] {
             panel();
             by("Form2.Image20");
             by("Form9.Label13");
         },
         "Form5"},
        {"the contents window's footwear book, Sì",
         [&] {
             startWindow();
             by("Form1.Label2");
             answer(Yes);
             by("Form5.mnuCalzatura");
         },
         "Calz"},
        {"the contents window's presentation, No",
         [&] {
             startWindow();
             by("Form1.Label2");
             answer(No);
             by("Form5.mnuPresen");
         },
         "MDIForm1"},
    };
    const std::pair<const char*, const char*> icons[] = {
        {"Form2.Image27", "Form3"}, {"Form2.Image16", "Form4"}, {"Form2.Image17", "Form6"},
        {"Form2.Image18", "Form7"}, {"Form2.Image19", "Form8"}, {"Form2.Image20", "Form9"},
        {"Form2.Image21", "Form10"}, {"Form2.Image24", "Form15"}, {"Form2.Image26", "Form14"},
        {"Form2.Image14", "Form11"}, {"Form2.Image15", "Form11"}, {"Form2.Image22", "Form11"},
        {"Form2.Image23", "Form11"}, {"Form2.mnuIni", "Form3"}, {"Form2.mnuCorpo", "Form4"},
        {"Form2.mnuFit", "Form6"}, {"Form2.mnuMente", "Form7"}, {"Form2.mnuEse", "Form8"},
        {"Form2.mnuAnima", "Form9"}, {"Form2.mnuPot", "Form10"}, {"Form2.mnuCopertina", "Form15"},
        {"Form2.mnutesti", "Form14"}, {"Form2.mnuAgenda", "Form11"}, {"Form2.mnuLibri", "Form11"},
        {"Form2.mnuDischi", "Form11"}, {"Form2.mnuVideo", "Form11"},
    };
    for (const auto& [step, window] : icons)
        roads.push_back({QStringLiteral("the panel's ") + step, fromPanel(step), window});
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name.toStdString());
        fresh();
        r.take();
        keysLandIn(r.front);
    }
}

// The windows a handler loads and shows itself, without an opener; a window
// open already comes back to the front with the keys.
TEST_F(WhereKeysGoTest, EveryWindowAHandlerShowsTakesTheKeys)
{
    const std::vector<Road> roads = {
        {"the start window's newspaper (Form1.Image18)", [&] { startWindow(); by("Form1.Image18"); }, "News1"},
        {"the start window's biorhythm (Form1.Image24)", [&] { startWindow(); by("Form1.Image24"); }, "Bio1"},
        {"the start window's hot spot (Form1.Label13)", [&] { startWindow(); by("Form1.Label13"); }, "Form5"},
        {"the start window's Plato (Form1.Label3)", [&] { startWindow(); by("Form1.Label3"); }, "Platone"},
        {"the start window's book (Form1.Image25)", [&] { startWindow(); by("Form1.Image25"); }, "Calz"},
        {"the biorhythm again, behind the footwear book",
         [&] {
             startWindow();
             by("Form1.Image24");
             by("Form1.Image25");
             by("Form1.Image24");
         },
         "Bio1"},
        {"the biorhythm again twice, behind the footwear book",
         [&] {
             startWindow();
             by("Form1.Image24");
             by("Form1.Image25");
             by("Form1.Image24");
             by("Form1.Image24");
         },
         "Bio1"},
        {"the fitness section's offer of the biorhythm, Sì",
         [&] {
             panel();
             by("Form2.Image17");
             by("Form6.Image78");
             typeInto("Form6.Text1", "05/03/1960");
             answer(Yes);
             by("Form6.Command7");
         },
         "Bio1"},
        {"the soul empowerment's biorhythm (Form10.Image18), Sì",
         [&] {
             panel();
             by("Form2.Image21");
             by("Form10.mnuTabella");
             advance(400);
             answer(Yes);
             by("Form10.Image18");
         },
         "Bio1"},
        {"the soul empowerment's Gospel (Form10.MnuVangelo)",
         [&] {
             panel();
             by("Form2.Image21");
             by("Form10.MnuVangelo");
         },
         "Vang"},
        {"the soul empowerment's Plato (Form10.mnuPlatone)",
         [&] {
             panel();
             by("Form2.Image21");
             by("Form10.mnuPlatone");
         },
         "Platone"},
        {"the soul section's Plato (Form9.Label4)",
         [&] {
             panel();
             by("Form2.Image20");
             by("Form9.Label4");
         },
         "Platone"},
        // The level that shows the keyboard beside the exercise leaves the
        // keys with the exercise, where the letters name the notes.
        {"the note exercise's level arrow that shows the keyboard beside it",
         [&] {
             panel();
             by("Form2.Image24");
             shortcut("Form15", "Ctrl+B");
             advance(1000);
             by("Form15.Image43"); // a question
             for (int up = 0; up < 3; ++up) // Liv. 0 to Liv. 3
                 by("Form15.Image30");
             ASSERT_EQ(caption("Form15.Label44"), "Liv. 3");
             ASSERT_TRUE(loaded("Tastiera") && win("Tastiera").visible());
         },
         "Form15"},
        {"the disc's active octave, Sì",
         [&] {
             panel();
             by("Form2.Image24");
             shortcut("Form15", "Ctrl+B");
             advance(1000);
             answer(Yes);
             by("Form15.Label12");
         },
         "Tastiera"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name.toStdString());
        fresh();
        r.take();
        keysLandIn(r.front);
    }
}

// A view laid over a window's boxes takes the keys typed over it: the
// newspaper's grid and its listing over the article view. The contents
// window's index box keeps them under the topic page it opened.
TEST_F(WhereKeysGoTest, AViewOverTheBoxesTakesTheKeysTypedOverIt)
{
    struct Over {
        QString name;
        std::function<void()> take;
        QString window, box;
        std::vector<Key> keys;
    };
    auto newspaper = [this] {
        startWindow();
        by("Form1.Image18");
        ASSERT_TRUE(loaded("News1"));
    };
    // A cell the letters open in the grid is given up.
    const std::vector<Key> andGiveUp = {"Qz7", Qt::Key_Escape};
    const std::vector<Over> views = {
        {"the newspaper's grid (Ctrl+B)",
         [&] {
             newspaper();
             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
             advance(1000);
         },
         "News1", "News1.ArticleGrid", andGiveUp},
        {"the newspaper's grid by its icon",
         [&] {
             newspaper();
             by("News1.Image14");
         },
         "News1", "News1.ArticleGrid", andGiveUp},
        {"the newspaper's small grid (F12)",
         [&] {
             newspaper();
             ASSERT_TRUE(shortcut("News1", "F12"));
             advance(1000);
         },
         "News1", "News1.ArticleGrid", andGiveUp},
        {"the newspaper's listing",
         [&] {
             newspaper();
             answerInput("");
             by("News1.mnuElenco");
         },
         "News1", "News1.Text5", Probe},
        {"the contents window's index box under the page it opened",
         [&] {
             startWindow();
             by("Form1.Label2");
             by("Form5.mnuCerca");
             type("Form5.Combo1", "Acqua");
             key("Form5.Combo1", vt::Key::Return); // hands the text to the data search
             advance(100);
             key("Form5.Combo1", vt::Key::Return); // opens the subject
             advance(1000);
             ASSERT_TRUE(visible("Form5.Frame9"));
         },
         "Form5", "Form5.Combo1", Probe},
    };
    for (const Over& v : views) {
        SCOPED_TRACE(v.name.toStdString());
        fresh();
        v.take();
        keysLandIn(v.window, v.keys, v.box);
    }
}

// Back from every section by each way out, with no card and with one: the
// panel left in front, or brought back, takes the keys in what shows. The
// name boxes are put away when the panel is left: "Mario", Tab, "Rossi",
// Enter typed then make no card and change none (the fitness section left by
// Alt+F4 with no card among them).
TEST_F(WhereKeysGoTest, ThePanelBackFromEverySectionTakesTheKeysInWhatShows)
{
    // The sections the panel's icons open, and the items of each that lead back to the panel.
    struct Section {
        const char* icon;
        const char* window;
        std::vector<const char*> home;
    };
    const std::vector<const char*> closeAndHome = {"mnuChiudi", "mnuIni"};
    const Section sections[] = {
        {"Form2.Image27", "Form3", closeAndHome}, {"Form2.Image16", "Form4", closeAndHome},
        {"Form2.Image17", "Form6", closeAndHome}, {"Form2.Image18", "Form7", closeAndHome},
        {"Form2.Image19", "Form8", closeAndHome}, {"Form2.Image20", "Form9", closeAndHome},
        {"Form2.Image21", "Form10", closeAndHome}, {"Form2.Image24", "Form15", closeAndHome},
        {"Form2.Image26", "Form14", {"mnuInizio"}}, {"Form2.Image15", "Form11", {"mnuChiudi"}},
    };
    const std::vector<Key> name = {"Mario", Qt::Key_Tab, "Rossi", Qt::Key_Return};
    for (const bool card : {false, true})
        for (const Section& sec : sections) {
            const QString s = QString::fromLatin1(sec.window);
            std::vector<QString> ways = {QStringLiteral("the close box"), QStringLiteral("Alt+F4")};
            for (const char* item : sec.home)
                ways.push_back(s + "." + item);
            for (const QString& way : ways) {
                SCOPED_TRACE((s + " left by " + way + (card ? ", with a card" : ", no card")).toStdString());
                fresh();
                if (card)
                    withACard();
                panel();
                by(sec.icon);
                ASSERT_TRUE(loaded(s));
                if (way == QLatin1String("the close box"))
                    closeBox(s);
                else if (way == QLatin1String("Alt+F4"))
                    altF4(s);
                else
                    pick(way);
                advance(1000);
                EXPECT_FALSE(loaded(s));
                keysLandIn("Form2", name);
                EXPECT_EQ(app::runHasCard(), card);
                // The prompt left with nothing typed greets the run's card, or heads the panel plainly.
                EXPECT_EQ(caption("Form2.Label9").toStdString(), card ? "Per  Anna Bianchi" : "Pannello di controllo");
            }
        }
}

// The euro converter over the book archive: "12" and Enter go into its
// amount box, and the archive's card and file stay as they were; the
// converter asked for again from the archive comes back over it with the keys.
TEST_F(WhereKeysGoTest, TheConverterOverTheBookArchiveTakesItsKeys)
{
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "Archivio > Libri" : "the panel's book icon");
        fresh();
        panel();
        by(byMenu ? "Form2.mnuLibri" : "Form2.Image15");
        ASSERT_TRUE(loaded("Form11"));
        const QString country = text("Form11.Text4");
        by("Form11.Label16");
        ASSERT_TRUE(loaded("Euro1"));
        keysLandIn("Euro1", {"12"}, "Euro1.Text1");
        EXPECT_EQ(text("Euro1.Text1"), "12");
        keysLandIn("Euro1", {Qt::Key_Return}, "Euro1.Text1");
        EXPECT_EQ(text("Form11.Text4"), country);

        // Back in the archive, then "Prezzo:" again.
        by("Form11.Text4");
        ASSERT_EQ(focused(), "Form11.Text4");
        by("Form11.Label16");
        keysLandIn("Euro1", {"5", Qt::Key_Return}, "Euro1.Text1");
        EXPECT_EQ(text("Form11.Text4"), country);
    }
}

} // namespace
