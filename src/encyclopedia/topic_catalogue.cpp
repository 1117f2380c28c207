/*
 * Reads the JSON page files from the application's resources into one map from procedure name to
 * page, and fails at the offending key when a page is malformed. topicCatalogue() collects names
 * and bytes and hands them to readTopicCatalogue(), which puts each page, and its alternative
 * where there is one, through readPage(). The result is built on the first call and shared
 * afterwards, so the pointers find() gives into it stay good for the run.
 */
#include "topic_catalogue.h"
#include "platform/content.h"
#include <QDir>
#include <QFile>

namespace vt::content {

namespace {

const QString Folder = QStringLiteral("topics");

// The caller names the allowed keys because the two uses differ: an alternative may not hold an
// alternative of its own.
PageText readPage(const Value& v, const QStringList& allowed)
{
    for (const QString& key : v.keys())
        if (!allowed.contains(key))
            v[key].fail(QStringLiteral("unknown key"));
    PageText p;
    p.title = v["title"].text();
    if (p.title.isEmpty())
        v["title"].fail(QStringLiteral("empty"));
    if (v.keys().contains(QStringLiteral("years")))
        p.years = v["years"].text();
    p.paragraphs = v["text"].lines();
    // Empty lines stand between paragraphs, never at either end.
    if (!p.paragraphs.isEmpty() && (p.paragraphs.first().isEmpty() || p.paragraphs.last().isEmpty()))
        v["text"].fail(QStringLiteral("begins or ends with an empty line"));
    return p;
}

} // namespace

TopicCatalogue readTopicCatalogue(const std::vector<std::pair<QString, QByteArray>>& files)
{
    TopicCatalogue c;
    std::map<QString, QString> fileOf;
    for (const auto& [name, bytes] : files) {
        const Value f = Value::parse(name, bytes);
        c.files << name + ".json";
        for (const QString& procedure : f.keys()) {
            const Value v = f[procedure];
            if (!procedure.startsWith(QLatin1String("Topic")))
                v.fail(QStringLiteral("not a procedure name"));
            // Names must be unique across all the files; emplace below would otherwise keep the
            // first page and silently drop the second.
            if (fileOf.count(procedure))
                v.fail("also in " + fileOf[procedure] + ".json");
            fileOf[procedure] = name;
            TopicPage page{readPage(v, {QStringLiteral("title"), QStringLiteral("years"), QStringLiteral("text"),
                                        QStringLiteral("alternative")}),
                           std::nullopt};
            if (v.keys().contains(QStringLiteral("alternative")))
                page.alternative = readPage(v["alternative"], {QStringLiteral("title"), QStringLiteral("years"),
                                                               QStringLiteral("text")});
            c.pages.emplace(procedure, std::move(page));
        }
    }
    return c;
}

const TopicCatalogue& topicCatalogue()
{
    // If the reading throws, the static stays unset and the next call tries again.
    static const TopicCatalogue record = [] {
        std::vector<std::pair<QString, QByteArray>> files;
        const QDir dir(":/content/" + Folder);
        for (const QString& entry : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(entry));
            if (!file.open(QIODevice::ReadOnly))
                throw Failure(("cannot read content " + Folder + "/" + entry).toStdString());
            // Cuts the five characters of ".json", which readTopicCatalogue() puts back for its
            // list of files.
            files.emplace_back(Folder + "/" + entry.chopped(5), file.readAll());
        }
        if (files.empty())
            throw Failure(("missing content " + Folder + "/*.json").toStdString());
        return readTopicCatalogue(files);
    }();
    return record;
}

const TopicPage* TopicCatalogue::find(const QString& procedure) const
{
    const auto it = pages.find(procedure);
    return it == pages.end() ? nullptr : &it->second;
}

} // namespace vt::content
