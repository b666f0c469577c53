// The table by the gym's door where a visitor takes a band before training.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class GymBandTable : public Component {
public:
    Ref<SceneObject> NpcLookPoint;
    // Where a visitor may stand to take a band; each faces the table.
    std::vector<Ref<SceneObject>> NpcMovePoints;
};

}  // namespace tallowin
