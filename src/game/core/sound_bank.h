// The clips of one kind, played through the audio source on the bank's own object: by index, or in a play order that
// gives each clip a turn before any repeats.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/core/sound_types.h"

namespace tallowin {

class SoundBank : public Component {
public:
    ClipType type = ClipType::MUSIC;
    // In the order of the bank's enumeration.
    std::vector<const AudioClip*> clips;
    bool randomClips = true;

    void init();
    // Starts the play order again, reshuffled when the bank is random.
    void reinit();
    void reinitRandom();

    // The next clip of the play order.
    void play();
    // Throws FatalError when the bank has no such clip.
    void play(int index);
    void stop() { audSource->Stop(); }
    void pause() { audSource->Pause(); }
    void resume() { audSource->Resume(); }
    bool isPlaying() const { return audSource->IsPlaying(); }
    void setPitch(float pitch) { audSource->pitch = pitch; }

    void OnCreated() override;

private:
    void PlayCurrentOf(const std::vector<const AudioClip*>& list);

    Ref<AudioSource> audSource;
    std::vector<const AudioClip*> clipsArr;
    int currentClipIndex = 0;
};

}  // namespace tallowin
