/*
 * Checks which language is chosen at the start, where a text is looked up, and how it is filled in
 * and capitalised. The fixture writes three small languages into a folder of its own, and Start
 * builds a new Localization over them, as a new launch would. A choice outlives that object
 * through the fixture's preferences.
 */
#include "engine/text/localization.h"

#include <fstream>

#include "platform/fatal_error.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Write("locales.json", R"([{"code": "de", "name": "Deutsch"}, {"code": "en", "name": "English"},
                                  {"code": "tr", "name": "Türkçe"}])");
        Write("en.json", R"({"DAY": "Day {0}", "ONLY_ENGLISH": "Hay"})");
        Write("de.json", R"({"DAY": "Tag {0}"})");
        Write("tr.json", "{}");
    }

    void Write(const char* name, const char* text) { std::ofstream(folder.Path() / name) << text; }
    Localization Start(std::string_view forced = "", std::string_view system = "") {
        return {folder.Path(), forced, system};
    }

    // Declared before the preferences, which need its path when they are constructed.
    TempFolder folder;
    Preferences preferences{folder.Path()};
};

TEST(TextFormat, FillsWhatItCanAndLeavesTheRest) {
    const std::vector<TextArgument> arguments{12.5f, "{0}", TextArgument::Named("X", 7)};
    // The inserted "{0}" is not expanded again: arguments are filled in once, in a single pass.
    EXPECT_EQ(FormatText("{1} {0}{0} {X}", arguments), "{0} 12.512.5 7");
    for (const char* pattern : {"{3}", "{Y}", "{}", "{0", "}{", "{-1}", "{0x}", "{99999999999999999999999}"})
        EXPECT_EQ(FormatText(pattern, arguments), pattern);
}

TEST_F(LocalizationTest, ForcedBeatsRememberedBeatsSystemBeatsEnglish) {
    EXPECT_EQ(Start("", "fi").Selected().code, "en");
    EXPECT_EQ(Start("", "de").Selected().code, "de");
    // Index 2 is Turkish. The object is gone after this line, but the choice is remembered.
    Start().Select(2);
    EXPECT_EQ(Start("en", "de").Selected().code, "en");
    // Still Turkish, so the forced English of the line before was not remembered.
    EXPECT_EQ(Start("", "de").Selected().code, "tr");
    EXPECT_THAT([&] { Start("xx"); }, ThrowsMessage<FatalError>(HasSubstr("de, en, tr")));
}

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyWithOneError) {
    int errors = 0;
    Log log(folder.Path() / "log", [&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Localization texts = Start();
    Lifetime listener;
    std::vector<std::string> heard;
    texts.LocaleChanged.Subscribe(listener, [&] { heard.push_back(texts.Translate("DAY", {3})); });
    texts.Select(0);
    // Selecting the current language again raises no event, so only one text is heard.
    texts.Select(0);
    EXPECT_THAT(heard, testing::ElementsAre("Tag 3"));

    EXPECT_EQ(texts.Translate("ONLY_ENGLISH"), "Hay");
    EXPECT_EQ(texts.Translate("NOWHERE"), "NOWHERE");
    EXPECT_EQ(texts.Translate("NOWHERE"), "NOWHERE");
    // Counts the whole test: the repeated missing key and the text borrowed from English add up to
    // a single error.
    EXPECT_EQ(errors, 1);
}

TEST_F(LocalizationTest, CapitalsFollowTheLanguage) {
    // Turkish pairs i with İ and ı with I, unlike the other languages.
    EXPECT_EQ(Start("tr").ToUpper("pazartesi salı"), "PAZARTESİ SALI");
    EXPECT_EQ(Start("de").ToUpper("die Straße, środa 月"), "DIE STRASSE, ŚRODA 月");
}

TEST_F(LocalizationTest, AMalformedTableStopsTheStartWithItsName) {
    // In turn: broken JSON, valid JSON that is not an object, and a value that is not a string.
    for (const char* table : {"{", "[]", R"({"DAY": 3})"}) {
        Write("de.json", table);
        EXPECT_THAT([&] { Start("de"); }, ThrowsMessage<FatalError>(HasSubstr("de.json"))) << table;
    }
}

}  // namespace
}  // namespace tallowin
