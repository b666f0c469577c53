#include "game/store/boxes/box_placing.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/core/environment.h"
#include "game/core/layers.h"
#include "game/core/object_spawner.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/boxes/cardbox_prohibit_trigger.h"

namespace tallowin {
namespace {

// A box that rests on something, or leans on it, is this little way into it at most.
constexpr float kBoxRestingDepth = 0.05f;
constexpr float kDeepestGroundUnderBox = 2;
constexpr int kFreePointTries = 24;
constexpr float kBoxLiftStep = 0.2f;
// Well below the prohibited zone over the roofs.
constexpr float kHighestBoxDrop = 6;

// All but the box's own collider. `inset` is taken off each of its sides.
std::vector<Collider*> CollidersInside(const CardboxGeneral& box, float inset, Triggers triggers) {
    const SceneObject& object = box.Object();
    auto found =
        Physics::Get().OverlapBox(object.Position(), box.size / 2.0f - inset, object.Rotation(), kAllLayers, triggers);
    std::erase_if(found, [&](const Collider* collider) { return collider->Object().IsUnder(object); });
    return found;
}

bool IsFree(const CardboxGeneral& box) {
    return CollidersInside(box, 0, Triggers::Ignore).empty();
}

// So that it lands upright, and not on the edge of another.
bool HasClearDrop(const CardboxGeneral& box) {
    const SceneObject& object = box.Object();
    const Vec3 column{box.size.x, object.Position().y, box.size.z};
    const Vec3 centre = object.Position() - kUp * column.y / 2.0f;
    const auto isOwn = [&](const Collider* collider) { return collider->Object().IsUnder(object); };
    return IsFree(box) && std::ranges::all_of(Physics::Get().OverlapBox(centre, column / 2.0f, object.Rotation(),
                                                                        ~MaskOf(kFloorLayer), Triggers::Ignore),
                                              isOwn);
}

bool KeepsBoxesOut(const Collider* collider) {
    if (collider->isTrigger) return collider->Object().Find<CardboxProhibitTrigger>() != nullptr;
    return !collider->IsCharacter() && !collider->Object().FindInParents<CardboxGeneral>();
}

}  // namespace

bool LiesWithinReach(const CardboxGeneral& box) {
    const Ray down{box.Object().Position(), -kUp};
    return Physics::Get().Raycast(down, kDeepestGroundUnderBox, MaskOf(kFloorLayer)) &&
           std::ranges::none_of(CollidersInside(box, kBoxRestingDepth, Triggers::Include), KeepsBoxesOut);
}

void MoveToFreePoint(CardboxGeneral& box, const std::function<Vec3()>& draw) {
    SceneObject& object = box.Object();
    for (int tried = 0; tried < kFreePointTries; ++tried) {
        object.SetPosition(draw());
        if (HasClearDrop(box)) return;
    }
    while (object.Position().y < kHighestBoxDrop && !IsFree(box)) {
        object.SetPosition(object.Position() + kUp * kBoxLiftStep);
    }
}

void MoveToSafeArea(CardboxGeneral& box) {
    const ObjectSpawner& spawner = *Environment::Instance().CardboxSpawner;
    MoveToFreePoint(box, [&] { return spawner.GetSaveAreaPosition(); });
}

}  // namespace tallowin
