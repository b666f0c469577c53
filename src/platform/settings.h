// Hosts, keys and ids: what whoever installs the game may point elsewhere. The defaults are data/settings.json of the
// assets; settings.json in the data folder overrides them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/folders.h"

namespace tallowin {

class Settings : public Service<Settings> {
public:
    // Throws FatalError for damaged defaults. A damaged override is logged and ignored.
    explicit Settings(const Folders& folders);

    // Empty for a key that neither file names.
    std::string GetString(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace tallowin
