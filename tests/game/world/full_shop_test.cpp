/*
 * Loads the save from FullShopSave, gets the robot into the game, and checks through the game's
 * singletons that the world holds the horses, stock, boxes and upgrades expected of it.
 */
#include <set>

#include "game/catalogue/catalogue.h"
#include "game/core/environment.h"
#include "game/save/data_saver.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "playtest/prepared_saves.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using FullShopTest = NewGameTest;

// The bench's figures are only worth what this load is.
TEST_F(FullShopTest, LoadsAsTheBudgetsDescribeIt) {
    StartFrom(session, FullShopSave());
    GetIntoGame(robot);
    const std::vector<Ref<HorseEntity>>& horses = HorsesManager::Instance().GetHorses();
    // The condition looks at the list through the reference bound above, so it sees horses added
    // while the session runs.
    session.WaitUntil("the horses", [&] { return std::ssize(horses) == HorseDatabox::kStallCount; });

    const Store& store = *Environment::Instance().store;
    std::size_t products = 0;
    for (const Ref<Cupboard>& cupboard : store.Cupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) products += shelf->Products().size();
    }
    EXPECT_EQ(store.Cupboards().size(), 40);
    EXPECT_EQ(products, 3000);
    EXPECT_EQ(Environment::Instance().GetAllCardboxes().size(), 60);
    EXPECT_TRUE(store.IsOpen());

    const Catalogue& catalogue = *Scene::Get().Find<Catalogue>();
    EXPECT_EQ(DataSaver::Instance().GetStoreEnlargements(), std::ssize(catalogue.Sections()));
    // The stable level is compared as an index from zero: with four upgrades in the catalogue, the
    // last level is 3.
    EXPECT_EQ(DataSaver::Instance().GetHorseStableLevel(), std::ssize(catalogue.StableUpgrades()) - 1);
    std::set<int> types;
    for (const Ref<HorseEntity>& horse : horses) types.insert(horse->TypeId);
    // The set drops repeated types, so this needs at least two different ones.
    EXPECT_GT(types.size(), 1);
}

}  // namespace
}  // namespace tallowin
