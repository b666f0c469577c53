// Give an image or a label one of a few prepared colours, by index.
#pragma once

#include <vector>

#include "engine/text/text_label.h"
#include "engine/ui/image.h"

namespace tallowin {

class SetColorImage : public Component {
public:
    std::vector<Color> colors;
    // The one on this object when unset.
    Ref<Image> image;

    void SetColor(std::size_t index) {
        if (!image) image = Object().Get<Image>();
        image->color = colors.at(index);
    }
};

class SetColorTMP : public Component {
public:
    std::vector<Color> colors;
    // The one on this object when unset.
    Ref<TextLabel> text;

    void SetColor(std::size_t index) {
        if (!text) text = Object().Get<TextLabel>();
        text->SetColor(colors.at(index));
    }
};

}  // namespace tallowin
