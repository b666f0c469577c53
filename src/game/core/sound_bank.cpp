/*
 * Keeps two lists: clips, in fixed order for play by index, and clipsArr, the play order that init
 * and reinit set up. Both ways of playing share currentClipIndex and end in PlayCurrentOf. init
 * must come before the first play without an index.
 */
#include "game/core/sound_bank.h"

#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "platform/fatal_error.h"

namespace tallowin {

void SoundBank::OnCreated() {
    audSource = Object().Get<AudioSource>();
}

void SoundBank::init() {
    clipsArr = clips;
    reinit();
}

void SoundBank::reinit() {
    if (randomClips) reinitRandom();
    currentClipIndex = 0;
}

void SoundBank::reinitRandom() {
    std::vector<const AudioClip*> pool = clips;
    clipsArr.clear();
    while (!pool.empty()) {
        // The drawn clip leaves the pool, so each one enters the play order exactly once.
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        clipsArr.push_back(*drawn);
        pool.erase(drawn);
    }
}

void SoundBank::play() {
    PlayCurrentOf(clipsArr);
    if (++currentClipIndex >= std::ssize(clipsArr)) reinit();
}

void SoundBank::play(int index) {
    // This also moves the play order: after play(3), a plain play() takes entry 3 of clipsArr.
    currentClipIndex = index;
    PlayCurrentOf(clips);
}

void SoundBank::PlayCurrentOf(const std::vector<const AudioClip*>& list) {
    // Also catches play() on an empty bank, where index 0 is already past the end.
    if (currentClipIndex < 0 || currentClipIndex >= std::ssize(list)) {
        throw FatalError("the sound bank \"{}\" has no clip {}", Object().name, currentClipIndex);
    }
    audSource->clip = list[static_cast<std::size_t>(currentClipIndex)];
    audSource->Play();
}

}  // namespace tallowin
