// The noise of one care tool at work. It obeys the player's sound switch.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/sound_engine.h"

namespace tallowin {

class CareSound : public Component {
public:
    Ref<AudioSource> source;

    void Play() const {
        if (SoundEngine::Instance().ShouldPlaySound()) source->Play();
    }
    // For a noise that lasts as long as it is asked for.
    void KeepPlaying() const {
        if (!source->IsPlaying()) Play();
    }
};

}  // namespace tallowin
