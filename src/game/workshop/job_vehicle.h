// A vehicle that has come for repair, and the lift that it stands on.
#pragma once

#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class MeshRenderer;

class JobVehicle : public Component {
public:
    Ref<MeshRenderer> bodyRenderer;
    // Which of the body's materials is the paint.
    int bodyMaterialIndex = 0;
    // Saved jobs know their colour by its index here.
    std::vector<Color> colors;

    void SetBodyColor(int index) { SetBodyColor(colors[index]); }
    // Leaves the other vehicles of this model as they are.
    void SetBodyColor(Color color);
    void SetRandomBodyColor(int& index);
};

class VehiclePoint : public Component {
public:
    Ref<SceneObject> arm;
    float armDownPositionY = 0;
    float armUpPositionY = 0;
    Ref<JobVehicle> jobVehicle;

    // The vehicle stays where it is, and moves with the arm from now on.
    void SetVehicle(JobVehicle& vehicle);
    void SetPositionInstant(bool up);
    void StartChangePositionTween(bool up);

private:
    Vec3 ArmPosition(bool up) const;
};

}  // namespace tallowin
