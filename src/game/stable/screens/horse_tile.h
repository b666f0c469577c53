// The row that both lists of horses are made of: a picture, a name and a line about the horse.
#pragma once

#include "engine/ui/builders.h"

namespace tallowin {

struct HorsePreset;

class HorseTile : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Image> image;

protected:
    void RenderPreset(const HorsePreset& preset);
};

// Lays out a row that was added to a tile. Returns the column of its texts, for more lines.
Widget& DressHorseTile(HorseTile& tile);

// "$ 180", as the questions before buying and selling write it.
std::string HorsePriceInQuestion(int dollars);

}  // namespace tallowin
