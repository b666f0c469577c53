/*
 * Checks file writing, reading, data folder choice and JSON parsing against real temporary
 * folders. The write tests make one file operation fail at a time, moving the fault a step later
 * each round until a write finishes without reaching it. That visits each step without the test
 * knowing beforehand how many there are, and the count of refusals is then compared with the
 * expected number.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/fatal_error.h"
#include "platform/json.h"
#include "playtest/temp_folder.h"
#include "support/faulty_file_operations.h"
#include "support/scoped_variable.h"

namespace tallowin {
namespace {

using Fault = FaultyFileOperations::Fault;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, WhicheverStepFailsTheFileIsWholeAndTheAnswerTrue) {
    const std::string fresh(100, 'n');
    for (const Fault fault : {Fault::Once, Fault::Crash}) {
        const TempFolder folder;
        const auto path = folder.Path() / "save";
        int refusals = 0;
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            // Puts the old text back before the fault is installed, so this write is not the one
            // disturbed.
            ASSERT_TRUE(WriteFileAtomically(path, "old"));
            const FaultyFileOperations operations(step, fault);
            testing::internal::CaptureStderr();
            const bool written = WriteFileAtomically(path, fresh);
            // A refusal must be reported on stderr, and a success must be silent.
            EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), written);
            EXPECT_EQ(ReadFile(path), written ? fresh : "old");
            if (fault == Fault::Once) {
                // After a single fault the folder must hold the save alone, with no temporary file
                // left behind; after a simulated crash this is not asked.
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
            }
            // The fault lay beyond the last step, so every step has had its turn.
            if (!operations.HasFailed()) break;
            // Counts just the faults that made the write fail; one that still lets it return true
            // adds nothing.
            refusals += !written;
        }
        // Create, two writes, sync, close and rename.
        EXPECT_EQ(refusals, 6);
    }
}

TEST(Files, InPlaceTheAnswerTellsWhetherTheFileHasItsNewTextAndANewFileHasItsFolderSynced) {
    const TempFolder folder;
    const auto path = folder.Path() / "save";
    const std::string fresh(100, 'n');
    int refusals = 0;
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(WriteFileInPlace(path, "old"));
        const FaultyFileOperations operations(step);
        testing::internal::CaptureStderr();
        const bool written = WriteFileInPlace(path, fresh);
        // Ends the capture so that the next round can start one; the text itself is not judged.
        testing::internal::GetCapturedStderr();
        // Weaker than the atomic promise: after a refusal the file may hold anything, but a
        // reported success must mean the new text.
        EXPECT_TRUE(!written || ReadFile(path) == fresh);
        if (!operations.HasFailed()) break;
        refusals += !written;
    }
    // Create, two writes, sync and close; the file was there, so its folder is left alone.
    EXPECT_EQ(refusals, 5);

    // A sixth step, which may fail without harm, syncs the folder of a new file.
    std::filesystem::remove(path);
    // Steps count from zero, so 5 is the sixth.
    const FaultyFileOperations folderSync(5);
    EXPECT_TRUE(WriteFileInPlace(path, fresh));
    // Shows that the fault was really met, so the success above came in spite of it.
    EXPECT_TRUE(folderSync.HasFailed());
    EXPECT_EQ(ReadFile(path), fresh);
}

TEST(Files, ReadingRefusesWhatIsMissingTooLargeOrNotAFile) {
    const TempFolder folder;
    // The explicit length keeps the bytes after the embedded NUL, which would otherwise end the
    // string at one character.
    const std::string bytes("a\0b\r\n", 5);
    WriteFileAtomically(folder.Path() / "five", bytes);
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // guard against this would hang here.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), S_IRWXU), 0);

    EXPECT_EQ(ReadFile(folder.Path() / "five", 5), bytes);
    // The limit is inclusive: five bytes pass a limit of 5 and are refused at 4, not cut short.
    EXPECT_FALSE(ReadFile(folder.Path() / "five", 4));
    for (const char* name : {"missing", "pipe", "."}) EXPECT_FALSE(ReadFile(folder.Path() / name)) << name;
}

TEST(Files, TheDataFolderFollowsTheEnvironmentAndMustBeWritable) {
    const TempFolder home;
    const ScopedVariable homeVariable("HOME", home.Path().c_str());
    {
        const ScopedVariable data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(DefaultDataFolder(), "/data/tallowin");
    }
    const ScopedVariable data("XDG_DATA_HOME", "");
    PrepareDataFolder(DefaultDataFolder());
    // is_empty throws for a missing path, so this shows both that the folder was made and that
    // nothing was left in it.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path() / ".local/share/tallowin"));

    WriteFileAtomically(home.Path() / "file", "");
    EXPECT_THROW(PrepareDataFolder(home.Path() / "file"), FatalError);
    // The folder exists, but the first file operation in it fails.
    const FaultyFileOperations fullDisk(0);
    EXPECT_THROW(PrepareDataFolder(home.Path()), FatalError);
}

TEST(Json, DepthIsLimitedButBracketsInTextDoNotCount) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kDeepestJson)));
    EXPECT_FALSE(ParseJson(nested(kDeepestJson + 1)));
    // The escaped quote keeps the string open, so the 1000 bracket pairs are text and the real
    // depth is 1.
    EXPECT_TRUE(ParseJson(R"(["\")" + nested(1000) + R"("])"));
    // In turn: no value, an unclosed object, a number too large for a double, invalid UTF-8, and
    // text after a complete value.
    for (const char* text : {"", "{", "1e999", "\"\xff\"", "{} x"}) EXPECT_FALSE(ParseJson(text)) << text;
}

TEST(Json, ABadAssetIsNamed) {
    const TempFolder folder;
    const auto load = [&] { LoadJsonAsset(folder.Path() / "goods.json"); };
    EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("goods.json")));
    WriteFileAtomically(folder.Path() / "goods.json", "{\n,}");
    EXPECT_THAT(load, ThrowsMessage<FatalError>(AllOf(HasSubstr("goods.json"), HasSubstr("line 2"))));
}

}  // namespace
}  // namespace tallowin
