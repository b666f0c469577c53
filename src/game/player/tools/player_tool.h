// The base of the tools that hang in the player's hand. The one that is out is asked on every late frame to act along
// the ray through the middle of the screen. Its first child is the part that moves.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/player/tools/tool_types.h"

namespace tallowin {

class PlayerTool : public Component {
public:
    // Matches the stand that lends it.
    std::string Id;
    HorseToolTypes ToolType = HorseToolTypes::Brush;

    void SetActive(bool flag) { Object().SetActive(flag); }
    // Back to its pose in the hand.
    void ResetPosition();
    void ZeroChildPosition();

    virtual void StartUseAnimation() {}
    virtual void StopUseAnimation() {}
    virtual UseToolResult UseTool(const Ray& /*ray*/) { return UseToolResult::None; }

    // A tool that overrides these calls them too.
    void OnCreated() override;
    void OnEnabled() override { StopUseAnimation(); }

protected:
    Vec3 defaultLocalPosition;
    Quat defaultLocalRotation;
    Ref<SceneObject> firstChild;
    Vec3 firstChildDefaultLocalPosition;
    Quat firstChildDefaultLocalRotation;
};

}  // namespace tallowin
