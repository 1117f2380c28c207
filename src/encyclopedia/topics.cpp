#include "topics.h"
#include "form5.h"
#include "topic_catalogue.h"
#include "platform/services.h"
#include "platform/values.h"
#include <functional>
#include <map>

namespace vt::encyclopedia {

namespace {

using Procedure = std::function<void(const content::TopicPage&)>;

// The pages with effects of their own.
const std::map<QString, Procedure>& ownProcedures()
{
    static const std::map<QString, Procedure> procedures = {
        // Its callers may have set the hourglass; the page gives the pointer back.
        {QStringLiteral("TopicPassivita"),
         [](const content::TopicPage& p) {
             writePage(p.page);
             screen().setMousePointer(0);
         }},
        // The archive icon's page: the grid icon's text while the icons page
        // shows the grid picture, the card file's otherwise.
        {QStringLiteral("TopicIconaDatabase"),
         [](const content::TopicPage& p) {
             const bool grid = form<Form5>().checked<Image>(QStringLiteral("Image4")).visible();
             writePage(grid && p.alternative ? *p.alternative : p.page);
         }},
        // The contents window's own pages leave the years line as it stands.
        {QStringLiteral("TopicCanzoniEMusica"), [](const content::TopicPage& p) { writePage(p.page, false); }},
        {QStringLiteral("TopicLibro"), [](const content::TopicPage& p) { writePage(p.page, false); }},
        {QStringLiteral("TopicUsoDellaGuida"), [](const content::TopicPage& p) { writePage(p.page, false); }},
        {QStringLiteral("TopicSpiegazioni"), [](const content::TopicPage& p) { writePage(p.page, false); }},
        // This page leaves the screen's pointer at its default shape, whatever the caller had set.
        {QStringLiteral("TopicRicordi"),
         [](const content::TopicPage& p) {
             writePage(p.page);
             screen().setMousePointer(0);
         }},
    };
    return procedures;
}

void runCalled(const QString& procedure)
{
    if (!runTopic(procedure))
        throw Failure(("no page for " + procedure).toStdString());
}

} // namespace

void writePage(const content::PageText& page, bool years)
{
    Form5& w = form<Form5>();
    w.checked<Label>(QStringLiteral("Label9")).setCaption(page.paragraphs.join(CRLF));
    w.checked<Label>(QStringLiteral("Label7")).setCaption(page.title);
    if (years)
        w.checked<Label>(QStringLiteral("Label40")).setCaption(page.years);
    w.frame(9)->setVisible(true);
}

bool runTopic(const QString& procedure)
{
    const content::TopicPage* page = content::topicCatalogue().find(procedure);
    if (!page)
        return false;
    const auto own = ownProcedures().find(procedure);
    if (own != ownProcedures().end())
        own->second(*page);
    else
        writePage(page->page);
    return true;
}

#define VITALORA_DEFINE_TOPIC(name)                                                                                    \
    void name() { runCalled(QStringLiteral(#name)); }
VITALORA_CALLED_TOPICS(VITALORA_DEFINE_TOPIC)
#undef VITALORA_DEFINE_TOPIC

QStringList calledTopicNames()
{
#define VITALORA_NAME_TOPIC(name) QStringLiteral(#name),
    return {VITALORA_CALLED_TOPICS(VITALORA_NAME_TOPIC)};
#undef VITALORA_NAME_TOPIC
}

} // namespace vt::encyclopedia
