// Turns what graphics draw, in their widgets' units, into the overlay's triangles. It cuts them to scroll views itself,
// so only a change of texture starts another draw call.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/color.h"
#include "engine/ui/placement.h"
#include "engine/ui/shapes.h"

namespace tallowin {

class Painter {
public:
    // What a widget hands down to its children.
    struct State {
        Placement placement;
        Rect clip;  // Screen pixels.
        float alpha = 1;
        bool greyed = false;
        bool scrolled = false;
    };

    // Only what lies on the side that `normal` points to is drawn.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    Painter(Overlay& overlay, Shapes& shapes);

    State state;

    float PixelsPerUnit() const { return pixelsPerUnit; }
    int AtlasEdition() const { return shapes.Edition(); }
    // Whether any of it could be seen.
    bool Sees(Rect area) const;
    // The nearest point that falls between pixels. A turned or scaled widget is left to move smoothly.
    Vec2 Snap(Vec2 point) const;

    void DrawSprite(Rect area, const Sprite& sprite, Color color);
    void DrawIcon(Rect area, Icon icon, Color color);
    // A radius too large for the area gives a pill or a disc.
    void DrawRounded(Rect area, float radius, Color color) { DrawRounded(area, radius, color, color); }
    void DrawRounded(Rect area, float radius, Color top, Color bottom);
    void DrawBorder(Rect area, float radius, float thickness, Color color);
    // Of a rounded shape over `area`, which is expected to cover the shadow's middle.
    void DrawShadow(Rect area, float radius, float blur, Color color);

    // In the widget's units; they hold until they are replaced.
    void SetCuts(std::initializer_list<Cut> localCuts);

private:
    enum class Middle { Filled, Hollow };
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };

    int ToPixels(float units) const;
    Rect Snap(Rect area) const { return {Snap(area.min), Snap(area.max)}; }
    int CornerPixels(Rect area, float radius) const;
    Vec4 Shade(Color color) const;
    void DrawSliced(Rect area, const Sprite& shape, int corner, Middle middle, Color top, Color bottom);
    void DrawQuad(Rect area, Rect uv, Vec4 top, Vec4 bottom);
    void CutPolygon(const Cut& cut);
    void UseTexture(const std::shared_ptr<Texture>& texture);

    Overlay& overlay;
    Shapes& shapes;
    float pixelsPerUnit;
    Rect window;
    std::vector<Cut> cuts;  // Screen pixels.
    std::vector<Corner> polygon;
    std::vector<Corner> scratch;
};

}  // namespace tallowin
