/*
 * Lays out the start window and turns clicks on its pictures, panels and hot spots into commands
 * that open the program's other windows. build() makes the controls and wires their events;
 * onLoad() needs those controls, since it fills the two quotation panels after setting the shared
 * line break. The commands pass their wishes on through flags in SharedState, so the order of flag
 * and opening call matters. Meanwhile timers step the emblem, settle the windowed mode from the
 * window's height, hold that height down and clear the border of a clicked hot spot.
 */
#include "form1.h"
#include <algorithm>
#include "openers.h"
#include "prism.h"
#include "biorhythm/bio1.h"
#include "books/calz.h"
#include "books/platone.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "ui/window_fit.h"
#include "newspaper/news1.h"
#include "tour/mdiform1.h"
#include "app_content.h"
#include "platform/trap.h"
#include "platform/values.h"
#include "shared_state.h"
#include "ver.h"

namespace vt::app {

namespace {
const QString Pictures = QStringLiteral(":/pictures/start/");
const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");
constexpr int TallLimit = 9825; // twips: taller than this, the screen holds several windows
} // namespace

// The strip along the bottom edge shows what the window leaves of it below
// the pictures: nothing at the design size, a band once the window is taller.
void Form1::fitStrip()
{
    // Both values repeat the strip's placement in build(). A client height of 8600 leaves a band
    // of 330, one of 9400 is held at the full 765, and 8270 or less gives 0 rather than a negative
    // height.
    constexpr int Top = 8270, Full = 765;
    // The pointer is null until build() has made the strip, and onResize() comes through here too.
    if (!Image39)
        return;
    Image39->move(0, Top, scaleWidth(), std::clamp(scaleHeight() - Top, 0, Full));
}

// The result is an image number, which emblem() turns into an index by taking 50 off again. The
// array has ten entries, so prismFrameAt() has to stay within 0 to 9.
int Form1::emblemFrame(int step) { return 50 + prismFrameAt(step); }

void Form1::build()
{
    my = {};
    FormDesign d;
    d.caption = QStringLiteral(" Vitalora");
    d.backColor = 0xFFFFFF;
    d.picture = Pictures + "background.svg";
    // Tall enough that the client area holds the disc painting's frame whole.
    d.left = 60, d.top = 450, d.width = 11880, d.height = 8655;
    d.startUpPosition = 2;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));

    // Every picture made here is stretched to its box; a caller that wants otherwise switches that
    // off afterwards. Pointer 0 leaves the control's mouse pointer alone, and any other number is
    // passed on together with the pointer file.
    auto picture = [this](const QString& name, int l, int t, int w, int h, const QString& file,
                          const QString& tip = {}, int pointer = 0) {
        Image* i = make<Image>(name, l, t, w, h);
        i->setStretch(true);
        i->setPicture(Pictures + file);
        if (!tip.isEmpty())
            i->setTooltip(tip);
        if (pointer)
            i->setMousePointer(pointer, Pointer);
        return i;
    };
    auto hotSpot = [this](const QString& name, int l, int t, int w, int h, const QString& tip = {}) {
        Label* s = make<Label>(name, l, t, w, h);
        s->setBackStyle(0);
        if (!tip.isEmpty())
            s->setTooltip(tip);
        return s;
    };

    Image39 = picture("Image39", 0, 8270, 12060, 765, "strip.svg");
    // The strip was just made at its full height, so it is cut to the present client height at
    // once instead of waiting for the next resize.
    fitStrip();
    Image1 = picture("Image1", 2680, 40, 6615, 8145, "central.svg", QStringLiteral("Fai click per uscire"));
    Image22 = picture("Image22", 9480, 7440, 2280, 495, "continua.svg", QStringLiteral("Premere per iniziare"));
    Image21 = picture("Image21", 9480, 5640, 2265, 495, "presentazione.svg", QStringLiteral("Presentazione"), 99);
    Image25 = picture("Image25", 9480, 6550, 2265, 495, "libro.svg", QStringLiteral("Consulta La Calzatura"), 99);
    Image2 = picture("Image2", 285, 5520, 2220, 2625, "disc_cover.svg", QStringLiteral("Sezione disco dell'opera"));
    Image24 = picture("Image24", 9560, 120, 300, 240, "biorhythm.svg", {}, 99);
    Image18 = picture("Image18", 9600, 720, 255, 255, "newspaper.svg", QStringLiteral("Giornale tervaldo"), 10);
    Image17 = picture("Image17", 11400, 135, 240, 240, "help.svg", QStringLiteral("Info-Help"), 99);
    Image28 = picture("Image28", 11280, 720, 420, 255, "flags.svg", QStringLiteral("English version"), 99);
    Image5 = picture("Image5", 480, 120, 1665, 765, "brand.svg", QStringLiteral("Versione del programma"), 99);
    Image19 = picture("Image19", 3600, 460, 4800, 345, "banner.svg");
    // The helper has turned stretching on, so it is undone here and the box is set again. The
    // banner stays hidden until the last step of onLoad(), after the quotations are in place.
    Image19->setStretch(false);
    Image19->move(3600, 460, 4800, 345);
    Image19->setVisible(false);
    for (int n = 50; n <= 59; ++n) {
        Image* e = make<Image>(QStringLiteral("Image") + QString::number(n), 10230, 240, 675, 675);
        Emblem[n - 50] = e;
        // File numbers run from 1 with two digits, so Image50 takes emblem01.svg and Image59 takes
        // emblem10.svg, while the array index runs from 0 to 9.
        e->setPicture(Pictures + QStringLiteral("emblem%1.svg").arg(n - 49, 2, 10, QLatin1Char('0')));
        e->move(10230, 240, 675, 675); // drawn at their own size, not stretched
        e->setMousePointer(10);
        e->setVisible(n == 50);
        if (n == 52)
            e->setTooltip(QStringLiteral("Fast"));
    }

    auto panel = [this](const QString& name, int l, int t, int w, int h, const QString& tip) {
        Label* p = make<Label>(name, l, t, w, h);
        p->setBackColor(0xFFFFFF);
        p->setForeColor(0x808000);
        p->setBorderStyle(1);
        p->setFont({QStringLiteral("Verdana"), 9.75, true});
        p->setMousePointer(99, Pointer);
        p->setTooltip(tip);
        return p;
    };
    Label2 = panel("Label2", 240, 1080, 2175, 4155, QStringLiteral("Notizie su S.Agostino"));
    Label3 = panel("Label3", 9540, 1200, 2175, 4140, QStringLiteral("Notizie su Platone"));

    Label7 = make<Label>("Label7", 10080, 120, 960, 885);
    Label7->setBorderStyle(1);
    Label7->setBackStyle(0);

    Line1 = makeLine("Line1", 2520, 960, 2520, 8160, 0xC0C0C0);
    Line2 = makeLine("Line2", 9420, 1080, 9420, 8160, 0xC0C0C0);
    Line3 = makeLine("Line3", 120, 960, 2520, 960, 0xC0C0C0);
    Line4 = makeLine("Line4", 9420, 1080, 11745, 1080, 0xC0C0C0); // to the client area's last pixel
    Line5 = makeLine("Line5", 9960, 60, 9960, 1080, 0xC0C0C0);
    Line6 = makeLine("Line6", 9960, 60, 11160, 60, 0xC0C0C0);

    // Hot spots lie over their pictures.
    Label4 = hotSpot("Label4", 6240, 4440, 735, 975, QStringLiteral("Avvia"));
    Label4->setMousePointer(99, Pointer);
    Label1 = hotSpot("Label1", 9840, 7440, 1455, 495);
    Label6 = hotSpot("Label6", 9840, 5640, 1575, 495);
    Label5 = hotSpot("Label5", 9960, 6560, 1335, 495);
    Label13 = hotSpot("Label13", 2160, 0, 495, 255);

    Timer1 = makeTimer("Timer1", 80, true);
    Timer12 = makeTimer("Timer12", 10, true);
    Timer3 = makeTimer("Timer3", 10, true);
    Timer4 = makeTimer("Timer4", 100, false);
    Timer14 = makeTimer("Timer14", 2000, false);

    Image22->onClick = [this] { startCommand(); };
    Label4->onClick = [this] { startCommand(); };
    Label1->onClick = [this] {
        startCommand();
        borderFlash(Label1);
    };
    Image17->onClick = [this] { helpQuestion(); };
    Label2->onClick = [this] { augustineQuotation(); };
    Label3->onClick = [this] { platoQuotation(); };
    Image2->onClick = [this] { discCommand(); };
    Image21->onClick = [this] { presentationCommand(); };
    Label6->onClick = [this] {
        presentationCommand();
        borderFlash(Label6);
    };
    Image25->onClick = [this] { bookCommand(); };
    Label5->onClick = [this] {
        bookCommand();
        borderFlash(Label5);
    };
    Image24->onClick = [] {
        screen().setMousePointer(11);
        form<biorhythm::Bio1>().show();
    };
    Image18->onClick = [] {
        // The reader opens at whatever article number was left for it.
        screen().setMousePointer(11);
        form<newspaper::News1>().show();
    };
    Label13->onClick = [] {
        form<encyclopedia::Form5>().show();
        encyclopedia::TopicSAgostino();
    };
    Image5->onClick = [this] { versionCommand(); };
    Image28->onClick = [] { LaunchEnglishEdition(); };
    Image1->onClick = [this] { exitQuestion(); };

    Timer1->onTimer = [this] { emblemTick(); };
    Timer12->onTimer = [this] { fitTick(); };
    Timer3->onTimer = [this] { sizeGuardTick(); };
    // One timer serves the three hot spots: it clears all their borders, whichever was flashed,
    // and then stops itself, so each flash has to enable it again through borderFlash().
    Timer4->onTimer = [this] {
        Label1->setBorderStyle(0);
        Label5->setBorderStyle(0);
        Label6->setBorderStyle(0);
        Timer4->setEnabled(false);
    };
}

void Form1::onLoad()
{
    SharedState& s = state();
    bool shownForError = false;
    // The first failure shows the window, so that the message does not appear without it. The flag
    // keeps later failures from showing it again, though each one reported here still brings up
    // its own message.
    Trap trap([&] {
        if (!shownForError) {
            show();
            shownForError = true;
        }
        msgBox(QStringLiteral("Si è verificato un errore nell'avvio del programma."), 48, QStringLiteral("Errore"));
    });
    trap([&] { screen().setMousePointer(0); });
    trap([&] {
        my.startFolder = files().currentFolder();
        my.startDrive = vt::left(my.startFolder, 2);
    });
    // Loaded again after a window switched the windowed mode on (the tour, the contents window), this
    // window must not switch it off: the windows fitted for it would offer the small-screen edition and
    // the split screen without end.
    my.windowedAtLoad = s.WindowedMode == true;
    // This has to come before the two captions, which join their lines with the shared value and
    // not with CRLF itself.
    trap([&] { s.LineBreak = CRLF; });
    trap([&] { Label2->setCaption(content::start().augustine.join(s.LineBreak.toText())); });
    trap([&] { Label3->setCaption(content::start().plato.join(s.LineBreak.toText())); });
    trap([&] { Image19->setVisible(true); });
}

// The tour is unloaded and the two flags are set before OpenMainWindow(), so whatever that call
// runs finds them in place; the windowed mode is switched on only afterwards. That last step
// writes to the shared state and not to this window, which the call may have closed.
void Form1::startCommand()
{
    SharedState& s = state();
    screen().setMousePointer(11);
    unloadForm<tour::MDIForm1>();
    s.MusicState = "stp";
    s.StartToFront = "Si";
    OpenMainWindow();
    s.WindowedMode = true;
}

void Form1::borderFlash(Label* l)
{
    // After the start command the control panel may have closed this window.
    if (!loaded())
        return;
    l->setBorderStyle(1);
    Timer4->setEnabled(true);
}

void Form1::helpQuestion()
{
    SharedState& s = state();
    const QString text = QStringLiteral("Vuoi consultare l'help del programma ?") + CRLF + CRLF +
                         QStringLiteral("    *[Per visualizzare la presentazione guidata utilizzare il pulsante in basso].") +
                         CRLF;
    if (msgBox(text, 36, QStringLiteral("Help integrato")) != Yes)
        return;
    // Both flags go in before OpenContents(), so they already hold while the contents window
    // opens.
    s.WindowedMode = true;
    s.ContentsFromStart = "True";
    OpenContents();
}

// The contents window is opened first because the topic is chosen after it. ContentsFromStart is
// set last here, whereas helpQuestion() and platoQuotation() set it before opening; code run by
// the two calls meets the value it had earlier.
void Form1::augustineQuotation()
{
    SharedState& s = state();
    s.WindowedMode = true;
    OpenContents();
    encyclopedia::TopicSAgostino();
    s.ContentsFromStart = "True";
}

void Form1::platoQuotation()
{
    SharedState& s = state();
    s.WindowedMode = true;
    s.ContentsFromStart = "True";
    OpenContents();
    // The quotation leads to Plato as the index's entry "Platone" does: his book.
    form<books::Platone>().show();
}

// The main window is opened before the disc, with the flags set ahead of both. Unlike
// startCommand(), this leaves the windowed mode as it was.
void Form1::discCommand()
{
    SharedState& s = state();
    screen().setMousePointer(11);
    s.TourParked = false;
    s.StartToFront = "Si";
    s.MusicState = "Stp";
    OpenMainWindow();
    OpenDisc();
}

void Form1::presentationCommand()
{
    // Touching the bar loads it; its timer then opens the tour.
    form<tour::MDIForm1>().Timer3->setEnabled(true);
}

void Form1::bookCommand()
{
    screen().setMousePointer(11);
    form<books::Calz>().show();
}

// The version window is brought up first and its pictures are set afterwards, so this choice
// overrides what the opening did: of Image1 to Image5 only Image1 stays visible.
void Form1::versionCommand()
{
    ShowVersionWindow();
    Ver& v = form<Ver>();
    v.Image1->setVisible(true);
    v.Image2->setVisible(false);
    v.Image3->setVisible(false);
    v.Image4->setVisible(false);
    v.Image5->setVisible(false);
}

void Form1::exitQuestion()
{
    if (msgBox(QStringLiteral("Vuoi uscire dal programma?   "), 36, QStringLiteral("Esci dallo start Vitalora")) == Yes)
        endProgram();
}

// The step counter runs from 1 to 18: a fresh load goes from empty to 1, and after 18 the sum of
// 19 wraps to 1. The new frame is shown before the previous one is hidden, so the emblem does not
// blink out between them.
void Form1::emblemTick()
{
    Variant& step = my.PrismFrameStart;
    step += 1;
    if (step == 19)
        step = 1;
    const int n = int(step.toLong());
    const int previous = prismPreviousStep(n);
    emblem(emblemFrame(n))->setVisible(true);
    emblem(emblemFrame(previous))->setVisible(false);
}

// A window above the limit is put back to normal state, placed, resized to 12100 by 9180, and the
// timer stops. The placement is worked out from the size before that resize. A window at or below
// the limit keeps the timer running, and each tick writes the windowed mode off again unless it
// was on at load.
void Form1::fitTick()
{
    SharedState& s = state();
    if (height() > TallLimit) {
        s.WindowedMode = true;
        setWindowState(0);
        const ui::Placement p = ui::fitPlacement(screen().width(), screen().height(), width(), height(), 0.83);
        setTop(p.top);
        setLeft(p.left);
        setFocus();
        setHeight(9180);
        setWidth(12100);
        Timer12->setEnabled(false);
    } else if (!my.windowedAtLoad) {
        s.WindowedMode = false;
    }
}

// This timer keeps running, so enlarging the window later is caught as well. The new height of
// 9240 lies under the limit of 9825 and is set before the message box opens; a tick that comes
// while the box is up then returns at once instead of opening another.
void Form1::sizeGuardTick()
{
    if (height() <= TallLimit)
        return;
    setWindowState(0);
    setHeight(9240);
    setWidth(12100);
    msgBox(QStringLiteral("E' la dimensione massima, all'interno del programma è possibile scegliere se mantenere più "
                          "finestre aperte sullo schermo."),
           64, QStringLiteral("Dividi"));
}

} // namespace vt::app
