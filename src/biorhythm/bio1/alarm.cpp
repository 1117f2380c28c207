// The alarm of the data card ("Timer - sveglia"), the command of Label37
// that sets the system date, and the two colour schemes.
#include "biorhythm/bio1.h"
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <QRegularExpression>
#include <cmath>

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

const QString AlarmTitle = QStringLiteral("Timer - sveglia");
const QString InvalidDate = QStringLiteral("La data immessa non è valida.");

// A time of day as "hh:mm:ss" or "hh.mm.ss" (seconds optional); a day fraction.
std::optional<double> parseTime(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt(), sec = m.captured(3).toInt();
    if (h > 23 || min > 59 || sec > 59)
        return std::nullopt;
    return (h * 3600 + min * 60 + sec) / 86400.0;
}

// What the alarm box accepts: a time of day (a value below 1), a date, or a
// date followed by a time.
std::optional<Date> parseAlarm(const QString& typed)
{
    const QString s = typed.trimmed();
    if (const std::optional<double> t = parseTime(s))
        return Date{*t};
    const qsizetype blank = s.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        if (const std::optional<double> t = parseTime(s.mid(blank + 1))) {
            if (const std::optional<Date> d = parseDate(s.left(blank).trimmed()))
                return Date{d->serial + *t};
            return std::nullopt;
        }
    }
    return parseDate(s);
}

QString clockText(double fraction)
{
    const int secs = int(std::lround(fraction * 86400.0)) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}

// The alarm as shown: its time, its date, or both.
QString shown(const Variant& v)
{
    if (v.kind() != Variant::Kind::Date)
        return v.toText();
    const double serial = v.toDate().serial;
    const double whole = std::floor(serial);
    const double fraction = serial - whole;
    if (whole == 0)
        return clockText(fraction);
    if (fraction == 0)
        return formatDate(Date{whole});
    return formatDate(Date{whole}) + QLatin1Char(' ') + clockText(fraction);
}

// The time of day now, as a date value of day zero.
Date timeOfDay()
{
    const double now = clock().now().serial;
    return Date{now - std::floor(now)};
}

} // namespace

void Bio1::alarmEntry()
{
    const QString lb = lineBreak();
    const QString answer =
        inputBox(QStringLiteral("Immettere l'orario per il timer - sveglia..") + lb +
                     QStringLiteral("(formato tipo l'orario attuale:  ") + clockText(timeOfDay().serial) + lb +
                     QStringLiteral("Puntare il mouse sull'icona timer per controllare il tempo)") + lb + lb +
                     QStringLiteral("Timer sveglia alle:  ") + shown(state().AlarmText),
                 AlarmTitle, shown(state().AlarmText));
    if (answer.isEmpty()) {
        state().AlarmTime = QString();
        state().AlarmText = QString();
        Image18->setVisible(false);
        return;
    }
    const std::optional<Date> at = parseAlarm(answer);
    if (!at) {
        // A refused entry leaves the alarm as it was, so the icon and its time stay true.
        msgBox(QStringLiteral("L'orario immesso non è valido."), 0, AlarmTitle);
        return;
    }
    state().AlarmTime = *at;
    state().AlarmText = *at;
    Image18->setVisible(true);
}

void Bio1::alarmCheck()
{
    const Date now = timeOfDay();
    Image17->setTooltip(clockText(now.serial));
    Image18->setTooltip(clockText(now.serial) + QStringLiteral(" - Timer: ") + shown(state().AlarmText));
    // A time of day is a number, below any text: an alarm held as text never fires.
    const Variant current(now);
    if (!AlarmRung && current >= state().AlarmTime) {
        sound().beep();
        // The user set the time: the window comes in front over what he opened since.
        const UsersAppointment due;
        Trap ignored;
        ignored([this] { setFocus(); });
        Timer8->setEnabled(true);
        AlarmRung = true;
    } else if (current < state().AlarmTime) {
        AlarmRung = false;
    }
}

void Bio1::alarmRing()
{
    // One ring per firing, however long the box stays open.
    Timer8->setEnabled(false);
    sound().beep();
    msgBox(QStringLiteral("Timer - sveglia scattato alle:  ") + shown(state().AlarmText) + QStringLiteral("   "), 48,
           AlarmTitle);
    // The ring switches the alarm off: it does not come back next day with an empty time.
    state().AlarmText = QString();
    state().AlarmTime = QString();
    Image18->setVisible(false);
}

void Bio1::systemDate()
{
    Frame3->setVisible(false);
    if (Label37->foreColor() == DarkRed) {
        openWizard(false);
        return;
    }
    // The machine has not answered the last change yet: nothing more is asked meanwhile.
    if (systemDatePending_)
        return;
    Trap step([] { msgBox(InvalidDate, 16, QStringLiteral("Errore")); });
    // Given back when the answer leaves a waiting setting, and so the window, as it was.
    const QString comment = Text10->text();
    const quint32 ink = Text10->foreColor();
    auto keepAll = [&] {
        Text10->setText(comment);
        Text10->setForeColor(ink);
    };
    step([] { sound().beep(); });
    step([this] {
        Text10->setForeColor(DarkRed);
        Text10->setText(QStringLiteral("Regolazione della data di sistema odierna memorizzata nel computer"));
    });
    const QString lb = lineBreak();
    QString answer;
    step([&] {
        answer = inputBox(
            QStringLiteral("Digita la nuova data odierna: giorno/mese/anno.") + lb + lb +
                QStringLiteral("(E' possibile mettere come separatore la barra, un trattino oppure uno spazio; "
                               "digitare l'anno con quattro cifre).") +
                lb + QStringLiteral("N.B. Per visualizzare i bioritmi di una determinata data aprire il menu Opzioni  "
                                    "(Ctrl+B)."),
            QStringLiteral("Bioritmi  (data di sistema)"), formatDate(clock().today()));
    });
    if (answer.isEmpty()) {
        Text10->setForeColor(0x700000);
        newChart();
        if (settingWaits())
            keepAll();
        return;
    }
    // A mistyped date is refused before a waiting setting is asked about.
    std::optional<Date> typed;
    step([&] {
        typed = parseDate(answer);
        if (!typed)
            throw Failure("not a date");
    });
    if (!typed) {
        showSystemDate();
        return;
    }
    if (!endSettingForDate()) {
        keepAll();
        return;
    }
    // The guarded call asks the user and then the machine, which answers later:
    // the window goes on meanwhile and is redone once the answer is in.
    systemDatePending_ = true;
    clock().setSystemDate(*typed, [this](DateChange change) {
        systemDatePending_ = false;
        if (!loaded())
            return;
        if (change == DateChange::Refused)
            msgBox(QStringLiteral("Questo computer non ha permesso di cambiare la data di sistema."), 16,
                   QStringLiteral("Errore"));
        showSystemDate();
    });
}

void Bio1::showSystemDate()
{
    Trap step([] { msgBox(InvalidDate, 16, QStringLiteral("Errore")); });
    step([this] { Label37->setCaption(formatDate(clock().today())); });
    step([this] {
        ExploreDateText = Label37->caption();
        cutExploreDate();
        Text2->setText(ExploreMonth);
    });
    // The weekday letters in the scheme's colour.
    step([this] { fillStrip(); });
    step([this] {
        if (const std::optional<Date> d = parseDate(Label37->caption()))
            Label78->setCaption(formatDate(*d, QStringLiteral("dddd d, mmmm, yyyy")));
    });
    step([this] {
        Timer4->setEnabled(true);
        ComputeBiorhythms();
    });
    step([this] { Text10->setForeColor(0x070000); });
}

void Bio1::switchScheme()
{
    // The dark scheme ends with New: a waiting setting is settled before anything changes.
    if (backColor() != Dark && !endWaitingSetting())
        return;
    Trap skip;
    skip([this] {
        Timer4->setEnabled(true);
        ComputeBiorhythms();
    });
    // The weekday letters up to the 36th column; the strip refresh repaints them all.
    auto paintStrip = [this](quint32 c) {
        for (std::size_t k = 0; k < 36; ++k)
            StripDay[k]->setForeColor(c);
        for (std::size_t k = 0; k < 36; ++k)
            StripLetter[k]->setForeColor(c);
        for (std::size_t k = 36; k < StripDay.size(); ++k)
            StripDay[k]->setForeColor(c);
    };
    if (backColor() == Dark) {
        mnuSfondo->setChecked(true);
        Label149->setVisible(false);
        Text10->setForeColor(0x700000);
        Text10->setBackColor(White);
        Image9->setVisible(true);
        Image7->setVisible(false);
        Image10->setVisible(true);
        setBackColor(White);
        canvas().setForeColor(Grey);
        Label170->setForeColor(0xC00000);
        Label160->setForeColor(0x008000);
        Label97->setForeColor(0x0000C0);
        Label150->setForeColor(0x0000C0);
        Label98->setForeColor(0x008000);
        Label100->setForeColor(0xC00000);
        for (Label* l : {Label100, Label97, Label98})
            l->setBackColor(White);
        Timer4->setEnabled(true);
        skip([this] { fullView(); });
        for (Line* l : {Line1, Line2, Line83})
            l->setBorderColor(Grey);
        for (Label* l : {Label105, Label106, Label107, Label108, Label99})
            l->setForeColor(Grey);
        paintStrip(SysColor::WindowText);
        return;
    }
    Text10->setBackColor(Dark);
    Text10->setForeColor(White);
    Image9->setVisible(false);
    Image7->setVisible(true);
    Image10->setVisible(false);
    mnuSfondo->setChecked(false);
    Label149->setVisible(true);
    setPicture(QString());
    setBackColor(Dark);
    canvas().setForeColor(0xE0E0E0);
    Label170->setForeColor(0xC0C000);
    Label160->setForeColor(0x00C000);
    Label100->setForeColor(0xC0C000);
    Label100->setBackColor(Dark);
    Label98->setForeColor(0x00C000);
    Label97->setBackColor(Dark);
    Label98->setBackColor(Dark);
    Label97->setForeColor(0x0000DA);
    Label150->setForeColor(0x0000DA);
    for (Line* l : {Line1, Line2, Line83})
        l->setBorderColor(White);
    for (Label* l : {Label105, Label106, Label107, Label108, Label99})
        l->setForeColor(0x80FFFF);
    paintStrip(0x80FFFF);
    Timer4->setEnabled(true);
    skip([this] { fullView(); });
    skip([this] { newChart(); });
}

} // namespace vt::biorhythm
