// Every control of the disc-texts window, the disc window, the on-screen
// keyboard, the three books and the presentation bar that has a click or a
// double click, pressed by hand in the view where it shows, with what the
// user then sees or hears: a window or a page opened, a caption or a value
// changed, a sound, a box. One fresh run for each row.
#include "app/openers.h"
#include "books/calz.h"
#include "books/platone.h"
#include "books/vang.h"
#include "disc/form14.h"
#include "disc/form15.h"
#include "disc/tastiera.h"
#include "encyclopedia/form5.h"
#include "kit.h"
#include "platform/values.h"
#include "tour/mdiform1.h"
#include <set>

using namespace vt;
using namespace vt::test;

namespace {

// Declared ahead of its definition because Step names it by reference, Row holds Steps and
// HandlerTable::run takes Rows. A reference to an incomplete type is enough for the std::function
// signature, and the class body can then follow Row.
class HandlerTable;
using Step = std::function<void(HandlerTable&)>;

// The tables fill a Row by position, so a member added or moved here shifts the meaning of the
// braces in every table below. The two effect-free texts, view and effect, go into the failure
// trace and decide nothing; they are plain pointers, which suits the string literals the tables
// hand over.
struct Row {
    const char* view;    // where the control shows
    Step setup;          // the hand brings that view about, and scripts the boxes the press brings
    // A QString and not a pointer, because discKeyRows and tastieraKeyRows build this name at run
    // time, and a pointer into such a temporary would outlive it.
    QString control;     // what the hand presses
    bool twice;          // a double click
    const char* effect;  // what the user sees or hears then
    // Runs in the same world as the press and straight after it, so it reads the state the press
    // left and needs no captures from setup.
    Step check;
};

// The steps are free lambdas and not members, so they reach the fixture through what is public
// here. A base member that a new step needs has to join these using lines; act, setScreen,
// showForm and form are left out because the methods below are the ones that call them.
class HandlerTable : public VitaloraTest {
public:
    // The rows' steps play the user too.
    using VitaloraTest::advance, VitaloraTest::answer, VitaloraTest::answerInput, VitaloraTest::as,
        VitaloraTest::boxes, VitaloraTest::caption, VitaloraTest::click, VitaloraTest::dblClick, VitaloraTest::ended,
        VitaloraTest::focused, VitaloraTest::lastBox, VitaloraTest::loaded, VitaloraTest::menu, VitaloraTest::S,
        VitaloraTest::shortcut, VitaloraTest::text, VitaloraTest::visible, VitaloraTest::win;
    using VitaloraTest::audio_, VitaloraTest::browser_, VitaloraTest::sound_;
    // Ends the running world before starting the next, so that windows, shared values, scripted
    // answers and recorded sounds of one row cannot decide the next one. A row therefore has to
    // bring about all it needs in its own setup, and the order of the rows in a table does not
    // matter.
    void fresh()
    {
        endWorld();
        startWorld();
        // Set after startWorld, so that the value lands in the state of the new world and not in
        // the one just ended.
        S().LineBreak = CRLF;
    }
    // Plays the rows in order: new world, setup, press, check. A failed EXPECT is recorded and the
    // next row still runs, while a failed ASSERT ends the whole table, so the rows after it are
    // not tried in that run.
    void run(const std::vector<Row>& rows)
    {
        for (const Row& r : rows) {
            // Names the row in each failure reported until the end of this turn of the loop, for
            // example "playing | Form14.Label4 | stop: track 0, play label black". Without it a
            // failure inside a shared step such as soundPlayed would not tell which control was
            // pressed.
            SCOPED_TRACE(QString("%1 | %2 | %3").arg(r.view, r.control, r.effect).toStdString());
            fresh();
            r.setup(*this);
            // An ASSERT inside a step returns from that step alone, and a setup that called it
            // carries on with its remaining lines. This test is what turns such a failure into the
            // end of the run, before a control is pressed in a view that never came up.
            if (HasFatalFailure())
                return;
            if (r.twice)
                dblClick(r.control);
            else
                click(r.control);
            r.check(*this);
            if (HasFatalFailure())
                return;
        }
    }

    // Windows as the user opens them.
    void discTexts() { act([] { app::OpenDiscTexts(); }); }
    void disc() { act([] { app::OpenDisc(); }); }
    void tastiera()
    {
        // The keyboard is shown with the disc window already open, as happens when the double
        // click on Form15.Image30 brings it up from the exercise.
        disc();
        showForm<disc::Tastiera>();
    }
    // The book class is the template argument, so one method serves Calz, Vang and Platone. Time
    // is moved on after the window is shown, and a row's first press comes after that.
    template <class B>
    void book()
    {
        showForm<B>();
        advance(200);
    }
    // The order counts: the screen size is set before the main window opens, so the opening works
    // with that size, and the timer is switched on once the window exists. A row finds the welcome
    // page when this returns.
    void tour()
    {
        setScreen(19200, 15360);
        act([] { app::OpenMainWindow(); });
        // Timer3 is started by hand, and the advance that follows gives it the time to run; the
        // presses of the rows come after both.
        act([] { form<tour::MDIForm1>().Timer3->setEnabled(true); });
        advance(3000);
    }

    // What the user sees.
    bool shows(const QString& path) { return visible(path); }
    // The loaded test comes first and cuts the expression short, so win is asked about a window
    // that is there. A window that is loaded but hidden counts as not shown.
    bool windowShows(const char* name) { return loaded(name) && win(name).visible(); }
    // With a title the heading must match it exactly; with none it is enough that some heading is
    // there, which is how anyTopic uses it. The method returns void because an ASSERT needs that.
    void expectTopic(const char* title = nullptr)
    {
        // Fatal, since the captions read below belong to this window and mean nothing if it is not
        // up. It leaves this method alone; run then sees the failure and stops.
        ASSERT_TRUE(windowShows("Form5"));
        EXPECT_TRUE(visible("Form5.Frame9"));
        if (title)
            EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8(title));
        else
            EXPECT_FALSE(caption("Form5.Label7").isEmpty());
    }
    // Looks at the latest box alone, so earlier boxes of the same row pass unnoticed. Title and
    // code are both compared, because one title can go with different questions.
    void expectBox(const char* title, int code)
    {
        // Guards the two reads below: with no box recorded there is no last one to look at.
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(lastBox().title, QString::fromUtf8(title));
        EXPECT_EQ(lastBox().code, code);
    }
};

// --- The disc-texts window ---

Step texts = [](HandlerTable& t) { t.discTexts(); };
// Makes a setup for one shortcut key, so that "F3" and "F12" share the same code. The lambda keeps
// the pointer and not the text, therefore the argument must be a literal or something else that
// lives as long as the table.
Step textsHelp(const char* key)
{
    return [key](HandlerTable& t) {
        t.discTexts();
        ASSERT_TRUE(t.shortcut("Form14", key));
    };
}
// The window with the disc's recordings there, and with a track playing.
Step textsRecorded = [](HandlerTable& t) {
    // The lengths are filled in before the window opens, so that it finds the recordings from the
    // start. Both ends count, giving tracks 1 to 18, and the row that steps back from no track
    // expects 18, the highest number filled in here.
    for (int n = 1; n <= 18; ++n)
        t.audio_->lengths[{"CD", n}] = 200;
    t.discTexts();
};
// Builds on textsRecorded, since playing needs recordings to play. Label3 starts from track 1, as
// its own row in the table shows, and time then moves on so that the press meets a track under way
// and not one just started.
Step textsPlaying = [](HandlerTable& t) {
    textsRecorded(t);
    t.click("Form14.Label3");
    t.advance(600);
};
// Frame3 carries the help pages of this window, whichever key opened them, so one check serves the
// closing controls of both the F3 and the F12 page.
Step closedFrame = [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form14.Frame3")); };
// The number is compared as the text of the caption, and "0" stands for no track at all, which
// makes track("0") the check that playback has stopped.
Step track(const char* n)
{
    return [n](HandlerTable& t) { EXPECT_EQ(t.caption("Form14.Label1"), n); };
}

// The rows copy the Steps they name while the program starts up, and objects in one source file
// are set up from top to bottom. The steps used here therefore have to be defined above the table;
// one defined below would be copied while still empty and would throw when called.
const std::vector<Row> discTextsRows = {
    {"playing", textsPlaying, "Form14.Label4", false, "stop: track 0, play label black",
     [](HandlerTable& t) {
         EXPECT_EQ(t.caption("Form14.Label1"), "0");
         EXPECT_EQ(t.as<Control>("Form14.Label3")->foreColor(), 0u);
     }},
    {"opening", textsRecorded, "Form14.Label3", false, "play from no track: the page of track 1",
     [](HandlerTable& t) {
         EXPECT_EQ(t.caption("Form14.Label1"), "1");
         EXPECT_TRUE(t.text("Form14.Text1").contains("\"BALLATA DEL BENESSERE\""));
     }},
    {"opening", textsRecorded, "Form14.Label5", false, "next from no track: track 1", track("1")},
    {"opening", textsRecorded, "Form14.Label6", false, "previous from no track: track 18", track("18")},
    {"playing", textsPlaying, "Form14.Label7", false, "pause mark \"II\"",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Form14.Label7"), "II"); }},
    {"playing", textsPlaying, "Form14.Text1", false, "a click in the lyrics stops", track("0")},
    {"playing", [](HandlerTable& t) {
         textsPlaying(t);
         // Scripted last, after the clicks that start the playing, so that the answer is still
         // waiting when the press on the star brings its box.
         t.answer(OK);
     },
     "Form14.Frame4", false, "the star tells how to end assisted playback",
     [](HandlerTable& t) { t.expectBox("Animazioni", 64); }},
    {"playing", textsPlaying, "Form14.Label51", false, "the right star goes",
     [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form14.Frame5")); }},
    {"opening", texts, "Form14.Label2", false, "the track box opens for typing",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form14.Text4"));
         EXPECT_FALSE(t.shows("Form14.Label2"));
         EXPECT_EQ(t.focused(), "Form14.Text4");
     }},
    {"track box", [](HandlerTable& t) {
         t.discTexts();
         t.click("Form14.Label2");
     },
     "Form14.Text4", false, "the track box gives way to its label",
     [](HandlerTable& t) {
         EXPECT_FALSE(t.shows("Form14.Text4"));
         EXPECT_TRUE(t.shows("Form14.Label2"));
     }},
    {"opening", texts, "Form14.Image9", false, "the book archive",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.windowShows("Form11"));
         EXPECT_FALSE(t.loaded("Form14"));
     }},
    {"opening", [](HandlerTable& t) {
         t.discTexts();
         t.answerInput("MUSICA");
     },
     "Form14.Image5", true, "the verse search finds the word in the lyrics",
     [](HandlerTable& t) {
         EXPECT_EQ(t.lastBox().title, "Ricerca un verso");
         EXPECT_EQ(t.focused(), "Form14.Text1");
         // The search reports its find as a selection, so comparing the selected text proves both
         // the place and the length of the match. The focus is checked as well, because the user
         // is meant to carry on in the lyrics.
         EXPECT_EQ(t.as<TextBox>("Form14.Text1")->selText(), "MUSICA");
     }},
    {"F3 \"Canzoni\"", textsHelp("F3"), "Form14.Command7", false, "\"&OK\" closes the page", closedFrame},
    {"F3 \"Canzoni\"", textsHelp("F3"), "Form14.Label8", true, "a double click on the text closes the page",
     closedFrame},
    {"F3 \"Canzoni\"", [](HandlerTable& t) {
         textsHelp("F3")(t);
         // The press asks before it leaves for the newspaper, and Yes is the answer that takes it
         // there; the check then looks at the question as well as at the window and article it led
         // to.
         t.answer(Yes);
     },
     "Form14.Image18", false, "the newspaper at article 3343",
     [](HandlerTable& t) {
         t.expectBox("Collegamento al giornale tervaldo", 36);
         EXPECT_TRUE(t.windowShows("News1"));
         EXPECT_EQ(t.S().ArticleNumber.toLong(), 3343);
     }},
    {"F3 \"Canzoni\", the help cycle at 4", [](HandlerTable& t) {
         textsHelp("F3")(t);
         // Set once the page is open, so that nothing done while opening it can change the value.
         // With the cycle at 4 the press leads to "Musicisti celebri", and the shared Frame3 stays
         // up with a new caption.
         t.S().HelpCycle = 4;
     },
     "Form14.Image25", false, "the next help page, \"Musicisti celebri\"",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form14.Frame3"));
         EXPECT_EQ(t.caption("Form14.Label9"), "Musicisti celebri");
     }},
    {"F12 media player", textsHelp("F12"), "Form14.Command2", false, "\"&Chiudi\" closes the page", closedFrame},
    {"F12 media player", [](HandlerTable& t) {
         textsHelp("F12")(t);
         t.answer(OK);
     },
     "Form14.Command1", false, "\"&Avvia\" ticks \"Sto&p\" and starts the media player",
     [](HandlerTable& t) {
         // The tick, the state and the closed page are checked together with the error box: they
         // are expected even though the player does not start.
         EXPECT_TRUE(t.menu("Form14.mnuStop")->checked());
         EXPECT_EQ(t.S().MusicState, "stp");
         EXPECT_FALSE(t.shows("Form14.Frame3"));
         t.expectBox("Errore", 16); // no such program here
     }},
    {"F7 \"Parte letteraria\"", textsHelp("F7"), "Form14.Command3", false, "the topic \"Metrica\"",
     [](HandlerTable& t) { t.expectTopic("Metrica"); }},
    {"F4 \"Virtù delle canzoni\"", textsHelp("F4"), "Form14.Command4", false, "the topic \"Musica e Canzoni\"",
     [](HandlerTable& t) { t.expectTopic("Musica e Canzoni"); }},
    {"F6 \"Composizione\"", textsHelp("F6"), "Form14.Command5", false, "the topic \"Struttura delle canzoni\"",
     [](HandlerTable& t) { t.expectTopic("Struttura delle canzoni"); }},
};

// --- The disc window ---

Step discOpen = [](HandlerTable& t) { t.disc(); };
// The base of the keyboard-frame rows and of discExercise. The shortcut is asserted because the
// controls those rows press belong to the frame it brings up.
Step discKeys = [](HandlerTable& t) {
    t.disc();
    ASSERT_TRUE(t.shortcut("Form15", "Ctrl+B"));
};
Step discHelp(const char* key)
{
    return [key](HandlerTable& t) {
        t.disc();
        ASSERT_TRUE(t.shortcut("Form15", key));
    };
}
// The window shows its pages in one frame, Frame3, so the frame being visible does not tell them
// apart and the title in Label6 has to. The title is decoded as UTF-8 because some carry accents,
// as "Livello di difficoltà" does.
Step discPanel(const char* title)
{
    return [title](HandlerTable& t) {
        EXPECT_TRUE(t.shows("Form15.Frame3"));
        EXPECT_EQ(t.caption("Form15.Label6"), QString::fromUtf8(title));
    };
}
// Both halves are needed: the texts window has to come up and the disc window has to be unloaded,
// not just covered.
Step toDiscTexts = [](HandlerTable& t) {
    EXPECT_TRUE(t.windowShows("Form14"));
    EXPECT_FALSE(t.loaded("Form15"));
};
// Leaves the exercise at level 0, the starting point for the level rows: one step up then reads
// "Liv. 1", and one step down goes round to "Liv. 6".
Step discExercise = [](HandlerTable& t) {
    discKeys(t);
    t.click("Form15.Command14");
};
Step level(const char* caption)
{
    return [caption](HandlerTable& t) { EXPECT_EQ(t.caption("Form15.Label44"), caption); };
}
Step anyTopic = [](HandlerTable& t) { t.expectTopic(); };
// Asks for some sound and not for a certain one. That the twelve keys differ from each other is
// tested in DiscKeysEachTheirNote.
Step soundPlayed = [](HandlerTable& t) { EXPECT_FALSE(t.sound_->played.empty()); };

const std::vector<Row> discRows = {
    {"opening", [](HandlerTable& t) {
         t.disc();
         // This click goes to the first question page, which hides Picture3. Without it the check
         // would hold before the press and prove nothing, because the window opens on the
         // portrait.
         t.click("Form15.Image41");
     },
     "Form15.Image15", false, "\"Rinnova\": back to the portrait page",
     [](HandlerTable& t) { EXPECT_TRUE(t.shows("Form15.Picture3")); }},
    {"opening", discOpen, "Form15.Image13", false, "the keyboard frame",
     [](HandlerTable& t) { EXPECT_TRUE(t.shows("Form15.Frame1")); }},
    {"opening", discOpen, "Form15.Image10", false, "the agenda",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.windowShows("Form11"));
         EXPECT_FALSE(t.loaded("Form15"));
     }},
    {"opening", discOpen, "Form15.Image14", false, "the contents window",
     [](HandlerTable& t) { EXPECT_TRUE(t.windowShows("Form5")); }},
    {"opening", discOpen, "Form15.Label25", false, "the contents window's program commands",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.windowShows("Form5"));
         EXPECT_TRUE(t.visible("Form5.Frame3"));
     }},
    {"opening", discOpen, "Form15.Image12", false, "the disc texts", toDiscTexts},
    {"opening", discOpen, "Form15.Image7", false, "\"Avanti\": the disc texts", toDiscTexts},
    {"opening, the songs playing", [](HandlerTable& t) {
         // The texts window is opened first so that the press has something to close; if it were
         // not, the check for its absence would pass even when the press did nothing.
         t.discTexts();
         t.S().SongStop = "Stp";
         t.disc();
     },
     "Form15.Image11", false, "\"Musica Stop/Play\" closes the song texts",
     [](HandlerTable& t) { EXPECT_FALSE(t.loaded("Form14")); }},
    {"opening", discOpen, "Form15.Image8", false, "the contents window at a topic", anyTopic},
    {"opening", discOpen, "Form15.Image1", false, "the page \"Disegno e meditazione\"",
     discPanel("Disegno e meditazione")},
    {"opening", discOpen, "Form15.Picture3", true, "the page \"Disegno e meditazione\"",
     discPanel("Disegno e meditazione")},
    {"opening", discOpen, "Form15.Image2", false, "the page \"Disegno e meditazione\"",
     discPanel("Disegno e meditazione")},
    {"opening", discOpen, "Form15.Label2", false, "the topic on Bach", anyTopic},
    {"opening", discOpen, "Form15.Label19", false, "the topic on Beethoven", anyTopic},
    {"opening", discOpen, "Form15.Label10", false, "the topic on Viviza", anyTopic},
    {"opening", discOpen, "Form15.Label9", false, "the topic on Verdi", anyTopic},
    {"opening", discOpen, "Form15.Image42", false, "the keyboard frame over the portrait",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Frame1"));
         EXPECT_FALSE(t.shows("Form15.Picture3"));
     }},
    {"opening", discOpen, "Form15.Image41", false, "the first question page",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Label1"));
         EXPECT_TRUE(t.shows("Form15.Picture1"));
         EXPECT_FALSE(t.shows("Form15.Picture3"));
     }},
    {"Ctrl+F1 \"Disegno e meditazione\"", discHelp("Ctrl+F1"), "Form15.Command7", false, "\"&OK\" closes the page",
     [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form15.Frame3")); }},
    {"Ctrl+F1 \"Disegno e meditazione\"", discHelp("Ctrl+F1"), "Form15.Label8", true,
     "a double click on the text closes the page", [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form15.Frame3")); }},
    {"Ctrl+F1 \"Disegno e meditazione\"", discHelp("Ctrl+F1"), "Form15.Command1", false,
     "\"&Avvia\": the meditation page", [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Image5"));
         EXPECT_FALSE(t.shows("Form15.Frame3"));
     }},
    {"F3 \"Disco\", the help cycle at 3", [](HandlerTable& t) {
         discHelp("F3")(t);
         t.S().HelpCycle = 3;
     },
     "Form15.Image25", false, "the next help page, \"Funzione della musica\"", discPanel("Funzione della musica")},
    {"F5 \"Musicoterapia\"", discHelp("F5"), "Form15.Command12", false, "the topic on dance and music", anyTopic},
    {"F7 \"Grandi maestri\"", discHelp("F7"), "Form15.Command2", false, "the topic on Vivaldi", anyTopic},
    {"F8 \"Musiche e filosofia\"", discHelp("F8"), "Form15.Command6", false, "the topic on music and nature",
     anyTopic},
    {"F9 \"Arte e musica\"", discHelp("F9"), "Form15.Command5", false, "the topic on musical values", anyTopic},
    {"F9 \"Arte e musica\"", discHelp("F9"), "Form15.Command13", false, "the topic on Zarovevo", anyTopic},
    {"the meditation page", [](HandlerTable& t) {
         // The meditation page is reached in two steps, the Ctrl+F1 page and then its "&Avvia"
         // button. The second step also closes Frame3, so a panel found by the check was opened by
         // the press itself.
         discHelp("Ctrl+F1")(t);
         t.click("Form15.Command1");
     },
     "Form15.Command3", false, "the page \"Filosofia di vita\"", discPanel("Filosofia di vita")},
    {"the meditation page", [](HandlerTable& t) {
         discHelp("Ctrl+F1")(t);
         t.click("Form15.Command1");
     },
     "Form15.Image9", false, "the page \"Filosofia e geometria\"", discPanel("Filosofia e geometria")},
    {"the meditation page", [](HandlerTable& t) {
         discHelp("Ctrl+F1")(t);
         t.click("Form15.Command1");
     },
     "Form15.Image5", false, "back to the portrait page", [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Picture3"));
         EXPECT_FALSE(t.shows("Form15.Image5"));
     }},
    {"keyboard frame", discKeys, "Form15.Command4", false, "the page \"Note e colori\"", discPanel("Note e colori")},
    {"\"Note e colori\"", [](HandlerTable& t) {
         discKeys(t);
         t.click("Form15.Command4");
     },
     "Form15.Command8", false, "the topic on the colours", anyTopic},
    {"keyboard frame", discKeys, "Form15.Label76", false, "the taste \"Arancia\" sounds the Re", soundPlayed},
    {"keyboard frame", discKeys, "Form15.Image23", false, "the table goes",
     [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form15.Label62")); }},
    {"keyboard frame", discKeys, "Form15.Image16", false, "the octave labels turn into bars",
     [](HandlerTable& t) { EXPECT_EQ(t.as<Control>("Form15.Label15")->height(), 40); }},
    {"keyboard frame", discKeys, "Form15.Command14", false, "\"&Esercizio\" starts the exercise",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Label78"));
         // The caption of this button tells the state: "&Esercizio" outside the exercise and
         // "&Riprova" during it. The next row relies on this when it takes the return of
         // "&Esercizio" as proof that the exercise has ended.
         EXPECT_EQ(t.caption("Form15.Command14"), "&Riprova");
     }},
    {"the exercise", [](HandlerTable& t) {
         discKeys(t);
         t.click("Form15.Command14");
     },
     "Form15.Command15", false, "\"&Chiudi\" ends the exercise",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Form15.Command14"), "&Esercizio"); }},
    {"the exercise", [](HandlerTable& t) {
         discKeys(t);
         t.click("Form15.Command14");
     },
     "Form15.Label46", false, "the page \"Livello di difficoltà\"", discPanel("Livello di difficoltà")},
    {"keyboard frame", discKeys, "Form15.Image3", false, "the table goes",
     [](HandlerTable& t) { EXPECT_FALSE(t.shows("Form15.Label62")); }},
    {"keyboard frame", discKeys, "Form15.Label22", false, "the octave labels turn into bars",
     [](HandlerTable& t) { EXPECT_EQ(t.as<Control>("Form15.Label15")->height(), 40); }},
    {"keyboard frame", discKeys, "Form15.Label15", true, "the page \"Note e colori\"", discPanel("Note e colori")},
    {"keyboard frame", discKeys, "Form15.Label62", false, "the taste \"Limone\" sounds the Mi", soundPlayed},
    {"keyboard frame", discKeys, "Form15.Image43", false, "the word \"Esercizio\" starts the exercise",
     [](HandlerTable& t) { EXPECT_TRUE(t.shows("Form15.Label78")); }},
    {"the exercise at level 0", discExercise, "Form15.Image30", false, "one level up",
     level("Liv. 1")},
    {"the exercise at level 0", discExercise, "Form15.Image29", false, "one level down, round to 6",
     level("Liv. 6")},
    {"the exercise at level 0", discExercise, "Form15.Image30", true, "a double click jumps to level 3, the keyboard shown",
     [](HandlerTable& t) {
         // level returns a Step, which is called here at once. Level 3 is neither the 1 that a
         // single click gives from level 0 nor the 2 of two single clicks, so the check tells a
         // real double click from both.
         level("Liv. 3")(t);
         EXPECT_TRUE(t.windowShows("Tastiera"));
     }},
    {"the exercise at level 0", discExercise, "Form15.Image29", true, "a double click from level 6 jumps to level 3",
     level("Liv. 3")},
    {"the exercise at level 0", discExercise, "Form15.Image26", false, "the note hidden, heard at level 5",
     [](HandlerTable& t) {
         level("Liv. 5")(t);
         // Shape27 and Image28 change places: the one shows while the note is visible, the other
         // while it is hidden. The following row starts from this state and expects the exact
         // reverse.
         EXPECT_FALSE(t.shows("Form15.Shape27"));
         EXPECT_TRUE(t.shows("Form15.Image28"));
     }},
    {"the exercise, the note hidden", [](HandlerTable& t) {
         discExercise(t);
         t.click("Form15.Image26");
     },
     "Form15.Image28", false, "the note shown again",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Form15.Shape27"));
         EXPECT_FALSE(t.shows("Form15.Image28"));
     }},
    {"the exercise at level 0", discExercise, "Form15.Image34", false, "the note played again",
     [](HandlerTable& t) { EXPECT_TRUE(t.shows("Form15.Image33")); }},
    {"the first question", [](HandlerTable& t) {
         t.disc();
         t.click("Form15.Image41");
     },
     "Form15.Option1", true, "a double click answers: the page \"Musica e terapia\"", discPanel("Musica e terapia")},
    {"the first question, \"Si\" chosen", [](HandlerTable& t) {
         t.disc();
         t.click("Form15.Image41");
         // A single click on the option just chooses it and the picture then answers, whereas the
         // row above answers with a double click on the same option. Both ways must end on the
         // same page.
         t.click("Form15.Option1");
     },
     "Form15.Image45", false, "a click on the picture answers: the page \"Musica e terapia\"",
     discPanel("Musica e terapia")},
    {"the second question, \"No\" chosen", [](HandlerTable& t) {
         t.disc();
         t.click("Form15.Image41");
         // The double click answers the first question and opens the page "Musica e terapia".
         // Command7 closes that page, and Option5 can then be chosen for the second question;
         // leaving out a step would put the press in the wrong view.
         t.dblClick("Form15.Option1");
         t.click("Form15.Command7");
         t.click("Form15.Option5");
     },
     "Form15.Image46", false, "a click on the picture answers: the page \"Musica e silenzio\"",
     discPanel("Musica e silenzio")},
    {"the first question, nothing chosen", [](HandlerTable& t) {
         t.disc();
         t.click("Form15.Image41");
         t.answer(OK);
     },
     "Form15.Image45", false, "asks for a choice",
     [](HandlerTable& t) {
         EXPECT_EQ(t.lastBox().text, "Fai una scelta (Si, No o Poco).");
         // The box alone is not enough: with nothing chosen, no answer page may open behind it.
         EXPECT_FALSE(t.shows("Form15.Frame3"));
     }},
};

// The twelve keys of the keyboard frame, each its own note.
std::vector<Row> discKeyRows()
{
    std::vector<Row> rows;
    // Both ends belong to the range: 58 - 47 + 1 gives the twelve keys. DiscKeysEachTheirNote
    // takes the setup and the control from these rows and adds a stricter look at the sound.
    for (int n = 47; n <= 58; ++n)
        rows.push_back({"keyboard frame", discKeys, QString("Form15.Label%1").arg(n), false,
                        "the key sounds its note", soundPlayed});
    return rows;
}

// --- The on-screen keyboard ---

std::vector<Row> tastieraKeyRows()
{
    std::vector<Row> rows;
    // Label and light share their number, so for n = 7 the press goes to Tastiera.Label7 and the
    // check looks for Tastiera.Shape7. The check captures n by value, as it runs long after the
    // loop has ended.
    for (int n = 1; n <= 48; ++n)
        rows.push_back({"opening", [](HandlerTable& t) { t.tastiera(); },
                        QString("Tastiera.Label%1").arg(n), false, "the key lights its own light",
                        [n](HandlerTable& t) { EXPECT_TRUE(t.shows(QString("Tastiera.Shape%1").arg(n))); }});
    return rows;
}

// --- The books ---

template <class B>
Step bookOpen = [](HandlerTable& t) { t.book<B>(); };
template <class B>
Step bookIndex = [](HandlerTable& t) {
    t.book<B>();
    // The template knows the class and not the name of its window, so the name is asked of the
    // form itself: for the class Calz the path becomes "Calz.Image1".
    t.click(QString("%1.Image1").arg(Forms::instance<B>().name()));
};
// The index has no mark of its own here: it is known by Picture2, the page, being hidden.
// pageShows is the exact opposite, so the two checks can never both pass.
Step indexShows(const char* book)
{
    return [book](HandlerTable& t) { EXPECT_FALSE(t.shows(QString("%1.Picture2").arg(book))); };
}
Step pageShows(const char* book)
{
    return [book](HandlerTable& t) { EXPECT_TRUE(t.shows(QString("%1.Picture2").arg(book))); };
}
// Tells an input box from a message box and leaves the title aside, which lets it serve the
// go-to-page box of all three books and the term search of Vang.Image4 too.
Step goToBox = [](HandlerTable& t) {
    ASSERT_FALSE(t.boxes().empty());
    EXPECT_TRUE(t.lastBox().input);
};
template <class B>
Step withInput = [](HandlerTable& t) {
    t.book<B>();
    t.answerInput("");
};
Step exitAsked = [](HandlerTable& t) {
    ASSERT_FALSE(t.boxes().empty());
    EXPECT_EQ(t.lastBox().code, 35);
    EXPECT_EQ(t.lastBox().title, "Esci");
};
// Cancel is scripted so that the question can be answered; the check that goes with it, exitAsked,
// looks at the question alone. What No does has its own rows, where the book must be gone.
template <class B>
Step exitCancelled = [](HandlerTable& t) {
    bookIndex<B>(t);
    t.answer(Cancel);
};
template <class B>
Step siteAsked = [](HandlerTable& t) {
    bookIndex<B>(t);
    t.answer(No); // the site's page
};
// The title shows that the question was asked, and the entry in navigated shows that the answer
// was acted upon. The address itself is not compared.
Step siteShown = [](HandlerTable& t) {
    EXPECT_EQ(t.lastBox().title, "Sito Internet");
    EXPECT_FALSE(t.browser_->navigated.empty());
};
Step versionShown = [](HandlerTable& t) { EXPECT_TRUE(t.windowShows("Ver")); };
Step page0(const char* book)
{
    return [book](HandlerTable& t) { EXPECT_TRUE(t.shows(QString("%1.Command3").arg(book))); };
}

// The views "cover" and "page" both start from a book just opened, which stands at its cover: the
// controls of the page can be pressed there as well. Rows marked "index" go through Image1 first,
// and "page 0" or "page 1" through Command2.
const std::vector<Row> bookRows = {
    // The footwear book.
    {"cover", bookOpen<books::Calz>, "Calz.Command2", false, "page 0", page0("Calz")},
    {"page", bookOpen<books::Calz>, "Calz.Image1", false, "the index", indexShows("Calz")},
    {"index", bookIndex<books::Calz>, "Calz.Image77", false, "back to the page", pageShows("Calz")},
    {"page", bookOpen<books::Calz>, "Calz.Image2", false, "the topic \"La Calzatura\"",
     [](HandlerTable& t) { t.expectTopic("La Calzatura"); }},
    {"index", siteAsked<books::Calz>, "Calz.Image8", false, "the web site", siteShown},
    {"page", bookOpen<books::Calz>, "Calz.Image3", false, "about the book", versionShown},
    {"index", bookIndex<books::Calz>, "Calz.Image78", false, "about the book", versionShown},
    {"page", withInput<books::Calz>, "Calz.Label6", false, "the go-to-page box", goToBox},
    {"index", exitCancelled<books::Calz>, "Calz.Image11", false, "the exit question", exitAsked},
    {"index", bookIndex<books::Calz>, "Calz.Image12", false, "page 56 \"Scarpe ed artisti\"",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Calz.Picture2"));
         EXPECT_TRUE(t.caption("Calz.Label2").startsWith("Scarpe ed artisti"));
     }},
    {"index", bookIndex<books::Calz>, "Calz.Image13", false, "page 64 \"Comparazione delle misure\"",
     [](HandlerTable& t) { EXPECT_TRUE(t.caption("Calz.Label2").startsWith("Comparazione delle misure")); }},
    {"index", bookIndex<books::Calz>, "Calz.Image10", false, "page 75 \"Simboli Europei\"",
     [](HandlerTable& t) { EXPECT_TRUE(t.caption("Calz.Label2").startsWith("Simboli Europei")); }},
    {"page 0", [](HandlerTable& t) {
         t.book<books::Calz>();
         t.click("Calz.Command2");
     },
     "Calz.Command1", false, "back to the cover, \"&Chiudi\" again",
     [](HandlerTable& t) {
         EXPECT_EQ(t.caption("Calz.Label2"), "La Calzatura");
         // Command1 has two roles. On page 0 it goes back to the cover, where its caption is
         // "&Chiudi" again, and on the cover it closes the book, as the next row tests.
         EXPECT_EQ(t.caption("Calz.Command1"), "&Chiudi");
     }},
    {"cover", bookOpen<books::Calz>, "Calz.Command1", false, "\"&Chiudi\" closes the book",
     [](HandlerTable& t) { EXPECT_FALSE(t.loaded("Calz")); }},
    {"page", bookOpen<books::Calz>, "Calz.Label31", false, "the topic \"La Calzatura\"",
     [](HandlerTable& t) { t.expectTopic("La Calzatura"); }},
    {"page", bookOpen<books::Calz>, "Calz.Label32", false, "the topic \"La Calzatura\"",
     [](HandlerTable& t) { t.expectTopic("La Calzatura"); }},
    {"index", bookIndex<books::Calz>, "Calz.Image9", false, "the cover",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Calz.Picture2"));
         EXPECT_EQ(t.caption("Calz.Label2"), "La Calzatura");
         // The position helps to tell the cover from other pages: the title label stands at 420
         // there. The Gospel row below relies on this value and on Picture2, without reading the
         // caption.
         EXPECT_EQ(t.as<Control>("Calz.Label2")->top(), 420);
     }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Calz>(t);
         t.answer(No);
     },
     "Calz.Image11", false, "the exit question's No closes the book",
     [](HandlerTable& t) { EXPECT_FALSE(t.loaded("Calz")); }},
    {"page 0", [](HandlerTable& t) {
         t.book<books::Calz>();
         t.click("Calz.Command2");
         t.answerInput("");
     },
     "Calz.Label3", true, "the go-to-page box", goToBox},
    // The Gospel.
    {"index", bookIndex<books::Vang>, "Vang.Image9", false, "the cover",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Vang.Picture2"));
         EXPECT_EQ(t.as<Control>("Vang.Label2")->top(), 420);
     }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Vang>(t);
         t.answer(No);
     },
     "Vang.Image11", false, "the exit question's No closes the book",
     [](HandlerTable& t) { EXPECT_FALSE(t.loaded("Vang")); }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Vang>(t);
         // The Gospel and the Apology describe themselves in a message box, which needs an answer
         // scripted, while the footwear book opens the Ver window and needs none.
         t.answer(OK);
     },
     "Vang.Image78", false, "about the book", [](HandlerTable& t) { t.expectBox("Vangelo di S.Giovanni", 64); }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Vang>(t);
         t.answerInput("");
     },
     "Vang.Image7", false, "the go-to-page box", goToBox},
    {"page", [](HandlerTable& t) {
         t.book<books::Vang>();
         t.answerInput("");
     },
     "Vang.Image4", false, "the term search asks for its term", goToBox},
    {"cover", bookOpen<books::Vang>, "Vang.Command2", false, "page 0", page0("Vang")},
    {"page", bookOpen<books::Vang>, "Vang.Image1", false, "the index", indexShows("Vang")},
    {"page", bookOpen<books::Vang>, "Vang.Label24", false, "the index", indexShows("Vang")},
    {"index", bookIndex<books::Vang>, "Vang.Image77", false, "back to the page", pageShows("Vang")},
    {"page", [](HandlerTable& t) {
         t.book<books::Vang>();
         t.answer(OK);
     },
     "Vang.Image3", false, "about the book", [](HandlerTable& t) { t.expectBox("Vangelo di S.Giovanni", 64); }},
    {"index", siteAsked<books::Vang>, "Vang.Image8", false, "the web site", siteShown},
    {"page", withInput<books::Vang>, "Vang.Label6", false, "the go-to-page box", goToBox},
    {"index", exitCancelled<books::Vang>, "Vang.Image11", false, "the exit question", exitAsked},
    // The Apology.
    {"cover", bookOpen<books::Platone>, "Platone.Command2", false, "page 1",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Platone.Label6"), "- Apologia di Socrate - 1 -"); }},
    {"page", bookOpen<books::Platone>, "Platone.Image1", false, "the index", indexShows("Platone")},
    {"index", bookIndex<books::Platone>, "Platone.Image77", false, "back to the page", pageShows("Platone")},
    {"index", bookIndex<books::Platone>, "Platone.Image13", false, "the closing page",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Platone.Label6"), "- Aristocle detto Platone -"); }},
    {"index", bookIndex<books::Platone>, "Platone.Label22", false, "a chapter's page",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Platone.Picture2"));
         // The label ends with the page number, as in "- Apologia di Socrate - 1 -", so comparing
         // the beginning accepts any numbered page. The closing page does not pass, since its
         // label reads "- Aristocle detto Platone -".
         EXPECT_TRUE(t.caption("Platone.Label6").startsWith("- Apologia di Socrate - "));
     }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Platone>(t);
         t.answer(OK);
     },
     "Platone.Image78", false, "about the book",
     [](HandlerTable& t) { t.expectBox("Platone - Apologia di Socrate", 64); }},
    {"index", [](HandlerTable& t) {
         bookIndex<books::Platone>(t);
         t.answerInput("");
     },
     "Platone.Image7", false, "the go-to-page box", goToBox},
    {"index", exitCancelled<books::Platone>, "Platone.Image11", false, "the exit question", exitAsked},
    {"page", bookOpen<books::Platone>, "Platone.Label24", false, "the index", indexShows("Platone")},
    {"index", bookIndex<books::Platone>, "Platone.Image12", false, "the closing page",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Platone.Label6"), "- Aristocle detto Platone -"); }},
    {"index", bookIndex<books::Platone>, "Platone.Image10", false, "the closing page",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("Platone.Label6"), "- Aristocle detto Platone -"); }},
    {"page 1", [](HandlerTable& t) {
         t.book<books::Platone>();
         // Going to page 1 first gives Label6 the prefix "- Apologia di Socrate - ". Its absence
         // after the press is then a change, and shows that the cover has replaced the numbered
         // page.
         t.click("Platone.Command2");
         t.click("Platone.Image1");
     },
     "Platone.Image9", false, "the cover",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("Platone.Picture2"));
         EXPECT_FALSE(t.caption("Platone.Label6").startsWith("- Apologia di Socrate - "));
     }},
    {"page 1", [](HandlerTable& t) {
         t.book<books::Platone>();
         t.click("Platone.Command2");
         t.answerInput("");
     },
     "Platone.Label6", false, "the go-to-page box", goToBox},
    {"page 1", [](HandlerTable& t) {
         t.book<books::Platone>();
         t.click("Platone.Command2");
         t.answerInput("");
     },
     "Platone.Label5", true, "the go-to-page box", goToBox},
    {"page", [](HandlerTable& t) {
         t.book<books::Platone>();
         t.answer(OK);
     },
     "Platone.Image3", false, "about the book",
     [](HandlerTable& t) { t.expectBox("Platone - Apologia di Socrate", 64); }},
};

// --- The presentation bar ---

Step tourOpen = [](HandlerTable& t) { t.tour(); };
// Command61 opens the chapter index from the welcome page, so the index rows pass through the same
// control that has a row of its own in the table below.
Step tourIndex = [](HandlerTable& t) {
    t.tour();
    t.click("MDIForm1.Command61");
};

const std::vector<Row> tourRows = {
    {"welcome", tourOpen, "MDIForm1.Command2", false, "step 2, with its way back",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("MDIForm1.Command1"), "<&Indietro"); }},
    {"welcome", [](HandlerTable& t) {
         t.tour();
         t.answer(No);
     },
     "MDIForm1.Command1", false, "\"&Esci\" asks, No goes on",
     [](HandlerTable& t) {
         EXPECT_EQ(t.lastBox().code, 36);
         // On the welcome page No means that the tour goes on. The same answer from the chapter
         // index closes the bar, but there too the program must not have ended.
         EXPECT_FALSE(t.ended());
     }},
    {"welcome", tourOpen, "MDIForm1.Command61", false, "the chapter index",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("MDIForm1.Image9"));
         EXPECT_EQ(t.S().MusicState, "stp");
     }},
    {"step 2", [](HandlerTable& t) {
         t.tour();
         t.click("MDIForm1.Command2");
     },
     "MDIForm1.Command1", false, "back to the welcome page",
     [](HandlerTable& t) {
         EXPECT_EQ(t.caption("MDIForm1.Label2"), "Presentazione dell'opera");
         // The caption shows which role the button has: "&Esci" on the welcome page, "<&Indietro"
         // from step 2. Reading it after the press confirms that the way back has turned into the
         // exit again.
         EXPECT_EQ(t.caption("MDIForm1.Command1"), "&Esci");
     }},
    {"welcome", tourOpen, "MDIForm1.Image2", false, "the options panel",
     [](HandlerTable& t) { EXPECT_TRUE(t.shows("MDIForm1.Label6")); }},
    {"welcome", tourOpen, "MDIForm1.Image1", false, "step 2, \"&Esci\" being shown",
     [](HandlerTable& t) { EXPECT_EQ(t.caption("MDIForm1.Command1"), "<&Indietro"); }},
    {"welcome", [](HandlerTable& t) {
         t.tour();
         t.answer(Yes);
     },
     "MDIForm1.Label24", false, "the web-site question", [](HandlerTable& t) { t.expectBox("Sito Internet", 35); }},
    {"chapter index", tourIndex, "MDIForm1.Image80", false, "the version window", versionShown},
    {"chapter index", tourIndex, "MDIForm1.Image77", false, "back to the bar",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.shows("MDIForm1.Picture2"));
         EXPECT_NE(t.win("MDIForm1").windowState(), 2);
     }},
    {"chapter index", [](HandlerTable& t) {
         tourIndex(t);
         t.answer(No);
     },
     "MDIForm1.Image11", false, "the exit question's No closes the bar",
     [](HandlerTable& t) {
         EXPECT_FALSE(t.ended());
         // Unloaded and hidden both count as closed. The loaded test stands first, so that win is
         // not asked about a window that is gone.
         EXPECT_FALSE(t.loaded("MDIForm1") && t.win("MDIForm1").visible());
     }},
    {"chapter index", [](HandlerTable& t) {
         tourIndex(t);
         t.answer(Yes);
     },
     "MDIForm1.Image10", false, "the newspaper, the bar closed",
     [](HandlerTable& t) {
         EXPECT_TRUE(t.windowShows("News1"));
         EXPECT_FALSE(t.loaded("MDIForm1") && t.win("MDIForm1").visible());
     }},
    {"chapter index", tourIndex, "MDIForm1.Label17", false, "the chapter \"Disco\" at step 38",
     [](HandlerTable& t) {
         EXPECT_EQ(t.S().TourChapter, "38");
         // A step is recognised by the buttons of its neighbours: at step 38 these are Command37
         // and Command39, and at step 5, in the next row, Command4 and Command6. The chapter
         // itself is kept as text, hence the quoted number.
         EXPECT_TRUE(t.shows("MDIForm1.Command37"));
         EXPECT_TRUE(t.shows("MDIForm1.Command39"));
     }},
    {"chapter index", tourIndex, "MDIForm1.Label8", false, "the chapter \"Inizio\" at step 5",
     [](HandlerTable& t) {
         EXPECT_EQ(t.S().TourChapter, "5");
         EXPECT_TRUE(t.shows("MDIForm1.Command4"));
         EXPECT_TRUE(t.shows("MDIForm1.Command6"));
     }},
};

} // namespace

// Each table is a test of its own, so a fatal failure that ends one table leaves the others to
// run.
TEST_F(HandlerTable, DiscTexts) { run(discTextsRows); }
TEST_F(HandlerTable, Disc) { run(discRows); }

// Each key its own note: no two keys of the frame sound the same file.
TEST_F(HandlerTable, DiscKeysEachTheirNote)
{
    // Gathers the file sounded by each key over all the turns of the loop. It lives outside the
    // worlds, which fresh replaces for every key.
    std::set<QString> notes;
    for (const Row& r : discKeyRows()) {
        SCOPED_TRACE(r.control.toStdString());
        fresh();
        r.setup(*this);
        click(r.control);
        // Exactly one sound is wanted, which also shows that neither opening the window nor the
        // shortcut made one. Being fatal, it keeps front below from being called on an empty list.
        ASSERT_EQ(sound_->played.size(), 1u);
        // insert reports false in second when the file is already in the set, so the failure falls
        // on the later of two keys that sound alike, and the message names the file they share.
        EXPECT_TRUE(notes.insert(sound_->played.front()).second) << qPrintable(sound_->played.front());
    }
}
TEST_F(HandlerTable, Keyboard) { run(tastieraKeyRows()); }
TEST_F(HandlerTable, Books) { run(bookRows); }
TEST_F(HandlerTable, Tour) { run(tourRows); }
