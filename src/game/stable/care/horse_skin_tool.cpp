/*
 * Casts a thin sphere along the player's ray, lays the tool on the surface it meets and paints
 * there, but only if the hit has moved since the last successful use.
 */
#include "game/stable/care/horse_skin_tool.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/stable/care/care_sound.h"
#include "game/stable/care/paint_manager.h"
#include "game/stable/horse_entity.h"

namespace tallowin {

UseToolResult HorseSkinTool::UseTool(const Ray& ray) {
    const auto hit =
        Physics::Get().SphereCast(ray, _sphereCastRadius, _useDistance, _targetLayerMask, Triggers::Ignore);
    if (!hit) return UseToolResult::NoHit;
    HorseEntity* horse = hit->collider->Object().FindInParents<HorseEntity>();
    // Refusing here leaves the tool's pose and _lastHitPoint as the last successful use set them.
    if (horse && !CanWork(*horse)) return UseToolResult::Fail;

    ZeroChildPosition();
    Object().SetPose(hit->point + hit->normal * _offsetFromHit, FromToRotation(kUp, hit->normal));
    if (glm::distance(hit->point, _lastHitPoint) > _minHitPointTravelDistanceToPaint) {
        _particleSystem->Emit(_particlesEmitCountOnPaint, hit->point);
        strokeSound->KeepPlaying();
        PaintAt(hit->point);
    }
    // Kept whether or not this use painted, so travel is measured from one use to the next and
    // does not add up: at the default 0.001, steps of 0.0005 do not paint.
    _lastHitPoint = hit->point;
    return UseToolResult::Success;
}

void HorseSkinTool::PaintAt(Vec3 point) const {
    PaintManager::Instance().PaintSphere(PaintManager::HorseSkinPaintableGroup, PaintBlendMode::AlphaBlend,
                                         _paintChannels, _paintColor, _paintOpacity, point, CleaningRadius);
}

bool HorseSkinTool::CanWork(HorseEntity& horse) const {
    return horse.CanBeWorked && !(_enableSkinDirtThreshold && horse.GetSkinDirt() >= _skinDirtThreshold);
}

}  // namespace tallowin
