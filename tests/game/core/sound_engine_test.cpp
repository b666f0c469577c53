/*
 * Checks which clips the sound engine plays, in what order, and how the separate switches for
 * effects and music hold them back. The fixture records the name of each clip the audio layer
 * reports as played, so a clip that was held back is simply absent from the list.
 */
#include <set>

#include "engine/audio/audio.h"
#include "game/core/sound_prefab.h"
#include "platform/fatal_error.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

class SoundEngineTest : public EngineTest {
protected:
    SoundEngineTest() {
        Audio::Get().Played.Subscribe(sound, [this](const AudioClip& clip) { played.push_back(clip.Name()); });
    }

    SoundEngine& sound = Scene::Spawn([]() -> SoundEngine& { return BuildSoundEngine(NewObject()); });
    std::vector<std::string> played;
};

TEST_F(SoundEngineTest, EffectsPlayTheirOwnClipsUnlessSwitchedOff) {
    sound.PlayUIClip(UIClipType::WRONG);
    sound.PlayPlayerEffect(PlayerEffect::TERMINAL_START);
    sound.PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    sound.PlayWalkEffect();
    sound.SetSound(false);
    sound.PlayUIClip(UIClipType::CLICK);
    sound.PlayWalkEffect();  // The silent step still changes feet.
    sound.SetSound(true);
    sound.PlayWalkEffect();
    sound.PlayWalkEffect();
    // The steps alternate between two clips: walk_0 is heard, walk_1 falls on the silent step,
    // then walk_0 and walk_1 are heard.
    EXPECT_THAT(played, ElementsAre("ui_wrong", "player_terminal_start", "gameplay_tutorial_done", "walk_0", "walk_0",
                                    "walk_1"));
    EXPECT_THROW(sound.PlayClip(ClipType::WALK, 2), FatalError);
}

TEST_F(SoundEngineTest, MusicLoopsAndObeysOnlyItsOwnSwitch) {
    sound.SetSound(false);
    sound.PlayMusic(MusicType::LEVEL1);
    // After an hour the track is still listed once and can be resumed, so looping does not count
    // as playing it anew.
    clock.Advance(3600);
    sound.PauseMusic();
    EXPECT_TRUE(sound.IsMusicStopped());
    sound.ResumeMusic();
    EXPECT_TRUE(sound.HasMusicPlaying());

    // This turns music off, after which neither playing nor resuming starts anything. Turning it
    // on again starts the default track, not the one asked for in between.
    sound.SwitchMusic();
    sound.PlayMusic(MusicType::LEVEL1);
    sound.ResumeMusic();
    EXPECT_TRUE(sound.IsMusicStopped());
    sound.SetMusic(true);
    EXPECT_THAT(played, ElementsAre("music_level1", "music_default"));
}

TEST_F(SoundEngineTest, ARandomBankGivesEveryClipATurnThenReshuffles) {
    const std::size_t clipCount = sound.GetBank(ClipType::PLAYER).clips.size();
    const auto playRound = [&] {
        for (std::size_t i = 0; i < clipCount; ++i) sound.PlayClip(ClipType::PLAYER, SoundEngine::kNextClip);
        EXPECT_EQ(std::set(played.begin(), played.end()).size(), clipCount);
        // Handing the list over also empties it, so the next round is counted by itself.
        return std::exchange(played, {});
    };
    EXPECT_NE(playRound(), playRound());
}

}  // namespace
}  // namespace tallowin
