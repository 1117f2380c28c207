// The exploration date moved by the six arrows under the chart, the dates
// typed after a double click on the date boxes, and the freehand notes drawn
// on the chart with the mouse.
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

QString plus(const QString& s, int by) { return QString::number(whole(s) + by); }

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

const QString InvalidDate = QStringLiteral("La data immessa non è valida.");

} // namespace

void Bio1::markOtherDay()
{
    Timer6->setEnabled(true);
    Image13->setVisible(true);
    Image15->setVisible(true);
    Image14->setVisible(false);
    Label37->setForeColor(DarkRed);
}

bool Bio1::showComposed(Label* dayLabel)
{
    // A composed date the calendar lacks leaves Label37 as it was; the counts stay moved.
    const std::optional<Date> d = makeDate(whole(Text3->text()), whole(Text2->text()), whole(dayLabel->caption()));
    if (d)
        Label37->setCaption(formatDate(*d));
    return bool(d);
}

void Bio1::dayForward()
{
    markOtherDay();
    ExploreDay = plus(ExploreDay, 1);
    if (Label21->caption() == QLatin1String("1")) {
        ExploreMonth = plus(ExploreMonth, 1);
        ExploreDay = QStringLiteral("1");
        Text2->setText(plus(Text2->text(), 1));
        if (whole(Text2->text()) == 13) {
            Text2->setText(QStringLiteral("1"));
            ExploreMonth = QStringLiteral("1");
            Text3->setText(plus(Text3->text(), 1));
            ExploreYear = Text3->text();
        }
    }
    showComposed(Label21);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::dayBack()
{
    markOtherDay();
    ExploreDay = plus(ExploreDay, -1);
    if (whole(ExploreDay) == 0) {
        const QString before = Label19->caption();
        if (before == QLatin1String("31")) {
            ExploreMonth = plus(ExploreMonth, -1);
            Text2->setText(plus(Text2->text(), -1));
            if (whole(Text2->text()) == 0) {
                Text2->setText(QStringLiteral("12"));
                ExploreMonth = QStringLiteral("12");
                Text3->setText(plus(Text3->text(), -1));
                ExploreYear = Text3->text();
            }
            ExploreDay = QStringLiteral("31");
        } else if ((before == QLatin1String("30") || before == QLatin1String("29") || before == QLatin1String("28")) &&
                   Label20->caption() == QLatin1String("1")) {
            ExploreMonth = plus(ExploreMonth, -1);
            Text2->setText(plus(Text2->text(), -1));
            ExploreDay = before;
        }
    }
    showComposed(Label19);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::daySteps(int count, bool forward)
{
    for (int i = 0; i < count; ++i) {
        // Each repetition steps from the day the one before reached.
        if (i > 0)
            fillStrip();
        forward ? dayForward() : dayBack();
    }
}

void Bio1::monthForward()
{
    const int m = whole(ExploreMonth), d = whole(ExploreDay);
    int back = 0;
    if (m == 1 && d == 31)
        back = 3;
    else if (m == 1 && d == 30)
        back = 2;
    else if ((d == 31 && m != 7) || ChartMark == QLatin1String("Si"))
        back = 1;
    else if (m == 1 && d == 29 && !leapYear(whole(ExploreYear)))
        back = 1; // a common year's February has no 29th
    if (back > 0) {
        daySteps(back, false);
        PendingStepMark = QStringLiteral("A");
        Timer6->setEnabled(true);
        return;
    }
    markOtherDay();
    ExploreMonth = plus(ExploreMonth, 1);
    Text2->setText(plus(Text2->text(), 1));
    if (whole(Text2->text()) == 13) {
        Text2->setText(QStringLiteral("1"));
        ExploreMonth = QStringLiteral("1");
        Text3->setText(plus(Text3->text(), 1));
        ExploreYear = Text3->text();
    }
    showComposed(Label20);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::monthBack()
{
    const int m = whole(ExploreMonth), d = whole(ExploreDay);
    int back = 0;
    if (m == 3 && d >= 29 && d <= 31)
        back = d - 28;
    else if ((d == 31 && m != 8) || ChartMark == QLatin1String("Si"))
        back = 1;
    if (back > 0) {
        daySteps(back, false);
        PendingStepMark = QStringLiteral("I");
        Timer6->setEnabled(true);
        return;
    }
    markOtherDay();
    ExploreMonth = plus(ExploreMonth, -1);
    Text2->setText(plus(Text2->text(), -1));
    if (whole(Text2->text()) == 0) {
        Text2->setText(QStringLiteral("12"));
        ExploreMonth = QStringLiteral("12");
        Text3->setText(plus(Text3->text(), -1));
        ExploreYear = Text3->text();
    }
    showComposed(Label20);
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::yearStep(int by)
{
    if (whole(ExploreMonth) == 2 && whole(ExploreDay) == 29) {
        by > 0 ? dayForward() : dayBack();
        PendingStepMark = by > 0 ? QStringLiteral("P") : QStringLiteral("G");
        Timer6->setEnabled(true);
        return;
    }
    markOtherDay();
    Text3->setText(plus(Text3->text(), by));
    ExploreYear = Text3->text();
    showComposed(Label20);
    ComputeBiorhythms();
    Timer4->setEnabled(true);
}

void Bio1::takeExploreDate(Date d)
{
    ExploreDateText = formatDate(d);
    Label37->setCaption(ExploreDateText);
    PreviousDateText = ExploreDateText;
}

void Bio1::cutExploreDate()
{
    ExploreDay = vt::left(ExploreDateText, 2);
    ExploreYear = right(ExploreDateText, 4);
    Text3->setText(ExploreYear);
    ExploreMonth = mid(ExploreDateText, 4, 2);
    Text2->setText(ExploreMonth);
}

void Bio1::typeExploreDate()
{
    endDateWizard();
    Frame3->setVisible(false);
    Picture6->setVisible(false);
    mnuGriglia->setChecked(false);
    mnuCorreggi->setChecked(false);
    const QString lb = lineBreak();
    const QString answer =
        inputBox(QStringLiteral("Digita la data di esplorazione: giorno/mese/anno.") + lb + lb +
                     QStringLiteral("(E' possibile mettere come separatore la barra, un trattino o uno spazio).") +
                     lb + QStringLiteral("Ultima data esplorata.. ") + PreviousDateText,
                 QStringLiteral("Bioritmi  (data di esplorazione)"), Label37->caption());
    if (answer.isEmpty())
        return;
    // A mistyped date is refused before a waiting setting is asked about, and leaves it waiting.
    const std::optional<Date> d = parseDate(answer);
    if (!d && settingWaits()) {
        msgBox(InvalidDate, 16, QStringLiteral("Errore"));
        return;
    }
    if (!endSettingForDate())
        return;
    if (d)
        takeExploreDate(*d);
    else
        msgBox(InvalidDate, 16, QStringLiteral("Errore"));
    // A refused answer goes on with the date last entered.
    cutExploreDate();
    markOtherDay();
    Label37->setCaption(ExploreDateText);
    if (const std::optional<Date> shown = parseDate(ExploreDateText))
        Label78->setCaption(formatDate(*shown, QStringLiteral("dddd d - mmmm - yyyy")));
    fillStrip(); // the weekday letters in the scheme's colour
    Timer4->setEnabled(true);
    ComputeBiorhythms();
    Timer6->setEnabled(true);
}

void Bio1::clearPhaseSetting()
{
    PhysicalDay = EmotionalDay = IntellectualDay = 0;
    PhysicalShift = EmotionalShift = IntellectualShift = 0;
    PhysicalSetting = IntellectualSetting = EmotionalSetting = 50;
}

bool Bio1::takeBirthDate(const QString& typed)
{
    // A text that is no date keeps the birth date it would have replaced:
    // each of the three conversions says so, and the rest goes on.
    const std::optional<Date> d = parseDate(typed);
    if (!d) {
        for (int i = 0; i < 3; ++i)
            msgBox(InvalidDate, 16, QStringLiteral("Errore"));
        return false;
    }
    state().BirthDate = typed;
    Label93->setCaption(formatDate(*d));
    Label90->setCaption(formatDate(*d, QStringLiteral("dddd d, mmmm, yyyy")));
    Text5->setText(formatDate(*d));
    return true;
}

void Bio1::typeBirthDate()
{
    endDateWizard();
    Frame3->setVisible(false);
    // Given back when the answer leaves a waiting setting, and so the window, as it was.
    const QString shownDate = Label37->caption(), shownWords = Label78->caption();
    auto keepAll = [&] {
        Label37->setCaption(shownDate);
        Label78->setCaption(shownWords);
    };
    if (Image15->visible()) {
        const Date today = clock().today();
        Label37->setCaption(formatDate(today));
        Label78->setCaption(formatDate(today, QStringLiteral("dddd d, mmmm, yyyy")));
    }
    const QString lb = lineBreak();
    const QString title = Label90->caption() == NoBirthDatePrompt
                              ? QStringLiteral("Bioritmi  (data di nascita)")
                              : QStringLiteral("Bioritmi  (cambia la data di nascita)");
    const QString answer = inputBox(
        QStringLiteral("Digita la data di nascita: giorno/mese/anno.") + lb + lb +
            QStringLiteral("(E' possibile mettere come separatore la barra, un trattino oppure uno spazio; digitare "
                           "l'anno con quattro cifre).") +
            lb + QStringLiteral("N.B. Agire sui pulsanti Archivio per individuare una determinata scheda."),
        title, {});
    if (answer.isEmpty()) {
        if (Image15->visible()) {
            newChart();
            if (settingWaits())
                keepAll();
        }
        return;
    }
    if (!parseDate(answer) && settingWaits()) {
        takeBirthDate(answer); // its refusals
        keepAll();
        return;
    }
    if (!endSettingForDate()) {
        keepAll();
        return;
    }
    takeBirthDate(answer);
    clearPhaseSetting();
    newChart();
    ShowToday();
    Timer4->setEnabled(true);
    ComputeBiorhythms();
}

void Bio1::penDown() { PenDown = true; }

void Bio1::penMove(int x, int y)
{
    ClearIconBorders();
    if (!PenDown)
        return;
    // Notes are not part of the kept picture: the next Nuovo clears them.
    setPersistentDrawing(false);
    canvas().pset(x, y, canvas().foreColor());
}

void Bio1::penUp()
{
    PenDown = false;
    setPersistentDrawing(true);
}

} // namespace vt::biorhythm
