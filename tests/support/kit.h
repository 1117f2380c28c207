#pragma once
// The test kit: every machine service replaced by a double, a manual clock,
// a fixed screen, fresh data and current folders, and the windows reached by
// "Window.Control" names. See README.md beside this file.
#include "app/shared_state.h"
#include "platform/chart3d.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include <QColor>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <source_location>

namespace vt::test {

struct Box {
    QString title, text;
    int code = 0;
    bool input = false;
    QString def; // input boxes: the default text
};

class ScriptedDialogs : public Dialogs {
public:
    struct Reply {
        int answer = 0;
        QString text;          // input boxes
        std::int64_t wait = 0; // ms that pass while the box is open
        bool input = false;
    };
    std::deque<Reply> script;
    std::vector<Box> shown;
    // An answer that closes the box with Esc or its close box, as a user
    // dismisses it: the box then returns what the platform gives for it
    // (OK alone: OK; OK/Cancel, Yes/No/Cancel, Retry/Cancel: Cancel). A box
    // without a cancelling button (Yes/No, Abort/Retry/Ignore) cannot be
    // dismissed: scripting it fails the test.
    static constexpr int Dismissed = -1;
    static bool dismissible(int code);
    static int dismissedAnswer(int code);
    // When set, a box with no scripted answer gets this answer instead of
    // failing the test (the monkey answers every box at random).
    std::function<Reply(const Box&)> unscripted;
    int msgBox(const QString& text, int code, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override;
    // An answer valid for the box: one of its buttons (from its code), or a
    // text of any kind for an input box; sometimes time passes while it is open.
    static Reply randomReply(const Box& b, std::mt19937& rng);

private:
    Reply next(const Box& b);
};

// A text of any kind a user might type: digits, words, signs, blanks, dates,
// over-long.
QString anyText(std::mt19937& rng);

class ManualClock : public Clock {
public:
    Date start = Date{46372.5}; // 16/12/2026 12:00
    std::vector<Date> systemDatesSet; // the changes the machine was asked for (after the user's Yes)
    bool allowSystemDate = true;      // false: the machine refuses them
    // The machine answers at once, or, with `holdAnswer`, when the test
    // calls `answerSystemDate()` (the window goes on meanwhile).
    bool holdAnswer = false;
    void answerSystemDate();
    bool systemDatePending() const { return bool(pending_); }
    Date now() override;

protected:
    void changeSystemDate(Date d, std::function<void(bool)> done) override;

private:
    std::function<void(bool)> pending_;
};

class ScriptedRandom : public Random {
public:
    std::deque<double> script; // drawn first; then a fixed sequence
    double next() override;
    void seed(std::uint32_t s) override { state_ = s; }

private:
    std::uint32_t state_ = 1;
};

class RecordingSound : public Sound {
public:
    std::vector<QString> played;
    int beeps = 0, stops = 0;
    bool play(const QString& file) override;
    void stop() override { ++stops; }
    void beep() override { ++beeps; }
};

// The disc's recordings, scripted: a recording lasts as many seconds as
// `lengths` gives for its source and track, counted on the manual clock;
// a track without a length has no recording.
class ScriptedAudio : public Audio {
public:
    std::map<std::pair<QString, int>, int> lengths;
    std::vector<std::pair<QString, int>> started; // every start asked for, with or without a recording
    int stops = 0;
    bool player = true;       // false: the player itself is missing
    bool failsToPlay = false; // the player takes a recording, then gives up on it
    bool available() override { return player; }
    bool start(const QString& source, int track) override;
    void stop() override;
    int elapsedSeconds() override;
    bool failed() override { return failsToPlay && length_ >= 0; }
    QString folder() override { return QStringLiteral("/dati/Disco"); }

private:
    std::int64_t startMs_ = 0;
    int length_ = -1;
};

class RecordingPrograms : public Programs {
public:
    std::set<QString> available; // names that start; any other fails
    std::vector<std::pair<QString, int>> started;
    std::vector<QString> failed;
    std::vector<QString> keys;
    void start(const QString& name, int windowStyle) override;
    bool sendKeys(const QString& k) override;
};

class RecordingBrowser : public Browser {
public:
    std::vector<std::pair<QString, bool>> navigated;
    bool fails = false; // the page cannot be opened
    void navigate(const QString& address, bool newWindow) override
    {
        if (fails)
            throw Failure("no browser");
        navigated.emplace_back(address, newWindow);
    }
};

// File choices: the scripted paths in order; "" (cancelled) when none is left.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<QString> script;
    std::vector<QString> asked; // the titles of the dialogs shown
    std::vector<QString> pictures; // the titles of the dialogs that open a picture
    QString openFile(const QString& title, const QString&) override { return next(title); }
    QString openPicture(const QString& title, const QString&) override
    {
        pictures.push_back(title);
        return next(title);
    }
    QString saveFile(const QString& title, const QString&, const QString&) override { return next(title); }
    QString chooseFolder(const QString& title) override { return next(title); }

private:
    QString next(const QString& title)
    {
        asked.push_back(title);
        if (script.empty())
            return {};
        QString p = script.front();
        script.pop_front();
        return p;
    }
};

class RecordingPrinter : public Printer {
public:
    std::vector<QString> printed;
    std::vector<QImage> pictures; // pages printed as pictures
    bool printText(const QString& text, const QFont&, const QString& pdfPath) override;
    bool printPicture(const QImage& page) override
    {
        pictures.push_back(page);
        return true;
    }
    // The print dialog: accepted unless `cancelDialog`; `dialogs` counts it.
    int dialogs = 0;
    bool cancelDialog = false;
    bool printDialog() override
    {
        ++dialogs;
        return !cancelDialog;
    }
};

class TempFiles : public FileSystem {
public:
    TempFiles();
    QString currentFolder() override { return current_; }
    void setCurrentFolder(const QString& f) override;
    QString currentDrive() override { return drive_; }
    void setCurrentDrive(const QString& d) override { drivesSet.push_back(d); }
    QString programFolder() override { return program_.path(); }
    QString dataFolder() override { return data_.path(); }
    bool fileExists(const QString& path) override;
    bool removeFile(const QString& path) override;
    bool copyFile(const QString& from, const QString& to) override;
    bool renameFile(const QString& from, const QString& to) override;
    std::vector<QString> drivesSet;
    bool failCopies = false; // every copy fails, as on a full disk
    // Writes a file into the program folder (relative name).
    void addProgramFile(const QString& name, const QByteArray& data);

private:
    QTemporaryDir program_, data_;
    QString current_, drive_;
};

class FixedScreen : public Screen {
public:
    QSize size{15360, 11520}; // 1024 x 768 pixels
    QSize maximised{15360, 11520};
    std::vector<int> pointers; // every pointer set
    QSize sizeTwips() override { return size; }
    QSize maximisedTwips() override { return maximised; }
    int mousePointer() override { return pointer_; }
    void setMousePointer(int kind) override
    {
        pointer_ = kind;
        pointers.push_back(kind);
    }

private:
    int pointer_ = 0;
};

class RecordingLifecycle : public Lifecycle {
public:
    int ends = 0;
    std::vector<QString> unhandled;
    bool failOnUnhandled = true;   // false: only recorded (the monkey reports them itself)
    std::vector<QString> loaded;   // windows in the order they were loaded
    std::vector<QString> unloaded; // windows in the order they were unloaded
    void windowLoaded(const QString& name) override { loaded.push_back(name); }
    void windowUnloaded(const QString& name) override { unloaded.push_back(name); }
    [[noreturn]] void endProgram() override
    {
        ++ends;
        throw ProgramEnded{};
    }
    void unhandledFailure(const QString& what) override;
};

class MapSettings : public Settings {
public:
    std::map<QString, QString> values;
    QString value(const QString& key, const QString& def) override
    {
        auto it = values.find(key);
        return it == values.end() ? def : it->second;
    }
};

// The three-dimensional charts: every member a window assigns, in order, by
// chart control ("Bio1.Chart1"), kept when the window unloads.
class RecordingCharts : public Charts {
public:
    struct Assignment {
        QString member; // "chartType", "RowLabel", "ColumnCount", "RowCount", "Column", "Data", "ColumnLabel", "ShowLegend"
        Variant value;
    };
    std::map<QString, std::vector<Assignment>> assigned;
    std::unique_ptr<ChartView> make(const QString& control) override;
};

// The fixture: derive a test from it (TEST_F(VitaloraTest, ...), or a
// subclass of it).
class VitaloraTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The doubles.
    std::shared_ptr<ScriptedDialogs> dialogs_;
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<ScriptedRandom> random_;
    std::shared_ptr<RecordingSound> sound_;
    std::shared_ptr<RecordingPrograms> programs_;
    std::shared_ptr<RecordingBrowser> browser_;
    std::shared_ptr<RecordingPrinter> printer_;
    std::shared_ptr<ScriptedFileDialogs> fileDialogs_;
    std::shared_ptr<TempFiles> files_;
    std::shared_ptr<FixedScreen> screen_;
    std::shared_ptr<RecordingLifecycle> lifecycle_;
    std::shared_ptr<MapSettings> settings_;
    std::shared_ptr<ScriptedAudio> audio_;
    std::shared_ptr<RecordingCharts> charts_;
    ManualScheduler* timers_ = nullptr;

    app::SharedState& S() { return app::state(); }

    // Screen size in twips (also the size a maximised window takes).
    void setScreen(int width, int height);

    // Controls by "Window.Control" ("Form1.Label2", "Form1.Command(5)"); the
    // window loads when it is not loaded. A missing control fails the test.
    Control* ctl(const QString& path);
    template <class C>
    C* as(const QString& path)
    {
        auto* c = dynamic_cast<C*>(ctl(path));
        EXPECT_NE(c, nullptr) << qPrintable(path) << " is not of the kind asked";
        return c;
    }
    Timer* timer(const QString& path);
    // Loads and shows a window as an event, and returns it.
    template <class F>
    F& showForm()
    {
        F* f = nullptr;
        act([&] {
            f = &form<F>();
            f->show();
        });
        return *f;
    }
    // The bytes of a small BMP picture, for files the program opens by name.
    static QByteArray bitmapFile(const QColor& color = Qt::white);
    MenuItem* menu(const QString& path);
    Form& win(const QString& name);

    // What the user does; each runs its handlers to completion, then the
    // timers that fell due tick (as the event loop would).
    // Clicks and mouse moves go by point: to where a hand aims at the control,
    // reaching what lies on top there; a control no hand can reach fails.
    // mouseMove at x, y (twips of the control) checks that very point; on a
    // window without a point it goes to the bare surface, where no control lies.
    // A failure names the test's own line.
    void click(const QString& path, std::source_location at = std::source_location::current());
    void dblClick(const QString& path, std::source_location at = std::source_location::current());
    // A press and release (twice: the second a double click), or a mouse move, at a point of the
    // window's client area (pixels), to what lies on top there.
    void handAt(Form& f, QPoint clientPx, bool twice);
    void moveAt(Form& f, QPoint clientPx);
    // A click at a point of the control (twips from its top left), where that point must show.
    void clickAt(const QString& path, int x, int y, std::source_location at = std::source_location::current());
    void mouseMove(const QString& path, int x = 0, int y = 0, std::source_location at = std::source_location::current());
    // A drag with the left button over the window's bare surface (twips of its client area): a press at
    // the first point, moves with the button held through the others, the release at the last;
    // `whileHeld` runs before the release. The first point must show the surface itself.
    void drag(const QString& window, const std::vector<QPoint>& points, const std::function<void()>& whileHeld = {},
              std::source_location at = std::source_location::current());
    // A double click on one entry of a list box or of a simple combo box's
    // list (scrolled into view first), at the entry's row.
    void dblClickEntry(const QString& path, int index, std::source_location at = std::source_location::current());
    // Keys go to the widget that has the focus; `path` names the control the
    // test expects it on (a test clicks a box, or tabs to it, before typing).
    void type(const QString& path, const QString& text, std::source_location at = std::source_location::current());
    // Tab after Tab until the focus is on the control; false (and a failure) when it never gets there.
    bool tabTo(const QString& path, std::source_location at = std::source_location::current());
    // The focus on the control, by a click where it is not there yet; false where no click puts it there.
    bool focusByHand(const QString& path);
    // A click in the box, then the text, as a user fills a box.
    void typeInto(const QString& path, const QString& text,
                  std::source_location at = std::source_location::current());
    void key(const QString& path, int keyCode, int shift = 0,
             std::source_location at = std::source_location::current());
    // One key as a keyboard sends it, to whatever has the focus (the active
    // window when no widget has it), wherever that is: a character when `ch`
    // is given. And characters typed so, one key each.
    void pressAtFocus(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, char ch = 0);
    void typeAtFocus(const char* text);
    // Tab, then Shift+Tab, pressed round the window with the keys and more:
    // the stops a hand could not reach, each with what stands in the way.
    QStringList hiddenTabStops(int presses = 60);
    // A menu item, as the user picks it: its menu's title on the bar, then each item down to it.
    void pick(const QString& menuPath, std::source_location at = std::source_location::current());
    // A menu item picked by a hand: a press on its menu's title in the bar, a click on each
    // submenu on the way, then on the item. "" when the hand got there, else what stood in the way.
    QString pickByHand(const QString& menuPath);
    bool shortcut(const QString& window, const QString& keys); // "F3", "Ctrl+G"
    void userState(const QString& window, int state);    // maximise/restore by hand
    void userResize(const QString& window, int width, int height);
    void activate(const QString& window);
    void closeBox(const QString& window);
    // Alt+F4: the window system asks the window to close, as a window manager does.
    void altF4(const QString& window);
    // Any action of a test (a procedure call) run as an event.
    void act(const std::function<void()>& f);
    // Time passes.
    void advance(std::int64_t ms);

    // Read back.
    QString caption(const QString& path);
    QString text(const QString& path);
    bool visible(const QString& path);
    bool loaded(const QString& window);

    // Boxes: script the answers before the action; every box is recorded.
    void answer(int reply, std::int64_t waitMs = 0);
    // The box closed with Esc (or its close box) instead of a button.
    void answerDismissed(std::int64_t waitMs = 0) { answer(ScriptedDialogs::Dismissed, waitMs); }
    void answerInput(const QString& text, std::int64_t waitMs = 0);
    const std::vector<Box>& boxes() const { return dialogs_->shown; }
    const Box& lastBox() const;
    void expectNoBoxes() const;
    bool ended() const { return lifecycle_->ends > 0; }
    // Every box nobody scripted gets a random answer valid for it, drawn from the seed.
    void answerAtRandom(std::uint32_t seed);

    // Windows.
    void failLoad(const QString& window); // its next loads fail, before its load handler runs
    const std::vector<QString>& loadOrder() const { return lifecycle_->loaded; }
    // The control with the focus ("Form2.Text1"), in the given window or in
    // the window with the focus; "" when none.
    QString focused(const QString& window = {});
    // The program's windows on the screen as the desktop stacks them, bottom
    // first: a window comes to the top as it shows, is raised or activated.
    std::vector<QString> stacking() const;
    // Handlers that ran inside themselves ("Form2.Text1 Change").
    const std::vector<QString>& reentries() const { return reentries_; }
    // Whether the user can reach a control: it and the containers it lies in
    // are visible and enabled.
    static bool reachable(const Control* c);

    // A fresh world (what SetUp makes and TearDown ends), for tests that end
    // the program and start it again.
    void startWorld();
    void endWorld();

private:
    void settle();
    void deliverPosted();
    Control* reachableCtl(const QString& path);
    std::optional<QPoint> aimed(const QString& path, const std::source_location& at, int x = 0, int y = 0,
                                bool atPoint = false);
    QWidget* keyTarget(const QString& path, const std::source_location& at);
    static QString nameOfFocus(QWidget* w);
    std::vector<QString> reentries_;
    std::mt19937 boxRandom_;
};

} // namespace vt::test
