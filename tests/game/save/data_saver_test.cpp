/*
 * Checks what the data saver keeps from one run to the next: plain values, lists of records, and
 * data shared by pointer or reference. A typical test changes things through one saver, calls
 * Start() for the next run and reads the result back through that run's saver. List saves take a
 * flag that either writes at once or leaves the change pending for a later save, and several lists
 * must be loaded before they may be saved. Other tests put a damaged save on disk by hand and
 * check that each bad value is dropped or clamped without losing its neighbours.
 */
#include "game/save/data_saver.h"

#include "game/save/stored_text.h"
#include "support/save_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::Field;

using DataSaverTest = SaveTest;

// The index of -1 marks a cupboard that has no place in the save yet, so SaveShelf gives it one
// and returns it. The second product stands on shelf 2, which lets a test see that shelf numbers
// survive.
ShelfDatabox NewCupboard(int typeId) {
    return {{-1, typeId, {1.1f, 0, -2}, {0, 90, 0}}, {{7, 12, 0}, {8, 3, 2}}};
}

TEST_F(DataSaverTest, ValuesStopAtTheirBoundsAndAreSavedAtOnceOrWithTheNextSave) {
    DataSaver& saver = Start();
    // Taking more than there is stops at 0, adding 0.1 gives 0.1, and adding NaN changes nothing.
    // The next run must therefore read exactly 0.1.
    saver.DecreaseDollars(1000);
    saver.IncreaseDollars(0.1f);
    saver.IncreaseDollars(std::nanf(""));
    saver.DecreasePremium(1000);
    // Unlocking twice must leave one entry. License 0 in the expected list is there from the start
    // of a new game.
    saver.SetLicenseUnlocked(2);
    saver.SetLicenseUnlocked(2);
    saver.SetMusicOff(true);
    saver.SaveExitTime();
    const WallTime exitTime = std::chrono::floor<std::chrono::seconds>(clock.Wall());
    saver.SetProductPrice(3, 1.35f);
    // Nothing saves after this call, and setting the day does not save by itself, so the next run
    // still sees day 0. The price set just before it does come back.
    saver.SetDayNumber(4);

    // Moving the clock on makes the saved exit time differ from the time of the next start, so the
    // two cannot be mistaken for each other.
    clock.Advance(100);
    DataSaver& next = Start();
    EXPECT_EQ(next.GetDollars(), 0.1f);
    EXPECT_EQ(next.GetPremium(), 0);
    EXPECT_THAT(next.GetUnlockedLicenses(), ElementsAre(0, 2));
    EXPECT_TRUE(next.HasMusicOff());
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(next.GetLastCloseTime()), exitTime);
    EXPECT_EQ(next.GetProductPrice(3), 1.35f);
    EXPECT_EQ(next.GetDayNumber(), 0);
}

TEST_F(DataSaverTest, NothingIsWrittenBeforeTheDataHasLoaded) {
    Start().IncreaseDollars(5);
    const std::string written = ReadFile(File("save_1")).value();

    Restart();
    // This saver is spawned without its data being loaded. Its balance is not the player's, and a
    // write now would replace real progress.
    DataSaver& early = Scene::Spawn([]() -> DataSaver& { return BuildDataSaver(NewObject()); });
    early.IncreaseDollars(1000);
    early.SaveCardboxes({}, true);
    early.SaveData();
    Step(2);
    EXPECT_EQ(ReadFile(File("save_1")), written);
    // The save after save_1 would go to save_2, so that file must not appear either.
    EXPECT_FALSE(std::filesystem::exists(File("save_2")));
    EXPECT_EQ(Start().GetDollars(), kStartingDollars + 5);
}

TEST_F(DataSaverTest, ListsComeBackAsTheyWereLastWritten) {
    DataSaver& saver = Start();
    saver.SaveShelf(NewCupboard(5), false);
    ShelfDatabox cupboard = NewCupboard(6);
    // The cupboard that a new game has takes index 0 and the one saved above takes 1, so this one
    // gets 2. Storing the index makes the next save replace that record instead of adding a
    // fourth.
    cupboard.FurnitureIndex = saver.SaveShelf(cupboard, false);
    cupboard.Products.pop_back();
    EXPECT_EQ(saver.SaveShelf(cupboard, false), 2);
    saver.RemoveHorse(0);
    saver.SaveHorses({{3, 5}, {4, 1}, {9, 2}}, false);
    // Horses are matched by stall. This updates the one in stall 5, whose combing value becomes 40
    // while its type stays 3 and not 99. Removing stall 2 then drops type 9, and loading goes by
    // stall, so type 4 in stall 1 comes before type 3.
    saver.SaveHorse({99, 5, 40}, false);
    saver.RemoveHorse(2);
    // Product 30 is added twice and ends at 10 in one record. Removing 6 of the 5 pieces of
    // product 12 drops its record, and product 4 goes from 5 to 4. The records keep the order in
    // which they were first added.
    for (const int id : {30, 4, 12, 30}) saver.AddWarehouseProduct(id, 5);
    saver.RemoveWarehouseProduct(12, 6);
    saver.RemoveWarehouseProduct(4, 1);
    // The services and the boxes are loaded first because a list that has not been loaded is not
    // written.
    saver.LoadActiveStoreServices();
    saver.SaveActiveStoreServices({{"a \"clerk\"", {1, 60}, {8, 60}}}, false);
    saver.LoadCardboxes();
    saver.SaveCardboxes(std::vector<CardboxDatabox>(5), false);
    // One box replaces five, so no record of the longer list may turn up again. The forced write
    // also takes along the changes above that were left pending.
    saver.SaveCardboxes({{ProductType::Furniture, 2, 1}}, true);

    DataSaver& next = Start();
    const auto shelves = next.LoadShelves();
    // The first is the one that a new game starts with.
    ASSERT_EQ(shelves.size(), 3u);
    EXPECT_EQ(shelves[1].FurniturePosition, cupboard.FurniturePosition);
    EXPECT_EQ(shelves[1].Products.at(1).shelfIndex, 2);
    EXPECT_EQ(shelves[2].Products.size(), 1u);
    const auto horses = next.LoadHorses();
    ASSERT_THAT(horses, ElementsAre(Field(&HorseDatabox::HorseTypeId, 4), Field(&HorseDatabox::HorseTypeId, 3)));
    EXPECT_EQ(horses[1].HorseCombingStat, 40);
    constexpr auto kCount = &WarehouseProductDatabox::ProductCount;
    EXPECT_THAT(next.GetWarehouseProducts(), ElementsAre(Field(kCount, 10), Field(kCount, 4)));
    EXPECT_EQ(next.LoadActiveStoreServices().at(0).End, GameTimeSpan(8, 60));
    EXPECT_THAT(next.LoadCardboxes(), ElementsAre(Field(&CardboxDatabox::ProductType, ProductType::Furniture)));
}

TEST_F(DataSaverTest, AListIsNotWrittenBeforeItHasBeenLoaded) {
    Start().LoadOrders();
    CartEntry order;
    order.productId = 4;
    order.amount = 2;
    DataSaver::Instance().SaveOrders({order}, true);
    // This run never loaded its orders, so its empty list says nothing about the saved ones and
    // must not replace them, even when forced.
    Start().SaveOrders({}, true);
    EXPECT_EQ(Start().LoadOrders().size(), 1u);
}

TEST_F(DataSaverTest, ChangesToJobsAndTheQuestGoOutWithAnySave) {
    Start().LoadActiveJobs();
    const auto job = std::make_shared<ActiveJobDatabox>();
    DataSaver::Instance().SaveActiveJobs({job}, true);
    // The saver holds the job by shared pointer, so a change made after SaveActiveJobs still goes
    // out with the save that a checkout sets off. The next run does the same with a loaded job: 50
    // less 8 gives 42.
    job->Timer = 50;
    DataSaver::Instance().GetQuestsData().QuestProgress = 3;
    DataSaver::Instance().IncreaseCheckouts();

    Start().LoadActiveJobs().at(0)->Timer -= 8;
    DataSaver::Instance().IncreaseCheckouts();
    EXPECT_EQ(Start().LoadActiveJobs().at(0)->Timer, 42);
    EXPECT_EQ(DataSaver::Instance().GetQuestsData().QuestProgress, 3);
}

TEST_F(DataSaverTest, PendingChangesShareOneSaveEveryThirtySeconds) {
    DataSaver& saver = Start();
    // Without this load the list that the handler saves would not be written.
    saver.LoadCardboxes();
    int saves = 0;
    // The handler runs as part of each timed save and stores as many boxes as there have been
    // saves, so the number of boxes read back at the end is the number of saves.
    DataSaver::CollectingTimedSave.Subscribe(saver,
                                             [&] { saver.SaveCardboxes(std::vector<CardboxDatabox>(++saves), false); });
    // Time alone sets off no save while nothing has changed. The interval has then run out, so the
    // first change is saved on the next step.
    RunFor(40);
    EXPECT_EQ(saves, 0);
    saver.SaveHorse({}, false);
    Step();
    EXPECT_EQ(saves, 1);
    saver.SaveHorse({}, false);
    RunFor(29);
    EXPECT_EQ(saves, 1);
    // The second save falls due 30 seconds after the first. This run reaches 69 seconds, past a
    // possible third, but the list saved by the handler itself does not count as a new change, so
    // the total stays 2.
    RunFor(40);
    EXPECT_EQ(Start().LoadCardboxes().size(), 2u);
}

TEST_F(DataSaverTest, DamagedValuesAreSkippedOrClampedAndTheRestLoads) {
    Put(File("save"), R"({"version": "1.0", "tables": {
        "PlayerData": {"Player": [
            ["Dollars", 1e300], ["Premium", 7], ["Checkouts", 2147483647], ["Experience", -4],
            ["StoreLevel", 2000000000], ["DayNumber", 2000000000], ["Licenses", [0, "x", 3]], ["Settings", 4],
            ["ProductPrices", {"1": "nan", "2": 5, "3": "2,5"}], ["QUESTS", []], "stray"]},
        "Shelves": {"Shelves": [["ShelvesNumber", 1], ["Shelf_0", 12], ["Shelf_2", {
            "$type": "ShelfDatabox", "FurnitureIndex": 77, "FurnitureTypeId": 4,
            "FurniturePosition": {"x": 1e30, "y": null, "z": 3}, "Products": [
                {"productDataId": 1, "productCount": 2000000000, "shelfIndex": 0},
                {"productDataId": 1, "productCount": 2, "shelfIndex": -1}]}]]},
        "Cardboxes": {"Cardboxes": [["CardboxNumber", 2000000000],
            ["Cardbox_0", {"$type": "CardboxDatabox", "ProductType": 9, "ProductTypeId": 1}],
            ["Cardbox_1", {"$type": "CartEntry", "ProductType": 0, "ProductTypeId": 2}],
            ["Cardbox_3", {"$type": "CardboxDatabox", "ProductType": 0, "ProductTypeId": 3}]]},
        "Horses": {"Horses": [["Stall_8", {"$type": "HorseDatabox", "HorseTypeId": 1}],
            ["Stall_2", {"$type": "HorseDatabox", "HorseTypeId": 1, "HorseShoeStat": -5}]]},
        "Jobs": 3}})");
    // The first run reads the damaged data, logs the trouble and saves. The second run therefore
    // has to get the same repaired values from what the first one wrote.
    Start().IncreaseCheckouts();
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("StoreLevel")));

    DataSaver& saver = Start();
    EXPECT_EQ(saver.GetDollars(), save_limits::kDollars.highest);
    EXPECT_EQ(saver.GetPremium(), 7);
    EXPECT_EQ(saver.GetCheckouts(), save_limits::kLargestCount);
    EXPECT_EQ(saver.GetExperience(), 0);
    EXPECT_EQ(saver.GetStoreLevel(), save_limits::kRank.highest);
    EXPECT_EQ(saver.GetDayNumber(), GameTimeSpan::kLastDay);
    // The data holds no DayTime, so the value of a new game stands in.
    EXPECT_EQ(saver.GetDayTime(), 28800);
    EXPECT_THAT(saver.GetUnlockedLicenses(), ElementsAre(0, 3));
    EXPECT_EQ(saver.GetRotationSensitivity(), 1);
    // A price of "nan" counts as no price, while "2,5" is read with its comma as a decimal point.
    EXPECT_EQ(saver.GetProductPrice(1), 0);
    EXPECT_EQ(saver.GetProductPrice(3), 2.5f);
    EXPECT_EQ(saver.GetQuestsData().ActiveQuestId, "");

    const auto shelves = saver.LoadShelves();
    // Shelf_0 is a number and is skipped. Shelf_2 loads although ShelvesNumber says 1, and its
    // index comes from its key and not from the 77 inside the record.
    ASSERT_THAT(shelves, ElementsAre(Field(&ShelfDatabox::FurnitureIndex, 2)));
    EXPECT_EQ(shelves[0].FurniturePosition, Vec3(save_limits::kPosition.highest, 0, 3));
    // The oversized count is clamped, and the product on shelf -1 is dropped.
    EXPECT_THAT(shelves[0].Products,
                ElementsAre(Field(&ShelfDatabox::ShelfProduct::productCount, save_limits::kMostPieces)));
    EXPECT_EQ(saver.SaveShelf(NewCupboard(1), false), 3);
    // Cardbox_0 has an unknown product type and Cardbox_1 the wrong record type. The gap at
    // Cardbox_2 does not end the search, so Cardbox_3 is still found.
    EXPECT_THAT(saver.LoadCardboxes(), ElementsAre(Field(&CardboxDatabox::ProductTypeId, 3)));
    // The horse in stall 8 is dropped, and the negative shoe value of the one in stall 2 becomes
    // 0.
    EXPECT_THAT(saver.LoadHorses(), ElementsAre(Field(&HorseDatabox::HorseShoeStat, 0)));
    EXPECT_TRUE(saver.LoadActiveJobs().empty());
}

TEST_F(DataSaverTest, NoListBringsBackMoreThanTheWorldCanHold) {
    constexpr int kMost = save_limits::kMostPieces;
    DataSaver& saver = Start();
    saver.LoadCardboxes();
    saver.SaveCardboxes(std::vector<CardboxDatabox>(kMost + 1), false);
    // With the one that a new game starts with, one too many.
    for (int cupboard = 0; cupboard < kMost; ++cupboard) saver.SaveShelf(NewCupboard(1), false);
    saver.SaveData();

    DataSaver& next = Start();
    // Both lists were saved with one record more than the limit. Loading cuts each to the limit
    // and logs it once per list, which makes the two log lines expected below.
    EXPECT_EQ(next.LoadCardboxes().size(), kMost);
    EXPECT_EQ(next.LoadShelves().size(), kMost);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("loading the first")).Times(2));
    // The cupboard left out keeps its place.
    EXPECT_EQ(next.SaveShelf(NewCupboard(1), false), kMost + 1);
}

// The tick count is written as a signed 64-bit number. Setting the top bit takes
// 9223372036854775808 away from 621355968000000000, which gives the negative text below.
TEST(StoredText, AnExitTimeIsTicksSinceYearOneWithTheTopBitSet) {
    // 621355968000000000 ticks lie before 1970.
    EXPECT_EQ(DateToText(WallTime{}), "-8602016068854775808");
    EXPECT_EQ(DateFromText("0"), kMinimumDate);
    // Empty text, words, trailing letters, a tick count that fits 64 bits but is still refused,
    // and a number too long for 64 bits must each give no date.
    for (const char* text : {"", "soon", "12x", "4611686018427387903", "99999999999999999999"}) {
        EXPECT_FALSE(DateFromText(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace tallowin
