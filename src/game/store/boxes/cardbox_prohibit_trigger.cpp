/*
 * Stops a product box that enters the zone and moves it to the safe area, but leaves the one in
 * the player's hands alone.
 */
#include "game/store/boxes/cardbox_prohibit_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interaction_system.h"
#include "game/store/boxes/box_placing.h"
#include "game/store/boxes/cardbox.h"
#include "platform/log.h"

namespace tallowin {

void CardboxProhibitTrigger::OnTriggerEnter(Collider& other) {
    auto* box = other.Object().FindInParents<Cardbox>();
    if (!box || box == InteractionSystem::Instance().GetGrabbedObject()) return;

    // The box is stopped before it is moved, or it would fly on from its new place.
    if (auto* body = box->Object().Find<RigidBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    MoveToSafeArea(*box);
    Log::Info("cardbox '{}' in CardboxProhibitTrigger '{}'", box->Object().name, Object().name);
}

}  // namespace tallowin
