#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "game/core/localization_manager.h"
#include "game/quests/quest_base.h"
#include "game/quests/quests_manager.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

Json ReadTable(const std::string& code) {
    std::ifstream file(ShippedAssets() / "strings" / (code + ".json"));
    return Json::parse(file);
}

// The "{0}" and "{X}" that a text is filled in at.
std::multiset<std::string> ArgumentsOf(const std::string& text) {
    static const std::regex argument(R"(\{[0-9A-Za-z_]+\})");
    std::multiset<std::string> found;
    for (auto each = std::sregex_iterator(text.begin(), text.end(), argument); each != std::sregex_iterator(); ++each) {
        found.insert(each->str());
    }
    return found;
}

TEST(StringTables, EveryTableHasEveryKeyWithTheSameArguments) {
    const Json english = ReadTable("en");
    std::ifstream localesFile(ShippedAssets() / "strings" / "locales.json");
    const Json locales = Json::parse(localesFile);
    ASSERT_EQ(locales.size(), 12u);
    for (const Json& locale : locales) {
        const std::string code = locale["code"];
        const Json table = ReadTable(code);
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table.contains(key)) << code << " lacks " << key;
            EXPECT_EQ(ArgumentsOf(table[key]), ArgumentsOf(text)) << code << " " << key;
        }
        EXPECT_EQ(table.size(), english.size()) << code << " has keys that English lacks";
    }
}

// The shipped game, in every language.
class ShippedTextsTest : public GameTest {};

TEST_F(ShippedTextsTest, EveryLessonAndQuestReadsInEveryLanguageWithEveryGlyph) {
    std::vector<std::string> keys{"TUTORIAL_TITLE", "TUTORIAL_OBJECTIVE", "UI_QUEST", "UI_QUEST_COMPLETED"};
    for (const Ref<PlayerObjective>& step : TutorialManager::Instance().PlayerObjectives)
        keys.push_back(step->description);
    for (const Ref<QuestBase>& quest : QuestsManager::Instance().allQuests) keys.push_back(quest->description);

    Localization& texts = Localization::Get();
    for (std::size_t index = 0; index < texts.Locales().size(); ++index) {
        texts.Select(index);
        for (const std::string& key : keys) {
            const std::string text = LocalizationManager::GetLocalizedString(key);
            EXPECT_NE(text, key) << texts.Selected().code;
            EXPECT_FALSE(Text::Get().Shape(text, {})->hasMissingGlyphs) << texts.Selected().code << " " << key;
        }
    }
}

}  // namespace
}  // namespace tallowin
