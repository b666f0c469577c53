/*
 * Paints a repair vehicle and moves the arm of the lift under it. SetVehicle makes the vehicle a
 * child of the arm, so a change of the arm's local y carries both.
 */
#include "game/workshop/job_vehicle.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/tween/tween.h"

namespace tallowin {
namespace {

constexpr float kLiftTravelTime = 0.3f;

}  // namespace

void JobVehicle::SetBodyColor(Color color) {
    std::vector<MaterialPtr> materials = bodyRenderer->Materials();
    MaterialPtr& paint = materials[bodyMaterialIndex];
    // The list holds shared pointers, so a colour written without this copy would show on whatever
    // else uses the same material.
    paint = std::make_shared<Material>(*paint);
    paint->color = color;
    bodyRenderer->SetMaterials(std::move(materials));
}

void JobVehicle::SetRandomBodyColor(int& index) {
    index = Random::Range(0, static_cast<int>(colors.size()));
    SetBodyColor(index);
}

void VehiclePoint::SetVehicle(JobVehicle& vehicle) {
    jobVehicle = vehicle;
    vehicle.Object().SetParent(arm);
}

Vec3 VehiclePoint::ArmPosition(bool up) const {
    Vec3 position = arm->LocalPosition();
    position.y = up ? armUpPositionY : armDownPositionY;
    return position;
}

void VehiclePoint::SetPositionInstant(bool up) {
    Tween::KillAll(arm);
    arm->SetLocalPosition(ArmPosition(up));
}

void VehiclePoint::StartChangePositionTween(bool up) {
    // Two moves at once would pull the arm both ways.
    Tween::KillAll(arm);
    Tween::LocalMove(arm, ArmPosition(up), kLiftTravelTime);
}

}  // namespace tallowin
