/*
 * Checks that progress survives failed writes, interrupted saves, ruined files, a wrong index and
 * a change of device. Saves go round four files in turn, with the last index kept in the
 * preferences and an optional further copy in a cloud folder. The tests earn one dollar per save,
 * so the balance after the next start tells which copy was loaded. Faults are injected into the
 * file operations, or files are overwritten by hand, and then a new start has to pick the newest
 * sound copy.
 */
#include "game/save/save_files.h"

#include "platform/preferences.h"
#include "support/faulty_file_operations.h"
#include "support/save_test.h"

namespace tallowin {
namespace {

using Fault = FaultyFileOperations::Fault;

class SaveFilesTest : public SaveTest {
protected:
    // One save for each dollar, so the balance tells which file was loaded.
    static void Earn(DataSaver& saver, int dollars) {
        for (int i = 0; i < dollars; ++i) saver.IncreaseDollars(1);
    }
    // Starts a new run, so a saver obtained before this call must not be used after it. The tests
    // go on with DataSaver::Instance().
    float EarnedAtNextStart() { return Start().GetDollars() - kStartingDollars; }
    static int StoredIndex() { return Preferences::Get().GetInt(SaveFiles::kLastIndexKey); }

    void UseCloud() { Put(File("settings.json"), fmt::format(R"({{"cloud_folder": "{}"}})", cloud.Path().string())); }
    std::filesystem::path CloudCopy() const { return cloud.Path() / "SAVE_DATA"; }

    // Puts this device's data folder away and takes out the other's.
    void SwitchDevice() {
        // The running game has to be gone before its folder is moved. The first switch finds no
        // other folder and creates an empty one, and a second switch brings the first device back.
        // The cloud setting is written last because it belongs in the folder that is now in place.
        engine.reset();
        std::filesystem::rename(dataFolder.Path(), drawer.Path() / "leaving");
        std::filesystem::create_directory(drawer.Path() / "other");
        std::filesystem::rename(drawer.Path() / "other", dataFolder.Path());
        std::filesystem::rename(drawer.Path() / "leaving", drawer.Path() / "other");
        UseCloud();
    }

    // What the next start has earned, after the fault has struck at each file operation of the save in turn.
    std::set<float> OutcomesOfAFifthSave(Fault fault, bool withCloud) {
        std::set<float> outcomes;
        // Each round starts from nothing, makes four sound saves and lets the fifth fail at one
        // operation later than the round before. Once the fifth save ends without reaching the
        // failing operation, each of its operations has had its turn and the loop returns.
        for (int failAt = 0;; ++failAt) {
            std::filesystem::remove(CloudCopy());
            StartAfresh();
            if (withCloud) UseCloud();
            DataSaver& saver = Start();
            Earn(saver, 4);
            {
                // The fault lasts only for this block, so the next start reads with working file
                // operations.
                const FaultyFileOperations faulty(failAt, fault);
                Earn(saver, 1);
                if (!faulty.HasFailed()) return outcomes;
            }
            const float earned = EarnedAtNextStart();
            outcomes.insert(earned);
            // Whatever the fault left behind, the following save must be written and found again.
            Earn(DataSaver::Instance(), 1);
            EXPECT_EQ(EarnedAtNextStart(), earned + 1) << failAt;
        }
    }

    static std::vector<std::string> Ruins(const std::filesystem::path& file) {
        const std::string whole = ReadFile(file).value();
        // Half a file, an empty one, bytes that are not text, nesting deep enough to exhaust a
        // recursive parser, and a well-formed save that lacks nearly all its values.
        return {whole.substr(0, whole.size() / 2), "", "\xff\x01 garbage", std::string(100'000, '['),
                R"({"version": "1.0", "tables": {"PlayerData": {"Player": [["Dollars", 5]]}}})"};
    }

    TempFolder cloud;
    TempFolder drawer;
};

TEST_F(SaveFilesTest, WhicheverFileOperationFailsTheNextStartHasTheOldOrTheNewProgress) {
    EXPECT_THAT(OutcomesOfAFifthSave(Fault::Once, /*withCloud=*/false), testing::ElementsAre(4, 5));
    // After a single failure, either the file or the cloud has the new progress.
    EXPECT_THAT(OutcomesOfAFifthSave(Fault::Once, /*withCloud=*/true), testing::ElementsAre(5));
}

TEST_F(SaveFilesTest, WhereverASaveIsCutShortTheNextStartHasTheOldOrTheNewProgress) {
    for (const bool withCloud : {false, true}) {
        EXPECT_THAT(OutcomesOfAFifthSave(Fault::Crash, withCloud), testing::ElementsAre(4, 5)) << withCloud;
    }
}

TEST_F(SaveFilesTest, AFailedWriteLeavesTheIndexAndIsTriedAgain) {
    DataSaver& saver = Start();
    {
        const FaultyFileOperations fullDisk(0);
        Earn(saver, 1);
    }
    EXPECT_EQ(StoredIndex(), 0);
    // Nothing new is earned in this time, so the failed save itself must still be pending and be
    // retried.
    RunFor(saver.saveTimeout);
    EXPECT_EQ(EarnedAtNextStart(), 1);
}

TEST_F(SaveFilesTest, ARuinedFileGivesWayToTheNewestSoundOne) {
    Earn(Start(), 6);
    for (const std::string_view name : {"save", "save_1", "save_2", "save_3", "preferences.json"}) {
        const std::string whole = ReadFile(File(name)).value();
        for (const std::string& ruin : Ruins(File(name))) {
            Put(File(name), ruin);
            // Six saves starting at index 1 go to 1, 2, 3, 0, 1 and 2. The sixth is in save_2 and
            // the fifth in save_1, so only the loss of save_2 costs a dollar. Losing the
            // preferences costs nothing, because the files themselves show which is newest.
            EXPECT_EQ(EarnedAtNextStart(), name == "save_2" ? 5 : 6) << name;
        }
        Put(File(name), whole);
    }

    Put(File("save_2"), "");
    Start().SaveData();
    // Progress now comes from save_1, but the last index was 2, so the next save goes to 3 and
    // leaves the file just loaded alone.
    EXPECT_EQ(StoredIndex(), 3);

    for (const std::string_view name : SaveFiles::saveNames) Put(File(name), "ruined");
    EXPECT_EQ(EarnedAtNextStart(), 0);
    // With no sound file left, the start writes a new game at once.
    EXPECT_NE(ReadFile(File("save")), "ruined");
}

TEST_F(SaveFilesTest, AStaleIndexLosesNothingEvenOnAClockThatWasSetBack) {
    Earn(Start(), 5);
    float earned = 5;
    for (const int index : {0, 1, 2, 3, -7, 2'000'000'000}) {
        // Each save gets an earlier time than the one before it, so neither the clock nor the
        // index alone can tell which is newest. The balance still has to grow by one each round.
        clock.SetWall(clock.Wall() - std::chrono::hours(1));
        Preferences::Get().SetInt(SaveFiles::kLastIndexKey, index);
        EXPECT_EQ(EarnedAtNextStart(), earned++) << index;
        Earn(DataSaver::Instance(), 1);
    }
}

TEST_F(SaveFilesTest, TheCloudFolderCarriesProgressBetweenTwoDevices) {
    UseCloud();
    Earn(Start(), 3);
    const std::string progress = DataSaver::Instance().ProgressHash();

    SwitchDevice();
    // The other device has no progress of its own and a clock an hour behind, and must still take
    // up the cloud copy.
    clock.SetWall(clock.Wall() - std::chrono::hours(1));
    EXPECT_EQ(Start().ProgressHash(), progress);
    Earn(DataSaver::Instance(), 2);
    EXPECT_NE(DataSaver::Instance().ProgressHash(), progress);

    SwitchDevice();
    EXPECT_EQ(EarnedAtNextStart(), 5);
}

TEST_F(SaveFilesTest, TheCloudCopyWinsOnlyWhenItIsSoundAndNotOlder) {
    UseCloud();
    Earn(Start(), 1);
    const std::string older = ReadFile(CloudCopy()).value();
    Earn(Start(), 1);
    std::string tie = ReadFile(CloudCopy()).value();
    // The balance becomes 309 while the save time stays that of the local file. Loading 9 earned
    // dollars then shows that the cloud copy wins a tie.
    tie.replace(tie.find("302"), 3, "309");

    // This one would win by its time.
    std::string incomplete = tie;
    incomplete.replace(incomplete.find("Premium"), 1, "_");
    std::vector<std::string> ruins = Ruins(CloudCopy());
    ruins.push_back(incomplete);

    for (const std::string& ruin : ruins) {
        Put(CloudCopy(), ruin);
        EXPECT_EQ(EarnedAtNextStart(), 2);
    }
    Put(CloudCopy(), older);
    EXPECT_EQ(EarnedAtNextStart(), 2);
    Put(CloudCopy(), tie);
    EXPECT_EQ(EarnedAtNextStart(), 9);

    for (const std::string_view name : SaveFiles::saveNames) Put(File(name), "ruined");
    // An older cloud copy loses to a sound local file, but it is still better than none.
    Put(CloudCopy(), older);
    EXPECT_EQ(EarnedAtNextStart(), 1);

    for (const std::string& ruin : ruins) {
        // The start in the round before wrote a new game, so the local files have to be ruined
        // again each time.
        for (const std::string_view name : SaveFiles::saveNames) Put(File(name), "ruined");
        Put(CloudCopy(), ruin);
        EXPECT_EQ(EarnedAtNextStart(), 0);
    }
}

TEST_F(SaveFilesTest, ANewGameOrClearingLeavesNoOldProgress) {
    UseCloud();
    Earn(Start(), 3);
    // The old progress must be gone from the cloud as well, or the next start would bring it back
    // from there.
    Start().LoadData(/*forceNew=*/true);
    EXPECT_EQ(EarnedAtNextStart(), 0);

    Earn(Start(), 3);
    DataSaver::ClearLocalSave();
    DataSaver::ClearCloudSave();
    Step(2);
    // Clearing both places logs a single deletion.
    EXPECT_THAT(logLines, testing::Contains("DATA SAVER SYNCHRONIZED DELETE").Times(1));
    EXPECT_EQ(EarnedAtNextStart(), 0);
}

}  // namespace
}  // namespace tallowin
