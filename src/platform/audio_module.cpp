// The audio module (see modules.h): the disc's recordings on Qt Multimedia.
#include "modules.h"
#include <QAudioOutput>
#include <QByteArray>
#include <QMediaPlayer>
#include <QUrl>
#include <dlfcn.h>
#include <memory>

namespace {

// Qt's GStreamer backend builds its player from these elements and crashes
// inside QMediaPlayer's constructor when the playback ones are missing (a
// machine without GStreamer's base plugins). They are looked up first, in
// GStreamer's own registry, so that a machine without them has no player
// instead of a crash.
bool backendElementsPresent()
{
    const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
    if (!backend.isEmpty() && backend != "gstreamer")
        return true; // another backend: nothing of GStreamer's is used
    void* gst = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gst)
        return true; // no GStreamer at all: Qt picks its other backend
    using InitCheck = int (*)(int*, char***, void**);
    using FactoryFind = void* (*)(const char*);
    using Unref = void (*)(void*);
    const auto init = reinterpret_cast<InitCheck>(dlsym(gst, "gst_init_check"));
    const auto find = reinterpret_cast<FactoryFind>(dlsym(gst, "gst_element_factory_find"));
    const auto unref = reinterpret_cast<Unref>(dlsym(gst, "gst_object_unref"));
    if (!init || !find || !unref || !init(nullptr, nullptr, nullptr))
        return false;
    for (const char* element : {"playbin", "uridecodebin", "decodebin", "audioconvert", "audioresample", "volume",
                                "videoconvert", "videoscale", "queue", "identity"}) {
        void* factory = find(element);
        if (!factory)
            return false;
        unref(factory);
    }
    return true; // the library stays loaded, as Qt's backend uses it
}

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
    bool failed() override { return failed_ || player_.mediaStatus() == QMediaPlayer::InvalidMedia; }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
    bool failed_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT vt::AudioPlayer* vitalora_make_audio_player()
{
    if (!backendElementsPresent())
        return nullptr;
    return new MediaPlayer;
}
