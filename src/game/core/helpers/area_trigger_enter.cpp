/*
 * Looks zones up by id among the registered ones, and reports each entry through one event shared
 * by all zones.
 */
#include "game/core/helpers/area_trigger_enter.h"

#include "engine/physics/collider.h"
#include "platform/log.h"

namespace tallowin {

AreaTriggerEnter* AreaTriggerEnter::Find(std::string_view id) {
    for (const Ref<AreaTriggerEnter>& zone : Triggers) {
        // Empty references are skipped, and of zones sharing an id the first registered wins.
        if (zone && zone->areaId == id) return zone.Get();
    }
    return nullptr;
}

void AreaTriggerEnter::OnTriggerEnter(Collider& other) {
    OnTriggerEnterEvent.Raise(areaId, other);
    Log::Info("AreaTriggerEnter areaId: {}, other: {}", areaId, other.Object().name);
}

}  // namespace tallowin
