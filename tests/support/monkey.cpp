/*
 * Plays a random user against the program: one generator, seeded from the run's seed, picks each
 * event, its target and the answers to the boxes it opens, so a seed and an event count give the
 * run again. The run loop starts a fresh program, then per round draws one event, logs it,
 * performs it through the test kit and checks what the doubles recorded. The first failure ends
 * the run with a report that holds a replay command and the last log lines. A crash or a hang is
 * reported from a signal handler instead, which reads the same log, so the header and the log line
 * must be ready before the event runs. When the program ends or has no loaded window left, a new
 * one is started and the count goes on.
 */
#include "monkey.h"
#include "aim.h"
#include "app/program.h"
#include <QCoreApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VITALORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VITALORA_ASAN 1
#endif
#endif
#ifdef VITALORA_ASAN
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace vt::test {

namespace {

// Box answers and program starts take lines of this ring too, so it may hold fewer than 40 events.
constexpr std::size_t LogLines = 40;
// Real seconds, counted by alarm() around each event; the manual clock plays no part in it.
constexpr unsigned HangSeconds = 120; // one event running this long is a hang

// --- what a crash prints: kept ready before each event, written without allocating ---

char crashHeader[512];
// Both point into the log of the run in progress. A null crashLog means there is nothing to tell,
// and tellCrash then prints nothing.
const std::vector<std::string>* crashLog = nullptr;
const std::size_t* crashNext = nullptr;

// Uses write() on the error stream, because stdio and allocation may be unusable inside a signal
// handler. A write may take only part of the text, so the loop goes on from where it stopped and
// gives up on an error.
void writeOut(const char* s)
{
    for (std::size_t n = std::strlen(s); n > 0;) {
        const ssize_t w = ::write(2, s, n);
        if (w <= 0)
            return;
        s += w, n -= std::size_t(w);
    }
}

// Prints the ring oldest line first. The slot to be written next holds the oldest line: with 40
// slots and a next of 3, the order is 3 to 39, then 0 to 2. Slots not yet filled are empty and
// skipped.
void tellCrash()
{
    if (!crashLog)
        return;
    writeOut(crashHeader);
    const auto& log = *crashLog;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string& line = log[(*crashNext + i) % log.size()];
        if (line.empty())
            continue;
        writeOut("    ");
        writeOut(line.c_str());
        writeOut("\n");
    }
}

extern "C" void onFatalSignal(int sig)
{
    writeOut(sig == SIGALRM ? "\nmonkey: one event ran too long (a hang)\n" : "\nmonkey: the program crashed\n");
    tellCrash();
    // Cleared so that the sanitizer's death callback, should it follow, does not print the report
    // a second time.
    crashLog = nullptr;
    // With the default action back, raising the signal again ends the process by that signal, so
    // whoever started the test sees the true cause of death.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

#ifdef VITALORA_ASAN
extern "C" void onSanitizerDeath() { tellCrash(); }
#endif

// Installs the crash report for the span of one run.
class CrashReport {
public:
    // Keeps the addresses of both arguments, so they must outlive this object, and the log must
    // keep its number of slots meanwhile.
    CrashReport(const std::vector<std::string>& log, const std::size_t& next)
    {
        crashLog = &log;
        crashNext = &next;
        // Static because the system goes on using this memory after the object is gone: the
        // destructor does not take the alternate stack back.
        static std::vector<char> altStack(1 << 16); // a stack overflow still reports
        stack_t ss{};
        ss.ss_sp = altStack.data();
        ss.ss_size = altStack.size();
        sigaltstack(&ss, nullptr);
        struct sigaction sa{};
        sa.sa_handler = onFatalSignal;
        // SA_ONSTACK moves the handler to the alternate stack, since an overflowed one has no room
        // for it. SA_RESETHAND drops the handler on entry, so the same fault inside it cannot
        // start it again.
        sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&sa.sa_mask);
#ifdef VITALORA_ASAN
        // The sanitizer reports memory faults itself, then calls back.
        __sanitizer_set_death_callback(onSanitizerDeath);
        // The memory fault signals stay with the sanitizer, whose own report would be lost if they
        // were taken here.
        const int sigs[] = {SIGABRT, SIGALRM};
#else
        const int sigs[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};
#endif
        for (int s : sigs) {
            struct sigaction old{};
            sigaction(s, &sa, &old);
            saved_.emplace_back(s, old);
        }
    }
    // The alarm is cancelled before the old handlers return, because SIGALRM's default action
    // would end the test process.
    ~CrashReport()
    {
        ::alarm(0);
        for (auto& [s, old] : saved_)
            sigaction(s, &old, nullptr);
#ifdef VITALORA_ASAN
        __sanitizer_set_death_callback(nullptr);
#endif
        crashLog = nullptr;
    }

private:
    std::vector<std::pair<int, struct sigaction>> saved_;
};

// Makes a text fit one log line. The limit of 48 is measured after escaping, but the count shown
// is that of the original: 30 line feeds become 60 characters, are cut to 40 and followed by
// "...(30 characters)".
QString shown(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n"));
    t.replace(QLatin1String("\t"), QLatin1String("\\t"));
    if (t.size() > 48)
        t = t.left(40) + QStringLiteral("...(%1 characters)").arg(text.size());
    return '"' + t + '"';
}

// An item counts only when each menu above it is enabled and visible too, since a hand has to pass
// through them.
bool pickable(const MenuItem* m)
{
    if (m->isSeparator())
        return false;
    for (const MenuItem* p = m; p; p = p->parentItem())
        if (!p->enabled() || !p->visible())
            return false;
    return true;
}

const int Keys[] = {Key::Return, Key::Back,  Key::Tab,      Key::Escape, Key::Space, Key::Delete, Key::Insert,
                    Key::Home,   Key::End,   Key::PageUp,   Key::PageDown, Key::Left, Key::Right, Key::Up,
                    Key::Down,   Key::F1,    Key::F1 + 1,   Key::F1 + 2, Key::F1 + 3, Key::F1 + 4, Key::F1 + 5,
                    Key::F1 + 6, Key::F1 + 7, Key::F1 + 8,  Key::F1 + 9, Key::F1 + 10, Key::F1 + 11, 'A',
                    'C',         'G',        'S',           'V',         'X',        'Z',         '0',
                    '5',         '9',        Key::Shift,    Key::Control};

QString keyName(int k)
{
    static const std::map<int, const char*> names = {
        {Key::Return, "Return"}, {Key::Back, "Backspace"}, {Key::Tab, "Tab"},          {Key::Escape, "Escape"},
        {Key::Space, "Space"},   {Key::Delete, "Delete"},  {Key::Insert, "Insert"},    {Key::Home, "Home"},
        {Key::End, "End"},       {Key::PageUp, "PageUp"},  {Key::PageDown, "PageDown"}, {Key::Left, "Left"},
        {Key::Right, "Right"},   {Key::Up, "Up"},          {Key::Down, "Down"},        {Key::Shift, "Shift"},
        {Key::Control, "Ctrl"}};
    if (auto it = names.find(k); it != names.end())
        return QString::fromLatin1(it->second);
    // Relies on the function keys having consecutive codes: F1 + 4 gives "F5". What is left after
    // this are letters and digits, whose code is the character itself.
    if (k >= Key::F1 && k < Key::F1 + 12)
        return QStringLiteral("F%1").arg(k - Key::F1 + 1);
    return QString(QChar(k));
}

const char* const Shortcuts[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
                                 "Ctrl+A", "Ctrl+C", "Ctrl+F", "Ctrl+G", "Ctrl+P", "Ctrl+S", "Ctrl+V", "Ctrl+X",
                                 "Ctrl+Z", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ctrl+F5"};

// Twips, drawn separately for width and height. They run from nothing, through 15 (one pixel of
// the kit's screen), to beyond the 15360 x 11520 screen.
const int Sizes[] = {0, 15, 300, 1500, 3000, 4800, 6000, 9000, 11520, 12000, 15360, 20000, 30000};
const int Waits[] = {1, 10, 20, 50, 100, 150, 200, 300, 500, 1000, 1500, 2000, 3000, 5000};

} // namespace

// One window's controls as the user can reach them now.
struct MonkeyTest::Target {
    Form* form = nullptr;
    std::vector<Control*> controls;
    std::vector<Control*> focusable; // controls that take keys
    std::vector<Control*> boxes;     // text and combo boxes
    std::vector<Control*> lists; // lists and combo boxes with items
    std::vector<HScrollBar*> bars;
    std::vector<MenuItem*> menus;
    std::vector<QString> shortcuts;

    // Takes a snapshot that is good only until handlers run, as they may hide, disable or destroy
    // controls. That is why the events built from it carry names or guarded pointers, not these
    // raw ones.
    explicit Target(Form* f) : form(f)
    {
        for (const QString& n : f->controlNames()) {
            QObject* o = f->findControl(n);
            if (auto* m = dynamic_cast<MenuItem*>(o)) {
                if (pickable(m))
                    menus.push_back(m);
                // Shortcuts are gathered even from items that are disabled or hidden, so their
                // keys get pressed as well.
                if (!m->shortcut().isEmpty())
                    shortcuts.push_back(m->shortcut());
                continue;
            }
            auto* c = dynamic_cast<Control*>(o);
            if (!c || !reachable(c))
                continue;
            controls.push_back(c);
            if (c->windowed() && !dynamic_cast<Frame*>(c)) // labels, pictures and frames take no keys
                focusable.push_back(c);
            if (dynamic_cast<TextBox*>(c) || dynamic_cast<ComboBox*>(c))
                boxes.push_back(c);
            // Empty lists are left out because the Select event draws an entry modulo the count,
            // which must not be zero.
            if (auto* l = dynamic_cast<ListControl*>(c); l && l->listCount() > 0)
                lists.push_back(c);
            if (auto* b = dynamic_cast<HScrollBar*>(c))
                bars.push_back(b);
        }
    }
};

QString MonkeyTest::Outcome::summary() const
{
    QStringList k;
    for (auto& [name, n] : kinds)
        k << QStringLiteral("%1 %2").arg(name).arg(n);
    QStringList w;
    for (auto& [name, n] : windows)
        w << QStringLiteral("%1 %2").arg(name).arg(n);
    // All the texts go into a single arg() call, so a percent sign inside one of them is not taken
    // for a placeholder.
    return QStringLiteral("%1 events, %2 program starts%3\n  by kind: %4\n  by window: %5")
        .arg(QString::number(events), QString::number(worlds),
             timeSpent ? QStringLiteral(", stopped when its time was spent") : QString(), k.join(", "), w.join(", "));
}

// An unset variable or one that is not a valid unsigned number gives a random seed; 0 is a valid
// seed.
std::uint32_t MonkeyTest::seedFromEnvironment()
{
    bool ok = false;
    const auto s = qEnvironmentVariable("VITALORA_MONKEY_SEED").toUInt(&ok);
    return ok ? s : std::random_device{}();
}

int MonkeyTest::eventsFromEnvironment(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VITALORA_MONKEY_EVENTS", &ok);
    return ok && n > 0 ? n : fallback;
}

// Both limits may hold together. The fallback time applies only when neither variable gives a
// usable value. The seconds are split among the shares, the events are not: 60 seconds over 4
// shares give 15 each. A share count below 1 counts as 1.
MonkeyTest::Budget MonkeyTest::budgetFromEnvironment(double fallbackSeconds, int shares)
{
    Budget b;
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VITALORA_MONKEY_EVENTS", &ok);
    if (ok && n > 0)
        b.events = n;
    const double s = qEnvironmentVariable("VITALORA_MONKEY_SECONDS").toDouble(&ok);
    if (ok && s > 0)
        b.seconds = s;
    else if (b.events == 0)
        b.seconds = fallbackSeconds;
    b.seconds /= std::max(shares, 1);
    return b;
}

// Overwrites the oldest line of the ring. The log needs its slots beforehand, which is why
// monkey() sizes it before the first program start.
void MonkeyTest::note(const QString& line)
{
    static const bool trace = qEnvironmentVariableIsSet("VITALORA_MONKEY_TRACE");
    if (trace)
        std::printf("%s\n", qPrintable(line));
    log_[logNext_] = line.toStdString();
    logNext_ = (logNext_ + 1) % log_.size();
}

QString MonkeyTest::lastEvents() const
{
    QString out;
    for (std::size_t i = 0; i < log_.size(); ++i) {
        const std::string& line = log_[(logNext_ + i) % log_.size()];
        if (!line.empty())
            out += QStringLiteral("    ") + QString::fromStdString(line) + '\n';
    }
    return out;
}

// Ends the current world first, as SetUp or the previous round has left one. The doubles are set
// up after startWorld and before the program starts, so that boxes opened during the start are
// already answered.
void MonkeyTest::newWorld(const Run& run)
{
    endWorld();
    startWorld();
    worldEvents_ = 0;
    lifecycle_->failOnUnhandled = false; // reported below, with the seed
    // Drawn from the run's generator, so each program start gets its own sequence of random
    // numbers and a replay gets the same ones.
    random_->seed(rng_());
    // Answers come from the same generator in the order the boxes open, so they shift every later
    // draw and belong to the replay. The leading blanks of the logged line keep it from being
    // mistaken for an event's line, which begins with its number.
    dialogs_->unscripted = [this](const Box& b) {
        const ScriptedDialogs::Reply r = ScriptedDialogs::randomReply(b, rng_);
        note(QStringLiteral("  %1 %2 -> %3%4")
                 .arg(b.input ? QStringLiteral("input box") : QStringLiteral("box %1").arg(b.code), shown(b.text),
                      b.input ? shown(r.text) : QString::number(r.answer),
                      r.wait ? QStringLiteral(" after %1 ms").arg(r.wait) : QString()));
        return r;
    };
    note(QStringLiteral("-- the program starts"));
    act(run.start ? run.start : std::function<void()>(app::start));
}

// Looks up what lies at the point now, to word the log line and to rule out targets that take
// nothing. The returned function sends the event to the point itself, if the window is still
// loaded. `kind` indexes the verbs, so it must be 0 to 2.
std::function<void()> MonkeyTest::byPoint(Form* f, QPoint p, int kind, QString& what)
{
    // kind: 0 click, 1 double click, 2 mouse move (the order of oneEvent's kinds).
    static const char* const verbs[] = {"click", "double click", "mouse move"};
    QWidget* w = widgetAt(*f, p);
    QPointer<Control> c = controlOf(w);
    const QString at = QStringLiteral("%1 %2 at %3,%4 -> ").arg(QLatin1String(verbs[kind]), f->name())
                           .arg(twips(p.x())).arg(twips(p.y()));
    what = at + (w ? nameOf(*f, w) : QStringLiteral("surface"));
    // The function returned here does nothing but is not empty, so oneEvent accepts it as the
    // event instead of drawing another.
    if (w && (!c || !reachable(c)))
        return [] {}; // a disabled control, or a widget that is no control, takes nothing
    // Real events at the point, to what lies on top there, as for a hand.
    if (kind == 2)
        return [this, f, p] { if (f->loaded()) moveAt(*f, p); };
    const bool twice = kind == 1;
    return [this, f, p, twice] { if (f->loaded()) handAt(*f, p, twice); };
}

// Draws an event, logs it, then runs it, and returns the first word of its description as the kind
// to count by: "double click" is counted as "double". The choice is complete before anything runs;
// only box answers are drawn while the event is under way.
QString MonkeyTest::oneEvent(int index)
{
    enum Kind { Click, DblClick, MouseMove, Type, Erase, KeyDown, Select, Scroll, Pick, Shortcut, State, Resize,
                Activate, Close, Surface, Paint, Advance, Open };
    // The weights add up to 100, so each is a percentage of the draws. Time passing ends up with a
    // larger share, because it also replaces events that found nothing to act on.
    static const std::pair<Kind, int> weights[] = {
        {Click, 26}, {DblClick, 4}, {MouseMove, 4}, {Type, 12}, {Erase, 3}, {KeyDown, 8}, {Select, 4},
        {Scroll, 2}, {Pick, 8},     {Shortcut, 4},  {State, 3}, {Resize, 2}, {Activate, 3}, {Close, 1},
        {Surface, 2}, {Paint, 1},   {Advance, 10},  {Open, 3}};
    static const int total = [] {
        int t = 0;
        for (auto& [k, w] : weights)
            t += w;
        return t;
    }();
    auto draw = [&](std::size_t n) { return std::size_t(rng_() % n); };
    auto drawKind = [&] {
        // Subtracts the weights in turn until the number falls below zero: 0 to 25 is a click; 27
        // leaves 1 after Click's 26, then -3 after DblClick's 4, so it is a double click.
        int r = int(rng_() % unsigned(total));
        for (auto& [k, w] : weights)
            if ((r -= w) < 0)
                return k;
        return Advance;
    };

    std::vector<Form*> windows;
    for (Form* f : Forms::all())
        if (f->loaded() && f->visible())
            windows.push_back(f);
    // Sorted by name so that the window a seed picks does not depend on the order in which the
    // forms are listed.
    std::sort(windows.begin(), windows.end(), [](Form* a, Form* b) { return a->name() < b->name(); });

    QString what;
    // Stays empty as long as no attempt has found something to do. Setting it ends the loop at the
    // next test of its condition, so a `continue` after it is set leaves the loop, while a
    // `continue` or `break` without it leads to another attempt.
    std::function<void()> run_;
    window_.clear();
    // A few tries at an event that has something to act on; else time passes.
    for (int attempt = 0; attempt < 4 && !run_; ++attempt) {
        const Kind kind = drawKind();
        if (kind == Advance || (attempt == 3 && windows.empty())) {
            const int ms = rng_() % 50 == 0 ? 30000 : Waits[draw(std::size(Waits))];
            what = QStringLiteral("advance %1 ms").arg(ms);
            run_ = [this, ms] { advance(ms); };
            // An earlier attempt may have left its window's name here, and this event belongs to
            // no window.
            window_.clear();
            break;
        }
        if (kind == Open) {
            const QString name = names_[draw(names_.size())];
            what = QStringLiteral("open %1").arg(name);
            run_ = [this, name] { act([name] { formNamed(name).show(); }); };
            window_.clear();
            break;
        }
        if (windows.empty())
            continue;
        // Mostly the window in front, as a user works.
        Form* f = windows[draw(windows.size())];
        // Half of the time the window with the focus replaces the one drawn. With three windows,
        // one of them focused, that one is chosen in 1/2 + 1/2 x 1/3 = 2/3 of the cases.
        if (rng_() % 2)
            for (Form* g : windows)
                if (g->hasFocus())
                    f = g;
        const QString w = f->name();
        window_ = w;
        if (kind == State) {
            const int s = int(rng_() % 3);
            what = QStringLiteral("state %1 %2").arg(w).arg(s);
            run_ = [this, w, s] { userState(w, s); };
            continue;
        }
        if (kind == Activate) {
            what = QStringLiteral("activate %1").arg(w);
            run_ = [this, w] { activate(w); };
            continue;
        }
        if (kind == Close) {
            what = QStringLiteral("close box %1").arg(w);
            run_ = [this, w] { closeBox(w); };
            continue;
        }
        // Comes after the state, activate and close events, so those still reach a minimised
        // window and can bring it back.
        if (f->windowState() == 1)
            continue; // a minimised window shows nothing to click
        switch (kind) {
        case Resize: {
            const int wd = Sizes[draw(std::size(Sizes))], ht = Sizes[draw(std::size(Sizes))];
            what = QStringLiteral("resize %1 %2 x %3").arg(w).arg(wd).arg(ht);
            run_ = [this, w, wd, ht] { userResize(w, wd, ht); };
            continue;
        }
        case Surface: {
            // Anywhere on the window, as a hand wanders over it.
            const QRect r = f->client()->rect();
            // An empty area must be skipped before the draw below, which divides by its width and
            // height.
            if (r.isEmpty())
                continue;
            const QPoint p(r.left() + int(rng_() % unsigned(r.width())), r.top() + int(rng_() % unsigned(r.height())));
            run_ = byPoint(f, p, rng_() % 2 ? MouseMove : Click, what);
            continue;
        }
        case Paint:
            what = QStringLiteral("draw %1").arg(w);
            // Grabbing the window renders it at once, so its drawing code runs within this event.
            run_ = [this, f] { act([f] { f->window()->grab(); }); };
            continue;
        default: break;
        }
        const Target t(f);
        switch (kind) {
        case Click:
        case DblClick:
        case MouseMove: {
            // A point of a control the hand aims at, most often; else anywhere
            // on the window. What lies on top there takes the event.
            const QRect all = f->client()->rect();
            QRect r = all;
            // Three times in four the point is drawn within the part of a control that shows. If
            // none of it shows, the whole window is used.
            if (!t.controls.empty() && rng_() % 4)
                r = visiblePart(*t.controls[draw(t.controls.size())]);
            if (r.isEmpty())
                r = all;
            if (r.isEmpty())
                break;
            const QPoint p(r.left() + int(rng_() % unsigned(r.width())), r.top() + int(rng_() % unsigned(r.height())));
            run_ = byPoint(f, p, kind, what);
            break;
        }
        case KeyDown: {
            // Keys go to what has the focus, as from a keyboard.
            const QString path = focused();
            if (path.isEmpty())
                break;
            const int k = Keys[draw(std::size(Keys))];
            // One key in four comes with a shift value, from 1 to 7, so the value drawn is never
            // 0.
            const int shift = rng_() % 4 == 0 ? int(1 + rng_() % 7) : 0;
            what = QStringLiteral("key %1 %2%3").arg(path, keyName(k),
                                                      shift ? QStringLiteral(" shift %1").arg(shift) : QString());
            run_ = [this, path, k, shift] { key(path, k, shift); };
            break;
        }
        case Type:
        case Erase: {
            // Nine times in ten the text goes to a text or combo box if there is one; otherwise to
            // any control that takes keys, such as a button.
            const auto& pool = !t.boxes.empty() && rng_() % 10 ? t.boxes : t.focusable;
            if (pool.empty())
                break;
            // The name is kept rather than the pointer, since the click that gives the focus runs
            // handlers that may unload the window.
            const QString path = pool[draw(pool.size())]->fullName();
            const QString text = kind == Erase ? QString(int(1 + rng_() % 40), QChar(Key::Back)) : anyText(rng_);
            const bool enter = kind == Type && rng_() % 3 == 0;
            what = kind == Erase ? QStringLiteral("erase %1 x%2").arg(path).arg(text.size())
                                 : QStringLiteral("type %1 %2%3").arg(path, shown(text), enter ? " Return" : "");
            // A box is clicked first, where a hand can click it.
            run_ = [this, path, text, enter] {
                if (!focusByHand(path))
                    return;
                type(path, text);
                // The keys went where the focus went: Return only while it is still in the box.
                if (enter && loaded(path.section('.', 0, 0)) && focused() == path)
                    key(path, Key::Return);
            };
            break;
        }
        case Select: {
            if (t.lists.empty())
                break;
            Control* c = t.lists[draw(t.lists.size())];
            const int i = int(rng_() % unsigned(dynamic_cast<ListControl*>(c)->listCount()));
            what = QStringLiteral("select %1 item %2").arg(c->fullName()).arg(i);
            // Becomes null if the control is destroyed; both casts below then give null and
            // nothing is selected.
            QPointer<Control> p(c);
            run_ = [this, p, i] {
                act([p, i] {
                    if (auto* cb = dynamic_cast<ComboBox*>(p.data()))
                        cb->userSelect(i);
                    else if (auto* lb = dynamic_cast<ListBox*>(p.data()))
                        lb->userSelect(i);
                });
            };
            break;
        }
        case Scroll: {
            if (t.bars.empty())
                break;
            HScrollBar* b = t.bars[draw(t.bars.size())];
            // The + 1 makes the upper end reachable: a bar from 0 to 10 draws modulo 11, giving 0
            // to 10.
            const int v = b->min() + int(rng_() % unsigned(b->max() - b->min() + 1));
            what = QStringLiteral("scroll %1 to %2").arg(b->fullName()).arg(v);
            QPointer<HScrollBar> p(b);
            run_ = [this, p, v] {
                act([p, v] {
                    if (p)
                        p->setValue(v);
                });
            };
            break;
        }
        case Pick: {
            if (t.menus.empty())
                break;
            const QString path = w + '.' + t.menus[draw(t.menus.size())]->name();
            what = QStringLiteral("pick %1").arg(path);
            run_ = [this, path] { (void)pickByHand(path); }; // a menu that does not open is a miss, as for a hand
            break;
        }
        case Shortcut: {
            // Four times in five one of the window's own shortcuts; otherwise, or if it has none,
            // one of the general list, which the window may not know.
            const QString keys = !t.shortcuts.empty() && rng_() % 5 ? t.shortcuts[draw(t.shortcuts.size())]
                                                                    : QString(Shortcuts[draw(std::size(Shortcuts))]);
            what = QStringLiteral("shortcut %1 %2").arg(w, keys);
            run_ = [this, w, keys] { shortcut(w, keys); };
            break;
        }
        default: break;
        }
    }
    // Reached when all four attempts missed, for example when they kept drawing minimised windows.
    // The round still counts as an event.
    if (!run_) {
        what = QStringLiteral("advance 100 ms");
        run_ = [this] { advance(100); };
        window_.clear();
    }
    const QString kind = what.section(' ', 0, 0);
    // Logged before it runs, so that a crash or hang report ends with the event that caused it or
    // with the boxes it opened.
    note(QStringLiteral("%1 %2").arg(index).arg(what));
    ::alarm(HangSeconds);
    // If this throws, the alarm stays armed until CrashReport's destructor cancels it as monkey()
    // returns.
    run_();
    ::alarm(0);
    return kind;
}

// Runs until the event count or the time is used up, or something fails. It only fills in the
// outcome; reporting a failure to the test framework is left to the caller.
MonkeyTest::Outcome MonkeyTest::monkey(const Run& run)
{
    Outcome out;
    // Generator and log start afresh, so a second run in the same test does not depend on the
    // first.
    rng_.seed(run.seed);
    log_.assign(LogLines, {});
    logNext_ = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = test ? QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name()) : "*";
    const QString program = QCoreApplication::applicationFilePath();
    const std::function<double()> clock = run.clock ? run.clock : [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    // Taken before the program starts, so the start counts against the time budget.
    const double started = clock();
    const QString of = run.events > 0 ? QStringLiteral(" of %1").arg(run.events) : QString();
    // Event numbers begin at 0, so a failure at event 17 needs 18 events to come up again.
    auto replay = [&](int events) {
        return QStringLiteral("VITALORA_MONKEY_SEED=%1 VITALORA_MONKEY_EVENTS=%2 %3 --gtest_filter=%4")
            .arg(QString::number(run.seed), QString::number(events), program, filter);
    };
    if (run.seconds > 0)
        std::printf("monkey: seed %u, %s%.1f s\n", run.seed,
                    run.events > 0 ? qPrintable(QStringLiteral("%1 events at most, ").arg(run.events)) : "",
                    run.seconds);
    else
        std::printf("monkey: seed %u, %d events\n", run.seed, run.events);
    // Flushed so that the seed is out even if the process is killed, and stands before the crash
    // report, which bypasses this buffer.
    std::fflush(stdout);
    const CrashReport crash(log_, logNext_);

    auto fail = [&](int index, const QString& what) {
        out.failed = true;
        out.report = QStringLiteral("monkey: %1\n  at event %2%3 (%4 events after the program started), seed %5\n"
                                    "  replay: %6\n  last events:\n%7")
                         .arg(what, QString::number(index), of,
                              QString::number(worldEvents_), QString::number(run.seed), replay(index + 1),
                              lastEvents());
    };

    newWorld(run);
    ++out.worlds;
    names_ = run.windows.empty() ? Forms::registeredNames() : run.windows;
    // An event count of 0 or less means no limit by count; the time or a failure must then end the
    // loop.
    for (int i = 0; run.events <= 0 || i < run.events; ++i) {
        // Formatted before each event because the signal handler cannot do it safely. A longer
        // text is cut to fit the buffer.
        std::snprintf(crashHeader, sizeof crashHeader, "  at event %d%s, seed %u\n  replay: %s\n  last events:\n",
                      i, qPrintable(of), run.seed, qPrintable(replay(i + 1)));
        // Emptied so that the check below sees only what this event adds. The list of reentries is
        // not emptied, so its size is remembered instead.
        lifecycle_->unhandled.clear();
        const std::size_t reentriesSeen = reentries().size();
        dialogs_->shown.clear();
        QString kind;
        try {
            kind = oneEvent(i);
        } catch (const std::exception& e) {
            fail(i, QStringLiteral("a call of the test kit failed: %1").arg(e.what()));
            break;
        }
        ++out.events;
        ++out.kinds[kind];
        ++out.windows[window_.isEmpty() ? QStringLiteral("(none)") : window_];
        if (!lifecycle_->unhandled.empty()) {
            fail(i, QStringLiteral("a failure escaped a handler: %1").arg(lifecycle_->unhandled.front()));
            break;
        }
        if (reentries().size() > reentriesSeen) {
            fail(i, QStringLiteral("a handler ran inside itself: %1").arg(reentries()[reentriesSeen]));
            break;
        }
        if (::testing::Test::HasFailure()) {
            fail(i, QStringLiteral("the test kit reported a failure (above)"));
            break;
        }
        // Counted after the checks, so a failure report gives the number of events completed since
        // the program started, without the failing one.
        ++worldEvents_;
        // The event's own line, the newest one of its number (box answers follow it).
        const std::string number = std::to_string(i) + ' ';
        // Goes from the newest line back to the oldest. The blank after the number keeps event 1
        // from matching "17 click". If box answers have pushed the event's line out of the ring,
        // the previous value stays.
        for (std::size_t k = log_.size(); k-- > 0;)
            if (const std::string& line = log_[(logNext_ + k) % log_.size()]; line.rfind(number, 0) == 0) {
                out.last = QString::fromStdString(line.substr(number.size()));
                break;
            }
        // Read after the event, so a spent budget ends the run with the event in hand done.
        if (run.seconds > 0 && clock() - started >= run.seconds) {
            out.timeSpent = true;
            break;
        }
        bool anyLoaded = false;
        for (Form* f : Forms::all())
            anyLoaded = anyLoaded || f->loaded();
        // A loaded window that is hidden still keeps the program going, as its timers may show
        // something later. A new program starts only when none is loaded or the program has ended.
        if (ended() || !anyLoaded) {
            note(ended() ? QStringLiteral("-- the program ended") : QStringLiteral("-- no window is left"));
            newWorld(run);
            ++out.worlds;
        }
    }
    return out;
}

} // namespace vt::test
