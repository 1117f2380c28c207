// The recompute of the biorhythm window: the model's numbers and words for
// the exploration date written into the controls, the moon strip and the
// saint of the day, the curve timers, and the way back from a date that the
// date parts no longer form.
#include "biorhythm/bio1.h"
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/saints.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

void Bio1::clearDrawing() { canvas().cls(); }

void Bio1::setPersistentDrawing(bool on) { canvas().setAutoRedraw(on); }

bool Bio1::persistentDrawing() { return canvas().autoRedraw(); }

void Bio1::enableDateArrows(bool on)
{
    for (Image* i : {Image20, Image22, Image23, Image21, Image24, Image26})
        i->setEnabled(on);
}

void Bio1::ShowMoonPhaseAndSaint()
{
    const MoonAndSaint r = biorhythm::ShowMoonPhaseAndSaint(Label37->caption(), state().FastMode.toText(), whole(MoonYear),
                                                            whole(ExploreYear), Moon);
    MoonYear = QString::number(r.moon.luna.moonYear);
    if (r.moon.luna.hidePicture2)
        showCardPicture(false);
    Image33->setTop(r.moon.imageTop);
    if (r.disableDateArrows)
        enableDateArrows(false);
    if (r.text10)
        Text10->setText(*r.text10);
}

void Bio1::ComputeBiorhythms()
{
    screen().setMousePointer(11);
    if (PersistenceChosen.isEmpty())
        setPersistentDrawing(true);
    PersistenceChosen.clear();
    MoonYear = Text3->text();
    Birth = ReadBirthDate(Text5->text(), Label90->caption());
    if (!makeDate(whole(ExploreYear), whole(ExploreMonth), whole(ExploreDay))) {
        recomputeFailed();
        return;
    }

    Trap skip; // from the count on, a step that fails is passed over
    Text10->setText({});
    skip([this] { ShowMoonPhaseAndSaint(); });

    ChartInput in;
    in.text5 = Text5->text();
    in.label90 = Label90->caption();
    in.label37 = Label37->caption();
    in.text3 = Text3->text();
    in.exploreDay = whole(ExploreDay);
    in.exploreMonth = whole(ExploreMonth);
    in.exploreYear = whole(ExploreYear);
    in.physicalShift = PhysicalShift;
    in.intellectualShift = IntellectualShift;
    in.emotionalShift = EmotionalShift;
    in.fourthCycleOn = FourthCycleOn;
    in.saintSearch = SaintSearch;
    in.saintLine = Text10->text();
    in.positions = {PhysicalDay, IntellectualDay, EmotionalDay, FourthDay};
    in.captions = {Label97->caption(), Label100->caption(), Label98->caption()};
    const ChartResult r = computeBiorhythms(in);

    // While a setting waits the box stays its save button: only Save,
    // Discard and New end the setting.
    if (Label95->caption() != QLatin1String("Salva"))
        Label95->setCaption(r.label95);
    ChartMark = r.chartMark;
    PhysicalDay = r.positions.physical;
    Text10->setText(r.text10);
    if (r.stoppedForSaintSearch)
        return;
    IntellectualDay = r.positions.intellectual;
    EmotionalDay = r.positions.emotional;
    FourthDay = r.positions.fourth;
    Label97->setCaption(r.captions.label97);
    Label100->setCaption(r.captions.label100);
    Label98->setCaption(r.captions.label98);

    if (mnuFisico->checked() || mnuIntellettivo->checked() || mnuEmozionale->checked() || mnuVista->checked())
        clearDrawing();
    drawTickedCycles();
}

void Bio1::drawTickedCycles()
{
    if (mnuFisico->checked())
        Timer3->setEnabled(true);
    if (mnuIntellettivo->checked())
        Timer2->setEnabled(true);
    if (mnuEmozionale->checked())
        Timer1->setEnabled(true);
}

void Bio1::recomputeFailed()
{
    if (val(Label20->caption()) < 1)
        Label20->setCaption(QStringLiteral("?"));
    if (SaintSearch.isEmpty()) {
        const QString br = lineBreak();
        const QString text =
            QStringLiteral("Per visualizzare velocemente il tracciato di una data di esplorazione, invece dei "
                           "pulsanti giorno-mese-anno, si può utilizzare il comando Data bioritmi nel menu Opzioni o "
                           "(Ctrl+B).") +
            br + br + QStringLiteral("N.B. Utilizzando il pulsanti di spostamento lasciare un tempo adeguato per il calcolo!") +
            br + br + QStringLiteral("Vuoi uscire dal programma?");
        if (msgBox(text, 36, QStringLiteral("Errore nal calcolo della data di esplorazione")) == Yes)
            endProgram();
    }
    const QString shown = Label37->caption();
    ExploreDay = vt::left(shown, 2);
    ExploreYear = right(shown, 4);
    Text3->setText(ExploreYear);
    ExploreMonth = vt::left(right(shown, 7), 2);
    Text2->setText(ExploreMonth);
    Timer4->setEnabled(true);
    // Label37 always holds a real date; should it not, the run ends here instead of asking again.
    if (makeDate(whole(ExploreYear), whole(ExploreMonth), whole(ExploreDay)))
        ComputeBiorhythms();
}

} // namespace vt::biorhythm
