/*
 * Tracks playback by the Audio clock and mirrors each change to the device if there is one, so
 * that a source behaves alike in silence. MarkTime stores the clip time left, the moment and the
 * pitch; ClipTimeLeft counts on from there.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

void AudioSource::Play() {
    // Not IsLive: a manager may start its music while the scene is still waking.
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    // A paused clip would never ring out.
    if (state == State::Paused) Stop();

    Audio::Get().OpenDeviceIfWanted();
    if (Device()) Device()->Play(Serial(), *clip, loop, volume, pitch);

    MarkTime();
    // Replaces what MarkTime has just stored. Infinity stays infinite however much is subtracted,
    // so a loop never runs out.
    clipTimeLeftAtMark = loop ? std::numeric_limits<double>::infinity() : clip->Duration();
    state = State::Playing;
    Audio::Get().Played.Raise(*clip);
}

void AudioSource::Stop() {
    state = State::Stopped;
    if (Device()) Device()->Stop(Serial());
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must come before the state changes, since ClipTimeLeft stops counting once the state is not
    // Playing.
    MarkTime();
    state = State::Paused;
    if (Device()) Device()->Pause(Serial());
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    // Marked while still Paused, so the time left stays as it was and the pause is not charged to
    // the clip.
    MarkTime();
    state = State::Playing;
    if (Device()) Device()->Resume(Serial());
}

bool AudioSource::IsPlaying() const {
    // The state stays Playing after a clip has run out; the time left tells the difference.
    return state == State::Playing && ClipTimeLeft() > 0;
}

void AudioSource::LateTick() {
    if (!IsPlaying()) return;
    // Marking every frame charges the time so far at the old pitch and lets a new one count from
    // here.
    MarkTime();
    if (Device()) Device()->Adjust(Serial(), volume, pitch);
}

SoundDevice* AudioSource::Device() {
    return Audio::Get().device.get();
}

double AudioSource::ClipTimeLeft() const {
    if (state != State::Playing) return clipTimeLeftAtMark;
    // With 10 seconds left at the mark and a pitch of 2, 3 seconds later 10 - 3 * 2 = 4 are left.
    return clipTimeLeftAtMark - (Audio::Get().Now() - markedAt) * pitchAtMark;
}

void AudioSource::MarkTime() {
    // Goes first, as it reads the old mark and pitch that the next lines overwrite.
    clipTimeLeftAtMark = ClipTimeLeft();
    markedAt = Audio::Get().Now();
    pitchAtMark = pitch;
}

}  // namespace tallowin
