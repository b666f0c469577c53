// The text of the last configuration that parsed, for the starts on which the server cannot be reached.
#pragma once

#include "platform/preferences.h"
#include "plumix/plumix_settings.h"

namespace tallowin {

struct ConfigurationBackup {
    static void SubmitConfig(std::string_view json) {
        Preferences::Get().SetString(PlumixSettings::ConfigPrefsKey, json);
    }
    // Empty when there is none.
    static std::string GetLastSavedConfig() { return Preferences::Get().GetString(PlumixSettings::ConfigPrefsKey); }
};

}  // namespace tallowin
