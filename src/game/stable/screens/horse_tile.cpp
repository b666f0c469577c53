/*
 * Builds the shared row of widgets for a horse and fills its picture and name from a preset,
 * leaving the line below the name to other code.
 */
#include "game/stable/screens/horse_tile.h"

#include <fmt/format.h>

#include "game/stable/horse_preset.h"

namespace tallowin {
namespace {

constexpr float kHorsePictureSize = 140;

}  // namespace

void HorseTile::RenderPreset(const HorsePreset& preset) {
    nameText->SetText(preset.Name);
    image->SetSprite(preset.GetSprite());
}

// Must run before RenderPreset, which writes through the references set here.
Widget& DressHorseTile(HorseTile& tile) {
    Widget::Of(tile).Row(Theme::kGap);
    tile.image = AddImage(tile, "picture").Size(kHorsePictureSize);
    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    tile.nameText = AddHeading(texts).OneLine();
    tile.descriptionText = AddCaption(texts);
    return texts;
}

std::string HorsePriceInQuestion(int dollars) {
    return fmt::format("$ {}", dollars);
}

}  // namespace tallowin
