#include "newspaper/news_search.h"
#include <QStringMatcher>
#include <algorithm>
#include <map>

namespace vt::newspaper {

std::optional<QString> checkSearchField(const QString& name)
{
    static const std::map<QString, QString> accepted = {
        {"Numero", "Numero"},       {"NUMERO", "Numero"},       {"Articolo", "Articolo"},
        {"ARTICOLO", "Articolo"},   {"Titolo", "Titolo"},       {"TITOLO", "Titolo"},
        {"Data", "Data"},           {"DATA", "Data"},           {"Categoria", "Categoria"},
        {"CATEGORIA", "Categoria"}, {"E-MAIL", "Email"},        {"e-mail", "Email"},
        {"E-mail", "Email"},        {"Email", "Email"},         {"email", "Email"},
        {"Telefono", "Telefono"},   {"TELEFONO", "Telefono"},   {"Collegamento", "Collegamento"},
        {"Attivato", "Attivato"},
    };
    const auto it = accepted.find(name);
    if (it == accepted.end())
        return std::nullopt;
    return it->second;
}

bool recordHolds(const ArticleRecord& r, const QString& term)
{
    // An empty term is never searched: the commands refuse it first.
    if (term.isEmpty())
        return false;
    return r.title.contains(term, Qt::CaseSensitive) || r.text.contains(term, Qt::CaseSensitive) ||
           r.date.contains(term, Qt::CaseSensitive) || r.category.contains(term, Qt::CaseSensitive);
}

namespace {

// How common a character is in the articles' Italian prose: lower is rarer.
int commonness(QChar c)
{
    static const QString common = QStringLiteral(" eaiotnrlscdupm");
    const qsizetype at = common.indexOf(c);
    return at < 0 ? 0 : int(common.size() - at);
}

// Finds a term in a text. A term with a rare character is found by a fast
// scan for that character, each place then compared whole: most articles
// hold it nowhere. A term of common characters only goes to the matcher,
// whose skip table is built once for the whole search.
class TermFinder {
public:
    explicit TermFinder(const QString& term) : term_(term), matcher_(term, Qt::CaseSensitive)
    {
        for (qsizetype i = 0; i < term.size(); ++i)
            if (commonness(term[i]) < commonness(term[anchor_]))
                anchor_ = i;
        scan_ = commonness(term[anchor_]) <= commonness(QLatin1Char('m'));
    }
    bool in(const QString& s) const
    {
        if (s.size() < term_.size())
            return false;
        if (!scan_)
            return matcher_.indexIn(s) >= 0;
        const QStringView text(s);
        const QChar a = term_[anchor_];
        for (qsizetype at = text.indexOf(a, anchor_); at >= 0; at = text.indexOf(a, at + 1)) {
            const qsizetype start = at - anchor_;
            if (start + term_.size() > text.size())
                return false;
            if (text.mid(start, term_.size()) == term_)
                return true;
        }
        return false;
    }

private:
    QString term_;
    QStringMatcher matcher_;
    qsizetype anchor_ = 0;
    bool scan_ = false;
};

} // namespace

std::vector<const ArticleRecord*> searchCollection(const ArticleCollection& articles, const QString& term)
{
    std::vector<const ArticleRecord*> hits;
    if (term.isEmpty())
        return hits;
    const TermFinder finder(term);
    auto holds = [&](const QString& s) { return finder.in(s); };
    // Stores by falling range, each held from its highest number down.
    std::vector<int> order(articles.stores().size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return articles.stores()[size_t(a)].last > articles.stores()[size_t(b)].last; });
    for (int s : order)
        for (const ArticleRecord& r : articles.records(s)) {
            // The extra record of a number held twice, and article 0, are not examined.
            if (r.marksLink || r.number == QLatin1String("0"))
                continue;
            if (holds(r.title) || holds(r.text) || holds(r.date) || holds(r.category))
                hits.push_back(&r);
        }
    return hits;
}

} // namespace vt::newspaper
