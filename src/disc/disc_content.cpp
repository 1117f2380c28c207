/*
 * Builds one record of the disc window's texts from the "disc" content file and answers look-ups
 * on it. The first call of disc() reads every field into a Disc, and later calls hand back that
 * same constant record. linkOf and page search its vectors in file order by exact text, so the
 * first of two equal entries wins and no match is an ordinary result. pageLines prepares one page
 * for display by writing the drawing's maxim into the page's lines.
 */
#include "disc_content.h"
#include "platform/content.h"

namespace vt::content {

QString Disc::Link::tooltip() const
{
    return QStringLiteral("Vedi anche n°") + QString::number(article) + QStringLiteral(" -> ") + articleTitle;
}

std::optional<Disc::Link> Disc::linkOf(const QString& title) const
{
    for (const Link& l : links)
        if (l.title == title)
            return l;
    return std::nullopt;
}

const Disc::Page* Disc::page(const QString& item) const
{
    // The result points into this Disc's own vector, so it lasts as long as the record does and
    // the caller must not delete it.
    for (const Page& p : pages)
        if (p.item == item)
            return &p;
    return nullptr;
}

QStringList Disc::pageLines(const Page& p) const
{
    // The quotation marks are added here, so the content text carries none. With a signature X the
    // line reads "maxim"  (X). with a closing full stop; without one it ends at the quotation
    // mark.
    QString maxim = QStringLiteral("\"") + drawingMaxim + QStringLiteral("\"");
    if (!drawingSignature.isEmpty())
        maxim += QStringLiteral("  (") + drawingSignature + QStringLiteral(").");
    // Works on a copy, so the shared record keeps its placeholder for the next call. Only a line
    // equal to the placeholder as a whole is replaced; one that has it among other words stays as
    // it is.
    QStringList out = p.lines;
    for (QString& line : out)
        if (line == QLatin1String("{massima}"))
            line = maxim;
    return out;
}

const Disc& disc()
{
    static const Disc record = [] {
        const Value f = Value::file(QStringLiteral("disc"));
        Disc d;
        d.welcome = f["welcome"].lines();
        const Value m = f["maxims"];
        for (const char* label : {"Label2", "Label19", "Label10", "Label9"})
            d.maxims[QString::fromLatin1(label)] = m[QString::fromLatin1(label)].lines();
        d.lifePhilosophy = f["lifePhilosophy"].lines();
        const Value a1 = f["firstAnswer"];
        const Value a2 = f["secondAnswer"];
        for (const char* choice : {"Si", "No", "Poco"}) {
            const QString c = QString::fromLatin1(choice);
            d.firstAnswer[c] = a1[c].text();
            d.secondAnswer[c] = a2[c].text();
        }
        d.firstCommon = a1["common"].lines();
        d.secondQuestion = f["secondQuestion"].lines();
        d.knowledge = a2["knowledge"].text();
        d.heritage = a2["heritage"].text();
        d.heritageSi = a2["heritageSi"].text();
        d.heritageOther = a2["heritageOther"].text();
        d.table = a2["table"].text();
        d.geometry = f["geometry"].lines();
        d.notesAndColours = f["notesAndColours"].lines();
        for (const Value& l : f["links"].items())
            d.links.push_back({l["title"].text(), l["article"].number(), l["articleTitle"].text(), l["left"].number()});
        for (const Value& v : f["pages"].items()) {
            // Filled by position, so the values must follow the order of Page's members. The empty
            // braces hold the place of show, which the loop below fills.
            Disc::Page p{v["item"].text(),          v["title"].text(), v["lines"].lines(), v["article"].number(),
                         v["articleTitle"].text(),  v["left"].number(), {},                 v["label3"].text(),
                         v["image38"].number() == 1, v["avvia"].number() == 1};
            for (const Value& s : v["show"].items()) {
                Disc::Shown shown{s["control"].text(), {}, {}, {}};
                // The keys are looked at first so that a position the file leaves out stays unset,
                // distinct from a position of 0.
                const QStringList keys = s.keys();
                if (keys.contains(QStringLiteral("left")))
                    shown.left = s["left"].number();
                if (keys.contains(QStringLiteral("top")))
                    shown.top = s["top"].number();
                if (keys.contains(QStringLiteral("tooltip")))
                    shown.tooltip = s["tooltip"].text();
                p.show.push_back(shown);
            }
            d.pages.push_back(p);
        }
        d.drawingMaxim = f["drawingMaxim"].text();
        d.drawingSignature = f["drawingSignature"].text();
        return d;
    }();
    return record;
}

} // namespace vt::content
