/*
 * Keeps a list of rows in step with the roster of horses, and fills the shop's list from the
 * presets it is given. The stall id links a row to its horse: the roster's events carry that id,
 * and FindEntry turns it back into a row. Each showing of the owned horses also adds the rows that
 * are missing and renders the whole list again.
 */
#include "game/stable/screens/horses_screen.h"

#include "engine/scene/scene.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/stable/screens/horse_buy_entry.h"
#include "game/stable/screens/horse_entry.h"
#include "platform/log.h"

namespace tallowin {

void HorsesScreen::Init(const std::vector<Ref<HorseEntity>>& horses) {
    for (const Ref<HorseEntity>& horse : horses) SpawnHorseEntry(*horse);
    GetView().Shown.Subscribe(*this, &HorsesScreen::OnVisiblityChanged);
    HorsesManager::Instance().HorseAdded.Subscribe(*this, &HorsesScreen::OnHorseAdded);
    HorsesManager::Instance().HorseRemoved.Subscribe(*this, &HorsesScreen::OnHorseRemoved);
}

HorseEntry& HorsesScreen::SpawnHorseEntry(const HorseEntity& horse) {
    HorseEntry& entry = Scene::Spawn([this]() -> HorseEntry& { return BuildHorseEntry(*container); });
    entry.Init(horse.StallId);
    entries.emplace_back(entry);
    return entry;
}

// A linear search by stall. It gives null when no row matches, which RemoveHorseEntry accepts.
HorseEntry* HorsesScreen::FindEntry(int stallId) const {
    for (const Ref<HorseEntry>& entry : entries) {
        if (entry->Id() == stallId) return entry.Get();
    }
    return nullptr;
}

void HorsesScreen::RemoveHorseEntry(HorseEntry* entry) {
    Log::Info("RemoveHorseEntry 1");
    if (!entry) return;
    Log::Info("RemoveHorseEntry 2");
    entry->Object().Destroy();
    // The list has to let go of the row as well, or the next showing would call Render on a
    // destroyed one.
    std::erase(entries, Ref(entry));
}

void HorsesScreen::RemoveHorseEntry(const HorseEntity& horse) {
    RemoveHorseEntry(FindEntry(horse.StallId));
}

void HorsesScreen::OnHorseAdded(int stallId) {
    // The event brings only an id, so the horse is looked up first, and no row is made if the
    // roster has none in that stall.
    if (const HorseEntity* horse = HorsesManager::Instance().FindHorse(stallId)) SpawnHorseEntry(*horse);
}

void HorsesScreen::OnHorseRemoved(int stallId) {
    Log::Info("OnHorseRemoved 1");
    HorseEntry* entry = FindEntry(stallId);
    if (!entry) return;
    Log::Info("OnHorseRemoved 2");
    RemoveHorseEntry(entry);
}

void HorsesScreen::OnVisiblityChanged() {
    Log::Info("OnVisiblityChanged Visible");
    // A larger stable may have brought out a saved horse that had no stall before.
    for (const Ref<HorseEntity>& horse : HorsesManager::Instance().GetHorses()) {
        if (!FindEntry(horse->StallId)) SpawnHorseEntry(*horse);
    }
    // Comes after the loop above, so that rows added just now are rendered too.
    for (const Ref<HorseEntry>& entry : entries) entry->Render();
}

void HorsesShopScreen::Init(const std::vector<HorsePreset>& presets) {
    for (const HorsePreset& preset : presets) SpawnHorseBuyEntry(preset);
}

HorseBuyEntry& HorsesShopScreen::SpawnHorseBuyEntry(const HorsePreset& preset) {
    HorseBuyEntry& entry = Scene::Spawn([this]() -> HorseBuyEntry& { return BuildHorseBuyEntry(*container); });
    entry.Init(preset);
    entries.emplace_back(entry);
    return entry;
}

}  // namespace tallowin
