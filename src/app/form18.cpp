/*
 * Runs the backdrop, a maximised window behind the others that can hand the focus to the start
 * window, offer to end the program or let its picture be changed. Most of its behaviour is spread
 * over small timers started by window events and by each other, with string flags in SharedState
 * deciding at each tick whether to go on. Activation starts a chain that ends in the exit
 * question, and a click on the picture or title breaks it by clearing a flag. Other timers watch
 * the control panel's state and the backdrop's own. The layout is chosen once by width and then
 * fitted to the client area.
 */
#include "form18.h"
#include "panel/form2.h"
#include "form1.h"
#include "platform/trap.h"
#include "platform/values.h"
#include "shared_state.h"
#include "ver.h"
#include <algorithm>
#include <initializer_list>

namespace vt::app {

namespace {
const QString Pictures = QStringLiteral(":/pictures/backdrop/");
const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");
const QString IntroTip = QStringLiteral("Visualizza la schermata introduttiva");
constexpr int WideLimit = 17000;  // twips
constexpr int WiderLimit = 19000; // twips

// The control panel's window state, read only while the panel is loaded:
// watching it must not bring the panel up (its load closes the start window
// and asks the user's name). -1 when it is not loaded.
int panelState()
{
    return isLoaded<panel::Form2>() ? Forms::instance<panel::Form2>().windowState() : -1;
}
} // namespace

void Form18::build()
{
    my = {};
    FormDesign d;
    d.caption = QStringLiteral("Vitalora");
    d.backColor = 0x600000;
    d.windowState = 2;
    d.showInTaskbar = false;
    d.left = 1080, d.top = 870, d.width = 11880, d.height = 8490;
    d.font = {QStringLiteral("MS Sans Serif"), 8.25, true};
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    auto picture = [this](const QString& name, int l, int t, int w, int h, const QString& file, bool stretch,
                          const QString& tip = {}) {
        Image* i = make<Image>(name, l, t, w, h);
        i->setStretch(stretch);
        i->setPicture(Pictures + file);
        if (!tip.isEmpty())
            i->setTooltip(tip);
        return i;
    };

    Image1 = picture("Image1", 120, 120, 15060, 10520, "background.svg", true);

    // Grey double edges along the window and a dark blue rectangle round the picture.
    const quint32 grey = 0xC0C0C0, blue = 0x800000;
    struct Seg {
        int x1, y1, x2, y2;
        quint32 color;
    };
    const Seg segs[12] = {
        {0, 0, 15240, 0, grey},          {0, 10, 15240, 10, grey},
        {0, 0, 0, 10930, grey},          {10, 0, 10, 10930, grey},
        {15230, 0, 15230, 10930, grey},  {15240, 0, 15240, 10930, grey},
        {0, 10920, 15240, 10920, grey},  {0, 10930, 15240, 10930, grey},
        {1800, 960, 13680, 960, blue},   {13680, 960, 13680, 9960, blue},
        {1800, 9960, 13680, 9960, blue}, {1800, 960, 1800, 9960, blue},
    };
    for (int n = 1; n <= 12; ++n) {
        const Seg& g = segs[n - 1];
        Lines[n] = makeLine(QStringLiteral("Line%1").arg(n), g.x1, g.y1, g.x2, g.y2, g.color);
    }
    Lines[1]->setVisible(false);

    Image2 = picture("Image2", 4200, 1680, 7020, 1050, "title.svg", true, IntroTip);
    Image3 = picture("Image3", 4880, 1680, 5775, 1050, "title_en.svg", false,
                     QStringLiteral("Load the introduction window"));
    Image3->move(4880, 1680, 5775, 1050);
    Image3->setVisible(false);
    Image5 = picture("Image5", 11340, 5880, 285, 285, "exit.svg", false);

    Label1 = make<Label>("Label1", 5685, 6240, 4215, 615);
    Label1->setCaption(QStringLiteral("Vitalora"));
    Label1->setFont({QStringLiteral("MS Sans Serif"), 18, true});
    Label1->setForeColor(CaptionOnPicture);
    Label1->setBackStyle(0);
    Label1->setMousePointer(99, Pointer);
    Label1->setTooltip(IntroTip);

    Label2 = make<Label>("Label2", 4680, 5280, 1455, 375);
    Label2->setCaption(QStringLiteral("L'applicazione è  ridotta ad icona"));
    Label2->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Label2->setForeColor(0xA0A000);
    Label2->setBackStyle(0);
    Label2->setTooltip(QStringLiteral("Visualizza l'applicazione"));
    Label2->setVisible(false);

    Panel3D1 = make<PictureBox>("Panel3D1", 6360, 3240, 2655, 2535);
    Panel3D1->setBackColor(0xC0E0FF);
    // The picture is a child of Panel3D1 and placed relative to it, so the layouts move only the
    // panel and the picture goes along.
    Image4 = make<Image>("Image4", 120, 120, 2400, 2235, Panel3D1);
    Image4->setStretch(true);
    Image4->setPicture(Pictures + "info.svg");
    Image4->setMousePointer(99, Pointer);
    Image4->setTooltip(QStringLiteral("Info"));

    Timer1 = makeTimer("Timer1", 50, true);
    Timer2 = makeTimer("Timer2", 50, true);
    Timer3 = makeTimer("Timer3", 20, false);
    Timer4 = makeTimer("Timer4", 500, false);
    Timer5 = makeTimer("Timer5", 1000, false); // a new picture would be chosen here; nothing ticks yet
    Timer6 = makeTimer("Timer6", 100, false);
    Timer7 = makeTimer("Timer7", 2000, false);
    Timer8 = makeTimer("Timer8", 200, false);
    Timer9 = makeTimer("Timer9", 50, true);
    Timer10 = makeTimer("Timer10", 1000, false);
    Timer11 = makeTimer("Timer11", 1000, false);

    Image1->onClick = [this] { cancelExitChain(); };
    Image1->onDblClick = [this] { changePicture(); };
    Image2->onClick = [this] { cancelExitChain(); };
    Image3->onClick = [this] { cancelExitChain(); };
    Label2->onClick = [this] { cancelExitChain(); };
    Image4->onClick = [this] { infoHint(); };
    Image5->onClick = [this] { exitPicture(); };
    Label1->onClick = [this] { captionCommand(); };

    Timer1->onTimer = [this] { layoutByWidth(); };
    Timer2->onTimer = [this] { restoreWatchTick(); };
    // Timer3 only hands over to Timer4, which adds a longer wait before the focus goes back.
    // Timer4 clears BackdropActive first, so an exit question still pending is dropped.
    Timer3->onTimer = [this] {
        Timer4->setEnabled(true);
        Timer3->setEnabled(false);
    };
    Timer4->onTimer = [this] {
        Timer4->setEnabled(false);
        state().BackdropActive = "False";
        focusStartWindow();
    };
    // First link of the exit chain, started by onActivate(). It goes on only if the backdrop is
    // still active at the tick. With Timer11 idle until then, the question comes after 100, 1000
    // and 2000 units of the three intervals, 3100 in all.
    Timer6->onTimer = [this] {
        if (state().BackdropActive == "True")
            Timer11->setEnabled(true);
        Timer6->setEnabled(false);
    };
    // Second link: unlike the others it keeps ticking until the backdrop is active and the main
    // window is not minimised, and only then starts the last wait and stops.
    Timer11->onTimer = [this] {
        SharedState& s = state();
        if (s.BackdropActive == "True" && s.MainMinimised == "False") {
            Timer7->setEnabled(true);
            Timer11->setEnabled(false);
        }
    };
    Timer7->onTimer = [this] { exitPromptTick(); };
    // Breaks the exit chain by clearing the flag its links test, not by stopping their timers.
    // With an interval of 200 against Timer7's 2000, a click made during that last wait normally
    // takes effect in time.
    Timer8->onTimer = [this] {
        SharedState& s = state();
        s.BackdropActive = "False";
        s.MainMinimised = "False";
        Timer8->setEnabled(false);
    };
    Timer9->onTimer = [this] { panelWatchTick(); };
    Timer10->onTimer = [this] { panelStateTick(); };
}

void Form18::onLoad()
{
    my.lineBreak = CRLF;
    show();
}

void Form18::focusStartWindow()
{
    // The control panel closes the start window, so it is often gone or
    // hidden when the backdrop hands the focus back: then there is nobody to
    // hand it to, and the backdrop neither brings the start window back nor
    // fails.
    if (!isLoaded<Form1>())
        return;
    Form1& start = Forms::instance<Form1>();
    if (start.visible())
        start.setFocus();
}

// Each wider layout overwrites the one before. At a width of 19200 both tests hold, so Image2 goes
// to 4100, then 5000, then 6000 across, and both flags are set; at exactly 17000 the base layout
// stays. The frame lines fit only the base layout and are hidden in the others. Fitting comes last
// because it works from the positions chosen here, and then Timer1 stops, so this runs once for
// each load.
void Form18::layoutByWidth()
{
    SharedState& s = state();
    auto hideLines = [this] {
        for (int n = 1; n <= 12; ++n)
            Lines[n]->setVisible(false);
    };
    Image1->move(Image1->left(), Image1->top(), 15060, 10520);
    Image2->move(4100, 1680);
    Image3->move(4700, 1680);
    Panel3D1->move(6360, 3560);
    Label1->move(5680, 6608);
    if (width() > WideLimit) {
        s.BackdropWide = true;
        Image2->move(5000, 2800);
        Image3->move(5700, 2800);
        Panel3D1->move(7300, 4500);
        Label1->move(6620, 8020);
        hideLines();
        Image1->move(Image1->left(), Image1->top(), 17100, 12000);
    }
    if (width() > WiderLimit) {
        s.BackdropWider = true;
        Image2->move(6000, 2800);
        Image3->move(6570, 2800);
        Panel3D1->move(8300, 4500);
        Label1->move(7620, 7620);
        hideLines();
        Image1->move(Image1->left(), Image1->top(), 19090, 14430);
    }
    fitInsideClient();
    Timer1->setEnabled(false);
}

void Form18::fitInsideClient()
{
    // The layouts are made for the screens of their widths; a screen of such a
    // width that is shorter, or only just as wide, would leave part of them
    // past the client area. The stretched picture is cut to it, the rest is
    // moved back in, and the frame lines keep a pixel of their box inside.
    const int w = scaleWidth(), h = scaleHeight();
    if (w <= 0 || h <= 0)
        return; // minimised: nothing to fit to
    // The upper bound is the picture's present size, so it can shrink but not grow. With its left
    // edge at 120, a client width of 14400 cuts a width of 15060 to 14280.
    Image1->move(Image1->left(), Image1->top(), std::clamp(w - Image1->left(), 0, Image1->width()),
                 std::clamp(h - Image1->top(), 0, Image1->height()));
    // A control that already fits stays put. Label1, at 6608 with a height of 615, moves up to
    // 6385 when the client height is 7000. One larger than the client area is held at 0, so its
    // top left corner stays in view.
    for (Control* c : std::initializer_list<Control*>{Image2, Image3, Image5, Panel3D1, Label1, Label2})
        c->move(std::max(0, std::min(c->left(), w - c->width())), std::max(0, std::min(c->top(), h - c->height())));
    // The grey edges move in as a pair, keeping their 10 twips between them;
    // the blue rectangle is cut where it would pass.
    const int right = w - 15, bottom = h - 15; // a pixel of the box inside
    int farX = 0, farY = 0;
    for (int n = 1; n <= 8; ++n) {
        farX = std::max({farX, Lines[n]->x1(), Lines[n]->x2()});
        farY = std::max({farY, Lines[n]->y1(), Lines[n]->y2()});
    }
    // Only coordinates above 10 move, which leaves the left and top pairs where they are. With a
    // client width of 15000 the limit is 14985 and dx is 15240 - 14985 = 255, so the right pair
    // goes from 15230 and 15240 to 14975 and 14985. Lines already inside give 0 and do not move.
    const int dx = std::max(0, farX - right), dy = std::max(0, farY - bottom);
    auto edgeX = [dx](int x) { return x > 10 ? std::max(0, x - dx) : x; };
    auto edgeY = [dy](int y) { return y > 10 ? std::max(0, y - dy) : y; };
    for (int n = 1; n <= 12; ++n) {
        Line* l = Lines[n];
        if (n <= 8)
            l->setPoints(edgeX(l->x1()), edgeY(l->y1()), edgeX(l->x2()), edgeY(l->y2()));
        else
            l->setPoints(std::min(l->x1(), right), std::min(l->y1(), bottom), std::min(l->x2(), right),
                         std::min(l->y2(), bottom));
    }
}

// Each activation starts the exit chain. If the backdrop had lost the focus before, the focus also
// goes straight to the start window, and with StartToFront at "Si" Timer3 arranges a second, later
// attempt. That one clears BackdropActive too, which stops the chain.
void Form18::onActivate()
{
    SharedState& s = state();
    s.BackdropActive = "True";
    Timer6->setEnabled(true);
    if (s.BackdropLostFocus == true) {
        if (s.StartToFront == "Si")
            Timer3->setEnabled(true);
        focusStartWindow();
    }
}

// This and onLostFocus() write opposite values to the same flag, so whichever runs last decides
// whether the next activation hands the focus on. Clearing BackdropActive here also stops a
// pending exit question once another window is in front.
void Form18::onDeactivate()
{
    SharedState& s = state();
    s.BackdropLostFocus = false;
    s.BackdropActive = "False";
}

void Form18::onLostFocus() { state().BackdropLostFocus = true; }

// The conditions are tested again because they may have changed during Timer7's wait. A backdrop
// in normal state is left to restoreWatchTick(), which has its own question. After a No the
// backdrop counts as inactive, so the question does not return until a new activation.
void Form18::exitPromptTick()
{
    SharedState& s = state();
    if (s.MainMinimised == "False" && s.BackdropActive == "True" && windowState() == 2) {
        if (msgBox(QStringLiteral("Vuoi uscire dal programma?"), 36) == Yes)
            endProgram();
        s.StartToFront = "Si";
        s.BackdropActive = "False";
    }
    Timer7->setEnabled(false);
}

// The flags are not cleared at once but at Timer8's tick, so they also undo a "True" that an
// activation brought by the same click has just set.
void Form18::cancelExitChain() { Timer8->setEnabled(true); }

// Only starts the check: panelStateTick() reads the panel's state afresh when Timer10 ticks, so a
// panel restored in the meantime is recorded as not minimised.
void Form18::panelWatchTick()
{
    if (state().IconAnimating == "True" && panelState() == 1)
        Timer10->setEnabled(true);
}

void Form18::panelStateTick()
{
    // An unloaded panel is neither minimised nor normal: the flag stays.
    const int panel = panelState();
    if (panel == 1)
        state().MainMinimised = "True";
    else if (panel == 0)
        state().MainMinimised = "False";
    Timer10->setEnabled(false);
}

// The label follows MainMinimised and keeps its state for any value other than the two strings.
// The rest runs only when the backdrop has left the maximised state for the normal one; a
// minimised backdrop is ignored.
void Form18::restoreWatchTick()
{
    SharedState& s = state();
    if (s.MainMinimised == "True")
        Label2->setVisible(true);
    else if (s.MainMinimised == "False")
        Label2->setVisible(false);
    if (windowState() != 0)
        return;
    focusStartWindow();
    // Stopped before the message box opens, since the window is still in normal state and further
    // ticks could put the same question again.
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
    const QString lineBreak = s.LineBreak.toText();
    if (msgBox(QStringLiteral("Vuoi eliminare il sottofondo?") + lineBreak + lineBreak, 36,
               QStringLiteral("Sfondo")) == Yes) {
        unload();
        return;
    }
    // The window has to be maximised again before the watch restarts, or the next tick would find
    // it in normal state and ask once more. After a Yes the watch stays off, as the backdrop is
    // being unloaded.
    setWindowState(2);
    focusStartWindow();
    Timer2->setEnabled(true);
}

void Form18::infoHint()
{
    SharedState& s = state();
    msgBox(QStringLiteral("Per visualizzare l'immagine iniziale del programma basta fare click sul sottofondo; "
                          "invece, per uscire premere sulla X."),
           64, QStringLiteral("Vitalora"));
    // Once the hint is closed the backdrop counts as inactive, so the exit question does not
    // follow it, and StartToFront allows the delayed return of focus at a later activation.
    s.StartToFront = "Si";
    s.BackdropActive = "False";
}

void Form18::exitPicture()
{
    if (msgBox(QStringLiteral("Vuoi uscire dal programma ?"), 36, QStringLiteral("Vitalora")) == Yes)
        endProgram();
    // Reached after a No: without it the exit chain could put the same question a second time.
    cancelExitChain();
}

// BackdropActive is cleared first, so the exit question keeps out of the way while the windows
// come up. form() loads a window where needed, and the Forms::instance() calls after it rely on
// that. The steps are separate calls on the trap, with the mouse pointer put back in the last one.
void Form18::captionCommand()
{
    SharedState& s = state();
    Trap next;
    next([&] { s.BackdropActive = "False"; });
    next([&] { screen().setMousePointer(11); });
    next([&] { form<Form1>(); });
    next([&] { Forms::instance<Form1>().show(); });
    next([&] { Forms::instance<Form1>().setWindowState(0); });
    next([&] { Forms::instance<Form1>().setFocus(); });
    next([&] { s.MainMinimised = "False"; });
    // Without the about text and the OK button: those come with the version command.
    next([&] { form<Ver>(); });
    next([&] { Forms::instance<Ver>().show(); });
    next([&] { screen().setMousePointer(0); });
}

void Form18::changePicture()
{
    SharedState& s = state();
    Trap trap([] {
        msgBox(QStringLiteral("Si è verificato un errore durante la sostituzione dell'immagine."), 48,
               QStringLiteral("Errore"));
    });
    trap([&] { s.BackdropActive = "False"; });
    trap([&] { focusStartWindow(); });
    // Starting from Cancel means that if the box fails before giving an answer, the picture is
    // left alone and only the focus is handed back.
    int reply = Cancel;
    trap([&] {
        const QString lb = s.LineBreak.toText();
        reply = msgBox(QStringLiteral("Vuoi cambiare l'immagine di sottofondo?") + lb +
                           QStringLiteral("(L'immagine, se sarà salvata, diventerà parte integrante "
                                          "dell'applicazione).") +
                           lb + QStringLiteral("Premere No se si desidera semplicemente togliere o visualizzare "
                                               "l'immagine.") +
                           lb,
                       35, QStringLiteral("Sottofondo"));
    });
    if (reply == Yes) {
        trap([&] { Timer5->setEnabled(true); });
        // The drive is changed before the folder, so the folder is the last of the two to take
        // effect.
        trap([&] { files().setCurrentDrive(s.ProgramDrive.toText()); });
        // Nothing has named the program folder yet: there is nowhere to go back to.
        trap([&] {
            if (!s.ProgramFolder.toText().isEmpty())
                files().setCurrentFolder(s.ProgramFolder.toText());
        });
        return;
    }
    if (reply == No) {
        // The caption's colour doubles as the record of whether the picture is shown. A first No
        // removes the picture and sets CaptionOnPlain; the next No finds that colour, loads a
        // picture again and restores CaptionOnPicture. Colour and picture therefore have to be
        // changed together.
        if (Label1->foreColor() == CaptionOnPlain) {
            trap([&] { Image1->setPicture(loadPicture(QStringLiteral("Sfondo3.bmp"))); });
            trap([&] { Label1->setForeColor(CaptionOnPicture); });
            return;
        }
        trap([&] { Image1->setPicture({}); });
        trap([&] { Label1->setForeColor(CaptionOnPlain); });
    }
    trap([&] { focusStartWindow(); });
}

} // namespace vt::app
