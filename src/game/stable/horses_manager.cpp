/*
 * Keeps the roster of horses in step with the stalls, the save and the player's money. Saved and
 * newly bought horses both go through PlaceHorse, which builds the horse, ties it to its stall and
 * enters it in the roster. Stall and roster must agree, since free stalls are found by the first
 * and horses by the second. Adding and removing change both, then save, and raise their event
 * last. The hire prices come from the hire terms.
 */
#include "game/stable/horses_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/save/data_saver.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stable.h"
#include "game/stable/horse_stall.h"
#include "platform/log.h"

namespace tallowin {

void HorsesManager::FrameTick() {
    // A running minigame holds back the tick for the whole stable, not just for its own horse.
    if (HorseMinigamesManager::Instance().HasRunningMinigame()) return;
    if (horses.empty() || Time::Now() <= lastTickTime + tickHorsesTime) return;
    // Counted from now, so a long pause is followed by one tick and the missed ones are not made
    // up. With an interval of 5 and a last tick at 100, a minigame that ends at 118 brings one
    // tick, and the next comes after 123.
    lastTickTime = Time::Now();
    for (const Ref<HorseEntity>& horse : horses) horse->Tick();
}

std::vector<HorseEntity*> HorsesManager::GetHorsesAvailableToHire() const {
    std::vector<HorseEntity*> available;
    for (const Ref<HorseEntity>& horse : horses) {
        if (horse->AvailableToHire()) available.push_back(horse.Get());
    }
    return available;
}

HorseEntity* HorsesManager::FindHorse(int stallId) const {
    for (const Ref<HorseEntity>& horse : horses) {
        if (horse->StallId == stallId) return horse.Get();
    }
    return nullptr;
}

const HorsePreset& HorsesManager::GetHorsePreset(int id) const {
    const auto found = std::ranges::find(HorsePresets, id, &HorsePreset::Id);
    return found == HorsePresets.end() ? HorsePresets.front() : *found;
}

HorseStall* HorsesManager::GetFreeStall() const {
    const Ref<HorseStable> stable = Environment::Instance().Stable;
    // Without a stable there is no free stall, so TryAddHorse fails instead of reaching for one.
    if (!stable) return nullptr;
    for (const Ref<HorseStall>& stall : stable->HorseStalls) {
        if (!stall->HorseEntity) return stall.Get();
    }
    return nullptr;
}

HorseEntity& HorsesManager::SpawnHorse(const HorseDatabox& record, HorseStall& stall) {
    Log::Info("spawn horse {}", record.HorseStallId);
    // GetHorsePreset does not fail on an unknown type, so only comparing the ids shows that
    // another preset has stepped in.
    if (GetHorsePreset(record.HorseTypeId).Id != record.HorseTypeId) {
        Log::Warning("the save holds a horse of the unknown type {}; it takes the first", record.HorseTypeId);
    }
    return PlaceHorse(record, stall);
}

HorseEntity& HorsesManager::SpawnNewHorse(int presetId, HorseStall& stall) {
    // Stats and hire time are left at the defaults of HorseDatabox.
    return PlaceHorse({.HorseTypeId = presetId, .HorseStallId = stall.Id}, stall);
}

HorseEntity& HorsesManager::PlaceHorse(const HorseDatabox& record, HorseStall& stall) {
    const HorsePreset& preset = GetHorsePreset(record.HorseTypeId);
    HorseEntity& horse = Scene::Spawn([&]() -> HorseEntity& { return horseTemplate(preset, *stall.horsePoint); });
    // The horse is told the record's own type, even where its preset is the first one standing in
    // for it.
    horse.SetTypeId(record.HorseTypeId);
    horse.SetStallId(record.HorseStallId);
    horse.SetCombingStat(record.HorseCombingStat);
    horse.SetCleanStat(record.HorseCleanStat);
    horse.SetShoeStat(record.HorseShoeStat);
    horse.SetRemainHireTime(record.RemainHireTime);

    // From here GetFreeStall passes the stall over. Setup runs once the horse has its ids, stats
    // and remaining hire time.
    stall.HorseEntity = horse;
    horse.Setup(stall);
    horses.emplace_back(horse);
    return horse;
}

bool HorsesManager::TryAddHorse(int presetId) {
    HorseStall* stall = GetFreeStall();
    if (!stall) return false;

    SpawnNewHorse(presetId, *stall);
    SaveData(/*force=*/false);
    // Raised last, so that a listener can already get the horse through FindHorse.
    HorseAdded.Raise(stall->Id);
    return true;
}

bool HorsesManager::TryRemoveHorse(int stallId) {
    HorseEntity* horse = FindHorse(stallId);
    // The horse of the running minigame is refused, as the minigame still works with it.
    if (!horse || horse == HorseMinigamesManager::Instance().RunningMinigameHorseEntity()) return false;

    // A stall must not stay locked for a horse that will never come back.
    if (horse->IsHired()) horse->EndHire();
    horse->HorseStall->HorseEntity = nullptr;
    // SaveData below writes the roster as it stands, so the horse must be out of it by then.
    std::erase(horses, Ref(horse));
    DataSaver::Instance().RemoveHorse(stallId);
    horse->Object().Destroy();
    SaveData(/*force=*/false);
    // The horse is gone from the roster by now, so listeners get only the stall's id.
    HorseRemoved.Raise(stallId);
    return true;
}

void HorsesManager::SaveData(bool force) {
    std::vector<HorseDatabox> records;
    for (const Ref<HorseEntity>& horse : horses) records.push_back(horse->ToRecord());
    DataSaver::Instance().SaveHorses(records, force);
}

int HorsesManager::GetMinHireHorseValue(const HorsePreset& preset, int hireTime) const {
    // Only the buy price and the hire time count here, as in the two methods below; the horse's
    // stats play no part.
    return hireTerms.PricesFor(preset.BuyPrice, hireTime).min;
}

int HorsesManager::GetMaxHireHorseValue(const HorsePreset& preset, int hireTime) const {
    return hireTerms.PricesFor(preset.BuyPrice, hireTime).max;
}

int HorsesManager::GetThresholdHireHorseValue(const HorsePreset& preset, int hireTime) const {
    return hireTerms.PricesFor(preset.BuyPrice, hireTime).threshold;
}

void HorsesManager::OnHorseHire(HorseEntity* horse, int wantedHireTime, float price) {
    // Without a horse nothing is paid and HorseHired is not raised.
    if (!horse) return;
    horse->SetAsHired(static_cast<float>(wantedHireTime));
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);

    GameManager& game = GameManager::Instance();
    DataSaver::Instance().SaveTogether([&] {
        game.IncreaseDollars(price, /*showDollarsChange=*/true, /*extraMultiplier=*/0);
        DataSaver::Instance().IncreaseExperience();
        game.HandleStoreLevelIncrease();
    });
    HorseHired.Raise();
}

void HorsesManager::SetFirstHorseBlockStatsDecrease() {
    Log::Info("horses.Count: {}", horses.size());
    // The horse spawned first among those on the roster. An empty roster leaves nothing to block.
    if (!horses.empty()) horses.front()->SetBlockStatsDecrease(true);
}

}  // namespace tallowin
