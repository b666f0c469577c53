// One sound file, checked when it is loaded and kept compressed. Get one from Audio::Clip.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tallowin {

class AudioClip {
public:
    // Throws FatalError, naming the file, when it is missing or is not whole Ogg Vorbis.
    explicit AudioClip(const std::filesystem::path& file);

    // The file's name without its extension.
    const std::string& Name() const { return name; }
    // In seconds, at a pitch of 1.
    double Duration() const { return duration; }
    // Music is decoded bit by bit as it plays; an effect once, on first use.
    bool IsStreamed() const { return duration > kLongestEffect; }
    std::string_view Encoded() const { return encoded; }

private:
    static constexpr double kLongestEffect = 8;

    std::string name;
    std::string encoded;
    double duration = 0;
};

}  // namespace tallowin
