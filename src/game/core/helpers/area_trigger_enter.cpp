#include "game/core/helpers/area_trigger_enter.h"

#include "engine/physics/collider.h"
#include "platform/log.h"

namespace tallowin {

void AreaTriggerEnter::OnTriggerEnter(Collider& other) {
    OnTriggerEnterEvent.Raise(areaId, other);
    Log::Info("AreaTriggerEnter areaId: {}, other: {}", areaId, other.Object().name);
}

}  // namespace tallowin
