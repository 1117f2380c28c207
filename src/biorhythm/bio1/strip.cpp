// The calendar strip under the chart and the holiday tick: the day numbers,
// weekday letters and red marks of the 52 cells, then the Easter Mondays,
// the January holidays past a December date, the card panel's dates, the
// today marks and the caption of a personal phase setting.
#include "biorhythm/bio1.h"
#include "bio1_parts.h"
#include "platform/values.h"

namespace vt::biorhythm {

using namespace bio1;

Strip Bio1::fillStrip()
{
    ExploreMonthNumber = whole(mid(Label37->caption(), 4, 2));
    const quint32 plainLetter = backColor() == Dark ? White : SysColor::WindowText;
    for (Label* l : StripLetter)
        l->setForeColor(plainLetter);
    std::optional<Date> date = makeDate(whole(ExploreYear), whole(ExploreMonth), whole(ExploreDay));
    if (!date)
        date = parseDate(Label37->caption());
    if (!date)
        return {};
    StripInput in;
    in.exploration = *date;
    in.exploreMonthNumber = ExploreMonthNumber;
    in.positiveDaysLived = val(Label95->caption()) > 0;
    in.saintSearch = !SaintSearch.isEmpty();
    const Strip s = calendarStrip(in);
    for (int i = 0; i < StripCells; ++i) {
        const StripCell& c = s.cells[std::size_t(i)];
        StripDay[std::size_t(i)]->setCaption(c.day);
        Label* letter = StripLetter[std::size_t(i)];
        letter->setCaption(c.letter);
        if (c.red)
            letter->setForeColor(i == CellsBefore ? s.centreRed : 0xFF);
    }
    if (!s.sundayNote.isEmpty())
        Text10->setText(Text10->text() + lineBreak() + s.sundayNote);
    return s;
}

void Bio1::stripRefresh()
{
    const Strip s = fillStrip();
    Timer4->setEnabled(false);
    screen().setMousePointer(0);
    // The strip is fresh, so the arrows may step from it again; a recompute
    // without a date change (the highlight, the overall view) would otherwise
    // leave them off until the next holiday tick.
    enableDateArrows(true);
    if (s.finished && mnuVista->checked() && windowState() == 0)
        for (Timer* t : {Timer1, Timer2, Timer3})
            t->setEnabled(true);
}

void Bio1::holidayTick()
{
    Label37->setTooltip(Label37->foreColor() == DarkRed ? QStringLiteral("Data di esplorazione") : Today);
    const QString comment = Text10->text();
    if (comment.contains(QStringLiteral("Lunedì")))
        Label60->setForeColor(0xFF);
    if (comment.contains(QStringLiteral("Pasqua ")))
        Label61->setForeColor(0xFF);
    const std::optional<Date> shown = parseDate(Label37->caption());
    if (shown) {
        std::array<QString, 49> days, letters;
        for (std::size_t i = 0; i < 49; ++i) {
            days[i] = StripDay[i]->caption();
            letters[i] = StripLetter[i]->caption();
        }
        const std::array<bool, 49> red = tickMarks(*shown, ExploreMonthNumber, days, letters);
        for (std::size_t i = 0; i < 49; ++i)
            if (red[i])
                StripLetter[i]->setForeColor(0xFF);
    }
    screen().setMousePointer(0);
    enableDateArrows(true);
    Timer6->setEnabled(false);

    if (PendingStepMark == QLatin1String("A") || PendingStepMark == QLatin1String("I") ||
        PendingStepMark == QLatin1String("P") || PendingStepMark == QLatin1String("G")) {
        PendingStepMark.clear();
        return;
    }
    Label91->setCaption(Text5->text());
    const QString inWords = QStringLiteral("dddd d, mmmm, yyyy");
    if (shown)
        Label78->setCaption(formatDate(*shown, inWords));
    if (Label78->caption() == formatDate(clock().today(), inWords)) {
        Image13->setVisible(false);
        Label37->setForeColor(Navy);
        Label37->setTooltip(Today);
        Image15->setVisible(false);
        Image14->setVisible(true);
    }
    if (Label110->caption().isEmpty()) {
        PhysicalShift = IntellectualShift = EmotionalShift = 0;
        return;
    }
    if (PhysicalShift == 0 && IntellectualShift == 0 && EmotionalShift == 0) {
        Label79->setCaption(QStringLiteral("0"));
        Label79->setLeft(300);
        Label79->setWidth(3160);
        setCaption(QStringLiteral("Bioritmi  Vitalora"));
        return;
    }
    if (caption() == QLatin1String("Bioritmi  Vitalora"))
        setCaption(QStringLiteral("Bioritmi  Vitalora (personalizzato)"));
    if (Label79->caption().size() <= 33) {
        Label79->setCaption(QStringLiteral("0"));
        Label79->setLeft(300);
        Label79->setWidth(3160);
    } else {
        Label79->setLeft(250);
        Label79->setWidth(3260);
    }
}

} // namespace vt::biorhythm
