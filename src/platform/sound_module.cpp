// The sound module (see modules.h).
#include "modules.h"
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace {

class EffectPlayer : public vt::SoundPlayer {
public:
    void play(const QUrl& source) override
    {
        effect_.reset(new QSoundEffect);
        effect_->setSource(source);
        effect_->play();
    }
    void stop() override { effect_.reset(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace

extern "C" Q_DECL_EXPORT vt::SoundPlayer* vitalora_make_sound_player() { return new EffectPlayer; }
