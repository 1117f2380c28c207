#pragma once
// topics/*.json: the encyclopedia's pages, one file per theme, each page
// under the name of the procedure that writes it ("TopicCalorie"). Read
// once; a page without text shows its title alone until its text comes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace vt::content {

// A page as the topic pane shows it.
struct PageText {
    QString title;
    QString years;          // the years or version label; empty on the other pages
    QStringList paragraphs; // an empty paragraph stands as an empty line
};

struct TopicPage {
    PageText page;
    // The second text of the one page that chooses between two.
    std::optional<PageText> alternative;
};

struct TopicCatalogue {
    std::map<QString, TopicPage> pages; // by procedure name
    QStringList files;                  // the files read, as "topics/<theme>.json"
    // The page of a procedure; null where the catalogue has none.
    const TopicPage* find(const QString& procedure) const;
};
const TopicCatalogue& topicCatalogue();

// The catalogue of the given files (name without ".json", bytes); Failure
// names the file and the key of a broken page.
TopicCatalogue readTopicCatalogue(const std::vector<std::pair<QString, QByteArray>>& files);

} // namespace vt::content
