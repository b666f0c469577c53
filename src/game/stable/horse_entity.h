// An owned horse in its stall. Its coat, its cleanness and its shoes wear down tick by tick until it is cared for;
// while it is hired out it is hidden and counts the time to its return.
#pragma once

#include <string>
#include <string_view>

#include "game/interaction/interactable.h"
#include "game/save/horse_databox.h"
#include "game/stable/care/mask_highlight_mode.h"

namespace tallowin {

class Animator;
class HorseLegs;
class HorseSkin;
class HorseStall;
class HorseStatIndicator;
class Info3dObject;
struct HorsePreset;

class HorseEntity : public Interactable {
public:
    static constexpr int MinStat = HorseDatabox::MinStat;
    static constexpr int MaxStat = HorseDatabox::MaxStat;

    // A stat has fallen to where care is due, or has been set to one of its ends.
    static inline Event<HorseEntity&> HorseStatStateChanged;

    Ref<Animator> animator;
    // Where its speech bubble points.
    Ref<SceneObject> infoPoint;
    Ref<SceneObject> indicatorsContainer;
    Ref<HorseStatIndicator> dirtIndicator;
    Ref<HorseStatIndicator> hairMessIndicator;
    Ref<HorseStatIndicator> shoeIndicator;

    int TypeId = 0;
    int StallId = 0;
    const tallowin::HorsePreset* HorsePreset = nullptr;
    Ref<tallowin::HorseStall> HorseStall;
    Ref<tallowin::HorseLegs> HorseLegs;
    // On the game's clock; only the stall's countdown reads it.
    double EndHireTime = 0;
    bool CanTick = false;
    // The brush and the sponge act only on such a horse.
    bool CanBeWorked = false;

    void SetTypeId(int id);
    void SetStallId(int id) { StallId = id; }
    // Brings the horse to life, once its type, its stats and its hire time are filled in.
    void Setup(tallowin::HorseStall& stall);
    void Tick();
    HorseDatabox ToRecord() const;

    int GetCombingStat() const { return combingStat; }
    int GetCleanStat() const { return cleanStat; }
    int GetShoeStat() const { return shoeStat; }
    void SetCombingStat(int value) { combingStat = value; }
    void SetCleanStat(int value) { cleanStat = value; }
    void SetShoeStat(int value) { shoeStat = value; }
    float GetDirtRatio() const;
    float GetHairMessRatio() const;
    // The shares of the coat that are still dirty and still tousled.
    float GetSkinDirt();
    float GetSkinHairMess();
    void SetSkinHighlight(MaskHighlightMode mode);
    // Worn shoes on every hoof, whatever the stat.
    void UpdateHorseShoes();

    void SetFullClean();
    void SetFullDirty();
    void SetFullCombing();
    void SetFullHairMess();
    void SetFullHorseShoe();
    void SetFullDestoyedHorseShoe();

    // Good enough for a client to take it.
    bool IsInGoodCondition() const;
    // In the player's language.
    std::string GetHorseDescription() const;

    void SetAsHired(float seconds);
    // It comes back dirty and tousled, and newly shod.
    void EndHire();
    bool IsHired() const { return isHired; }
    bool AvailableToHire() const { return !isHired; }
    // As of the last tick.
    float GetRemainHireTime() const { return remainHireTime; }
    void SetRemainHireTime(float seconds);

    void SetIndicatorsAllow(bool allow) { indicatorsContainer->SetActive(allow); }
    void SetInteractable(bool value) { CanInteract = value; }
    void SetBlockStatsDecrease(bool value) { blockStatsDecrease = value; }
    void SetCanBeWorked(bool value) { CanBeWorked = value; }
    void DestroyInfo();

    std::string GetInfo(InteractionSystem& system) override;
    void OnInteraction(InteractionSystem& system) override;
    // Empty by design: a horse that needs nothing has nothing to say.
    void OnInteractionAction(InteractionSystem& /*system*/) override {}

private:
    void CountDownHire();
    void DecreaseStats();
    void PaintCoatFromStats();
    void AnnounceStats();
    void UpdateIndicators();
    // The text key of the first care that could start now; empty for none.
    std::string_view NeededCareKey() const;
    void ShowInfo(const std::string& label, float hideDelay);

    int combingStat = MaxStat;
    int cleanStat = MaxStat;
    int shoeStat = MaxStat;
    bool isHired = false;
    float remainHireTime = 0;
    bool blockStatsDecrease = false;
    double lastTickTime = 0;
    Ref<HorseSkin> horseSkin;
    Ref<Info3dObject> info;
};

}  // namespace tallowin
