// Whole files, read with a size cap and written so that a crash or a full disk never leaves half of one; and the
// folders that the game lives in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallowin {

inline constexpr std::size_t kLargestFile = 64 << 20;

// None when the file is missing, unreadable, not a regular file or larger than `maxBytes`. All but the first are
// logged.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kLargestFile);

// Writes a temporary file beside `path`, syncs it and renames it over `path`. A failure is logged as an error and
// leaves the old file whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
// Writes over `path` itself and syncs it, and its folder too when the file is new: cheaper, but a failure, which is
// logged as an error, may leave the file cut short. For a file that others stand in for meanwhile.
bool WriteFileInPlace(const std::filesystem::path& path, std::string_view contents);

// True when the file is gone afterwards, also if it never was there.
bool RemoveFile(const std::filesystem::path& path);

std::filesystem::path ExecutableFolder();

// `tallowin` in the user's XDG data folder. Throws FatalError when the environment names no home.
std::filesystem::path DefaultDataFolder();

// Makes the folder if need be. Throws FatalError when it cannot be written to.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace tallowin
