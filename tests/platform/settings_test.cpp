/*
 * Writes variants of settings.json into the data folder, restarts the engine on each and checks
 * which values come through.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using SettingsFileTest = EngineTest;

TEST_F(SettingsFileTest, TheDataFolderOverridesTheDefaultsWhereItIsSound) {
    // A value of the wrong type loses only its own key, so PL survives beside the 7. Text that is
    // cut short or isn't an object overrides nothing.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"country": "PL"})", "PL"},
        {R"({"content_server": 7, "country": "PL"})", "PL"},
        {R"({"country": "PL")", ""},
        {R"(["country"])", ""},
    };
    for (const auto& [text, country] : cases) {
        WriteFileAtomically(dataFolder.Path() / "settings.json", text);
        Restart();
        EXPECT_EQ(Settings::Get().GetString("country"), country) << text;
        EXPECT_EQ(Settings::Get().GetString("content_server"), "") << text;
    }
}

}  // namespace
}  // namespace tallowin
