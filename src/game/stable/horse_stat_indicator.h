// A badge over a horse that says what care it needs, with a bar for how badly.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class WorldQuads;

class HorseStatIndicator : public Component {
public:
    // One picture for all badges, so that they are drawn together.
    static std::shared_ptr<Texture> PaintSkin();

    std::shared_ptr<Texture> skin;
    // Draws the badge, and the bar on it.
    Ref<WorldQuads> fillImage;

    void SetFill(float ratio);
    float Fill() const { return fill; }

private:
    float fill = 0;
};

// `slot` counts badge widths from the container's middle.
HorseStatIndicator& BuildStatIndicator(SceneObject& container, std::string emoji, int slot,
                                       std::shared_ptr<Texture> skin);

}  // namespace tallowin
