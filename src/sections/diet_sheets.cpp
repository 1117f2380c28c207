#include "diet_sheets.h"
#include "platform/content.h"
#include <QRegularExpression>
#include <functional>

namespace vt::content {

namespace {

const QStringList SheetKeys = {QStringLiteral("sheet"), QStringLiteral("group"), QStringLiteral("form"),
                               QStringLiteral("variants")};

} // namespace

const DietSheets& dietSheets()
{
    static const DietSheets record = [] {
        const Value f = Value::file(QStringLiteral("diet_sheets"));
        DietSheets d;
        d.heading = f["heading"].text();
        d.oneSlice = f["slices"]["one"].text();
        d.manySlices = f["slices"]["many"].text();
        d.spoons = f["spoons"].lines();
        const Value groups = f["groups"];
        for (const QString& g : groups.keys()) {
            DietSheets::Group& group = d.groups[g];
            for (const QString& form : groups[g]["forms"].keys())
                group.forms[form] = groups[g]["forms"][form].lines();
            const Value variants = groups[g]["variants"];
            for (const QString& slot : variants.keys())
                for (const QString& key : variants[slot].keys())
                    group.variants[slot][key] = variants[slot][key].text();
        }
        for (const Value& row : f["sheets"].items()) {
            DietSheets::Sheet s;
            s.group = row["group"].text();
            s.form = row["form"].text();
            for (const QString& key : row["variants"].keys())
                s.variants[key] = row["variants"][key].text();
            for (const QString& key : row.keys())
                if (!SheetKeys.contains(key))
                    s.quantities[key] = row[key].number();
            const int number = row["sheet"].number();
            if (!d.groups.count(s.group) || !d.groups.at(s.group).forms.count(s.form))
                row["form"].fail(QStringLiteral("no such group or form"));
            if (!d.sheets.emplace(number, std::move(s)).second)
                row["sheet"].fail(QStringLiteral("twice"));
        }
        for (const auto& [number, sheet] : d.sheets)
            dietSheetPieces(d, number); // a sheet that cannot be built fails at load
        return d;
    }();
    return record;
}

QStringList dietSheetPieces(const DietSheets& d, int number)
{
    const auto found = d.sheets.find(number);
    if (found == d.sheets.end())
        throw Failure(("no diet sheet " + QString::number(number)).toStdString());
    const DietSheets::Sheet& s = found->second;
    const DietSheets::Group& g = d.groups.at(s.group);
    const auto fail = [number](const QString& what) -> QString {
        throw Failure(QStringLiteral("content diet_sheets.json, sheet %1: %2").arg(number).arg(what).toStdString());
    };
    static const QRegularExpression slot(QStringLiteral("\\{(\\w+)\\}"));
    const auto replace = [&](const QString& text, const std::function<QString(const QString&)>& value) {
        QString out;
        qsizetype at = 0;
        for (auto it = slot.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(at, m.capturedStart() - at) + value(m.captured(1));
            at = m.capturedEnd();
        }
        return out + text.mid(at);
    };
    const auto wording = [&](const QString& name) -> QString {
        const auto v = g.variants.find(name);
        if (v == g.variants.end())
            return QLatin1Char('{') + name + QLatin1Char('}');
        const auto chosen = s.variants.find(name);
        const QString key = chosen == s.variants.end() ? QStringLiteral("plain") : chosen->second;
        const auto text = v->second.find(key);
        return text == v->second.end() ? fail("no wording " + key + " for " + name) : text->second;
    };
    const auto quantity = [&](const QString& name) -> QString {
        const auto q = s.quantities.find(name);
        if (q == s.quantities.end())
            return fail("no quantity " + name);
        if (name == QLatin1String("slices"))
            return q->second == 1 ? d.oneSlice
                                  : QString(d.manySlices).replace(QStringLiteral("{n}"), QString::number(q->second));
        if (name == QLatin1String("oil"))
            return q->second >= 1 && q->second <= d.spoons.size() ? d.spoons[q->second - 1]
                                                                  : fail(QStringLiteral("no wording for the spoons"));
        if (name == QLatin1String("blanks"))
            return QString(q->second, QLatin1Char(' '));
        return QString::number(q->second);
    };
    QStringList pieces{d.heading};
    for (const QString& piece : g.forms.at(s.form))
        pieces << replace(replace(piece, wording), quantity);
    return pieces;
}

} // namespace vt::content
