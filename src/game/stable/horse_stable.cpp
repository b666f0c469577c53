/*
 * Places saved horses in the stalls of a stable, and puts away the care tool of a player who walks
 * out. SpawnHorses matches each record to a stall by id and hands both to HorsesManager, which
 * builds the horse. HorseStableArea works apart from this, driven by its trigger alone.
 */
#include "game/stable/horse_stable.h"

#include "engine/physics/collider.h"
#include "game/player/player_object.h"
#include "game/save/horse_databox.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horses_manager.h"
#include "platform/log.h"

namespace tallowin {

HorseStall* HorseStable::FindStall(int id) const {
    for (const Ref<HorseStall>& stall : HorseStalls) {
        if (stall->Id == id) return stall.Get();
    }
    return nullptr;
}

void HorseStable::SpawnHorses(const std::vector<HorseDatabox>& records) const {
    for (const HorseDatabox& record : records) {
        Log::Info("horse {}", record.HorseStallId);
        if (HorseStall* stall = FindStall(record.HorseStallId)) {
            HorsesManager::Instance().SpawnHorse(record, *stall);
        } else {
            Log::Warning("the save holds a horse in stall {}, which this stable lacks; skipped", record.HorseStallId);
        }
    }
}

void HorseStableArea::OnTriggerExit(Collider& other) {
    Log::Info("{} left the stable", other.Object().name);
    auto* player = other.Object().FindInParents<PlayerObject>();
    // The collider may belong to something other than the player, and then nothing more happens.
    if (!player) return;
    Log::Info("The player left the stable");
    if (!player->CurrentTool()) return;
    Log::Info("The player's tool goes back to its stand");
    player->ShowTool(nullptr);
}

}  // namespace tallowin
