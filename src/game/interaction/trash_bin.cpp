/*
 * Filters contacts by layer, then searches the touched object and its parents for something
 * trashable and, if that agrees to be trashed, hands it the bin's trash point.
 */
#include "game/interaction/trash_bin.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/core/interfaces.h"
#include "game/interaction/interaction_system.h"
#include "platform/log.h"

namespace tallowin {

void TrashBin::OnContact(const Contact& contact) {
    if (contact.object.GetLayer() != InteractionSystem::InteractionLayer) return;
    Log::Info("Has interaction {} {}", contact.object.name, Time::Now());
    auto* trash = contact.object.FindInParents<ITrashable>();
    if (trash && trash->CanBeTrashed()) trash->TrashIt(*trashPoint);
}

}  // namespace tallowin
