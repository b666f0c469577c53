/*
 * Collects the banks among its children when created, then routes every request to one of them by
 * ClipType. The two switches are checked when something is started or resumed, while stopping and
 * pausing go through regardless.
 */
#include "game/core/sound_engine.h"

#include "engine/scene/time.h"

namespace tallowin {
namespace {

constexpr int kFootstepClips = 2;

}  // namespace

void SoundEngine::OnCreated() {
    Singleton::OnCreated();
    for (SoundBank* bank : Object().FindAllInChildren<SoundBank>()) {
        soundBanks.emplace_back(bank);
        bank->init();
        soundBanksDict[bank->type] = bank;
    }
}

void SoundEngine::PlayClip(ClipType type, int ind) {
    if (!playingSound) return;
    // Footsteps are left out, so walking does not count as an effect in PlayedEffectThisFrame.
    if (type != ClipType::WALK) lastEffectFrame = Time::Frame();
    if (ind == kNextClip) {
        GetBank(type).play();
    } else {
        GetBank(type).play(ind);
    }
}

void SoundEngine::PlayWalkEffect() {
    PlayClip(ClipType::WALK, step);
    step = (step + 1) % kFootstepClips;
}

bool SoundEngine::PlayedEffectThisFrame() const {
    return lastEffectFrame == Time::Frame();
}

void SoundEngine::PlayMusic(MusicType type) {
    if (!playingMusic) return;
    SoundBank& music = GetBank(ClipType::MUSIC);
    // The pitch stays on the audio source, so one set for an earlier tune would carry over.
    music.setPitch(1);
    music.play(static_cast<int>(type));
}

void SoundEngine::ResumeMusic() {
    if (playingMusic) GetBank(ClipType::MUSIC).resume();
}

void SoundEngine::SetMusic(bool flag) {
    // Set before PlayMusic, which returns at once while the flag is off.
    playingMusic = flag;
    if (flag) {
        PlayMusic(MusicType::DEFAULT);
    } else {
        StopMusic();
    }
}

}  // namespace tallowin
