// The computer's two tabs of horses: those that the player owns, and the types for sale.
#pragma once

#include <vector>

#include "game/hud/base_ui_screen.h"

namespace tallowin {

class HorseBuyEntry;
class HorseEntity;
class HorseEntry;
struct HorsePreset;

class HorsesScreen : public BaseUIScreen {
public:
    Ref<SceneObject> container;

    // From then on it follows the roster.
    void Init(const std::vector<Ref<HorseEntity>>& horses);
    HorseEntry& SpawnHorseEntry(const HorseEntity& horse);
    void RemoveHorseEntry(HorseEntry* entry);
    void RemoveHorseEntry(const HorseEntity& horse);

private:
    HorseEntry* FindEntry(int stallId) const;
    void OnHorseAdded(int stallId);
    void OnHorseRemoved(int stallId);
    void OnVisiblityChanged();

    std::vector<Ref<HorseEntry>> entries;
};

class HorsesShopScreen : public BaseUIScreen {
public:
    Ref<SceneObject> container;

    void Init(const std::vector<HorsePreset>& presets);
    HorseBuyEntry& SpawnHorseBuyEntry(const HorsePreset& preset);

private:
    std::vector<Ref<HorseBuyEntry>> entries;
};

}  // namespace tallowin
