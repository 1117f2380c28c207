#pragma once
// The machine services every window goes through. Each has a real
// implementation (real_services.cpp) and a recording double (tests/support).
#include "variant.h"
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vt {

class Scheduler;
class Charts; // chart3d.h

// A step that failed: a window's load, a picture or data file that cannot be
// read, an outside program that does not start. Failure traps catch it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown by the test double of endProgram so that "end at once" unwinds the
// running handler; deliberately not a std::exception, so no trap catches it.
struct ProgramEnded {};

// Thrown where the user kept a window open for its unsaved input (a refused
// save, Annulla) that a command was taking away: the command is unwound
// there, as an ended one is, and the program goes on.
struct CommandStopped {};
// The program's end refused so (endProgram).
struct EndCancelled : CommandStopped {};
// A window that a command unloaded or reused, kept so (Form::settleOrStop).
struct WindowKept : CommandStopped {
    QString window;
};

// Message-box answers.
enum Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Buttons and icon from the code (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel,
    // 4 Yes/No; +16 error, +32 question, +48 exclamation, +64 information).
    // An empty title shows the program's title.
    virtual int msgBox(const QString& text, int code, const QString& title) = 0;
    // Cancel gives "".
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& def) = 0;
};

// What became of a change of the machine's date.
enum class DateChange { Set, Declined, Refused };

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() = 0;  // date and time of day
    Date today();            // date only
    // The guarded call that sets the machine's date: a Yes/No box naming the
    // date asks the user first; on Yes the machine is asked without waiting
    // for it. `done` runs once with the outcome: Declined by the user (also
    // while an earlier change is still on its way), Refused by the machine
    // (no rights, no clock service), or Set.
    void setSystemDate(Date d, std::function<void(DateChange)> done);

protected:
    // The machine's part: starts the change and runs `done` with true once
    // the date is set, false when the machine refused it.
    virtual void changeSystemDate(Date d, std::function<void(bool)> done) = 0;

private:
    bool changing_ = false;
};

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0; // a fraction in [0, 1)
    virtual void seed(std::uint32_t s) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a wave file asynchronously; a new sound cuts the last; no
    // fallback sound when the file is missing. False when it cannot play.
    virtual bool play(const QString& file) = 0;
    // Stops the sound playing, if any.
    virtual void stop() {}
    virtual void beep() = 0;
};

// The disc's recordings: track N of a source ("CD", "DVD", "MIDI", "MP3")
// is a file of fixed name (folder named after the source, two-digit track)
// in the recordings folder; nothing is ever read from a drive or from a
// typed path.
class Audio {
public:
    virtual ~Audio() = default;
    // Whether the player itself is there (the recordings may still be missing).
    virtual bool available() = 0;
    // Plays track 1 to 18 of a source asynchronously, cutting the last; false
    // when it has no recording or the recording cannot play.
    virtual bool start(const QString& source, int track) = 0;
    virtual void stop() = 0;
    // Whole seconds played of the recording started last; -1 when none
    // plays (stopped, failed, or past its end).
    virtual int elapsedSeconds() = 0;
    // Whether the player gave up on the recording started last (it runs on
    // as if there were none).
    virtual bool failed() { return false; }
    // Where the recordings are looked for.
    virtual QString folder() = 0;
};

// The files that may hold track 1 to 18 of a source under the recordings
// folder, in the order they are tried ("CD/01.wav" ...); none for another
// source or track.
QStringList recordingFiles(const QString& folder, const QString& source, int track);
// The recordings folder: the setting "disc/audio", else "Disco" in the data folder.
QString recordingsFolder();

class Programs {
public:
    virtual ~Programs() = default;
    // Starts an outside program by name with a window style (1 = normal with
    // focus), without waiting and never through a shell. Throws Failure when
    // it cannot be started.
    virtual void start(const QString& name, int windowStyle) = 0;
    // Keystrokes meant for the window of a program this one started. False
    // when they could not be delivered to it (they are never sent blindly).
    virtual bool sendKeys(const QString& keys) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Throws Failure when the page cannot be opened.
    virtual void navigate(const QString& address, bool newWindow) = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Prints text on the default printer (into a PDF file of the user's
    // documents, named in a box, where there is none); with a file path, to
    // that PDF file. False when nothing could be printed: the caller says so.
    virtual bool printText(const QString& text, const QFont& font, const QString& pdfPath = {}) = 0;
    // A page laid out in columns, as printText but each line kept whole: on a
    // landscape page, the blanks that begin a line move it to that column
    // (a column is the font's average character width), and where the widest
    // line would pass the margins the font is made smaller until it fits.
    virtual bool printLines(const QString& text, const QFont& font, const QString& pdfPath = {})
    {
        return printText(text, font, pdfPath);
    }
    // A picture of a window, fitted to one page of the default printer (or,
    // where there is none, of a PDF file as above).
    virtual bool printPicture(const QImage& page) = 0;
    // The print dialog (printer, pages, copies, resolution, orientation):
    // false when the user cancels it. Accepted, the next print goes to the
    // printer and settings chosen there.
    virtual bool printDialog() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual QString currentFolder() = 0;
    virtual void setCurrentFolder(const QString& folder) = 0; // "" changes nothing; throws Failure if missing
    virtual QString currentDrive() = 0;
    virtual void setCurrentDrive(const QString& drive) = 0;   // "" changes nothing
    virtual QString programFolder() = 0;
    virtual QString dataFolder() = 0; // where the databases live
    // File work by full path; each says whether it succeeded.
    virtual bool fileExists(const QString& path) = 0;
    virtual bool removeFile(const QString& path) = 0;                   // true when the file is gone
    virtual bool copyFile(const QString& from, const QString& to) = 0;  // `to` must not exist
    virtual bool renameFile(const QString& from, const QString& to) = 0; // `to` must not exist
    // A file name against the current folder ("Note\\Do.wav" works too).
    QString resolve(const QString& name);
    // The bytes of a file by full path, at most `limit` of them; none when it
    // is missing, unreadable or larger.
    std::optional<QByteArray> readFile(const QString& path, qint64 limit = 64 * 1024 * 1024);
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize sizeTwips() = 0;
    int width() { return sizeTwips().width(); }
    int height() { return sizeTwips().height(); }
    // The outer size a maximised window takes.
    virtual QSize maximisedTwips() = 0;
    // Screen mouse pointer: 0 default, 10 up arrow, 11 hourglass, 99 custom.
    virtual int mousePointer() = 0;
    virtual void setMousePointer(int kind) = 0;
};

// The user's settings (the web site's address, outside programs by name).
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString value(const QString& key, const QString& def = {}) = 0;
};

class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    // Ends the program at once: no close handling, nothing saved.
    [[noreturn]] virtual void endProgram() = 0;
    // A failure no trap caught reached the event loop.
    virtual void unhandledFailure(const QString& what) = 0;
    // A window was loaded (its design is built; its load handler is next).
    virtual void windowLoaded(const QString& /*name*/) {}
    // A window was unloaded: when none is left, the run is over.
    virtual void windowUnloaded(const QString& /*name*/) {}
};

// Choosing a file: a file to open or a place to save; "" when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFile(const QString& title, const QString& filter) = 0;
    // A picture to open: the dialog starts in the user's pictures folder.
    virtual QString openPicture(const QString& title, const QString& filter) { return openFile(title, filter); }
    virtual QString saveFile(const QString& title, const QString& suggestedName, const QString& filter) = 0;
    // An existing folder; "" when cancelled.
    virtual QString chooseFolder(const QString& title) = 0;
};

struct Services {
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<Sound> sound;
    std::shared_ptr<Programs> programs;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Printer> printer;
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<Lifecycle> lifecycle;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<FileDialogs> fileDialogs;
    std::shared_ptr<Audio> audio;
    // The views of the three-dimensional charts; none: every chart is painted.
    std::shared_ptr<Charts> charts;
};

// The installed services of the run.
Services& sys();
void install(Services s);

inline Dialogs& dialogs() { return *sys().dialogs; }
inline Clock& clock() { return *sys().clock; }
inline Random& random() { return *sys().random; }
inline Sound& sound() { return *sys().sound; }
inline Programs& programs() { return *sys().programs; }
inline Browser& browser() { return *sys().browser; }
inline Printer& printer() { return *sys().printer; }
inline FileSystem& files() { return *sys().files; }
inline Screen& screen() { return *sys().screen; }
inline Settings& settings() { return *sys().settings; }

// Puts a copy of `from` at `to` through the file system: copied beside it,
// then renamed over it, so `to` is either the old file or the whole copy.
// False when it failed.
bool replaceByCopy(const QString& from, const QString& to);
inline FileDialogs& fileDialogs()
{
    if (!sys().fileDialogs)
        throw Failure("no file dialog");
    return *sys().fileDialogs;
}
inline Audio& audio() { return *sys().audio; }
// Every loaded window has settled what it holds unsaved (form.cpp).
bool windowsLetProgramEnd();
[[noreturn]] inline void endProgram()
{
    if (!windowsLetProgramEnd())
        throw EndCancelled{};
    sys().lifecycle->endProgram();
    std::abort(); // not reached: every lifecycle ends the program or throws
}

// Shorthands for the message box and input box.
inline int msgBox(const QString& text, int code = 0, const QString& title = {})
{
    return dialogs().msgBox(text, code, title);
}
inline QString inputBox(const QString& prompt, const QString& title = {}, const QString& def = {})
{
    return dialogs().inputBox(prompt, title, def);
}

// The program's title, shown by a box without a title of its own.
inline const QString ProgramTitle = QStringLiteral("Vitalora");

// A user's event begins (not a window timer's tick): what the program
// chooses until the next one is that event's doing.
void userEventBegins();
// Runs an event handler from the event loop: a failure no trap caught is
// reported instead of escaping; after the program ended, nothing runs.
void dispatch(const std::function<void()>& handler);
// Runs once an event is over, after its outermost handler has returned,
// whatever the event was: what every road passes through when it is done.
void afterEveryEvent(std::function<void()> hook);
// The hooks, run now (the event loop's own end of an event calls it).
void settleAfterEvent();
// Last of them: keys left in a control the user does not see go to one that
// shows (keys.cpp).
void keysToWhatShows();
bool programHasEnded();
// How many handlers are running (timers never tick inside one).
int handlerDepth();
void setProgramEnded(bool ended);

// Marks one event handler (a control's Change, a window's Resize ...) as
// running while it lives. A handler that starts again inside itself, as a
// Change handler that changes its own box does, still runs, and is told to
// the re-entry hook (tests); the program sets none.
class HandlerRun {
public:
    HandlerRun(const void* handler, const std::function<QString()>& who);
    ~HandlerRun();
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;

private:
    const void* handler_;
};
void setReentryHook(std::function<void(const QString& who)> hook);

} // namespace vt
