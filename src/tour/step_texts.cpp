#include "step_texts.h"
#include "disc/disc_texts_content.h"
#include "disc/form14.h"
#include "encyclopedia/topic_catalogue.h"
#include "platform/services.h"

namespace vt::tour {

QString songPage(const QString& trackText, const QString& lineBreak)
{
    const auto& songs = content::discTexts().songs;
    bool ok = false;
    const int track = trackText.toInt(&ok);
    if (!ok || track < 1 || track > int(songs.size()))
        throw Failure(("no song " + trackText).toStdString());
    // The words as the disc-texts window reads them (a broken file is that window's to report).
    const content::Lyrics* lyrics = form<disc::Form14>().lyrics();
    const auto at = std::size_t(track - 1);
    return content::songText(songs[at], lyrics ? &lyrics->verses[at] : nullptr, lineBreak);
}

QString topicParagraphs(const QString& ref, const QString& lineBreak)
{
    const QString name = ref.section('#', 0, 0), range = ref.section('#', 1);
    const content::TopicPage* page = content::topicCatalogue().find(name);
    if (!page)
        throw Failure(("no topic page " + name).toStdString());
    const QStringList& all = page->page.paragraphs;
    int from = 1, to = int(all.size());
    if (!range.isEmpty()) {
        from = range.section('-', 0, 0).toInt();
        to = range.contains('-') ? range.section('-', 1).toInt() : from;
    }
    if (from < 1 || to > int(all.size()) || from > to)
        throw Failure(("no paragraphs " + ref).toStdString());
    return all.mid(from - 1, to - from + 1).join(lineBreak);
}

} // namespace vt::tour
