#include "kit.h"
#include "aim.h"
#include "platform/real_services.h"
#include "platform/values.h"
#include "windows.h"
#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QKeySequence>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace vt::test {

// --- doubles ---

ScriptedDialogs::Reply ScriptedDialogs::next(const Box& b)
{
    shown.push_back(b);
    if (script.empty() && unscripted)
        return unscripted(b);
    if (script.empty()) {
        ADD_FAILURE() << "unscripted box: title \"" << b.title.toStdString() << "\" text \"" << b.text.toStdString()
                      << "\" code " << b.code;
        return {b.input ? 0 : ((b.code & 0x0F) == 4 || (b.code & 0x0F) == 3 ? int(No) : int(OK)), {}, 0, b.input};
    }
    Reply r = script.front();
    script.pop_front();
    if (r.input != b.input)
        ADD_FAILURE() << "scripted " << (r.input ? "input" : "message") << " answer met a "
                      << (b.input ? "input" : "message") << " box: " << b.text.toStdString();
    return r;
}

ScriptedDialogs::Reply ScriptedDialogs::randomReply(const Box& b, std::mt19937& rng)
{
    Reply r;
    r.input = b.input;
    const unsigned w = rng() % 10;
    r.wait = w < 7 ? 0 : w < 9 ? 500 : 5000;
    if (b.input) {
        const unsigned k = rng() % 4;
        r.text = k == 0 ? QString() : k == 1 ? b.def : anyText(rng); // Cancel gives ""
        return r;
    }
    auto oneOf = [&](std::initializer_list<Answer> v) { return int(*(v.begin() + rng() % v.size())); };
    switch (b.code & 0x0F) {
    case 1: r.answer = oneOf({OK, Cancel}); break;
    case 2: r.answer = oneOf({Abort, Retry, Ignore}); break;
    case 3: r.answer = oneOf({Yes, No, Cancel}); break;
    case 4: r.answer = oneOf({Yes, No}); break;
    case 5: r.answer = oneOf({Retry, Cancel}); break;
    default: r.answer = OK;
    }
    return r;
}

QString anyText(std::mt19937& rng)
{
    static const char* const samples[] = {
        "0", "7", "42", "007", "-5", "+3", "3,5", "3.5", "1.000", "1e9", "2147483648", "99999999999999999999",
        "-0", "12/05/1970", "31/02/2001", "00/00/0000", "1/1/1", "29/02/2000", "Anna", "Rossi", "abc", "x",
        "ABC def", "àèéìòù", "Ç'è", "ÄÖÜß", "日本語", "Ω≈µ", " ", "   ", " 5 ", "'", "\"", "''", "' OR 1=1 --",
        "%1 %s %d", "\\", "C:\\", "/tmp", "..", "<b>x</b>", "&amp;", "#", "?", "*", "$", "€", "\t", "1 2 3",
        "a\rb", "--", "5a", "a5", "0x1F", "NaN", "inf", "-1e308", "1e-400", ",", ".", "..."};
    const unsigned k = rng() % 20;
    if (k < 14)
        return QString::fromUtf8(samples[rng() % std::size(samples)]);
    if (k < 18) { // a few random characters of the keyboard
        static const QString keys = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz ABCXYZ,.;:-_'\"!?%&/()=+*àèìòù@#");
        QString t;
        for (unsigned n = 1 + rng() % 12; n > 0; --n)
            t += keys[int(rng() % keys.size())];
        return t;
    }
    // Over-long.
    QString t;
    const QString unit = QString::fromUtf8(k == 18 ? "9" : "Lorem ipsum à ");
    while (t.size() < 300)
        t += unit;
    return t;
}

namespace {
// Time that passes while a box is open: nothing ticks meanwhile.
void waitInBox(std::int64_t ms)
{
    scheduler().modalBegin();
    if (ms > 0)
        static_cast<ManualScheduler&>(scheduler()).advance(ms);
    scheduler().modalEnd();
}
} // namespace

bool ScriptedDialogs::dismissible(int code)
{
    const int buttons = code & 0x0F;
    return buttons != 2 && buttons != 4;
}

int ScriptedDialogs::dismissedAnswer(int code) { return (code & 0x0F) == 0 ? int(OK) : int(Cancel); }

int ScriptedDialogs::msgBox(const QString& text, int code, const QString& title)
{
    Reply r = next({title.isEmpty() ? ProgramTitle : title, text, code, false, {}});
    if (r.answer == Dismissed) {
        if (!dismissible(code)) {
            ADD_FAILURE() << "a box without a cancelling button cannot be dismissed: \"" << text.toStdString()
                          << "\" code " << code;
            r.answer = (code & 0x0F) == 4 ? int(No) : int(Abort);
        } else {
            r.answer = dismissedAnswer(code);
        }
    }
    waitInBox(r.wait);
    return r.answer;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& def)
{
    Reply r = next({title.isEmpty() ? ProgramTitle : title, prompt, 0, true, def});
    waitInBox(r.wait);
    return r.text;
}

Date ManualClock::now() { return Date{start.serial + scheduler().nowMs() / 86400000.0}; }

void ManualClock::changeSystemDate(Date d, std::function<void(bool)> done)
{
    systemDatesSet.push_back(d);
    pending_ = std::move(done);
    if (!holdAnswer)
        answerSystemDate();
}

void ManualClock::answerSystemDate()
{
    if (auto done = std::exchange(pending_, {}))
        done(allowSystemDate);
}

double ScriptedRandom::next()
{
    if (!script.empty()) {
        double v = script.front();
        script.pop_front();
        return v;
    }
    // A fixed sequence, so an unscripted draw is still repeatable.
    state_ = state_ * 1103515245u + 12345u;
    return double((state_ >> 8) & 0xFFFFFF) / double(0x1000000);
}

bool RecordingSound::play(const QString& file)
{
    played.push_back(file);
    return true;
}

bool ScriptedAudio::start(const QString& source, int track)
{
    started.emplace_back(source, track);
    const auto it = lengths.find({source, track});
    length_ = player && it != lengths.end() ? it->second : -1;
    startMs_ = scheduler().nowMs();
    return length_ >= 0;
}

void ScriptedAudio::stop()
{
    ++stops;
    length_ = -1;
}

int ScriptedAudio::elapsedSeconds()
{
    if (length_ < 0 || failsToPlay)
        return -1;
    const int s = int((scheduler().nowMs() - startMs_) / 1000);
    return s < length_ ? s : -1;
}

void RecordingPrograms::start(const QString& name, int windowStyle)
{
    if (!available.count(name)) {
        failed.push_back(name);
        throw Failure(("cannot start " + name).toStdString());
    }
    started.emplace_back(name, windowStyle);
}

bool RecordingPrograms::sendKeys(const QString& k)
{
    keys.push_back(k);
    return true;
}

bool RecordingPrinter::printText(const QString& text, const QFont&, const QString&)
{
    printed.push_back(text);
    return true;
}

TempFiles::TempFiles() { current_ = program_.path(); }

void TempFiles::setCurrentFolder(const QString& f)
{
    if (f.isEmpty())
        return; // as the real service: an empty folder changes nothing
    QString p = f;
    p.replace('\\', '/');
    if (!QFileInfo(p).isDir())
        throw Failure(("no folder " + f).toStdString());
    current_ = p;
}

bool TempFiles::fileExists(const QString& path) { return QFileInfo(path).isFile(); }

bool TempFiles::removeFile(const QString& path) { return QFile::remove(path) || !QFileInfo::exists(path); }

bool TempFiles::copyFile(const QString& from, const QString& to) { return !failCopies && QFile::copy(from, to); }

bool TempFiles::renameFile(const QString& from, const QString& to) { return QFile::rename(from, to); }

void TempFiles::addProgramFile(const QString& name, const QByteArray& data)
{
    const QString path = program_.path() + "/" + QString(name).replace('\\', '/');
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void RecordingLifecycle::unhandledFailure(const QString& what)
{
    unhandled.push_back(what);
    if (failOnUnhandled)
        ADD_FAILURE() << "a failure reached the event loop: " << what.toStdString();
}

// --- charts ---

namespace {
class RecordingChart : public ChartView {
public:
    explicit RecordingChart(std::vector<RecordingCharts::Assignment>& log) : log_(log) {}
    void setChartType(int type) override { add("chartType", type); }
    void setRowLabel(const QString& label) override { add("RowLabel", label); }
    void setColumnCount(int n) override { add("ColumnCount", n); }
    void setRowCount(int n) override { add("RowCount", n); }
    void setColumn(int k) override { add("Column", k); }
    void setData(const Variant& value) override { add("Data", value); }
    void setColumnLabel(const QString& label) override { add("ColumnLabel", label); }
    void setShowLegend(bool on) override { add("ShowLegend", on); }

private:
    void add(const char* member, const Variant& v) { log_.push_back({QString::fromLatin1(member), v}); }
    std::vector<RecordingCharts::Assignment>& log_;
};
} // namespace

std::unique_ptr<ChartView> RecordingCharts::make(const QString& control)
{
    return std::make_unique<RecordingChart>(assigned[control]);
}

// --- fixture ---

namespace {
// The program's windows as a desktop stacks them, the front last: a window
// comes to the front when it shows, is raised or is activated.
class DesktopStack : public QObject {
public:
    static DesktopStack& get()
    {
        static DesktopStack* d = [] {
            auto* s = new DesktopStack;
            qApp->installEventFilter(s);
            return s;
        }();
        return *d;
    }
    // The windows on the screen, bottom first.
    std::vector<QWidget*> shown() const
    {
        std::vector<QWidget*> out;
        for (const QPointer<QWidget>& w : order_)
            if (w && w->isVisible() && !w->isMinimized())
                out.push_back(w);
        return out;
    }
    // The window in front among those on the screen.
    QWidget* front() const
    {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            if (*it && (*it)->isVisible() && !(*it)->isMinimized())
                return *it;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::ZOrderChange || t == QEvent::WindowActivate) && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
                std::erase_if(order_, [w](const QPointer<QWidget>& p) { return !p || p == w; });
                order_.emplace_back(w);
            }
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> order_;
};

// The offscreen platform activates a window as it first shows and when asked;
// a desktop also activates the window left in front when the active one goes.
void activateWhatADesktopWould()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !active->isMinimized())
        return;
    if (QWidget* w = DesktopStack::get().front()) {
        // A window hidden while active stays the platform's focus window;
        // then only the widgets' side has to learn it is active again.
        if (QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == w->windowHandle())
            QApplication::setActiveWindow(w);
        else
            w->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
} // namespace


std::vector<QString> VitaloraTest::stacking() const
{
    std::vector<QString> out;
    for (QWidget* w : DesktopStack::get().shown())
        for (Form* f : Forms::all())
            if (f->loaded() && f->window() == w)
                out.push_back(f->name());
    return out;
}

void VitaloraTest::SetUp() { startWorld(); }

void VitaloraTest::TearDown() { endWorld(); }

void VitaloraTest::startWorld()
{
    auto sched = std::make_unique<ManualScheduler>();
    timers_ = sched.get();
    installScheduler(std::move(sched));
    setWindowSystemEvents(false);
    setProgramEnded(false);
    DesktopStack::get();
    dialogs_ = std::make_shared<ScriptedDialogs>();
    clock_ = std::make_shared<ManualClock>();
    random_ = std::make_shared<ScriptedRandom>();
    sound_ = std::make_shared<RecordingSound>();
    programs_ = std::make_shared<RecordingPrograms>();
    browser_ = std::make_shared<RecordingBrowser>();
    printer_ = std::make_shared<RecordingPrinter>();
    files_ = std::make_shared<TempFiles>();
    screen_ = std::make_shared<FixedScreen>();
    // On a real display the screen is the display's own, as the program
    // would find it there; offscreen it is the kit's fixed size.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QSize all = s->geometry().size(), work = s->availableGeometry().size();
            screen_->size = {twips(all.width()), twips(all.height())};
            screen_->maximised = {twips(work.width()), twips(work.height())};
        }
    lifecycle_ = std::make_shared<RecordingLifecycle>();
    settings_ = std::make_shared<MapSettings>();
    fileDialogs_ = std::make_shared<ScriptedFileDialogs>();
    audio_ = std::make_shared<ScriptedAudio>();
    install({dialogs_, clock_, random_, sound_, programs_, browser_, printer_, files_, screen_, lifecycle_, settings_,
             fileDialogs_, audio_});
    charts_ = std::make_shared<RecordingCharts>();
    sys().charts = charts_;
    Forms::hooks() = {};
    registerAllWindows();
    app::resetState();
    Forms::failingLoads().clear();
    reentries_.clear();
    setReentryHook([this](const QString& who) { reentries_.push_back(who); });
}

void VitaloraTest::endWorld()
{
    Forms::destroyAll();
    Forms::hooks() = {};
    scheduler().clear();
    setProgramEnded(false);
    Forms::failingLoads().clear();
    setReentryHook(nullptr);
    if (!dialogs_->script.empty())
        ADD_FAILURE() << dialogs_->script.size() << " scripted answer(s) left unused";
    dialogs_->script.clear();
    app::resetState();
}

void VitaloraTest::answerAtRandom(std::uint32_t seed)
{
    boxRandom_.seed(seed);
    dialogs_->unscripted = [this](const Box& b) { return ScriptedDialogs::randomReply(b, boxRandom_); };
}

void VitaloraTest::failLoad(const QString& window) { Forms::failingLoads().insert(window); }

QString VitaloraTest::focused(const QString& window)
{
    // The application's focus, the widget the keys go to; for a window named,
    // the widget that has the focus in it (and takes the keys while it is active).
    QWidget* has = QApplication::focusWidget();
    if (!window.isEmpty()) {
        Form& f = win(window);
        has = f.loaded() && f.window() ? f.window()->focusWidget() : nullptr;
    }
    Control* c = controlOf(has);
    if (!c || (!window.isEmpty() && c->form().name() != window))
        return {};
    // A control whose own widget lies inside it has the focus only when that widget has it.
    if (has == c)
        for (QWidget* inside : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!dynamic_cast<Control*>(inside) && inside->focusPolicy() != Qt::NoFocus)
                return {};
    return c->fullName();
}

bool VitaloraTest::reachable(const Control* c)
{
    for (const QWidget* w = c; w; w = w->parentWidget())
        if (auto* k = dynamic_cast<const Control*>(w); k && (!k->visible() || !k->enabled()))
            return false;
    return true;
}

Control* VitaloraTest::reachableCtl(const QString& path)
{
    Control* c = ctl(path);
    return c && reachable(c) ? c : nullptr;
}

void VitaloraTest::setScreen(int width, int height)
{
    screen_->size = {width, height};
    screen_->maximised = {width, height};
}

Control* VitaloraTest::ctl(const QString& path)
{
    auto* c = dynamic_cast<Control*>(control(path));
    if (!c)
        ADD_FAILURE() << "no control " << path.toStdString();
    return c;
}

QByteArray VitaloraTest::bitmapFile(const QColor& color)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(color);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return data;
}

Timer* VitaloraTest::timer(const QString& path)
{
    auto* t = dynamic_cast<Timer*>(control(path));
    if (!t)
        ADD_FAILURE() << "no timer " << path.toStdString();
    return t;
}

MenuItem* VitaloraTest::menu(const QString& path)
{
    auto* m = dynamic_cast<MenuItem*>(control(path));
    if (!m)
        ADD_FAILURE() << "no menu item " << path.toStdString();
    return m;
}

Form& VitaloraTest::win(const QString& name)
{
    Form* f = Forms::byName(name);
    if (!f) {
        ADD_FAILURE() << "no window " << name.toStdString();
        throw std::runtime_error("no window");
    }
    return *f;
}

void VitaloraTest::settle()
{
    if (!programHasEnded())
        timers_->pump();
    deliverPosted();
}

void VitaloraTest::deliverPosted()
{
    // What the event loop does between events: the controls of unloaded
    // windows go, the window system's answers arrive (a maximised window
    // takes its size there, before any hand reaches it), then layout and
    // drawing requests are delivered (which also keeps Qt's queue of posted
    // events short over a long run).
    Forms::collectGarbage();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents();
    activateWhatADesktopWould();
}

void VitaloraTest::act(const std::function<void()>& f)
{
    dispatch(f);
    settle();
}

// A hand aims at the control and reaches what lies on top there; a control
// covered wherever it shows, outside its window or in a window not on the
// screen fails the test with what stands in the way.
std::optional<QPoint> VitaloraTest::aimed(const QString& path, const std::source_location& at, int x, int y,
                                          bool atPoint)
{
    Control* c = reachableCtl(path);
    if (!c)
        return std::nullopt;
    const Aim a = atPoint ? aimAt(*c, x, y) : aimAt(*c);
    if (!a.at) {
        ADD_FAILURE_AT(at.file_name(), int(at.line()))
            << "no hand can reach " << path.toStdString() << ": " << a.fault.toStdString();
        return std::nullopt;
    }
    return a.at;
}

namespace {
// One mouse event as the window system delivers it: to the widget on top at
// the point, through the application (its event filters, focus on a press).
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QCoreApplication::instance()->notify(w, &e);
}
} // namespace

void VitaloraTest::handAt(Form& f, QPoint clientPx, bool twice)
{
    QPointer<QWidget> w = widgetAt(f, clientPx);
    if (!w)
        w = f.client();
    const QPoint local = w->mapFrom(f.client(), clientPx);
    // The window the hand clicks in comes to the front first.
    act([&f] {
        if (f.window() && !f.window()->isActiveWindow())
            f.window()->activateWindow();
    });
    const int presses = twice ? 2 : 1;
    for (int i = 0; i < presses && w; ++i) {
        act([&] { sendMouse(w, i == 0 ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, local, Qt::LeftButton,
                            Qt::LeftButton); });
        if (w)
            act([&] { sendMouse(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton); });
    }
}

void VitaloraTest::moveAt(Form& f, QPoint clientPx)
{
    QPointer<QWidget> w = widgetAt(f, clientPx);
    if (!w)
        w = f.client();
    const QPoint local = w->mapFrom(f.client(), clientPx);
    act([&] {
        if (w)
            sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    });
}

void VitaloraTest::click(const QString& path, std::source_location at)
{
    if (auto p = aimed(path, at))
        handAt(ctl(path)->form(), *p, false);
}
void VitaloraTest::clickAt(const QString& path, int x, int y, std::source_location at)
{
    if (auto p = aimed(path, at, x, y, true))
        handAt(ctl(path)->form(), *p, false);
}
void VitaloraTest::dblClick(const QString& path, std::source_location at)
{
    if (auto p = aimed(path, at))
        handAt(ctl(path)->form(), *p, true);
}
void VitaloraTest::mouseMove(const QString& path, int x, int y, std::source_location at)
{
    if (!path.contains('.')) {
        Form* f = &win(path);
        if (!onScreen(*f)) {
            ADD_FAILURE_AT(at.file_name(), int(at.line()))
                << "no hand can reach " << path.toStdString() << ": it is not on the screen";
            return;
        }
        // No point given: the hand goes to the bare surface, where no control lies.
        if (x == 0 && y == 0) {
            const std::optional<QPoint> bare = bareSurface(*f);
            if (!bare) {
                ADD_FAILURE_AT(at.file_name(), int(at.line()))
                    << "no hand can reach the surface of " << path.toStdString() << ": controls cover all of it";
                return;
            }
            moveAt(*f, *bare);
            return;
        }
        if (QWidget* w = widgetAt(*f, QPoint(px(x), px(y)))) {
            ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no hand can reach the surface of " << path.toStdString() << " at " << x << "," << y
                          << ": " << nameOf(*f, w).toStdString() << " lies there";
            return;
        }
        // A pointer stands on whole pixels: a point between them comes to the pixel it lies in.
        moveAt(*f, QPoint(px(x), px(y)));
        return;
    }
    if (auto p = aimed(path, at, x, y, x != 0 || y != 0)) {
        Form& f = ctl(path)->form();
        QPointer<QWidget> w = widgetAt(f, *p);
        const QPoint local = w->mapFrom(f.client(), *p);
        act([&] { if (w) sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton); });
    }
}

void VitaloraTest::drag(const QString& window, const std::vector<QPoint>& points,
                       const std::function<void()>& whileHeld, std::source_location at)
{
    Form& f = win(window);
    if (points.empty() || !onScreen(f)) {
        ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no hand can reach " << window.toStdString();
        return;
    }
    auto client = [](QPoint t) { return QPoint(px(t.x()), px(t.y())); };
    if (QWidget* w = widgetAt(f, client(points.front()))) {
        ADD_FAILURE_AT(at.file_name(), int(at.line()))
            << "no hand can press on the surface of " << window.toStdString() << " there: "
            << nameOf(f, w).toStdString() << " lies there";
        return;
    }
    // The pressed widget keeps the mouse until the release, wherever it goes.
    QPointer<QWidget> w = f.client();
    auto local = [&](QPoint t) { return w->mapFrom(f.client(), client(t)); };
    act([&] { sendMouse(w, QEvent::MouseButtonPress, local(points.front()), Qt::LeftButton, Qt::LeftButton); });
    for (size_t i = 1; i < points.size() && w; ++i)
        act([&] { sendMouse(w, QEvent::MouseMove, local(points[i]), Qt::NoButton, Qt::LeftButton); });
    if (whileHeld)
        whileHeld();
    if (w)
        act([&] { sendMouse(w, QEvent::MouseButtonRelease, local(points.back()), Qt::LeftButton, Qt::NoButton); });
}

void VitaloraTest::dblClickEntry(const QString& path, int index, std::source_location at)
{
    Control* c = reachableCtl(path);
    if (!c)
        return;
    auto* list = c->findChild<QListWidget*>();
    if (list && index >= 0 && index < list->count())
        list->scrollToItem(list->item(index)); // the hand scrolls it into view first
    const Aim a = aimAtEntry(*c, index);
    if (!a.at) {
        ADD_FAILURE_AT(at.file_name(), int(at.line()))
            << "no hand can reach " << path.toStdString() << ": " << a.fault.toStdString();
        return;
    }
    // As the window system sends it, at that point of the list: the first
    // press chooses the entry, the second is the double click.
    handAt(c->form(), *a.at, true);
}

namespace {
// The key a typed character comes from, as a keyboard sends it.
Qt::Key keyOfChar(QChar ch)
{
    const QChar u = ch.toUpper();
    if (u >= 'A' && u <= 'Z')
        return Qt::Key(Qt::Key_A + (u.unicode() - 'A'));
    if (ch >= '0' && ch <= '9')
        return Qt::Key(Qt::Key_0 + (ch.unicode() - '0'));
    if (ch == ' ')
        return Qt::Key_Space;
    if (ch == '\r')
        return Qt::Key_Return;
    if (ch == '\b')
        return Qt::Key_Backspace;
    if (ch == '\t')
        return Qt::Key_Tab;
    if (ch.unicode() < 0x80 && ch.isPrint())
        return Qt::Key(ch.unicode()); // the punctuation keys carry their Latin-1 code
    return Qt::Key_unknown;
}

// The design's key codes as the keyboard's keys, with the text they type.
std::pair<Qt::Key, QString> keyOfCode(int code)
{
    const auto key = Qt::Key(qtKeyOf(code));
    if (code >= 'A' && code <= 'Z')
        return {key, QString(QChar(code).toLower())};
    if ((code >= '0' && code <= '9') || code == Key::Space || code == Key::Return || code == Key::Back ||
        code == Key::Tab || code == Key::Escape)
        return {key, QString(QChar(code))};
    return {key, {}};
}

Qt::KeyboardModifiers modifiersOf(int shift)
{
    Qt::KeyboardModifiers m;
    if (shift & ShiftKey)
        m |= Qt::ShiftModifier;
    if (shift & CtrlKey)
        m |= Qt::ControlModifier;
    if (shift & AltKey)
        m |= Qt::AltModifier;
    return m;
}
} // namespace

QWidget* VitaloraTest::keyTarget(const QString& path, const std::source_location& at)
{
    // The keys go where the application's focus is, whether that shows or not.
    Control* c = ctl(path);
    if (!c)
        return nullptr;
    QWidget* has = QApplication::focusWidget();
    if (controlOf(has) != c) {
        ADD_FAILURE_AT(at.file_name(), int(at.line()))
            << "the keys go to " << (has ? nameOfFocus(has).toStdString() : std::string("nothing")) << ", not to "
            << path.toStdString();
        return nullptr;
    }
    return has;
}

QString VitaloraTest::nameOfFocus(QWidget* w)
{
    if (Control* c = controlOf(w))
        return c->fullName();
    return QString::fromLatin1(w->metaObject()->className());
}

void VitaloraTest::type(const QString& path, const QString& text, std::source_location at)
{
    if (text.isEmpty() || !keyTarget(path, at))
        return;
    // Each key goes to what has the focus when it is pressed: a handler that
    // moves the focus, hides the box or closes its window takes the rest.
    for (QChar ch : text) {
        QPointer<QWidget> w = QApplication::focusWidget();
        if (!w || programHasEnded())
            return;
        act([&] { QTest::sendKeyEvent(QTest::Press, w.data(), keyOfChar(ch), QString(ch), Qt::NoModifier); });
        act([&] { if (w) QTest::sendKeyEvent(QTest::Release, w.data(), keyOfChar(ch), QString(ch), Qt::NoModifier); });
    }
}
bool VitaloraTest::focusByHand(const QString& path)
{
    if (focused() == path)
        return true;
    Control* c = reachableCtl(path);
    if (!c || !aimAt(*c).at)
        return false;
    click(path);
    return focused() == path;
}

void VitaloraTest::typeInto(const QString& path, const QString& text, std::source_location at)
{
    click(path, at);
    type(path, text, at);
}
bool VitaloraTest::tabTo(const QString& path, std::source_location at)
{
    Control* c = reachableCtl(path);
    if (!c)
        return false;
    // Tab after Tab from where the focus is, as a user goes round the boxes.
    for (int i = 0; i < 300; ++i) {
        QPointer<QWidget> w = QApplication::focusWidget();
        if (controlOf(w) == c)
            return true;
        if (!w)
            break;
        act([&] { QTest::keyClick(w.data(), Qt::Key_Tab); });
    }
    ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no Tab brings the focus to " << path.toStdString();
    return false;
}
void VitaloraTest::pressAtFocus(Qt::Key k, Qt::KeyboardModifiers mods, char ch)
{
    QPointer<QWidget> w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    ASSERT_TRUE(w) << "no window has the keys";
    act([&] {
        if (ch)
            QTest::keyClick(w.data(), ch, mods);
        else
            QTest::keyClick(w.data(), k, mods);
    });
}

void VitaloraTest::typeAtFocus(const char* text)
{
    for (const char* c = text; *c; ++c)
        pressAtFocus(Qt::Key_unknown, Qt::NoModifier, *c);
}

QStringList VitaloraTest::hiddenTabStops(int presses)
{
    QStringList hidden;
    for (const bool back : {false, true})
        for (int i = 0; i < presses; ++i) {
            pressAtFocus(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            Control* c = controlOf(QApplication::focusWidget());
            if (!c)
                continue;
            // A control its window marks as keeping the keys under a cover is a stop, covered or not.
            const Aim aim = aimAt(*c);
            const QString found = c->fullName() + ": " + aim.fault;
            if (!aim.at && !c->keysUnderCover() && !hidden.contains(found))
                hidden << found;
        }
    return hidden;
}

void VitaloraTest::key(const QString& path, int keyCode, int shift, std::source_location at)
{
    QPointer<QWidget> w = keyTarget(path, at);
    if (!w)
        return;
    auto [k, t] = keyOfCode(keyCode);
    const Qt::KeyboardModifiers m = modifiersOf(shift);
    act([&] { QTest::sendKeyEvent(QTest::Press, w.data(), k, t, m); });
    act([&] { if (w) QTest::sendKeyEvent(QTest::Release, w.data(), k, t, m); });
}
void VitaloraTest::pick(const QString& menuPath, std::source_location at)
{
    if (const QString fault = pickByHand(menuPath); !fault.isEmpty())
        ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no hand can pick " << menuPath.toStdString() << ": "
                                                       << fault.toStdString();
}
QString VitaloraTest::pickByHand(const QString& menuPath)
{
    MenuItem* item = menu(menuPath);
    if (!item)
        return QStringLiteral("no menu item");
    Form& f = win(menuPath.section('.', 0, 0));
    auto* main = qobject_cast<QMainWindow*>(f.window());
    if (!onScreen(f) || !main || !main->menuBar()->isVisible())
        return QStringLiteral("its window shows no menu bar");
    std::vector<MenuItem*> chain;
    for (MenuItem* m = item; m; m = m->parentItem())
        chain.insert(chain.begin(), m);
    // The action that stands for a menu item among those of its bar or menu: the shown one of its caption.
    auto actionOf = [](QWidget* in, MenuItem* m) -> QAction* {
        for (QAction* a : in->actions())
            if (a->isVisible() && !a->isSeparator() && a->text() == m->caption() && bool(a->menu()) == !m->items().empty())
                return a;
        return nullptr;
    };
    auto closeMenus = [] {
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
    };
    act([&f] {
        if (f.window() && !f.window()->isActiveWindow())
            f.window()->activateWindow();
    });
    QMenuBar* bar = main->menuBar();
    QAction* a = actionOf(bar, chain[0]);
    if (!a || !a->isEnabled() || bar->actionGeometry(a).isEmpty())
        return QStringLiteral("its menu stands in no reach on the bar");
    // A press on the menu's title opens it.
    act([&] { sendMouse(bar, QEvent::MouseButtonPress, bar->actionGeometry(a).center(), Qt::LeftButton, Qt::LeftButton); });
    QPointer<QMenu> open = a->menu();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!open || !open->isVisible()) {
            closeMenus();
            return QStringLiteral("the menu of ") + chain[i - 1]->caption() + " does not open";
        }
        QAction* b = actionOf(open, chain[i]);
        if (!b || !b->isEnabled()) {
            closeMenus();
            return chain[i]->caption() + " cannot be clicked";
        }
        const QPoint at = open->actionGeometry(b).center();
        QPointer<QMenu> in = open, sub = b->menu(); // the item's handler may unload the window and its menus
        act([&] { sendMouse(in, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); });
        act([&] { if (in) sendMouse(in, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); });
        if (sub) {
            // A submenu opens after the menu's short delay.
            open = sub;
            QElapsedTimer t;
            t.start();
            while (open && !open->isVisible() && t.elapsed() < 1000) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QThread::msleep(2);
            }
        }
    }
    closeMenus();
    settle();
    return {};
}

bool VitaloraTest::shortcut(const QString& window, const QString& keys)
{
    Form& f = win(window);
    MenuItem* m = f.findMenuByShortcut(keys);
    if (!m || !onScreen(f) || !f.window())
        return false;
    const QKeySequence seq(toQtShortcut(keys));
    if (seq.isEmpty())
        return false;
    // The menu's action of that item, to see whether the keys reached it.
    QPointer<QAction> action;
    for (QAction* a : f.window()->findChildren<QAction*>())
        if (!a->isSeparator() && a->text() == m->caption() && a->shortcut().matches(seq) == QKeySequence::ExactMatch)
            action = a;
    if (!action)
        return false;
    // Its handler runs only when it and its menus are enabled and shown.
    const bool pickable = m->pickable();
    bool triggered = false;
    const QMetaObject::Connection c = QObject::connect(action, &QAction::triggered, [&triggered] { triggered = true; });
    act([&f] {
        if (f.window() && !f.window()->isActiveWindow())
            f.window()->activateWindow();
    });
    QPointer<QWidget> w = f.window()->focusWidget();
    if (!w)
        w = f.window();
    const Qt::Key k = seq[0].key();
    const Qt::KeyboardModifiers mods = seq[0].keyboardModifiers();
    act([&] { if (w) QTest::sendKeyEvent(QTest::Press, w.data(), k, QString(), mods); });
    act([&] { if (w) QTest::sendKeyEvent(QTest::Release, w.data(), k, QString(), mods); });
    if (action)
        QObject::disconnect(c);
    return triggered && pickable;
}
void VitaloraTest::userState(const QString& window, int state)
{
    Form* f = &win(window);
    act([f, state] { f->userSetWindowState(state); });
}
void VitaloraTest::userResize(const QString& window, int width, int height)
{
    Form* f = &win(window);
    act([f, width, height] { f->userResize(width, height); });
}
void VitaloraTest::activate(const QString& window)
{
    Form* f = &win(window);
    act([f] { f->userActivate(); });
}
void VitaloraTest::closeBox(const QString& window)
{
    Form* f = &win(window);
    act([f] { f->userClose(); });
}
void VitaloraTest::altF4(const QString& window)
{
    Form* f = &win(window);
    act([f] {
        if (!f->window())
            return;
        // The close request reaches the window as the window manager sends it.
        setWindowSystemEvents(true);
        QCloseEvent e;
        QCoreApplication::sendEvent(f->window(), &e);
        setWindowSystemEvents(false);
    });
}
void VitaloraTest::advance(std::int64_t ms)
{
    timers_->advance(ms);
    deliverPosted();
}

QString VitaloraTest::caption(const QString& path)
{
    QObject* o = control(path);
    if (auto* l = dynamic_cast<Label*>(o))
        return l->caption();
    if (auto* b = dynamic_cast<CommandButton*>(o))
        return b->caption();
    if (auto* f = dynamic_cast<Frame*>(o))
        return f->caption();
    if (auto* c = dynamic_cast<CheckBox*>(o))
        return c->caption();
    if (auto* r = dynamic_cast<OptionButton*>(o))
        return r->caption();
    if (auto* m = dynamic_cast<MenuItem*>(o))
        return m->caption();
    if (!path.contains('.'))
        return win(path).caption();
    ADD_FAILURE() << "no caption on " << path.toStdString();
    return {};
}

QString VitaloraTest::text(const QString& path)
{
    QObject* o = control(path);
    if (auto* t = dynamic_cast<TextBox*>(o))
        return t->text();
    if (auto* c = dynamic_cast<ComboBox*>(o))
        return c->text();
    if (auto* l = dynamic_cast<ListBox*>(o))
        return l->text();
    ADD_FAILURE() << "no text on " << path.toStdString();
    return {};
}

bool VitaloraTest::visible(const QString& path)
{
    if (!path.contains('.'))
        return win(path).visible();
    QObject* o = control(path);
    if (auto* c = dynamic_cast<Control*>(o))
        return c->visible();
    if (auto* m = dynamic_cast<MenuItem*>(o))
        return m->visible();
    ADD_FAILURE() << "no control " << path.toStdString();
    return false;
}

bool VitaloraTest::loaded(const QString& window)
{
    Form* f = Forms::byName(window);
    return f && f->loaded();
}

void VitaloraTest::answer(int reply, std::int64_t waitMs)
{
    dialogs_->script.push_back({reply, {}, waitMs, false});
}

void VitaloraTest::answerInput(const QString& text, std::int64_t waitMs)
{
    dialogs_->script.push_back({0, text, waitMs, true});
}

const Box& VitaloraTest::lastBox() const
{
    static const Box none;
    if (dialogs_->shown.empty()) {
        ADD_FAILURE() << "no box was shown";
        return none;
    }
    return dialogs_->shown.back();
}

void VitaloraTest::expectNoBoxes() const
{
    for (const Box& b : dialogs_->shown)
        ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
}

} // namespace vt::test
