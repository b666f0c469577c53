// Progress written down beforehand, for a scenario that would take hours to get there by play. The game loads it like
// any other save. It is made up while some game is running, whose catalogue it goes by.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/save/active_job_databox.h"
#include "game/save/active_store_service_databox.h"
#include "game/save/furniture_records.h"
#include "game/save/goods_records.h"
#include "game/save/horse_databox.h"
#include "playtest/session.h"

namespace tallowin {

class FurnitureData;
class ProductData;

struct PreparedSave {
    // A new game's progress, with its cupboard and its horse.
    PreparedSave();

    // With as many checkouts as it takes to get there.
    void SetStoreLevel(int level);
    // Empty, and facing `yaw` degrees. The reference holds until the next one is added.
    ShelfDatabox& AddCupboard(const FurnitureData& furniture, Vec3 position, float yaw);
    // A full one, with its centre at the position.
    void AddBox(const ProductData& product, Vec3 position);

    // As a save file holds it.
    std::string Text() const;

    float dollars = 0;
    int premium = 0;
    int storeLevel = 0;
    int checkouts = 0;
    int sections = 0;
    int stableLevel = 0;
    // Steps of the tutorial behind the player.
    int tutorialStep = 0;
    bool storeOpen = false;
    std::vector<int> licenses;
    // By product id.
    std::map<int, float> prices;
    std::map<int, int> warehouse;
    std::vector<ShelfDatabox> cupboards;
    std::vector<CardboxDatabox> boxes;
    // Paid for and on their way.
    std::vector<CartEntry> orders;
    std::vector<HorseDatabox> horses;
    std::vector<ActiveStoreServiceDatabox> services;
    std::vector<ActiveJobDatabox> jobs;
};

// Starts the game anew from this save, unless the data folder came with one of its own. GetIntoGame comes next.
void StartFrom(Session& session, const PreparedSave& save);
// Quits the game, and leaves this save as the only one in the data folder.
void ReplaceSave(Session& session, const PreparedSave& save);

}  // namespace tallowin
