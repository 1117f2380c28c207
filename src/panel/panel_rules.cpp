/*
 * Pure functions that judge typed names, build texts from them and compute small steps and keys.
 * Most name tests go through isNoName, whose kind argument decides whether a single blank counts
 * as a name. commitName normalises both names first and then picks one outcome.
 */
#include "panel_rules.h"
#include "platform/values.h"

namespace vt::panel {

bool isNoName(const QString& name, NoName kind)
{
    return name.isEmpty() || name == QLatin1String("?") || (kind == NoName::AlsoBlank && name == QLatin1String(" "));
}

QString cardHeading(const QString& name, const QString& surname)
{
    QStringList parts;
    for (const QString& part : {name, surname})
        if (!isNoName(part))
            parts << part;
    return parts.isEmpty() ? QStringLiteral("Pannello di controllo")
                           : QStringLiteral("Per  ") + parts.join(QLatin1Char(' '));
}

QString goodStatus(const QString& name)
{
    // One blank passes as a name here, so " " gives "Bene  !".
    if (isNoName(name, NoName::EmptyOrUnknown) || name == QLatin1String("Esempio"))
        return QStringLiteral("Bene !");
    return QStringLiteral("Bene ") + name + QStringLiteral("!");
}

QString badStatus(const QString& name)
{
    if (isNoName(name, NoName::EmptyOrUnknown))
        return QStringLiteral("Male !");
    return QStringLiteral("Male ") + name;
}

bool welcomeAfterEnter(bool inSurnameBox, const QString& first) { return inSurnameBox || !isNoName(first); }

CommitResult commitName(const QString& first, const QString& surname, bool nameCopied, const Variant& cardNumber)
{
    auto orUnknown = [](const QString& s) { return s.isEmpty() || s == QLatin1String(" ") ? QStringLiteral("?") : s; };
    CommitResult r{orUnknown(first), orUnknown(surname), Commit::Welcome};
    // Two empty boxes would also meet the NoName test, so this one comes first. In the last test,
    // r.surname != surname holds when the surname was empty or one blank and became "?"; a typed
    // "?" does not count.
    if (first.isEmpty() && surname.isEmpty() && nameCopied)
        r.outcome = Commit::QuietClose;
    else if (first.size() > MaxNameLength)
        r.outcome = Commit::NameTooLong;
    else if (surname.size() > MaxSurnameLength)
        r.outcome = Commit::SurnameTooLong;
    else if (isNoName(r.userName))
        r.outcome = Commit::NoName;
    // Only a card number held as a number counts here; a text never equals 1.
    else if (!first.isEmpty() && r.surname != surname && !cardNumber.isText() && cardNumber == 1)
        r.outcome = Commit::WelcomeTervaldo;
    return r;
}

int helpCycleDraw(double fraction)
{
    // 0.1 gives 1.9, cut to 1 and raised to 3; 0.95 gives 9.55, so 9. The result runs from 3 to 9,
    // with 3 drawn for a third of the range.
    const int n = int(intPart(fraction * 9 + 1));
    return n < 3 ? 3 : n;
}

int nextIconStep(int step) { return step + 1 == 13 ? 1 : step + 1; }

QString moodKey(bool a, bool b, bool c)
{
    // Letters are added in fixed order, so a and c give "ac", never "ca".
    QString key;
    if (a)
        key += QLatin1Char('a');
    if (b)
        key += QLatin1Char('b');
    if (c)
        key += QLatin1Char('c');
    return key;
}

} // namespace vt::panel
