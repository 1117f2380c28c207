// Which waves the chart shows and how: the full view, the cycle items of the
// options menu, the overall view and its manual-trace mode, the highlight
// strip that switches persistent drawing, and the new chart for today.
#include "biorhythm/bio1.h"
#include "platform/chart3d.h"
#include "app/shared_state.h"
#include "app/grid_edits.h"
#include "bio1_parts.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

// The Trap gets no handler, unlike the ones in version.cpp that show a message, so a control that
// cannot take the focus is passed over silently and the caller carries on.
void focusOn(Control* c)
{
    Trap ignored;
    ignored([c] { c->giveFocus(); });
}

} // namespace

void Bio1::fullView()
{
    // Edits waiting on a grid, here or in another window, are asked about first.
    if (app::gridEditsWait()) {
        mnuCorreggi->click();
        return;
    }
    // An open Frame3 uses up the whole call: it is hidden, nothing else changes, and the full view
    // takes a second call. newChart hides Frame3 beforehand, so its own call gets past this point.
    if (Frame3->visible()) {
        Frame3->setVisible(false);
        return;
    }
    Picture6->setVisible(false);
    mnuGriglia->setChecked(false);
    mnuCorreggi->setChecked(false);
    for (Image* i : {Image20, Image22, Image23, Image21, Image24, Image26})
        i->setVisible(true);
    clearDrawing();
    for (Label* l : {Label150, Label170, Label160})
        l->setVisible(true);
    Image4->setLeft(2470);
    Image3->setLeft(5220);
    Label97->setLeft(1720);
    Label100->setLeft(4460);
    Text10->setHeight(480);
    if (Label90->caption() != NoBirthDatePrompt)
        focusOn(Text5);
    // Marks and timers go together: the four checks say that the three cycles are shown, and the
    // timers then draw them on the chart cleared above.
    for (MenuItem* m : {mnuEmozionale, mnuIntellettivo, mnuFisico, mnuVista})
        m->setChecked(true);
    for (Timer* t : {Timer1, Timer2, Timer3})
        t->setEnabled(true);
}

// Toggles one cycle and leaves the marks of the other two alone. The chart is cleared as a whole,
// so cycles that stay checked need their timers started again. With all three on, a click on
// mnuFisico unchecks it and mnuVista, then Timer2 and Timer1 redraw the other two waves.
void Bio1::cycleItem(MenuItem* x)
{
    struct Row {
        MenuItem *item, *a, *b;
        Timer *t, *ta, *tb;
    };
    // The timers follow the order of the items: t draws item, ta draws a, tb draws b. An x found
    // in no row changes nothing.
    const Row rows[] = {{mnuFisico, mnuIntellettivo, mnuEmozionale, Timer3, Timer2, Timer1},
                        {mnuIntellettivo, mnuFisico, mnuEmozionale, Timer2, Timer3, Timer1},
                        {mnuEmozionale, mnuIntellettivo, mnuFisico, Timer1, Timer2, Timer3}};
    for (const Row& r : rows) {
        if (r.item != x)
            continue;
        if (x->checked()) {
            x->setChecked(false);
            mnuVista->setChecked(false);
            clearDrawing();
        } else {
            x->setChecked(true);
            // mnuVista stands for three checked cycles, so it comes on with the last missing one
            // and goes off above as soon as one is removed.
            if (r.a->checked() && r.b->checked())
                mnuVista->setChecked(true);
            clearDrawing();
            r.t->setEnabled(true);
        }
        if (r.a->checked())
            r.ta->setEnabled(true);
        if (r.b->checked())
            r.tb->setEnabled(true);
    }
}

void Bio1::overallView()
{
    // Leaving the overall view starts no wave timer, so the chart stays empty for tracing by hand.
    if (mnuVista->checked()) {
        for (MenuItem* m : {mnuVista, mnuFisico, mnuIntellettivo, mnuEmozionale})
            m->setChecked(false);
        Text10->setText(
            QStringList{QStringLiteral("N.B. Modalità di verifica manuale di un determinato ciclo di bioritmi."),
                        QStringLiteral("Tracciare la sinusoide o un segno tenendo premuto il pulsante sinistro del "
                                       "mouse e spostandolo lentamente sul grafico, quindi stampare la finestra "
                                       "(menu File, Stampa)."),
                        QStringLiteral("Monitorare i massimali di forza, concentrazione, emotività e confrontare le "
                                       "stampe eseguite a intervalli regolari con il tracciato dei bioritmi; "
                                       "eventualmente effettuare poi la fasatura personale dei cicli (Ctrl+Ins).")}
                .join(lineBreak()));
        clearDrawing();
        return;
    }
    // stripRefresh turns Timer4 off again; it also starts the wave timers if the strip is
    // finished, mnuVista is checked and windowState is 0.
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    fullView();
    // fullView checks this item near its end, but not when it returns early for waiting grid edits
    // or an open Frame3.
    mnuVista->setChecked(true);
}

void Bio1::highlight()
{
    // The prompt in Label90 stands for a missing birth date. Returning before the switch below
    // leaves persistent drawing as it was.
    if (Label90->caption() == NoBirthDatePrompt) {
        msgBox(QStringLiteral("Immettere la data di nascita nell'apposito riquadro per evidenziare il tracciato."), 48,
               QStringLiteral("Errore"));
        return;
    }
    setPersistentDrawing(!persistentDrawing());
    PersistenceChosen = QStringLiteral("S");
    ComputeBiorhythms();
    Timer4->setEnabled(true);
}

void Bio1::restSaveBox()
{
    // fillStrip reads this caption as the number of days lived, so the old count must not stay
    // behind.
    Label95->setCaption({});
    Label95->setBackColor(White);
    Label95->setForeColor(Navy);
    Label95->setBorderStyle(0);
    Label95->move(760, 100, 720, 200);
}

void Bio1::newChart()
{
    // A waiting setting ends before anything else changes: a shifted one is
    // asked about, and Annulla leaves the window as it is. Corrections on the
    // grid are asked about first, and then New ends at their question.
    const bool gridsWait = app::gridEditsWait();
    if (!gridsWait && !endWaitingSetting())
        return;
    clearDrawing();
    // New ends the size guard for good.
    Timer9->setEnabled(false);
    if (Frame3->visible() && Label96->caption() == QLatin1String("Data di nascita")) {
        Timer7->setEnabled(false);
        Label90->setCaption(DateHelpA);
        Label79->setCaption(DateHelpC);
        Frame3->setVisible(false);
    }
    if (Frame3->visible() && Label96->caption() == QLatin1String("Data bioritmi")) {
        // The date echo would write the scroll bar over the kept text.
        Timer7->setEnabled(false);
        Label78->setCaption(DateHelpB);
        Label79->setCaption(DateHelpC);
    }
    state().GridKind = QStringLiteral("3");
    Chart1->setVisible(false);
    Timer7->setInterval(10);
    DayNoteA.clear();
    DayNoteB.clear();
    // drawPhysical draws nothing while this text is filled, so a leftover search would hold back
    // the physical wave of the new chart.
    SaintSearch.clear();
    setPersistentDrawing(true);
    if (gridsWait) {
        mnuCorreggi->click();
        return;
    }
    Frame3->setVisible(false);
    Picture6->setVisible(false);
    mnuGriglia->setChecked(false);
    for (Image* i : {Image20, Image22, Image23, Image21, Image24, Image26})
        i->setVisible(true);
    mnuCorreggi->setChecked(false);
    Text10->setTooltip(QStringLiteral("Ingrandisci\\riduci la finestra ..(Ricerca)"));
    fullView();
    // fullView skips this focus while Label90 shows the birth date prompt; a new chart wants it in
    // either case.
    focusOn(Text5);
    restSaveBox();
    clearDrawing();
    Label79->setCaption(QStringLiteral("0"));
    Image13->setVisible(false);
    Label37->setForeColor(Navy);
    Label37->setTooltip(Today);
    Image15->setVisible(false);
    Image14->setVisible(true);
    // The slices below rely on two-digit day and month and a four-digit year: 07/03/yyyy gives day
    // 07 from the first two characters and month 03 from the fourth and fifth.
    const QString today = formatDate(clock().today());
    Label37->setCaption(today);
    ExploreDay = vt::left(today, 2);
    ExploreYear = right(today, 4);
    Text3->setText(ExploreYear);
    ExploreMonth = mid(today, 4, 2);
    Text2->setText(ExploreMonth);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    // holidayTick, which turns Timer6 off, reads the day captions that fillStrip writes.
    Timer6->setEnabled(true);
}

} // namespace vt::biorhythm
