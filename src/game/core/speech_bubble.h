// The cream bubble behind what people and horses say. It fits itself round its label's text, above the tip of its tail.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tallowin {

class Info3dObject;
class WorldLabel;
class WorldQuads;

class SpeechBubble : public Component {
public:
    // One picture for all bubbles, so that they are drawn together.
    static std::shared_ptr<Texture> PaintSkin();

    std::shared_ptr<Texture> skin;
    Ref<WorldLabel> label;
    Ref<WorldQuads> backdrop;

    void LateTick() override;

private:
    void FitText();

    std::string fittedText;
};

// The tail points at `position`.
Info3dObject& BuildSpeechBubble(Vec3 position, std::shared_ptr<Texture> skin);

}  // namespace tallowin
