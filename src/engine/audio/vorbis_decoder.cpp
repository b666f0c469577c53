#include "engine/audio/vorbis_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace tallowin {
namespace {

// Half the power on each side is as loud as all of it on one.
constexpr float kCentreGain = 0.70710678f;

}  // namespace

VorbisDecoder::VorbisDecoder(std::string_view bytes)
    : file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  nullptr, nullptr),
           stb_vorbis_close) {}

int VorbisDecoder::SampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(file.get()).sample_rate);
}

std::size_t VorbisDecoder::CountFrames() {
    return stb_vorbis_stream_length_in_samples(file.get());
}

std::span<std::int16_t> VorbisDecoder::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(filled);
        const int frames =
            stb_vorbis_get_samples_short_interleaved(file.get(), kChannels, rest.data(), static_cast<int>(rest.size()));
        filled += static_cast<std::size_t>(frames) * kChannels;
        // A file that gives nothing even from its start must not be looped for ever.
        if (frames == 0 && (!loop || justRewound)) break;
        justRewound = frames == 0;
        if (justRewound) stb_vorbis_seek_start(file.get());
    }
    samples = samples.first(filled);
    if (stb_vorbis_get_info(file.get()).channels == 1) {
        for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(sample * kCentreGain);
    }
    return samples;
}

}  // namespace tallowin
