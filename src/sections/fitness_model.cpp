#include "fitness_model.h"
#include "platform/values.h"
#include <cmath>

namespace vt::sections::fitness {

bool equipmentAccepted(const Equipment& e)
{
    const int ticked = int(e.none) + int(e.dumbbells) + int(e.barbell) + int(e.gym);
    return ticked == 1 || (ticked == 2 && e.dumbbells && e.barbell);
}

Check firstFailingCheck(const Entries& e)
{
    if (!e.perWeek)
        return Check::SessionsMissing;
    if (!e.sex)
        return Check::SexMissing;
    if (!e.level)
        return Check::LevelMissing;
    if (!e.programme)
        return Check::ProgrammeMissing;
    if (!equipmentAccepted(e.equipment))
        return Check::EquipmentRefused;
    if (e.birthDate.size() < 8)
        return Check::DateShort;
    return Check::None;
}

QString equipmentPart(const Equipment& e)
{
    if (e.gym)
        return QStringLiteral("Palestra");
    if (e.none)
        return QStringLiteral("Nessuno");
    if (e.dumbbells && e.barbell)
        return QStringLiteral("ManBil");
    if (e.dumbbells)
        return QStringLiteral("Manubri");
    if (e.barbell)
        return QStringLiteral("Bilancere");
    return {};
}

FitnessCardKey cardKey(const Entries& e)
{
    FitnessCardKey k;
    k.fit = e.programme == Programme::Fit;
    k.expert = e.level == Level::Expert;
    k.male = e.sex == Sex::Male;
    k.perWeek = e.perWeek.value_or(2);
    k.equipment = equipmentPart(e.equipment);
    return k;
}

bool isWizardYear(const QString& text)
{
    const double v = val(text);
    return v > 1900 && v <= 2014;
}

int trainingAge(Date birth, Date today)
{
    return (year(today) - 1) - year(birth);
}

std::optional<double> restingPulse(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return val(text);
}

bool restingPulseRefused(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (!allDigits(text))
        return true;
    return !std::isfinite(val(text));
}

double trainingPulse(int age, std::optional<double> resting)
{
    if (!resting)
        return std::floor(75.0 * (220 - age) / 100.0);
    return std::floor(0.65 * (double(220 - age) - *resting) + *resting);
}

int maxPulse(int age, std::optional<double> resting)
{
    return !resting || *resting < 70 ? 180 - age : 176 - age;
}

QString wholeText(double v) { return QString::number(v, 'f', 0); }

QString trainingPulseLine(Programme p, double pulse)
{
    if (p == Programme::Body)
        return QStringLiteral("Pulsazioni in allenamento: ") + wholeText(pulse - 40);
    return QStringLiteral("Pulsazioni cardiofitness: ") + wholeText(pulse);
}

QString maxPulseLine(Programme p, int max)
{
    const int shown = p == Programme::Body ? max : max + 30;
    return QStringLiteral("Massimo circa ") + QString::number(shown) + QStringLiteral(" battiti cardiaci al minuto");
}

QString loadAdvice(Programme p, Level l)
{
    if (p == Programme::Fit)
        return l == Level::Amateur ? QStringLiteral("Allenamento senza pause con pesi leggeri")
                                   : QStringLiteral("Allenamento senza pause con pesi medio-leggeri");
    return l == Level::Amateur ? QStringLiteral("Usare pesi medio-leggeri (al 30% delle possibilità)")
                               : QStringLiteral("Usare pesi medio-pesanti (al 50% delle possibilità)");
}

QString sessionsCode(Programme p, Level l)
{
    return (p == Programme::Body ? QStringLiteral("Body ") : QStringLiteral("Fit. ")) +
           (l == Level::Amateur ? QStringLiteral("Amat.") : QStringLiteral("Exp."));
}

QString trainingCode(int perWeek, const Equipment& e)
{
    QString code = QString::number(perWeek);
    if (e.none)
        code += QStringLiteral("   No attr.");
    else if (e.dumbbells && e.barbell)
        code += QStringLiteral("   Man+Bil.");
    else if (e.dumbbells)
        code += QStringLiteral("   Man.");
    else if (e.barbell)
        code += QStringLiteral("   Bil.");
    else if (e.gym)
        code += QStringLiteral("   Palestra");
    return code;
}

Refill refillFrom(const QString& training, const QString& sessions)
{
    Refill r;
    for (int n = 2; n <= 5; ++n)
        if (inStr(training, QString::number(n)) > 0)
            r.perWeek = n;
    // The start positions skip the leading digit.
    if (inStr(3, training, QStringLiteral("N")) > 0)
        r.ticks.none = true;
    if (inStr(4, training, QStringLiteral("M")) > 0)
        r.ticks.dumbbells = true;
    if (inStr(4, training, QStringLiteral("B")) > 0)
        r.ticks.barbell = true;
    if (inStr(5, training, QStringLiteral("+")) > 0)
        r.ticks.dumbbells = r.ticks.barbell = true;
    if (inStr(3, training, QStringLiteral("P")) > 0)
        r.ticks.gym = true;
    struct Code {
        const char* text;
        Programme p;
        Level l;
    };
    for (const Code& c : {Code{"Body Amat.", Programme::Body, Level::Amateur}, Code{"Body Exp.", Programme::Body, Level::Expert},
                          Code{"Fit. Amat.", Programme::Fit, Level::Amateur}, Code{"Fit. Exp.", Programme::Fit, Level::Expert}})
        if (sessions == QLatin1String(c.text)) {
            r.programme = c.p;
            r.level = c.l;
        }
    return r;
}

int nextGluteiStep(const Variant& step)
{
    const std::int64_t n = step.toLong() + 1;
    // The counter is shared with the introduction, which counts higher.
    return n >= 18 || n < 1 ? 1 : int(n);
}

int gluteiPicture(int step)
{
    if (step >= 11 && step % 2 == 1)
        return 2;
    if (step <= 8 && step % 2 == 0)
        return 1;
    return 0;
}

} // namespace vt::sections::fitness
