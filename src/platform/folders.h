// The two folders that the game lives in.
#pragma once

#include <filesystem>

#include "platform/service.h"

namespace tallowin {

class Folders : public Service<Folders> {
public:
    Folders(std::filesystem::path data, std::filesystem::path assets)
        : data(std::move(data)), assets(std::move(assets)) {}

    // The player's own: saves, preferences, logs and caches.
    const std::filesystem::path data;
    // What the game was shipped with; never written to.
    const std::filesystem::path assets;
};

}  // namespace tallowin
