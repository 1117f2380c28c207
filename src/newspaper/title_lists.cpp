#include "newspaper/title_lists.h"
#include "platform/content.h"
#include "platform/services.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <optional>

namespace vt::newspaper {

using content::Value;

const std::vector<TitleListFacts>& titleListFacts()
{
    static const std::vector<TitleListFacts> facts = [] {
        std::vector<TitleListFacts> out;
        const Value f = Value::file(QStringLiteral("news_lists"));
        for (const Value& v : f["lists"].items()) {
            TitleListFacts t;
            t.procedure = v["procedure"].text();
            t.code = v["code"].text();
            t.lines = v["lines"].number();
            t.count = v["count"].text();
            t.start = v["start"].text();
            t.startLine = v["startLine"].number();
            t.first = v["first"].text();
            t.last = v["last"].text();
            for (const Value& q : v["quoted"].items())
                t.quoted.push_back({q["line"].number(), q["text"].text()});
            out.push_back(t);
        }
        return out;
    }();
    return facts;
}

const TitleListFacts* titleListFactsFor(const QString& procedure)
{
    for (const TitleListFacts& f : titleListFacts())
        if (f.procedure == procedure)
            return &f;
    return nullptr;
}

namespace {

// "3343  Analisi musicale platonica": the number (no leading zero), two
// blanks, a title of 12 to 58 characters on one line.
std::optional<QString> numberOf(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,3})  (\\S.{10,56}\\S ?)$"));
    const auto m = form.match(line);
    if (!m.hasMatch() || line.size() > 64 || line.contains('\n') || line.contains('\r') || line.contains('\t'))
        return std::nullopt;
    return m.captured(1);
}

} // namespace

std::variant<TitleLists, QString> readTitleLists(const QByteArray& json, const std::vector<TitleListFacts>& facts,
                                                 const ArticleCollection& articles)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("il file non è un JSON valido");
    const QJsonObject top = doc.object();
    for (const QString& key : top.keys())
        if (std::none_of(facts.begin(), facts.end(), [&](const TitleListFacts& f) { return f.procedure == key; }))
            return QStringLiteral("l'elenco %1 non esiste").arg(key);
    TitleLists out;
    for (const TitleListFacts& f : facts) {
        if (!top.contains(f.procedure) || !top.value(f.procedure).isArray())
            return QStringLiteral("manca l'elenco %1").arg(f.procedure);
        QStringList lines;
        for (const QJsonValue& v : top.value(f.procedure).toArray()) {
            if (!v.isString())
                return QStringLiteral("l'elenco %1 contiene un valore che non è una riga").arg(f.procedure);
            lines << v.toString();
        }
        if (lines.size() != f.lines)
            return QStringLiteral("l'elenco %1 ha %2 righe invece di %3").arg(f.procedure).arg(lines.size()).arg(f.lines);
        for (int i = 0; i < int(lines.size()); ++i) {
            const auto n = numberOf(lines[i]);
            if (!n)
                return QStringLiteral("la riga %1 dell'elenco %2 non ha la forma numero, due spazi, titolo")
                    .arg(i + 1)
                    .arg(f.procedure);
            if (!articles.find(*n))
                return QStringLiteral("la riga %1 dell'elenco %2 indica l'articolo %3, che non esiste")
                    .arg(i + 1)
                    .arg(f.procedure, *n);
        }
        if (*numberOf(lines.front()) != f.first || *numberOf(lines.back()) != f.last)
            return QStringLiteral("l'elenco %1 non va dall'articolo %2 all'articolo %3").arg(f.procedure, f.first, f.last);
        if (f.startLine >= 1 && *numberOf(lines[f.startLine - 1]) != f.start)
            return QStringLiteral("la riga %1 dell'elenco %2 non è l'articolo %3")
                .arg(f.startLine)
                .arg(f.procedure, f.start);
        for (const auto& [at, text] : f.quoted)
            if (at < 1 || at > int(lines.size()) || lines[at - 1] != text)
                return QStringLiteral("la riga %1 dell'elenco %2 non è \"%3\"").arg(at).arg(f.procedure, text);
        out[f.procedure] = lines;
    }
    return out;
}

namespace {
std::optional<SuppliedTitleLists>& cache()
{
    static std::optional<SuppliedTitleLists> c;
    return c;
}
} // namespace

SuppliedTitleLists& suppliedTitleLists()
{
    auto& c = cache();
    if (c)
        return *c;
    c.emplace();
    QString path = settings().value(QStringLiteral("newspaper/lists"));
    if (path.isEmpty())
        path = files().dataFolder() + QStringLiteral("/elenchi.json");
    c->file = path;
    if (!files().fileExists(path))
        return *c;
    const auto bytes = files().readFile(path);
    if (!bytes) {
        c->refusal = QStringLiteral("il file non si può leggere");
        return *c;
    }
    auto read = readTitleLists(*bytes, titleListFacts(), ArticleCollection::builtIn());
    if (auto* lists = std::get_if<TitleLists>(&read))
        c->lists = std::move(*lists);
    else
        c->refusal = std::get<QString>(read);
    return *c;
}

void forgetSuppliedTitleLists() { cache().reset(); }

} // namespace vt::newspaper
