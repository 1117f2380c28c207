#include "step_texts.h"
#include "disc/disc_texts_content.h"
#include "disc/form14.h"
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

} // namespace vt::tour
