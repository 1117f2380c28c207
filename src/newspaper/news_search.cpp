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

std::vector<const ArticleRecord*> searchCollection(const ArticleCollection& articles, const QString& term)
{
    std::vector<const ArticleRecord*> hits;
    if (term.isEmpty())
        return hits;
    // One matcher for the whole search: its skip table is built once.
    const QStringMatcher matcher(term, Qt::CaseSensitive);
    auto holds = [&](const QString& s) { return s.size() >= term.size() && matcher.indexIn(s) >= 0; };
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
