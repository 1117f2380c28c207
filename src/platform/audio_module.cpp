// The audio module (see modules.h): the disc's recordings on Qt Multimedia.
#include "modules.h"
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

namespace {

class MediaPlayer : public vt::AudioPlayer {
public:
    MediaPlayer()
    {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this] { failed_ = true; });
    }
    void play(const QUrl& source) override
    {
        failed_ = false;
        player_.stop();
        player_.setSource(source);
        player_.play();
    }
    void stop() override { player_.stop(); }
    long long positionMs() override
    {
        if (failed_ || player_.playbackState() != QMediaPlayer::PlayingState)
            return -1;
        if (player_.mediaStatus() == QMediaPlayer::EndOfMedia || player_.mediaStatus() == QMediaPlayer::InvalidMedia)
            return -1;
        return player_.position();
    }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
    bool failed_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT vt::AudioPlayer* vitalora_make_audio_player() { return new MediaPlayer; }
