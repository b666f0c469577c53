/*
 * Runs a horse's wear, its hire and its answers to the player. Setup binds the horse to its stall
 * and skin; from then on each tick counts down a running hire and lowers the three stats, then
 * brings the coat and the indicators into line with them. Care and the end of a hire set stats to
 * their ends and raise the same event as wear does. Whether care is due is judged against the
 * minigames' own thresholds, while the spoken hints ask the minigames themselves whether they
 * could start.
 */
#include "game/stable/horse_entity.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/core/environment.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/localization_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/care/horse_legs.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/care/horse_skin.h"
#include "game/stable/horse_stall.h"
#include "game/stable/horse_stat_indicator.h"
#include "game/stable/horses_manager.h"

namespace tallowin {
namespace {

constexpr float kHorseInfoTime = 2;
constexpr float kHorseInfoShrinkTime = 0.3f;

// The share of each stat at which its care falls due.
struct CareThresholds {
    float brushing;
    float cleaning;
    float horseshoe;
};

// Read afresh from the minigames at each use, so that a horse's indicators and condition follow
// the same thresholds as the care itself.
CareThresholds StartThresholds() {
    const HorseMinigamesManager& minigames = HorseMinigamesManager::Instance();
    return {.brushing = minigames.BrushingHorseMinigame->ThresholdToStartMinigame,
            .cleaning = minigames.CleaningHorseMinigame->ThresholdToStartMinigame,
            .horseshoe = minigames.HorseshoeChangeHorseMinigame->ThresholdToStartMinigame};
}

struct ToolCare {
    HorseMinigame::Types minigame;
    std::string_view notNeededKey;
};

// In the order of HorseToolTypes.
constexpr ToolCare kCareOfTool[] = {
    {HorseMinigame::Types::Brushing, "HORSE_INFO_NO_NEED_COMBING"},
    {HorseMinigame::Types::Cleaning, "HORSE_INFO_NO_NEED_CLEAN"},
    {HorseMinigame::Types::Horseshoe, "HORSE_INFO_NO_NEED_HORSESHOE"},
};

// The threshold itself counts as due: at 0.5, a stat of exactly half of MaxStat already needs
// care.
bool IsCareDue(int stat, float threshold) {
    return static_cast<float>(stat) <= threshold * HorseEntity::MaxStat;
}

// 0 for a full stat and 1 for a stat of zero. The cast comes before the division, which in whole
// numbers would drop the fraction.
float WearOf(int stat) {
    return static_cast<float>(HorseEntity::MaxStat - stat) / HorseEntity::MaxStat;
}

void ShowIndicator(HorseStatIndicator& indicator, bool shown, float fill) {
    indicator.Object().SetActive(shown);
    if (shown) indicator.SetFill(fill);
}

}  // namespace

void HorseEntity::SetTypeId(int id) {
    TypeId = id;
    HorsePreset = &HorsesManager::Instance().GetHorsePreset(id);
}

// The order matters: the coat is painted through the skin found just before, the shoes need
// HorseLegs, and resuming a hire needs HorseStall. The type must be set beforehand, since the
// ticks read HorsePreset.
void HorseEntity::Setup(tallowin::HorseStall& stall) {
    HorseStall = stall;
    horseSkin = Object().FindInChildren<HorseSkin>();
    horseSkin->Setup(horseSkin->_meshRenderer->Materials().at(horseSkin->_materialIndex));
    PaintCoatFromStats();
    UpdateIndicators();
    CanTick = true;
    HorseLegs = Object().Get<tallowin::HorseLegs>();
    UpdateHorseShoes();
    // Without this the first tick would take the whole time on the clock off a resumed hire.
    lastTickTime = Time::Now();
    // A time left above zero is all that marks a loaded horse as hired.
    if (remainHireTime > 0) SetAsHired(remainHireTime);
}

// The last tick of a hire can leave the time slightly below zero, say -0.2; it is recorded as 0,
// which loads as a horse at home.
HorseDatabox HorseEntity::ToRecord() const {
    return {.HorseTypeId = HorsePreset->Id,
            .HorseStallId = StallId,
            .HorseCombingStat = combingStat,
            .HorseCleanStat = cleanStat,
            .HorseShoeStat = shoeStat,
            .RemainHireTime = std::max(0.0f, remainHireTime)};
}

// The hire comes first: when it ends in this tick, EndHire lifts the block and the stats wear in
// the same tick. lastTickTime moves on last, because the countdown measures from it.
void HorseEntity::Tick() {
    if (!CanTick) return;
    if (isHired) CountDownHire();
    if (!blockStatsDecrease) DecreaseStats();
    lastTickTime = Time::Now();
}

// Takes off the time that has really passed, whatever the pace of the ticks: 10 seconds left and
// 1.5 since the last tick leave 8.5.
void HorseEntity::CountDownHire() {
    SetRemainHireTime(remainHireTime - static_cast<float>(Time::Now() - lastTickTime));
    if (remainHireTime <= 0) EndHire();
}

// A stat counts as newly due just when it crosses its threshold in this tick, so one that was
// already low is not announced again. The events wait until all three stats, the coat and the
// indicators are up to date; two crossings in one tick raise two events.
void HorseEntity::DecreaseStats() {
    const HorsesManager& manager = HorsesManager::Instance();
    int newlyDue = 0;
    const auto decrease = [&](int& stat, float threshold) {
        const bool wasDue = IsCareDue(stat, threshold);
        const int drawn = Random::Range(manager.statDecreaseEveryTickMin, manager.statDecreaseEveryTickMax);
        // Rounded down, so a small draw may cost nothing: a multiplier of 0.5 turns a draw of 3
        // into 1, and a draw of 1 into 0.
        const auto loss = static_cast<int>(std::floor(HorsePreset->StatDecreaseMultiplier * static_cast<float>(drawn)));
        stat = std::clamp(stat - loss, MinStat, MaxStat);
        if (!wasDue && IsCareDue(stat, threshold)) ++newlyDue;
    };
    const CareThresholds thresholds = StartThresholds();
    decrease(combingStat, thresholds.brushing);
    decrease(cleanStat, thresholds.cleaning);
    decrease(shoeStat, thresholds.horseshoe);

    PaintCoatFromStats();
    UpdateIndicators();
    for (; newlyDue > 0; --newlyDue) HorseStatStateChanged.Raise(*this);
}

void HorseEntity::UpdateIndicators() {
    const CareThresholds thresholds = StartThresholds();
    ShowIndicator(*dirtIndicator, IsCareDue(cleanStat, thresholds.cleaning), 1 - GetDirtRatio());
    ShowIndicator(*hairMessIndicator, IsCareDue(combingStat, thresholds.brushing), 1 - GetHairMessRatio());
    ShowIndicator(*shoeIndicator, IsCareDue(shoeStat, thresholds.horseshoe), WearOf(shoeStat));
}

float HorseEntity::GetDirtRatio() const {
    return WearOf(cleanStat);
}

float HorseEntity::GetHairMessRatio() const {
    return WearOf(combingStat);
}

void HorseEntity::PaintCoatFromStats() {
    horseSkin->SetDirtAndHairMess(GetDirtRatio(), GetHairMessRatio());
}

// Taken from the skin rather than from cleanStat, and brought up to date first, since DirtLevel
// holds the result of the last update.
float HorseEntity::GetSkinDirt() {
    horseSkin->UpdateLevels();
    return horseSkin->DirtLevel;
}

float HorseEntity::GetSkinHairMess() {
    horseSkin->UpdateLevels();
    return horseSkin->MessyHairLevel;
}

void HorseEntity::SetSkinHighlight(MaskHighlightMode mode) {
    horseSkin->SetHighlight(mode);
}

void HorseEntity::UpdateHorseShoes() {
    for (const HorseLeg leg : {HorseLeg::BackLeft, HorseLeg::BackRight, HorseLeg::FrontLeft, HorseLeg::FrontRight}) {
        HorseLegs->GetHoof(leg).SetHorseShoeGraphics(HorsesManager::Instance().BrokenHorseShoe);
    }
}

// Called after the stat has been set, so that listeners read the new value. Unlike wear, this
// raises the event even if the stat was already there.
void HorseEntity::AnnounceStats() {
    UpdateIndicators();
    HorseStatStateChanged.Raise(*this);
}

// Clears the dirt alone; painting the coat from the stats here would reset the hair mess too.
void HorseEntity::SetFullClean() {
    cleanStat = MaxStat;
    horseSkin->ClearDirt();
    AnnounceStats();
}

void HorseEntity::SetFullDirty() {
    cleanStat = MinStat;
    horseSkin->SetDirtChannel(1);
    AnnounceStats();
}

void HorseEntity::SetFullCombing() {
    combingStat = MaxStat;
    horseSkin->ClearHairMess();
    AnnounceStats();
}

void HorseEntity::SetFullHairMess() {
    combingStat = MinStat;
    horseSkin->SetHairMessChannel(1);
    AnnounceStats();
}

// Changes the stat and its indicator; what the hooves show is left as it is.
void HorseEntity::SetFullHorseShoe() {
    shoeStat = MaxStat;
    AnnounceStats();
}

void HorseEntity::SetFullDestoyedHorseShoe() {
    shoeStat = MinStat;
    AnnounceStats();
}

bool HorseEntity::IsInGoodCondition() const {
    const CareThresholds thresholds = StartThresholds();
    return !IsCareDue(cleanStat, thresholds.cleaning) && !IsCareDue(combingStat, thresholds.brushing) &&
           !IsCareDue(shoeStat, thresholds.horseshoe);
}

// The first match wins, so a horse that is both dirty and tousled asks for cleaning. The keys are
// literals, which outlive the returned view.
std::string_view HorseEntity::NeededCareKey() const {
    const HorseMinigamesManager& minigames = HorseMinigamesManager::Instance();
    if (minigames.CleaningHorseMinigame->CanStart(*this)) return "HORSE_INFO_NEED_CLEAN";
    if (minigames.BrushingHorseMinigame->CanStart(*this)) return "HORSE_INFO_NEED_COMBING";
    if (minigames.HorseshoeChangeHorseMinigame->CanStart(*this)) return "HORSE_INFO_NEED_HORSESHOE";
    return {};
}

std::string HorseEntity::GetHorseDescription() const {
    const std::string_view key = isHired ? "HORSE_INFO_HIRED" : NeededCareKey();
    return LocalizationManager::GetLocalizedString(key.empty() ? "HORSE_INFO_NO_PROBLEMS" : key);
}

// Both forms of the time are set together, so that the stall's countdown agrees with the one kept
// here.
void HorseEntity::SetRemainHireTime(float seconds) {
    remainHireTime = seconds;
    EndHireTime = Time::Now() + seconds;
}

// The horse is hidden and its wear stops, but CanTick stays as it was, so Tick can go on counting
// down to the return.
void HorseEntity::SetAsHired(float seconds) {
    isHired = true;
    blockStatsDecrease = true;
    Object().SetActive(false);
    SetRemainHireTime(seconds);
    HorseStall->CloseOnHired();
    HorseStall->SetTrackHorseRentTime(true);
}

// isHired falls first, so listeners to the events raised by the SetFull calls below already find
// the horse at home.
void HorseEntity::EndHire() {
    isHired = false;
    blockStatsDecrease = false;
    Object().SetActive(true);
    SetFullDirty();
    SetFullHairMess();
    SetFullHorseShoe();
    HorseStall->OpenOnEndHire();
    HorseStall->SetTrackHorseRentTime(false);
}

std::string HorseEntity::GetInfo(InteractionSystem& system) {
    if (const PlayerTool* tool = CareToolInHand()) {
        switch (tool->ToolType) {
            case HorseToolTypes::Brush: return "tap to brush";
            case HorseToolTypes::Sponge: return "tap to clean";
            case HorseToolTypes::Pincers: return "tap to horseshoe";
        }
    }
    return Interactable::GetInfo(system);
}

// With a care tool in hand the matching minigame is tried first, and a refusal for lack of need is
// explained. After any other refusal, or with no tool, the horse names the care it needs; if it
// needs none, the base class takes over.
void HorseEntity::OnInteraction(InteractionSystem& system) {
    HorseMinigamesManager& minigames = HorseMinigamesManager::Instance();
    if (const PlayerTool* tool = CareToolInHand()) {
        // The tool type is the index, so a new tool needs its row at the same place in the table.
        const ToolCare& care = kCareOfTool[static_cast<std::size_t>(tool->ToolType)];
        MinigameStartError error{};
        if (!minigames.StartMinigame(care.minigame, *this, error) && error == MinigameStartError::NotNeeded) {
            return ShowInfo(LocalizationManager::GetLocalizedString(care.notNeededKey), kHorseInfoTime);
        }
    }
    if (minigames.HasRunningMinigame()) return;

    const std::string_view need = NeededCareKey();
    if (need.empty()) return Interactable::OnInteraction(system);
    ShowInfo(LocalizationManager::GetLocalizedString(need), kHorseInfoTime);
}

// The old bubble goes first, together with its tween; left running, that tween would destroy the
// new bubble when it completed.
void HorseEntity::ShowInfo(const std::string& label, float hideDelay) {
    DestroyInfo();
    info = Environment::Instance().CreateInfo(infoPoint->Position());
    info->Object().SetParent(infoPoint);
    info->SetLabel("<color=white>" + label + "</color>");
    info->SetTracking(PlayerManager::Instance()._playerObject->CameraTransform);
    // The shrinking starts after the delay, so with 2 seconds the bubble is gone after 2.3.
    Tween::Scale(info, Vec3{}, kHorseInfoShrinkTime).SetDelay(hideDelay).OnComplete([this] { DestroyInfo(); });
}

// Does nothing without a bubble. The tweens are stopped before the object they act on is
// destroyed.
void HorseEntity::DestroyInfo() {
    if (!info) return;
    Tween::KillAll(info);
    std::exchange(info, nullptr)->Object().Destroy();
}

}  // namespace tallowin
