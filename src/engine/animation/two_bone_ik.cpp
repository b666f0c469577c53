/*
 * Turns three joints so that the tip meets the target, worked out in one go from the lengths of
 * the two bones. Solve saves the local rotations before it turns anything, and Restore puts them
 * back before the next poses are taken, so that one bend never builds on another.
 */
#include "engine/animation/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animations.h"

namespace tallowin {
namespace {

// The unit vector at right angles to `axis` that leans most towards `direction`; zero when they are parallel.
Vec3 Across(Vec3 direction, Vec3 axis) {
    return Normalized(direction - axis * glm::dot(direction, axis));
}

void Swing(SceneObject& bone, const SceneObject& end, Vec3 goal) {
    const Vec3 joint = bone.Position();
    bone.SetRotation(FromToRotation(end.Position() - joint, goal - joint) * bone.Rotation());
}

}  // namespace

void TwoBoneIk::OnEnabled() {
    Animations::Get().limbs.emplace(Serial(), this);
}

void TwoBoneIk::OnDisabled() {
    Restore();
    Animations::Get().limbs.erase(Serial());
}

void TwoBoneIk::Solve() {
    if (weight <= 0 || !root || !mid || !tip || !target) return;
    const Vec3 start = root->Position();
    const Vec3 goal = glm::mix(tip->Position(), target->Position(), weight);
    const Vec3 axis = Normalized(goal - start);
    if (axis == Vec3{}) return;
    unsolvedRotations = {root->LocalRotation(), mid->LocalRotation(), tip->LocalRotation()};
    // Taken now, since the swings below carry the tip round with them.
    const Quat tipRotation = glm::slerp(tip->Rotation(), target->Rotation(), weight);

    // The triangle of the two bones and the line to the goal says where the middle joint belongs.
    const float upper = glm::distance(start, mid->Position());
    const float lower = glm::distance(mid->Position(), tip->Position());
    // A goal too far away leaves the limb straight and one too near folds it, as the bones keep
    // their lengths.
    const float reach = std::clamp(glm::distance(start, goal), std::abs(upper - lower), upper + lower);
    // Law of cosines: bones of 3 and 4 with a reach of 5 put the joint (9 - 16 + 25) / 10 = 1.8
    // along the line and sqrt(9 - 3.24) = 2.4 beside it.
    const float along = reach > 0 ? (upper * upper - lower * lower + reach * reach) / (2 * reach) : 0;
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));

    Vec3 bend = Across((hint ? hint : mid)->Position() - start, axis);
    // A straight limb without a hint shows no side to bend to, so one is picked.
    if (bend == Vec3{}) bend = LookRotation(axis) * kUp;

    Swing(*root, *mid, start + axis * along + bend * aside);
    Swing(*mid, *tip, goal);
    tip->SetRotation(tipRotation);
}

void TwoBoneIk::Restore() {
    // Emptied as it is read, so a second call cannot put old rotations over a newer pose.
    const auto rotations = std::exchange(unsolvedRotations, std::nullopt);
    if (!rotations || !root || !mid || !tip) return;
    root->SetLocalRotation((*rotations)[0]);
    mid->SetLocalRotation((*rotations)[1]);
    tip->SetLocalRotation((*rotations)[2]);
}

}  // namespace tallowin
