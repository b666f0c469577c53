// Plays the game's music and effects through the banks below it, as far as the player's two switches allow.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/core/sound_bank.h"
#include "game/core/sound_types.h"

namespace tallowin {

class SoundEngine : public Singleton<SoundEngine> {
public:
    // In place of an index: the next clip of the bank's play order.
    static constexpr int kNextClip = -1;

    void PlayClip(ClipType type, int ind);
    void PlayUIClip(UIClipType clip) { PlayClip(ClipType::UI_EFFECT, static_cast<int>(clip)); }
    void PlayPlayerEffect(PlayerEffect ef) { PlayClip(ClipType::PLAYER, static_cast<int>(ef)); }
    void PlayGameEffect(GameplayEffect ef) { PlayClip(ClipType::GAMEPLAY, static_cast<int>(ef)); }
    // Left foot and right foot in turn.
    void PlayWalkEffect();
    // Footsteps aside.
    bool PlayedEffectThisFrame() const;
    void StopClip(ClipType type) { GetBank(type).stop(); }

    void SetSound(bool flag) { playingSound = flag; }
    bool GetSound() const { return playingSound; }
    bool ShouldPlaySound() const { return playingSound; }
    bool IsPlayingSound() const { return playingSound; }

    void PlayMusic(MusicType type);
    void StopMusic() { StopClip(ClipType::MUSIC); }
    void PauseMusic() { GetBank(ClipType::MUSIC).pause(); }
    void ResumeMusic();
    bool HasMusicPlaying() const { return GetBank(ClipType::MUSIC).isPlaying(); }
    bool IsMusicStopped() const { return !HasMusicPlaying(); }

    // Switching it on starts the default tune from its beginning.
    void SetMusic(bool flag);
    void SwitchMusic() { SetMusic(!playingMusic); }
    bool GetMusic() const { return playingMusic; }
    bool ShouldPlayingMusic() const { return playingMusic; }

    SoundBank& GetBank(ClipType type) const { return *soundBanksDict.at(type); }

    void OnCreated() override;

private:
    std::vector<Ref<SoundBank>> soundBanks;
    std::map<ClipType, Ref<SoundBank>> soundBanksDict;
    bool playingSound = true;
    bool playingMusic = true;
    int step = 0;
    std::int64_t lastEffectFrame = -1;
};

}  // namespace tallowin
