#pragma once
// article_links.json: the newspaper article linked to each encyclopedia page
// title, with where the pane's newspaper icon stands and what its tooltip
// says. The tooltip names the article with its title as the newspaper's
// article store holds it (a supplied article file fills the titles the work
// does not carry); an article without a title is named by its number alone.
// Read once.
#include <QString>
#include <map>
#include <optional>

namespace vt::content {

class Value;

struct ArticleLink {
    QString title;          // the page title, compared exactly
    int article = 0;        // the article the tooltip names
    int click = 0;          // the article the link opens
    std::optional<int> left; // the icon's Left in twips; none keeps it
    bool guarded = false;   // acts only once until a title without a link is looked up
    QString fixedTooltip;   // the work's own wording, where it gives one
    // "Vedi anche n°" & number & " -> " & the article's title.
    QString tooltip() const;
};

struct ArticleLinks {
    std::map<QString, ArticleLink> byTitle;
    // The link of a page title; null when it has none.
    const ArticleLink* find(const QString& title) const;
};
const ArticleLinks& articleLinks();
ArticleLinks readArticleLinks(const Value& file);

} // namespace vt::content
