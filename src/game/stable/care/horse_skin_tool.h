// The brush and the sponge. Where the middle of the screen meets a horse that is being worked, the tool lies on the
// coat and rubs its channel out of the mask.
#pragma once

#include "engine/scene/color.h"
#include "game/player/tools/player_tool.h"

namespace tallowin {

class CareSound;
class HorseEntity;
class ParticleSystem;

class HorseSkinTool : public PlayerTool {
public:
    float _sphereCastRadius = 0.05f;
    float _useDistance = 2;
    LayerMask _targetLayerMask = kAllLayers;
    // Refuses a coat that is at least this dirty.
    bool _enableSkinDirtThreshold = false;
    float _skinDirtThreshold = 0;
    float _offsetFromHit = 0.1f;
    // A tool that is held still does no work.
    float _minHitPointTravelDistanceToPaint = 0.001f;
    Vec4 _paintChannels{1};
    Color _paintColor = kBlack;
    float _paintOpacity = 0.8f;
    float CleaningRadius = 1;
    Ref<ParticleSystem> _particleSystem;
    int _particlesEmitCountOnPaint = 0;
    Ref<CareSound> strokeSound;

    UseToolResult UseTool(const Ray& ray) override;
    // One stroke's work on the masks.
    void PaintAt(Vec3 point) const;

private:
    bool CanWork(HorseEntity& horse) const;

    Vec3 _lastHitPoint;
};

}  // namespace tallowin
