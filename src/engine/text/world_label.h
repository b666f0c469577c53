// A text in the world, on its object's XY plane and readable from the side that +Z points to. It is shaped only when
// it has changed and a frame is about to be drawn.
#pragma once

#include <memory>

#include "engine/text/shaped_text.h"
#include "engine/text/text_label.h"

namespace tallowin {

class WorldQuads;

class WorldLabel : public TextLabel {
public:
    WorldLabel() : TextLabel({.align = TextAlign::Centre}) {}

    // The box around the object's origin, in metres, that the text wraps and shrinks into. These two take the place
    // of the style's sizes and box.
    Vec2 size{1, 0.25f};
    // The tallest a line may be, in metres; 0 leaves it to the box.
    float lineHeight = 0;

    void SetSize(Vec2 value);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class Text;

    void OnTextChanged() override;
    void OnColorChanged() override;
    void Refresh();
    void QueueRefresh();

    Ref<WorldQuads> quads;
    std::shared_ptr<const ShapedText> shaped;
    bool queued = false;
};

}  // namespace tallowin
