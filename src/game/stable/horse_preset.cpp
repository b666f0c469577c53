/*
 * Turns a data list into horse presets and refuses values the rest of the stable code could not
 * work with. ReadHorsePresets goes through the items in order and lets ReadHorsePreset convert and
 * check each by itself. It then adds the checks that need the whole list.
 */
#include "game/stable/horse_preset.h"

#include "engine/assets/assets.h"
#include "game/catalogue/catalogue_fields.h"

namespace tallowin {
namespace {

HorsePreset ReadHorsePreset(const DataNode& item) {
    HorsePreset preset{
        .Id = ReadIndex(item["id"]),
        .Name = item["name"].String(),
        .model = item["model"].String(),
        .RequiredLevelToBuy = ReadIndex(item["required_store_level"]),
        .BuyPrice = item["buy_price"].Int(),
        .SellPrice = ReadIndex(item["sell_price"]),
        .StatDecreaseMultiplier = item["stat_decrease_multiplier"].Positive(),
        .DescriptionKey = ReadTextKey(item["description"]),
        .spritePath = item["picture"].String(),
    };
    const Assets& assets = Assets::Get();
    if (!assets.Exists("models/" + preset.model + ".glb")) item["model"].Refuse("names no model");
    if (!assets.Exists("textures/" + preset.spritePath + ".png")) item["picture"].Refuse("names no picture");
    // HorseEntry::OnSell divides by this price, so zero must not get through.
    if (preset.BuyPrice <= 0) item["buy_price"].Refuse("must be above zero");
    // Equal prices pass; a higher sell price would let the player earn by buying and selling.
    if (preset.SellPrice > preset.BuyPrice) item["sell_price"].Refuse("must not be above buy_price");
    return preset;
}

}  // namespace

Sprite HorsePreset::GetSprite() const {
    return Assets::Get().Picture(spritePath);
}

std::vector<HorsePreset> ReadHorsePresets(const DataNode& list) {
    std::vector<HorsePreset> presets;
    for (const DataNode& item : list.Items()) {
        HorsePreset preset = ReadHorsePreset(item);
        // The new preset is not in the list yet, so a count of one is already a duplicate.
        if (std::ranges::count(presets, preset.Id, &HorsePreset::Id) > 0) item["id"].Refuse("is used twice");
        presets.push_back(std::move(preset));
    }
    // HorsesManager::GetHorsePreset falls back on the first preset, so there must be one.
    if (presets.empty()) list.Refuse("must not be empty");
    return presets;
}

}  // namespace tallowin
