// A rounded plate behind a widget's children, with a border, a soft shadow and a thick lower lip as wanted.
#pragma once

#include "engine/scene/color.h"
#include "engine/ui/element.h"

namespace tallowin {

class Panel final : public Element<Panel>, public Graphic {
public:
    explicit Panel(Color color = kWhite, float radius = 0) : color(color), radius(radius) {}

    Color color;
    float radius;
    // How much lighter its top is, from 0 to 1.
    float sheen = 0;
    // The height of the darker edge that makes it look thick. For an opaque panel.
    float lip = 0;
    float borderWidth = 0;
    Color borderColor = kBlack;
    // The width of the shadow's soft edge. For an opaque panel.
    float shadow = 0;

    void Draw(Painter& painter, Rect area) override;
};

}  // namespace tallowin
