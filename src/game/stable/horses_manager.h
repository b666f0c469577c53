// The roster of owned horses: it spawns, ticks, buys, sells, hires out and saves them.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/hire_terms.h"
#include "game/stable/horse_preset.h"

namespace tallowin {

class HorseEntity;
class HorseStall;
struct HorseDatabox;

class HorsesManager : public Singleton<HorsesManager> {
public:
    // What the presets' sell prices are set by; a sale pays the preset's own.
    static constexpr float SellHorsePriceDiscount = 0.8f;
    static constexpr int SellHorsePriceDiscountPercent = 80;

    static inline Event<> HorseHired;
    // Both with the stall's id.
    Event<int> HorseAdded;
    Event<int> HorseRemoved;

    std::vector<HorsePreset> HorsePresets;
    // Builds a horse of a type under a point.
    std::function<HorseEntity&(const HorsePreset&, SceneObject&)> horseTemplate;
    ScriptableHorseShoe BrokenHorseShoe{"horseshoe_broken"};
    ScriptableHorseShoe GoodHorseShoe{"horseshoe_good"};
    float tickHorsesTime = 5;
    // Each stat's loss in a tick is drawn from the first up to, but without, the second.
    int statDecreaseEveryTickMin = 1;
    int statDecreaseEveryTickMax = 1;
    HireTerms hireTerms;

    // In the order they were spawned. Empty while a stable is being built.
    const std::vector<Ref<HorseEntity>>& GetHorses() const { return horses; }
    std::vector<HorseEntity*> GetHorsesAvailableToHire() const;
    HorseEntity* FindHorse(int stallId) const;
    // The first preset stands in for one that does not exist.
    const HorsePreset& GetHorsePreset(int id) const;
    bool HasAnyFreeStall() const { return GetFreeStall() != nullptr; }

    HorseEntity& SpawnHorse(const HorseDatabox& record, HorseStall& stall);
    HorseEntity& SpawnNewHorse(int presetId, HorseStall& stall);
    // The caller takes or pays the money, which writes the file.
    bool TryAddHorse(int presetId);
    bool TryRemoveHorse(int stallId);
    // Only forgets them: they go with their stable.
    void ClearHorses() { horses.clear(); }
    void SaveData(bool force);

    int GetRandomHireTime() const { return hireTerms.DrawHireTime(); }
    int GetMinHireHorseValue(const HorsePreset& preset, int hireTime) const;
    int GetMaxHireHorseValue(const HorsePreset& preset, int hireTime) const;
    int GetThresholdHireHorseValue(const HorsePreset& preset, int hireTime) const;
    // The hire reaches the save when the horses are next written.
    void OnHorseHire(HorseEntity* horse, int wantedHireTime, float price);

    void SetFirstHorseBlockStatsDecrease();

    void FrameTick() override;

private:
    HorseStall* GetFreeStall() const;
    HorseEntity& PlaceHorse(const HorseDatabox& record, HorseStall& stall);

    std::vector<Ref<HorseEntity>> horses;
    double lastTickTime = 0;
};

}  // namespace tallowin
