// The gas station's fuel stock: one cistern to a fuel type, refilled by a tanker that parks beside it. Which cisterns
// are in use is up to the scene: a cistern counts while its object is active. Cistern levels are not saved.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/spline_path.h"
#include "game/core/singleton.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class FuelOrderData;
class FuelType;
class Tanker;

class FuelCistern : public Interactable {
public:
    const FuelType* fuelType = nullptr;
    Ref<SplinePath> InTankerPath;
    Ref<SplinePath> OutTankerPath;
    float fillDuration = 10;
    float capacity = 500;
    float fillAmount = 0;
    // The floating display, and its bar, scaled along X from 0 to 1.
    Ref<SceneObject> worldCanvas;
    Ref<SceneObject> progressFill;

    static inline Event<const FuelType&> FillAmountChanged;
    static inline Event<const FuelType&> FillingEnd;

    float FillAmount() const { return fillAmount; }
    float Capacity() const { return capacity; }
    float fillRatio() const { return capacity > 0 ? fillAmount / capacity : 0; }
    bool IsFilling() const { return isFilling; }
    float Progress() const { return progress; }

    // The tanker has parked and pours the order in.
    void StartFilling(Tanker& filler, const FuelOrderData& order);
    // Cut to 0..capacity.
    void SetFillAmount(float amount, bool save);
    void EndFilling();

    // A tap opens the shop on the fuel deliveries.
    void OnInteractionAction(InteractionSystem& system) override;
    // The aim reads out the fuel and how much of it is left.
    void ShowFocusHint(InteractionSystem& system, const ActionData& action) override;

private:
    Routine Fill(double start, int addedUnits);
    void SetProgress(float value);

    bool isFilling = false;
    Ref<Tanker> tanker;
    float progress = 0;
};

class CisternsManager : public Singleton<CisternsManager> {
public:
    Ref<SceneObject> cisternsContainer;

    void OnCreated() override;
    // Never called by the start of the game.
    void Init() { UpdateCisterns(false); }
    void UpdateCisterns(bool updateNavmesh);

    // Null when the scene has none of that fuel.
    FuelCistern* FindCisternWithFuelType(const FuelType* fuelType) const;
    FuelCistern* FindCisternWithFuelType(const FuelOrderData& order) const;
    // False for a fuel that has no cistern at all.
    bool IsCisternActive(const FuelType* fuelType) const;
    std::vector<FuelCistern*> GetActiveCisterns() const;
    // Cistern levels are not kept between games.
    void SaveCisterns() {}

    const std::vector<Ref<FuelCistern>>& Cisterns() const { return fuelCisterns; }

private:
    std::vector<Ref<FuelCistern>> fuelCisterns;
};

}  // namespace tallowin
