// Every control of the start window, the backdrop, the version window, the
// control panel, the introduction and the six section windows that has a
// click or a double click, pressed by hand in the view where it shows, and
// what the press does: the window or page it opens, the caption or picture it
// changes, the box it shows.
#include "kit.h"
#include "app/openers.h"
#include <functional>
#include <vector>

using namespace vt;
using namespace vt::test;

namespace {

// Effect takes the fixture by reference, so the bare name is enough here. The order matters: Row
// holds an Effect and the fixture's members come after both, so this line has to stand before
// them.
class HandlersTest;
using Effect = std::function<void(HandlersTest&)>;

// One press and what must follow from it. The rows are filled by position in braces, so a new
// field in the middle, or a change of order, would shift every entry of the table. The two strings
// are plain pointers and are expected to be literals.
struct Row {
    // Must be a name that reach() tests for or a key of roads(), letter for letter. Any other name
    // is reported as a failure, and the press is still tried after it.
    const char* view;    // where the hand presses: a window as it opens, or a view reached by hand
    // The star is only a mark of this table. The test cuts it off before the path is used to find
    // the control.
    const char* control; // "Form4.Image9"; "Form4.Label21*" is a double click
    // Given in the order in which the boxes come, and handed over before the press. Boxes that
    // come up while the view is being reached are not covered by them. Rows that expect a box of
    // code 64 answer 1, the others Yes or No.
    std::vector<int> answers; // the boxes the press brings up, answered so
    // Called once, after the press has returned, with the world of that row still standing.
    Effect effect;
};

// The effects are free functions and lambdas outside the class, so they can call only what is
// public. The using lines below republish the helpers of the base for them; a helper that a new
// effect needs has to be added there too.
class HandlersTest : public VitaloraTest {
public:
    // What the effects read back.
    using VitaloraTest::advance;
    using VitaloraTest::click;
    using VitaloraTest::dblClick;
    using VitaloraTest::boxes;
    using VitaloraTest::caption;
    using VitaloraTest::ctl;
    using VitaloraTest::lastBox;
    using VitaloraTest::loaded;
    using VitaloraTest::pick;
    using VitaloraTest::timer;
    using VitaloraTest::visible;
    // A view of a window, reached as the user reaches it.
    void reach(const QString& view)
    {
        // The views below are mostly opened straight through their own openers, without a pass
        // through the start window, so the value is put in by hand before any window builds its
        // texts.
        S().LineBreak = "\r\n"; // as the start window sets it at every start
        if (view == "Form1")
            act([] { formNamed("Form1").show(); });
        else if (view == "Form18") {
            // Both windows are shown in one step, Form1 before Form18, so Form1 is already up when
            // a row presses something on the backdrop.
            act([] {
                formNamed("Form1").show();
                formNamed("Form18").show();
            });
            // The layout is not finished when show() returns; it needs the clock to move on.
            // Without this step the press would meet the controls before they are arranged.
            advance(100); // its layout by the screen's width
        }
        else if (view == "Ver")
            act([] { app::ShowVersionWindow(); });
        else if (view == "Form2") {
            // This view takes two steps, and their order counts: the window must be open before
            // its text field can receive the key. Every Form2 row, and the "Form2 grid" road as
            // well, starts after both.
            act(app::OpenMainWindow);
            key("Form2.Text1", Key::Return); // no name: the heading comes up
        } else if (view == "Form3")
            act(app::OpenIntroduction);
        else if (view == "Form4")
            act(app::OpenBody);
        else if (view == "Form6")
            act(app::OpenFitness);
        else if (view == "Form7")
            act(app::OpenMind);
        else if (view == "Form8")
            act(app::OpenMindExercise);
        else if (view == "Form9")
            act(app::OpenSoul);
        else if (view == "Form10")
            act(app::OpenSoulEmpowerment);
        else if (auto it = roads().find(view); it != roads().end()) {
            // The first word of the view is its window: "Form4 page F6" gives "Form4", which one
            // of the branches above opens, and then the stored step leads further in. A key
            // without a space would give itself back here and reach() would call itself without
            // end, so each key needs a window name, a space and something after it.
            reach(view.section(' ', 0, 0));
            it->second(*this);
        } else
            ADD_FAILURE() << "no view " << view.toStdString();
    }
    // Views further in, by hand from the window's opening view: "Form4 help F6".
    static const std::map<QString, std::function<void(HandlersTest&)>>& roads()
    {
        // Makes the step that picks a menu item. The pointer is copied into the inner lambda
        // because the step runs long after page() has returned; that works as the items are
        // literals, which live as long as the program.
        auto page = [](const char* item) { return [item](HandlersTest& t) { t.pick(item); }; };
        // Built at the first call and shared by all rows, so a step must keep nothing between runs
        // and work only on the fixture it is given. Keys have to differ: of two entries with the
        // same key the map keeps only one.
        static const std::map<QString, std::function<void(HandlersTest&)>> r = {
            {"Form4 page F6", page("Form4.mnuValo")},
            {"Form4 page F7", page("Form4.mnuVit")},
            {"Form7 page F4", page("Form7.mnuStress")},
            {"Form7 page F5", page("Form7.mnuCervello")},
            {"Form7 page F6", page("Form7.mnuGenio")},
            {"Form8 page F5", page("Form8.mnuRicordi")},
            {"Form8 page F6", page("Form8.mnuNumeri")},
            {"Form8 page F9", page("Form8.mnuMalattie")},
            {"Form2 grid", [](HandlersTest& t) { t.click("Form2.Image7"); }},
            {"Form3 picture", [](HandlersTest& t) { t.dblClick("Form3.Image12"); }},
            {"Form3 question", [](HandlersTest& t) { t.click("Form3.Image44"); }},
            {"Form4 picture", [](HandlersTest& t) { t.dblClick("Form4.Image11"); }},
            {"Form9 picture", [](HandlersTest& t) { t.dblClick("Form9.Image11"); }},
            {"Form9 exercise", page("Form9.mnuRegressione")},
            {"Form6 table", [](HandlersTest& t) { t.click("Form6.Image78"); }},
            {"Form7 table", [](HandlersTest& t) { t.click("Form7.Image10"); }},
            {"Form7 question", [](HandlersTest& t) { t.click("Form7.Image2"); }},
            {"Form10 page F8", page("Form10.mnuFortuna")},
            {"Form10 page F9", page("Form10.mnuDestino")},
        };
        return r;
    }
    // The order of the two questions matters: win() is asked only for a window that is loaded. A
    // window that is loaded but hidden counts as not shown, which is why gone() asks loaded()
    // instead.
    bool shown(const QString& window) { return loaded(window) && win(window).visible(); }
};

// What a press does, in the words the user reads.
Effect opens(const char* window)
{
    // Like the other makers, this only builds the check; it runs after the press. It looks at the
    // window named and nothing else: whether the pressed window stayed or closed needs stays(),
    // gone() or leaves() beside it.
    return [window](HandlersTest& t) { EXPECT_TRUE(t.shown(window)) << window << " is not on the screen"; };
}
Effect gone(const char* window)
{
    // Stricter than "not visible": a window that was merely hidden is still loaded and fails here.
    return [window](HandlersTest& t) { EXPECT_FALSE(t.loaded(window)) << window << " is still open"; };
}
Effect stays(const char* window)
{
    // The same question as in opens(), with a message that fits a window that was there before the
    // press, so a failure tells which of the two was expected.
    return [window](HandlersTest& t) { EXPECT_TRUE(t.shown(window)) << window << " went away"; };
}
// The section is left for another window.
Effect leaves(const char* from, const char* to)
{
    // For leaves("Form4", "Form6") Form6 must be on the screen and Form4 unloaded. Both checks run
    // even if the first fails, so one run shows whether the new window is missing, the old one
    // lingers, or both. The names are copied, since the lambda outlives the call.
    return [=](HandlersTest& t) {
        opens(to)(t);
        gone(from)(t);
    };
}
// The contents window shows the page of a topic, under its title.
Effect topic(const char* title)
{
    return [title](HandlersTest& t) {
        // Leaves early, so that the frame and label of Form5 are not read when the window is not
        // up, and one cause gives one message.
        if (!t.shown("Form5")) {
            ADD_FAILURE() << "the contents window is not on the screen";
            return;
        }
        EXPECT_TRUE(t.visible("Form5.Frame9")) << "no topic page";
        // The whole title is compared, as UTF-8 bytes. Titles with accents, such as "Fatalità e
        // fortuna", match only while this source file is kept in UTF-8.
        EXPECT_EQ(t.caption("Form5.Label7").toStdString(), title);
    };
}
// The contents window shows one of its guide pages.
Effect guide(const char* frame)
{
    return [frame](HandlersTest& t) {
        EXPECT_TRUE(t.shown("Form5")) << "the contents window is not on the screen";
        // shown() is asked again because the check above does not stop the lambda; it keeps
        // visible() from being asked about a window that is not up. A missing window therefore
        // reports twice. The QString around "Form5." is needed, as two plain C strings cannot be
        // joined with a plus.
        EXPECT_TRUE(t.shown("Form5") && t.visible(QString("Form5.") + frame)) << frame << " does not show";
    };
}
// Judges only the last box of the press. If a press brings up several, the earlier ones go
// unchecked. The code must match as a whole number: 35 and 36 are different boxes.
Effect box(const char* title, const char* textStart, int code)
{
    return [=](HandlersTest& t) {
        // With no box there is no last one to read, so the check ends here with a single failure.
        if (t.boxes().empty()) {
            ADD_FAILURE() << "no box";
            return;
        }
        EXPECT_EQ(t.lastBox().title, title);
        // Only the beginning is compared, so a row can quote the first words of a long text, as
        // "Soffrire di insonnia," does. Spaces and punctuation within the quoted part count, and
        // an empty start would match any text.
        EXPECT_TRUE(t.lastBox().text.startsWith(QString::fromUtf8(textStart))) << t.lastBox().text.toStdString();
        EXPECT_EQ(t.lastBox().code, code);
    };
}
// The path carries its window, as in "Form4.Frame1", so an effect can look at a control of another
// window than the one pressed: the press on Form1.Image5 is judged by the pictures of Ver.
Effect showsControl(const char* path)
{
    return [path](HandlersTest& t) { EXPECT_TRUE(t.visible(path)) << path << " does not show"; };
}
// Does not first ask whether the window is up, as topic() and guide() do. The rows use it on
// windows that are expected to be open after the press.
Effect hidesControl(const char* path)
{
    return [path](HandlersTest& t) { EXPECT_FALSE(t.visible(path)) << path << " still shows"; };
}
Effect captionIs(const char* path, const char* text)
{
    // An exact comparison, blanks included: the prompt expected in Form2.Label12 begins with five
    // spaces, and they belong to it.
    return [=](HandlersTest& t) { EXPECT_EQ(t.caption(path).toStdString(), text) << path; };
}
// Joins several checks into one. They run in the order listed, and a failed one does not keep the
// next from running. The order matters when a check moves the clock, because those after it see
// the later state. The list is copied into the lambda, which then owns its effects. An empty list
// would pass without checking anything.
Effect all(std::vector<Effect> effects)
{
    return [effects](HandlersTest& t) {
        for (const Effect& e : effects)
            e(t);
    };
}

// The answers for boxes with a choice, as used in the answers of the rows. With No most of these
// presses should leave things as they were, so such a row can also check that the window stays.
const int Yes = 6, No = 7;

// The table is built at the first call and lives until the program ends, so the reference stays
// valid through the whole loop. Every row gets a world of its own, so the grouping by window is
// for the reader and a row may be added anywhere.
const std::vector<Row>& rows()
{
    // An example: "Form4 picture" with Form4.Command9 opens Form4, double-clicks Form4.Image11,
    // clicks Command9 and then wants Frame9 hidden. That the double click shows Frame9 is checked
    // by the row for "Form4.Image11*", so when both fail, look at that one first.
    static const std::vector<Row> r = {
        // The start window.
        {"Form1", "Form1.Image1", {No}, all({box("Esci dallo start Vitalora", "Vuoi uscire dal programma?   ", 36), stays("Form1")})},
        {"Form1", "Form1.Label4", {}, leaves("Form1", "Form2")},
        {"Form1", "Form1.Image22", {}, leaves("Form1", "Form2")},
        {"Form1", "Form1.Label1", {}, leaves("Form1", "Form2")},
        {"Form1", "Form1.Image21", {}, [](HandlersTest& t) {
             // The sign of the tour is a timer of MDIForm1, not of the window pressed. The clock
             // is not moved, so the row proves that the tour is set to start, while the start
             // window is still there.
             EXPECT_TRUE(t.timer("MDIForm1.Timer3")->enabled()) << "the tour is not on its way";
             stays("Form1")(t);
         }},
        {"Form1", "Form1.Label6", {}, all({stays("Form1"), [](HandlersTest& t) {
             // The flash has to be read before the clock moves: border style 1 right after the
             // press, then 0 once 100 has passed. With advance() first, the 1 could already be
             // gone.
             EXPECT_TRUE(t.timer("MDIForm1.Timer3")->enabled());
             EXPECT_EQ(t.ctl("Form1.Label6")->borderStyle(), 1) << "no flash";
             t.advance(100);
             EXPECT_EQ(t.ctl("Form1.Label6")->borderStyle(), 0) << "the flash stays";
         }})},
        {"Form1", "Form1.Image25", {}, all({opens("Calz"), stays("Form1")})},
        {"Form1", "Form1.Label5", {}, all({opens("Calz"), [](HandlersTest& t) {
             // Only the start of the flash is checked here; its end is looked at in the row for
             // Form1.Label6.
             EXPECT_EQ(t.ctl("Form1.Label5")->borderStyle(), 1) << "no flash";
         }})},
        {"Form1", "Form1.Image2", {}, all({opens("Form2"), opens("Form15"), gone("Form1")})},
        {"Form1", "Form1.Image24", {}, opens("Bio1")},
        {"Form1", "Form1.Image18", {}, opens("News1")},
        {"Form1", "Form1.Image17", {Yes}, all({box("Help integrato", "Vuoi consultare l'help del programma ?", 36), opens("Form5")})},
        {"Form1", "Form1.Image28", {No}, all({box("English version", "Would you to load the English version of the program?", 68), stays("Form1")})},
        {"Form1", "Form1.Image5", {}, all({opens("Ver"), showsControl("Ver.Image1"), hidesControl("Ver.Image2"),
                                            hidesControl("Ver.Image3"), hidesControl("Ver.Image4"), hidesControl("Ver.Image5")})},
        {"Form1", "Form1.Label2", {}, all({topic("S. Agostino"), stays("Form1")})},
        {"Form1", "Form1.Label3", {}, all({opens("Form5"), stays("Form1")})},
        {"Form1", "Form1.Label13", {}, topic("S. Agostino")},

        // The backdrop.
        {"Form18", "Form18.Image4", {1}, box("Vitalora", "Per visualizzare l'immagine iniziale del programma basta fare click sul sottofondo; invece, per uscire premere sulla X.", 64)},
        {"Form18", "Form18.Image5", {No}, all({box("Vitalora", "Vuoi uscire dal programma ?", 36), stays("Form18")})},
        {"Form18", "Form18.Label1", {}, all({opens("Form1"), opens("Ver")})},
        {"Form18", "Form18.Image1*", {No}, all({box("Sottofondo", "Vuoi cambiare l'immagine di sottofondo?", 35), [](HandlersTest& t) {
             // The colour of the label stands in for the state of the picture, and it is read
             // after the question has been answered with No.
             EXPECT_EQ(t.ctl("Form18.Label1")->foreColor(), 0xE0FFFFu) << "the picture is still on";
         }})},

        // The version window.
        {"Ver", "Ver.Command1", {}, gone("Ver")},

        // The control panel, its heading up.
        {"Form2", "Form2.Image27", {}, opens("Form3")},
        {"Form2", "Form2.Image9", {}, opens("Form3")},
        {"Form2", "Form2.Image16", {}, opens("Form4")},
        {"Form2", "Form2.Image17", {}, opens("Form6")},
        {"Form2", "Form2.Image18", {}, opens("Form7")},
        {"Form2", "Form2.Image19", {}, opens("Form8")},
        {"Form2", "Form2.Image20", {}, opens("Form9")},
        {"Form2", "Form2.Image21", {}, opens("Form10")},
        {"Form2", "Form2.Image24", {}, opens("Form15")},
        {"Form2", "Form2.Image26", {}, opens("Form14")},
        {"Form2", "Form2.Image12", {}, opens("Form14")},
        {"Form2", "Form2.Image14", {}, opens("Form11")},
        {"Form2", "Form2.Image15", {}, opens("Form11")},
        {"Form2", "Form2.Image22", {}, opens("Form11")},
        {"Form2", "Form2.Image23", {}, opens("Form11")},
        {"Form2", "Form2.Image4", {}, opens("Form5")},
        {"Form2", "Form2.Image8", {}, topic("Benessere (definizione)")},
        {"Form2", "Form2.Label25", {}, guide("Frame3")},
        {"Form2", "Form2.Label2", {}, all({opens("Form5"), stays("Form2")})},
        {"Form2", "Form2.Label3", {}, all({opens("Form5"), stays("Form2")})},
        {"Form2", "Form2.Image2", {}, all({captionIs("Form2.Label27", "Presentazioni"), showsControl("Form2.Frame3"),
                                            hidesControl("Form2.Image2"), captionIs("Form2.Label12", "     Fai una scelta e premi OK")})},
        {"Form2", "Form2.Image7", {}, all({showsControl("Form2.CardGrid"), showsControl("Form2.Image62"),
                                            hidesControl("Form2.Picture2"), captionIs("Form2.Label25", "Archivio Dati")})},
        {"Form2 grid", "Form2.Image7", {}, all({hidesControl("Form2.CardGrid"), hidesControl("Form2.Image62"),
                                                 showsControl("Form2.Picture2"), captionIs("Form2.Label25", "Inizio")})},
        {"Form2", "Form2.Label36", {}, all({captionIs("Form2.Label27", "Ingrandisci"), showsControl("Form2.Frame3")})},
        {"Form2", "Form2.Image28", {No}, box("Riduci", "Vuoi lanciare (se presente) la versione del programma di risoluzione minore?", 52)},
        {"Form2", "Form2.Image29", {No}, box("Dividi lo schermo in quattro parti", "Vuoi proseguire mantenendo più finestre aperte sullo schermo?", 36)},

        // The introduction.
        {"Form3", "Form3.Image7", {}, leaves("Form3", "Form11")},
        {"Form3", "Form3.Image4", {}, opens("Form5")},
        {"Form3", "Form3.Image11", {}, leaves("Form3", "Form14")},
        {"Form3", "Form3.Image8", {}, topic("Benessere (definizione)")},
        {"Form3", "Form3.Image9", {}, leaves("Form3", "Form4")},
        {"Form3", "Form3.Image1", {}, guide("Frame8")},
        {"Form3", "Form3.Label3", {}, all({opens("Form5"), stays("Form3")})},
        {"Form3", "Form3.Label4", {}, all({opens("Form5"), stays("Form3")})},
        {"Form3", "Form3.Label21", {}, all({opens("Form5"), stays("Form3")})},

        {"Form3", "Form3.Image44", {}, all({hidesControl("Form3.Image44"), hidesControl("Form3.Image45"),
                                             hidesControl("Form3.Picture2"), showsControl("Form3.Picture3")})},
        {"Form3 question", "Form3.Picture3", {1}, box("Errore", "Fai una scelta (Si, No, Forse).", 64)},
        {"Form3 question", "Form3.Image10", {1}, box("Errore", "Fai una scelta (Si, No, Forse).", 64)},
        {"Form3 question", "Form3.Image3", {}, all({showsControl("Form3.Picture2"), showsControl("Form3.Image44"),
                                                     hidesControl("Form3.Picture3")})},
        {"Form3", "Form3.Image12*", {}, all({showsControl("Form3.Frame4"), showsControl("Form3.Picture1"), hidesControl("Form3.Picture2"),
                                              captionIs("Form3.Label15", "Apri"), showsControl("Form3.Command10"),
                                              showsControl("Form3.Command11"), showsControl("Form3.Command9")})},
        {"Form3 picture", "Form3.Command9", {}, all({topic("Apri (Immagini)"), stays("Form3")})},
        {"Form3 picture", "Form3.Command11", {}, all({hidesControl("Form3.Frame4"), showsControl("Form3.Picture2"),
                                                       showsControl("Form3.Image44")})},

        // The body.
        {"Form4", "Form4.Image5", {}, showsControl("Form4.Frame1")},
        {"Form4", "Form4.Image7", {}, leaves("Form4", "Form11")},
        {"Form4", "Form4.Image4", {}, opens("Form5")},
        {"Form4", "Form4.Label10", {}, guide("Frame3")},
        {"Form4", "Form4.Image12", {}, leaves("Form4", "Form14")},
        {"Form4", "Form4.Image8", {}, topic("Benessere (definizione)")},
        {"Form4", "Form4.Image9", {}, leaves("Form4", "Form6")},
        {"Form4", "Form4.Image1", {}, guide("Frame8")},
        {"Form4", "Form4.Label6", {}, all({opens("Form5"), stays("Form4")})},
        {"Form4", "Form4.Label7", {}, all({opens("Form5"), stays("Form4")})},

        {"Form4", "Form4.Image11*", {}, all({showsControl("Form4.Frame9"), showsControl("Form4.Command8"),
                                              showsControl("Form4.Command9"), showsControl("Form4.Picture1")})},
        {"Form4 picture", "Form4.Command10", {}, all({topic("Apri (Immagini)"), stays("Form4")})},
        {"Form4 picture", "Form4.Command9", {}, hidesControl("Form4.Frame9")},

        // Fitness.
        {"Form6", "Form6.Image7", {}, leaves("Form6", "Form11")},
        {"Form6", "Form6.Image4", {}, opens("Form5")},
        {"Form6", "Form6.Label10", {}, guide("Frame3")},
        {"Form6", "Form6.Image12", {}, leaves("Form6", "Form14")},
        {"Form6", "Form6.Image8", {}, topic("Benessere (definizione)")},
        {"Form6", "Form6.Image9", {}, leaves("Form6", "Form7")},
        {"Form6", "Form6.Image1", {}, guide("Frame8")},
        {"Form6", "Form6.Label5", {}, all({opens("Form5"), stays("Form6")})},
        {"Form6", "Form6.Label6", {}, all({opens("Form5"), stays("Form6")})},
        {"Form6", "Form6.Label28", {}, all({opens("Form5"), stays("Form6")})},

        {"Form6", "Form6.Image77", {}, all({hidesControl("Form6.Image77"), hidesControl("Form6.Image78"),
                                             showsControl("Form6.Label2"), showsControl("Form6.Picture3")})},
        {"Form6", "Form6.Image78", {}, all({showsControl("Form6.Frame3"), captionIs("Form6.Label1", "Tabella esercizi")})},
        {"Form6", "Form6.Image5", {}, all({showsControl("Form6.Frame3"), captionIs("Form6.Label1", "Tabella esercizi")})},
        {"Form6 table", "Form6.Image3", {}, all({hidesControl("Form6.Frame3"), showsControl("Form6.Image77"),
                                                  showsControl("Form6.Image78")})},

        // Mind.
        {"Form7", "Form7.Image7", {}, leaves("Form7", "Form11")},
        {"Form7", "Form7.Image4", {}, opens("Form5")},
        {"Form7", "Form7.Label7", {}, guide("Frame3")},
        {"Form7", "Form7.Image12", {}, leaves("Form7", "Form14")},
        {"Form7", "Form7.Image8", {}, topic("Benessere (definizione)")},
        {"Form7", "Form7.Image9", {}, leaves("Form7", "Form8")},
        {"Form7", "Form7.Image1", {}, guide("Frame8")},
        {"Form7", "Form7.Label4", {}, all({opens("Form5"), stays("Form7")})},
        {"Form7", "Form7.Label5", {}, all({opens("Form5"), stays("Form7")})},
        {"Form7", "Form7.Label10", {}, all({opens("Form5"), stays("Form7")})},
        {"Form7", "Form7.Label11", {}, all({opens("Form5"), stays("Form7")})},
        {"Form7", "Form7.Image10", {}, all({showsControl("Form7.Frame3"), hidesControl("Form7.Picture2"),
                                             captionIs("Form7.Label1", "Tabella stress")})},
        {"Form7", "Form7.Image5", {}, all({showsControl("Form7.Frame3"), captionIs("Form7.Label1", "Tabella stress")})},
        {"Form7", "Form7.Image2", {}, all({hidesControl("Form7.Picture2"), hidesControl("Form7.Image2"),
                                            showsControl("Form7.Label2"), showsControl("Form7.Picture3")})},
        {"Form7 table", "Form7.Image3", {}, all({hidesControl("Form7.Frame3"), showsControl("Form7.Picture2"),
                                                  showsControl("Form7.Image2"), showsControl("Form7.Image10")})},
        {"Form7 table", "Form7.Option1", {1}, box("Anoressia o bulimia", "Spero che il disturbo segnalato sia di lieve entità;", 64)},
        {"Form7 table", "Form7.Option10", {1}, box("Salute ed autoguarigione", "Spero che il disturbo segnalato sia di lieve entità; infatti, il meccanismo del training autogeno", 64)},
        {"Form7 table", "Form7.Option17", {1}, box("Insonnia", "Soffrire di insonnia,", 64)},
        {"Form7 question", "Form7.Picture3", {1}, box("Errore", "Fai una scelta (Si, No o Poco).", 64)},
        {"Form7 question", "Form7.Option2*", {}, all({showsControl("Form7.Frame12"), captionIs("Form7.Label17", "Rilassamento")})},

        // Mind exercise.
        {"Form8", "Form8.Image7", {}, leaves("Form8", "Form11")},
        {"Form8", "Form8.Image4", {}, opens("Form5")},
        {"Form8", "Form8.Label10", {}, guide("Frame3")},
        {"Form8", "Form8.Image12", {}, leaves("Form8", "Form14")},
        {"Form8", "Form8.Image8", {}, topic("Benessere (definizione)")},
        {"Form8", "Form8.Image9", {}, leaves("Form8", "Form9")},
        {"Form8", "Form8.Image1", {}, guide("Frame8")},
        {"Form8", "Form8.Label4", {}, all({opens("Form5"), stays("Form8")})},
        {"Form8", "Form8.Label1", {}, all({opens("Form5"), stays("Form8")})},
        {"Form8", "Form8.Label5", {}, all({opens("Form5"), stays("Form8")})},
        {"Form8", "Form8.Label11", {}, all({opens("Form5"), stays("Form8")})},
        {"Form8", "Form8.Image10", {}, all({showsControl("Form8.Frame4"), hidesControl("Form8.Picture2"),
                                             hidesControl("Form8.Image2"), hidesControl("Form8.Image10")})},
        {"Form8", "Form8.Image5", {}, showsControl("Form8.Frame4")},
        {"Form8", "Form8.Image2", {}, all({hidesControl("Form8.Picture2"), hidesControl("Form8.Image2"),
                                            showsControl("Form8.Label2"), showsControl("Form8.Picture3")})},

        // Soul.
        {"Form9", "Form9.Image7", {}, leaves("Form9", "Form11")},
        {"Form9", "Form9.Image4", {}, opens("Form5")},
        {"Form9", "Form9.Label8", {}, guide("Frame3")},
        {"Form9", "Form9.Image12", {}, leaves("Form9", "Form14")},
        {"Form9", "Form9.Image8", {}, topic("Benessere (definizione)")},
        {"Form9", "Form9.Image9", {}, leaves("Form9", "Form10")},
        {"Form9", "Form9.Image1", {}, guide("Frame8")},
        {"Form9", "Form9.Label9", {}, all({opens("Form5"), stays("Form9")})},
        {"Form9", "Form9.Label5", {}, all({opens("Form5"), stays("Form9")})},
        {"Form9", "Form9.Label4", {}, all({opens("Platone"), stays("Form9")})},
        {"Form9", "Form9.Image11*", {}, all({showsControl("Form9.Frame9"), showsControl("Form9.Command8"),
                                              showsControl("Form9.Command9"), showsControl("Form9.Picture1")})},
        {"Form9 picture", "Form9.Command10", {}, all({topic("Apri (Immagini)"), stays("Form9")})},
        {"Form9 picture", "Form9.Command9", {}, hidesControl("Form9.Frame9")},
        {"Form9 exercise", "Form9.Label10", {}, hidesControl("Form9.Label10")},
        {"Form9", "Form9.Image10", {}, hidesControl("Form9.Picture2")},
        {"Form9", "Form9.Image2", {}, all({hidesControl("Form9.Picture2"), showsControl("Form9.Label2"), showsControl("Form9.Picture3")})},
        {"Form9", "Form9.Label13", {}, all({opens("Form5"), stays("Form9")})},

        // Soul empowerment.
        {"Form10", "Form10.Image4", {}, opens("Form5")},
        {"Form10", "Form10.Label30", {}, guide("Frame3")},
        {"Form10", "Form10.Image12", {}, leaves("Form10", "Form14")},
        {"Form10", "Form10.Image8", {}, topic("Benessere (definizione)")},
        {"Form10", "Form10.Image9", {}, leaves("Form10", "Form15")},
        {"Form10", "Form10.Image1", {}, guide("Frame8")},
        {"Form10", "Form10.Label4", {}, all({topic("S. Francesco"), stays("Form10")})},
        {"Form10", "Form10.Label5", {}, all({topic("Friedrich Schelling"), stays("Form10")})},
        {"Form10", "Form10.Label33", {}, all({topic("S. Tommaso d'Aquino"), stays("Form10")})},
        {"Form10", "Form10.Image19", {}, all({hidesControl("Form10.Picture2"), showsControl("Form10.Label2"), showsControl("Form10.Picture6")})},
        {"Form10", "Form10.Image20", {}, all({showsControl("Form10.Picture3"), showsControl("Form10.Picture4"),
                                              hidesControl("Form10.Picture2")})},
        {"Form10", "Form10.Label36", {}, all({topic("Zuzudu Vavazo"), stays("Form10")})},

        // The further-reading buttons of the help pages.
        {"Form4 page F6", "Form4.Command3", {}, all({topic("Valori nutritivi"), stays("Form4")})},
        {"Form4 page F7", "Form4.Command3", {}, all({topic("Vitamine e minerali"), stays("Form4")})},
        {"Form7 page F4", "Form7.Command4", {}, all({topic("Stress e stile di vita"), stays("Form7")})},
        {"Form7 page F5", "Form7.Command12", {}, all({topic("Cervello"), stays("Form7")})},
        {"Form7 page F6", "Form7.Command2", {}, all({topic("Genio"), stays("Form7")})},
        {"Form8 page F5", "Form8.Command3", {}, all({topic("Ripetizione e memoria"), stays("Form8")})},
        {"Form8 page F6", "Form8.Command2", {}, all({topic("Calcoli e numeri"), stays("Form8")})},
        {"Form8 page F9", "Form8.Command6", {}, all({topic("Mnemotecniche"), stays("Form8")})},
        {"Form10 page F8", "Form10.Command4", {}, all({topic("Fatalità e fortuna"), stays("Form10")})},
        {"Form10 page F9", "Form10.Command5", {}, all({topic("Sorte e destino"), stays("Form10")})},
    };
    return r;
}

// One test walks the whole table, so a new control needs only a new row. The checks of the effects
// do not abort, and one run can report failures from many rows.
TEST_F(HandlersTest, EveryControlDoesWhatItsPressIsFor)
{
    for (const Row& row : rows()) {
        const QString path = QString::fromLatin1(row.control);
        // "Form4.Image11*" gives true here and is pressed as a double click on "Form4.Image11";
        // "Form4.Image9" gives false and is clicked as it stands.
        const bool twice = path.endsWith('*');
        // Adds the control to every failure until the end of this pass. The view is not part of
        // it: Form2.Image7 appears in two rows, for "Form2" and "Form2 grid", and these can be
        // told apart only by the message of the check.
        SCOPED_TRACE(row.control);
        // The old world goes before the new one comes, so open windows, hidden controls and
        // recorded boxes of one row cannot decide the next. After the last row its world is left
        // running.
        endWorld();
        startWorld();
        // Comes before the answers are handed over, so none of them can be used up on the way to
        // the view.
        reach(row.view);
        // A box comes up in the middle of the press and wants its answer there, so the answers
        // must be waiting beforehand.
        for (int a : row.answers)
            answer(a);
        // chopped(1) returns a copy without the star, and path itself keeps it. A row whose double
        // click lacks the star would be pressed as a single click, with no warning.
        twice ? dblClick(path.chopped(1)) : click(path);
        row.effect(*this);
    }
}

} // namespace
