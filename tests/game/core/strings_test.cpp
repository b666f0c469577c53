/*
 * Guards the shipped texts in three ways: the language tables must match the English one, keys
 * named in the data and the source must exist, and the texts must shape without missing glyphs.
 * The table tests read the files straight from disk, while the last two run the shipped game and
 * switch its localization through each locale. English is the reference throughout, so a key must
 * be in that table to be checked in the others.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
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
    // A file that could not be opened makes the parse throw, so a missing table fails the test
    // instead of passing as an empty one.
    return Json::parse(file);
}

// The "{0}" and "{X}" that a text is filled in at, and its tags, such as "<br>" or a sprite.
std::multiset<std::string> ArgumentsOf(const std::string& text) {
    static const std::regex argument(R"(\{[0-9A-Za-z_]+\}|<[^<>]+>)");
    // A multiset counts repeats but ignores order, so a translation may move its arguments around
    // but not drop or double one. The text "{0} of {1}<br>{0}" gives "{0}" twice, "{1}" once and
    // "<br>" once.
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
    // The number of languages is pinned, so adding or removing a locale means changing it here.
    ASSERT_EQ(locales.size(), 12u);
    for (const Json& locale : locales) {
        const std::string code = locale["code"];
        const Json table = ReadTable(code);
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table.contains(key)) << code << " lacks " << key;
            EXPECT_EQ(ArgumentsOf(table[key]), ArgumentsOf(text)) << code << " " << key;
        }
        // Each English key was found above, so equal sizes leave no room for extra ones.
        EXPECT_EQ(table.size(), english.size()) << code << " has keys that English lacks";
    }
}

// A name such as "HINT_TAP_MONEY".
bool LooksLikeKey(const std::string& text) {
    // At least one underscore is required and the whole text must match: "UI_QUEST" passes, while
    // "QUEST" and "Ui_Quest" do not.
    static const std::regex key("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    return std::regex_match(text, key);
}

// Walks arrays and objects to any depth and keeps the strings shaped like keys. Iterating an
// object yields its values, so the names of its fields are not collected.
void CollectKeys(const Json& data, std::set<std::string>& keys) {
    if (data.is_string() && LooksLikeKey(data.get<std::string>())) keys.insert(data.get<std::string>());
    if (data.is_structured())
        for (const Json& each : data) CollectKeys(each, keys);
}

TEST(StringTables, EveryKeyThatTheDataOrTheCodeNamesHasAText) {
    const Json english = ReadTable("en");
    // The canonical path has no links or dots left in it, so its parent is the real project
    // folder, where "src" is looked up below.
    const std::filesystem::path project = std::filesystem::canonical(ShippedAssets()).parent_path();

    std::set<std::string> dataKeys;
    for (const auto& file : std::filesystem::directory_iterator(ShippedAssets() / "data")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream stream(file.path());
        CollectKeys(Json::parse(stream), dataKeys);
    }
    // A floor on the count keeps the test from passing because it found next to nothing to check.
    ASSERT_GT(dataKeys.size(), 50u);
    for (const std::string& key : dataKeys) EXPECT_TRUE(english.contains(key)) << "the data names " << key;

    // In the code, a name counts as a key when it belongs to one of the tables' families ("HINT_", "UI_" and so on).
    std::set<std::string> families;
    // The family is the part before the first underscore, so "HINT_TAP_MONEY" gives "HINT". A key
    // without an underscore is its own family.
    for (const auto& [key, text] : english.items()) families.insert(key.substr(0, key.find('_')));
    // Names of that look that are no texts: what the game reports and what it saves.
    const std::set<std::string> notTexts{"INCOME_BONUS", "INCOME_BONUS_FREE", "INCOME_BONUS_PREMIUM"};
    // The quotes are part of the match, so only a literal that is a name from end to end counts;
    // the first group holds the name without them.
    static const std::regex quoted("\"([A-Z][A-Z0-9]*(_[A-Z0-9]+)+)\"");
    int codeKeys = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(project / "src")) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        for (std::string line; std::getline(stream, line);) {
            // Skips lines that hold nothing but a comment. A comment after code on the same line
            // is still searched.
            if (line.find_first_not_of(' ') != std::string::npos &&
                line.substr(line.find_first_not_of(' ')).starts_with("//"))
                continue;
            for (auto each = std::sregex_iterator(line.begin(), line.end(), quoted); each != std::sregex_iterator();
                 ++each) {
                const std::string name = (*each)[1];
                if (!families.contains(name.substr(0, name.find('_'))) || notTexts.contains(name)) continue;
                ++codeKeys;
                EXPECT_TRUE(english.contains(name)) << file.path().filename() << " names " << name;
            }
        }
    }
    EXPECT_GT(codeKeys, 50);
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
            // A text equal to its key is taken to mean that the language has no translation for
            // it.
            EXPECT_NE(text, key) << texts.Selected().code;
            EXPECT_FALSE(Text::Get().Shape(text, {})->hasMissingGlyphs) << texts.Selected().code << " " << key;
        }
    }
}

TEST_F(ShippedTextsTest, EveryTextShowsWithEveryGlyphInItsLanguage) {
    const Json english = ReadTable("en");
    Localization& texts = Localization::Get();
    for (std::size_t index = 0; index < texts.Locales().size(); ++index) {
        // Selecting comes before translating and shaping, since both are checked for the language
        // selected at that moment.
        texts.Select(index);
        for (const auto& [key, text] : english.items()) {
            EXPECT_FALSE(Text::Get().Shape(texts.Translate(key), {})->hasMissingGlyphs)
                << texts.Selected().code << " " << key;
        }
    }
}

}  // namespace
}  // namespace tallowin
