// Turns an Ogg Vorbis file in memory into interleaved 16-bit stereo. A mono file sits in the centre.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace tallowin {

class VorbisDecoder {
public:
    static constexpr int kChannels = 2;

    // The bytes must outlive the decoder.
    explicit VorbisDecoder(std::string_view bytes);

    // Nothing else may be called unless this is true.
    bool IsOpen() const { return file != nullptr; }
    int SampleRate() const;
    // A frame is one sample for each channel.
    std::size_t CountFrames();

    // Returns the part of `samples` that it filled. That is all of it, unless the file ends and `loop` is false.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file;
};

}  // namespace tallowin
