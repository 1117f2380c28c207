#pragma once
// topics.json: the encyclopedia's pages by title. A page listed without text
// shows its title alone until its text comes with the encyclopedia.
#include <QString>
#include <QStringList>
#include <map>

namespace vt::content {

struct TopicPage {
    QStringList text;
};

struct TopicCatalogue {
    std::map<QString, TopicPage> pages;
    // The page of a title; null where the catalogue has none.
    const TopicPage* find(const QString& title) const;
};
const TopicCatalogue& topicCatalogue();

} // namespace vt::content
