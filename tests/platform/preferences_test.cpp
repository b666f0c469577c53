/*
 * Checks stored preferences through a real preferences.json in the fixture's data folder. The
 * tests change values through the singleton, then call Restart, which builds a new engine on the
 * same folder, or read the file directly. Faulty file operations play a full disk, and the
 * collected log lines show whether damage was reported.
 */
#include "platform/preferences.h"

#include "platform/files.h"
#include "support/engine_test.h"
#include "support/faulty_file_operations.h"

namespace tallowin {
namespace {

using testing::HasSubstr;
using testing::Not;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesOutliveTheGame) {
    Preferences::Get().SetInt("age", -3);
    Preferences::Get().SetInt("zero", 0);
    Preferences::Get().SetString("language", "日本語");
    // The byte 0xff is never valid UTF-8. Nothing reads this key back: the values saved beside it
    // must survive it.
    Preferences::Get().SetString("not text", "\xff");
    Preferences::Get().SetInt("gone", 1);
    Preferences::Get().Remove("gone");
    Restart();

    const Preferences& preferences = Preferences::Get();
    EXPECT_EQ(preferences.GetInt("age"), -3);
    EXPECT_TRUE(preferences.Has("zero"));
    EXPECT_EQ(preferences.GetString("language"), "日本語");
    // The key holds a string, so the integer getter returns the caller's default, 7.
    EXPECT_EQ(preferences.GetInt("language", 7), 7);
    EXPECT_FALSE(preferences.Has("gone"));
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmptyAndIsLogged) {
    const std::string deep = R"({"a":1,"b":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Several of these texts hold a sound "a", so its absence shows that one bad entry discards
    // the whole file. 4294967296 is 2^32, too large for a 32-bit integer.
    for (const char* text : {"", "\x01\xfe", R"({"a":1,"b)", "[1]", R"({"a":1,"b":null})", R"({"a":1.5})",
                             R"({"a":4294967296})", deep.c_str()}) {
        SCOPED_TRACE(std::string(text).substr(0, 20));
        WriteFileAtomically(dataFolder.Path() / "preferences.json", text);
        logLines.clear();
        Restart();
        EXPECT_FALSE(Preferences::Get().Has("a"));
        EXPECT_THAT(logLines, Contains(testing::HasSubstr("preferences.json")));
    }
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgainAndAnUnchangedValueIsNotWritten) {
    {
        const FaultyFileOperations fullDisk(0);
        EXPECT_FALSE(Preferences::Get().SetInt("a", 1));
        EXPECT_EQ(Preferences::Get().GetInt("a"), 1);
    }
    // Memory already holds 1, but the last write failed, so the same value must be written now;
    // the restart proves that it was.
    EXPECT_TRUE(Preferences::Get().SetInt("a", 1));
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("a"), 1);

    // Memory and disk agree now. The first file operation would fail, so success means that no
    // write was tried.
    const FaultyFileOperations fullDisk(0);
    EXPECT_TRUE(Preferences::Get().SetInt("a", 1));
}

TEST_F(PreferencesTest, AValueSetForLaterGoesOutWithTheNextWriteOrWhenTheGameEnds) {
    const auto onDisk = [&] { return ReadFile(dataFolder.Path() / "preferences.json").value_or(""); };
    Preferences::Get().SetIntLater("hint", 1);
    EXPECT_EQ(Preferences::Get().GetInt("hint"), 1);
    EXPECT_THAT(onDisk(), Not(HasSubstr("hint")));
    Preferences::Get().SetInt("other", 2);
    EXPECT_THAT(onDisk(), HasSubstr(R"("hint": 1)"));

    Preferences::Get().SetIntLater("hint", 3);
    EXPECT_THAT(onDisk(), HasSubstr(R"("hint": 1)"));
    // The old engine is destroyed before the new one starts, and that is when the pending 3 must
    // reach the file.
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("hint"), 3);
}

}  // namespace
}  // namespace tallowin
