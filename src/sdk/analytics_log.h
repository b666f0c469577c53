// Where the built-in reporting providers write: a file in the data folder, which never leaves the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tallowin {

struct AnalyticsLog {
    static constexpr std::uintmax_t kLargestSize = 64 << 10;

    static std::filesystem::path File();
    // Adds the line "service: text". A full log drops its older half first; a failure is logged.
    static void Append(std::string_view service, std::string_view text);
};

}  // namespace tallowin
