// The stable at one of its sizes, and the area round it that the care tools never leave.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class HorseStall;
class PlayerToolPickup;
struct HorseDatabox;

class HorseStable : public Component {
public:
    Ref<SceneObject> DoorPoint;
    std::vector<Ref<HorseStall>> HorseStalls;
    std::vector<Ref<PlayerToolPickup>> playerToolPickups;

    // Null when this size has no such stall.
    HorseStall* FindStall(int id) const;
    // A horse without a stall here stays in the save, for a larger stable.
    void SpawnHorses(const std::vector<HorseDatabox>& records) const;
};

class HorseStableArea : public Component {
public:
    void OnTriggerExit(Collider& other) override;
};

}  // namespace tallowin
