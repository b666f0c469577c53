// A sprite, an icon or, with neither, a rounded patch of colour. It can show only a share of itself, as a bar or a
// dial.
#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/color.h"
#include "engine/ui/element.h"
#include "engine/ui/icon.h"

namespace tallowin {

// From the left edge, or clockwise from the top.
enum class FillMethod { Horizontal, Radial };

class Image final : public Element<Image>, public Graphic {
public:
    Color color = kWhite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // A sprite keeps its shape, in the middle of the widget.
    bool keepsAspect = true;
    // Of a patch of colour.
    float radius = 0;
    // Above 0, the patch is a ring of this thickness.
    float ringWidth = 0;

    const Sprite& GetSprite() const { return sprite; }
    // Without a size of its own, the widget takes a unit for each pixel. An empty sprite shows nothing.
    void SetSprite(Sprite value);
    void SetIcon(Icon value);
    // It shows an arrow to the left or to the right, which means the same in every language.
    bool PointsSideways() const {
        return source == Source::Icon && (icon == Icon::ArrowLeft || icon == Icon::ArrowRight);
    }

    float NaturalWidth() override;
    float HeightFor(float width) override;
    void Draw(Painter& painter, Rect area) override;

private:
    enum class Source { Patch, Sprite, Icon };

    Vec2 NaturalSize() const;
    void DrawWhole(Painter& painter, Rect area) const;
    void DrawDial(Painter& painter, Rect area) const;

    Source source = Source::Patch;
    Sprite sprite;
    Icon icon = Icon::Tick;
};

}  // namespace tallowin
