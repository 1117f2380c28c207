#pragma once
// The base of every window. One instance per window type lives for the whole
// run and keeps the window type's own variables; its controls are made anew
// at each load from the design and destroyed after unload, once no handler
// can still be using them.
#include "canvas.h"
#include "controls.h"
#include "keys.h"
#include "menu.h"
#include "scheduler.h"
#include "services.h"
#include <QMainWindow>
#include <QKeyEvent>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace vt {

class Form;

// The top-level window of a loaded form.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form* form);
    QWidget* client() const { return client_; }
    std::uint64_t raisedOrder() const { return raisedAt_; }
    // Raised by the program now: above every window raised before.
    void raiseInTurn();
    Canvas canvas;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Form;
    friend class KeepsItsPlace;
    friend void userEventBegins();
    Form* form_;
    QWidget* client_;
    QWidget* overlay_;
    // Shown, and not yet on the screen: the window system would activate it
    // only once it is, after any window chosen meanwhile.
    bool appearing_ = false;
    // Shown by a timer under the windows chosen since, and not yet activated.
    bool shownUnder_ = false;
    // When the program last raised the window: a window mapped late is put
    // back under those raised after it, over those raised before.
    std::uint64_t raisedAt_ = 0;
    // When the window was last shown or chosen (made active by the program,
    // or by the user through the window system), in turn, and in which
    // user's event; and the last wishes it served: the user's, in his event,
    // and a timer's, counted from the timer's start.
    struct Turns {
        std::uint64_t chosenAt = 0, chosenIn = 0;
        std::uint64_t userAt = 0, userIn = 0;
        std::uint64_t timerAt = 0;
    } turns_;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The window's design properties.
struct FormDesign {
    QString caption;
    int left = 0, top = 0, width = 4800, height = 3600; // outer size, twips
    int windowState = 0;                                // 0 normal, 1 minimised, 2 maximised
    quint32 backColor = SysColor::ButtonFace;
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    int borderStyle = 2;
    bool controlBox = true, minButton = true, maxButton = true, showInTaskbar = true;
    // 0 manual, 1 centre of owner, 2 centre of screen, 3 platform default.
    int startUpPosition = 0;
    QString picture; // background picture
    QString icon;
    FontSpec font;
    bool keyPreview = false;
};

class Form {
public:
    explicit Form(const QString& name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    bool loaded() const { return loaded_; }
    int loadCount() const { return loadCount_; }

    // Loads the window from its design and runs its load handler; nothing
    // when it is loaded already. A failing load handler leaves the window
    // loaded and passes the failure on.
    void load();
    // Runs the unload handler (which may cancel), stops the timers and
    // destroys the controls once the running handlers have returned. A
    // window the user keeps for its unsaved input stops the command that
    // unloads it (settleOrStop).
    void unload();
    // Asked before the window goes by any way out (its own commands, its
    // close box, Alt+F4, another window's unload, the program's end): asks
    // the user about input the window holds unsaved, then saves or drops it.
    // False keeps the window open with the input (a refused save, Annulla).
    // A command that asked already has left nothing to ask about. The boxes
    // it shows stand over this window, whichever window the way out began in.
    bool settleUnsavedInput();
    // The same for a command that takes the input away (the window's
    // unload, another record shown in it): a window the user keeps is handed
    // back to the user (in front, the pointer the default) and the command
    // stops there (WindowKept), as a refused end does.
    void settleOrStop();
    // The window whose unsaved input is being asked about, if any.
    static Form* settlingInput();
    // The windows whose handlers run now (FormRun), the innermost last.
    static const std::vector<Form*>& running();
    // Shows the window in front, the active window with the keys; a timer's
    // tick showing an open window again brings it forward only as
    // mayTakeFront allows.
    void show();
    // The window that is active, or that the program last made so while the
    // window system has yet to tell (its activation is on its way).
    static QWidget* frontWindow();
    // The program made the window active (a window shown, a focus given).
    static void madeActive(QWidget* w);
    // Whether a focus request made now may make the window active: always in
    // the user's event; in the tick of a window's timer only while no other
    // window was chosen since this window's last showing or choice and the
    // timer's start: by the user in a later event (what the program does in
    // the event that showed the window or started the timer is that event's
    // doing), or by a timer started after.
    // The timer's own window does not count: its timer may hand the keys on.
    static bool mayTakeFront(QWidget* w);
    void hide();
    void setFocus();
    bool visible();
    bool hasFocus() const { return focused_; }

    QString caption();
    void setCaption(const QString& s);
    int left();
    int top();
    int width();
    int height();
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    int windowState();
    void setWindowState(int s);
    quint32 backColor();
    void setBackColor(quint32 c);
    void setIcon(const QString& picture);
    // The background picture, drawn at its own size from the top left.
    QString picture() const;
    void setPicture(const QString& p);
    QString icon();
    // Client area in twips (inside borders, caption and menu bar).
    int scaleWidth();
    int scaleHeight();

    Canvas& canvas();
    FormWindow* window();
    QWidget* client();

    // As the user does it: maximise/restore/minimise with the window's
    // buttons, drag its border, activate it, close it with its close box.
    // A window without the button, or with a fixed border, keeps its state or size.
    void userSetWindowState(int s);
    void userResize(int width, int height);
    // What the border gives the user: a border to drag, a maximise and a minimise button.
    bool userSizable() const;
    bool hasMaxButton() const;
    bool hasMinButton() const;
    void userActivate();
    void userDeactivate();
    void userLoseFocus();
    void userClose();
    void userMouseMove(int x = 0, int y = 0);
    void userMouseDown(int x = 0, int y = 0);
    void userMouseUp(int x = 0, int y = 0);
    void userClickSurface();

    // A control of the loaded window by its design name ("Label7", "Command(5)").
    QObject* findControl(const QString& name);
    std::vector<QString> controlNames() const;
    MenuItem* findMenuByShortcut(const QString& shortcut);
    // Whether a key pressed in one of the window's controls is the shortcut
    // of a menu item the user can pick now (it then goes to the menu, not to
    // the control's own editing keys).
    bool takesShortcut(const QKeyEvent& key) const;

protected:
    // Creates the controls, timers and menus with their design properties.
    virtual void build() = 0;
    // Runs before each build: forget what pointed at the last load's controls.
    virtual void beforeBuild() {}
    virtual void onLoad() {}
    virtual void onUnload(int& /*cancel*/) {}
    // What settleUnsavedInput asks and does for this window.
    virtual bool onSettleUnsavedInput() { return true; }
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    // Shown by another window's handler while it shows already (an opener run
    // again): what the window's opening does with what the opener hands over
    // and with the pointer the opener set, where its load or its start-up
    // timer does it for a window opened afresh.
    virtual void onShownAgain() {}
    virtual void onResize() {}
    virtual void onGotFocus() {}
    virtual void onLostFocus() {}
    virtual void onKeyDown(int& /*keyCode*/, int /*shift*/) {}
    // Mouse events on the window's own surface, beneath its controls.
    virtual void onMouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void onMouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void onMouseUp(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void onClick() {}
    virtual void onDblClick() {}

    void setDesign(const FormDesign& d);
    // A window whose design is still plain: its caption and outer size,
    // centred on the screen, white, with the work's icon.
    void setPlainDesign(const QString& caption, int width, int height);

    // Control factories: the control is registered under its name, made in
    // `container` (the window's client area when null).
    template <class C, class... A>
    C* make(const QString& name, int left, int top, int width, int height, Container* in = nullptr, A&&... args)
    {
        auto* c = new C(this, in ? in->area() : client(), name, -1, std::forward<A>(args)...);
        c->move(left, top, width, height);
        registerControl(name, c);
        return c;
    }
    template <class C, class... A>
    C* makeAt(ControlArray<C>& arr, const QString& name, int index, int left, int top, int width, int height,
              Container* in = nullptr, A&&... args)
    {
        auto* c = new C(this, in ? in->area() : client(), name, index, std::forward<A>(args)...);
        c->move(left, top, width, height);
        arr.add(c);
        registerControl(name + "(" + QString::number(index) + ")", c);
        return c;
    }
    // An image that stretches `picture` over its whole area.
    Image* makePicture(const QString& name, int left, int top, int width, int height, const QString& picture,
                       Container* in = nullptr);
    Line* makeLine(const QString& name, int x1, int y1, int x2, int y2, quint32 color = 0, Container* in = nullptr);
    Timer* makeTimer(const QString& name, int interval, bool enabled);
    MenuItem* makeMenu(const QString& name, const QString& caption, MenuItem* parent = nullptr,
                       const QString& shortcut = {});

private:
    friend class FormWindow;
    friend class ClientArea;
    friend class Forms;
    void registerControl(const QString& name, QObject* c);
    void applyGeometry();
    void applyState();
    void arrangeZOrder(QWidget* container);
    void destroyWindow();
    void resized();
    // unload(), or the user's own close (byCommand false), which keeps a kept window quietly.
    void unloadAsked(bool byCommand);
    // A kept window back to the user: in front when it shows, the pointer
    // the default; with `stopCommand`, the command taking it away stops
    // there (WindowKept).
    void handBack(bool stopCommand);
    friend bool windowsLetProgramEnd();
    // The windows on the screen chosen since `w` was last shown or chosen
    // and since the ticking timer started (mayTakeFront), none outside a tick.
    static std::vector<FormWindow*> chosenSince(FormWindow* w);
    // Shown afresh by a timer for an earlier event: over the windows shown
    // before it, under those chosen since, the one in front keeping the keys.
    void standUnder(std::vector<FormWindow*> chosen, QWidget* front);
    QSize frameExtra() const;
    // For a short while after the program set the window's state or size,
    // the window manager's reports are echoes of older requests.
    static constexpr std::int64_t SettleMs = 500;
    bool settling() const;
    void reassert(bool geometryOnly); // the window back to what the program set
    std::int64_t programSetAt_ = -SettleMs;

    QString name_;
    bool loaded_ = false;
    bool unloading_ = false;
    int loadCount_ = 0;
    FormDesign design_;
    QString caption_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0; // normal geometry
    int state_ = 0;
    quint32 back_ = SysColor::ButtonFace;
    QString icon_, picture_;
    bool visible_ = false;
    bool focused_ = false;
    bool applying_ = false;
    QPointer<FormWindow> window_;
    std::map<QString, QPointer<QObject>> controls_;
    std::vector<Timer*> timers_;
    std::vector<MenuItem*> menus_;
};

// Marks, while it lives, the window whose handler runs: an event of the
// window or of one of its controls, a menu pick, a timer tick. The boxes the
// handler raises stand over that window.
class FormRun {
public:
    explicit FormRun(Form* f);
    ~FormRun();
    FormRun(const FormRun&) = delete;
    FormRun& operator=(const FormRun&) = delete;

private:
    bool pushed_;
};

// Marks, while it lives, the tick of a window's timer: not the user's event.
// A focus request it makes moves the keys inside its window and brings the
// window forward only as Form::mayTakeFront allows.
class TimerTick {
public:
    explicit TimerTick(const Timer& t);
    ~TimerTick();
    TimerTick(const TimerTick&) = delete;
    TimerTick& operator=(const TimerTick&) = delete;

private:
    bool counted_;
    Form* outerForm_;
    std::uint64_t outerStart_, outerEvent_;
};
// While it lives, the tick of a timer does what the user set it for, at the
// time he set (an alarm): what it shows or gives the focus is his choice,
// made now, as in an event of his.
class UsersAppointment {
public:
    UsersAppointment();
    ~UsersAppointment();
    UsersAppointment(const UsersAppointment&) = delete;
    UsersAppointment& operator=(const UsersAppointment&) = delete;

private:
    int ticks_;
};
// Asked as a control is given the keys: in the tick of a window's timer the
// request gives way (true) while the keys of the control's window were put,
// since the timer started, in a view shown over its controls since then (a
// panel, a page, a prompt, a grid), or on a control the user chose in a later
// event than the one that set the timer going; where the user chose nothing
// since, the timer has its say. Otherwise notes where the keys go.
bool timerFocusGivesWay(Control& c);
// Where a timer started now counts the windows shown or chosen from: a turn
// of its own, after every window chosen so far, or inside a timer's tick that
// timer's own start, so that a chain of timers goes back to the user's event
// that set it going.
std::uint64_t timerStartTurn();
// The user's event a timer started now belongs to (inside a tick, the one
// that started the ticking timer).
std::uint64_t timerStartEvent();

// While it lives, a window that shows itself again (its own timers fitting
// it) comes over none of the windows the program raised after it: they stand
// over it again, in their order, and the one in front keeps the keys.
class KeepsItsPlace {
public:
    explicit KeepsItsPlace(Form& f);
    ~KeepsItsPlace();
    KeepsItsPlace(const KeepsItsPlace&) = delete;
    KeepsItsPlace& operator=(const KeepsItsPlace&) = delete;

private:
    QPointer<QWidget> front_;
    std::vector<QPointer<FormWindow>> over_;
};

// Tests: controls ("Form11.Image2") taken out of their window as it loads,
// as a window built later might lack them.
struct LoadHooks {
    std::set<QString> missingControls;
};

// The single instances of the window types, by type and by name.
class Forms {
public:
    static LoadHooks& hooks();
    template <class F>
    static F& instance()
    {
        auto& slot = instances()[std::type_index(typeid(F))];
        if (!slot) {
            slot.reset(new F);
            names()[slot->name()] = slot.get();
        }
        return static_cast<F&>(*slot);
    }
    template <class F>
    static bool exists()
    {
        auto it = instances().find(std::type_index(typeid(F)));
        return it != instances().end() && it->second;
    }
    // A window by name, if its type has an instance or a maker.
    static Form* byName(const QString& name);
    template <class F>
    static void registerName(const QString& name)
    {
        makers()[name] = [] { return static_cast<Form*>(&instance<F>()); };
    }
    // Every window name the registry knows.
    static std::vector<QString> registeredNames();
    // Tests: forgets a name registered for one test.
    static void unregisterName(const QString& name);
    // Tests: windows whose load fails once their design is built, before
    // their load handler runs (the openers' failure branches).
    static std::set<QString>& failingLoads();
    static std::vector<Form*> all();
    static void unloadAll();
    // Destroys every instance (tests, between cases).
    static void destroyAll();
    // Deletes the controls of unloaded windows now (tests; the event loop does it otherwise).
    static void collectGarbage();

private:
    static std::map<std::type_index, std::unique_ptr<Form>>& instances();
    static std::map<QString, Form*>& names();
    static std::map<QString, std::function<Form*()>>& makers();
};

// The single instance of a window type, loaded (its load handler runs the
// first time it is touched).
template <class F>
F& form()
{
    F& f = Forms::instance<F>();
    if (!f.loaded())
        f.load();
    return f;
}
template <class F>
bool isLoaded()
{
    return Forms::exists<F>() && Forms::instance<F>().loaded();
}
template <class F>
void unloadForm()
{
    if (isLoaded<F>())
        Forms::instance<F>().unload();
}

// A control by "Window.Control" name; loads its window. Null if unknown.
QObject* control(const QString& path);

// Windows of other parts of the work are reached by name, as the design
// names them. The instance, not loaded by this call; Failure if unknown.
Form& windowNamed(const QString& name);
// Loaded (its load runs the first time).
Form& formNamed(const QString& name);
bool isLoadedNamed(const QString& name);
void unloadNamed(const QString& name);
// A control by "Window.Control" of the given kind; Failure if missing.
template <class C>
C& controlNamed(const QString& path)
{
    auto* c = dynamic_cast<C*>(control(path));
    if (!c)
        throw Failure(("no control " + path).toStdString());
    return *c;
}

} // namespace vt
