/*
 * Loads a sound whole, checks its Ogg pages, then opens a decoder just to measure it: 96000 frames
 * at 48000 a second last 2 seconds.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_pages.h"
#include "engine/audio/vorbis_decoder.h"
#include "platform/fatal_error.h"
#include "platform/files.h"

namespace tallowin {

AudioClip::AudioClip(const std::filesystem::path& file) : name(file.stem().string()) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw FatalError("cannot read the sound {}", file.string());
    encoded = std::move(*bytes);
    if (!IsIntactOgg(encoded)) throw FatalError("the sound {} is damaged, or not an Ogg file", file.string());

    VorbisDecoder decoder(encoded);
    if (decoder.IsOpen()) duration = static_cast<double>(decoder.CountFrames()) / decoder.SampleRate();
    // Still zero if the decoder did not open or found no frames, so one test covers both.
    if (duration == 0) throw FatalError("the sound {} holds no Vorbis audio", file.string());
}

}  // namespace tallowin
