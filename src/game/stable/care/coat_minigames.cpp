/*
 * Runs brushing and cleaning from start to finish. CoatMinigame holds the shared flow, while its
 * subclasses supply the stat that allows a start, the mask level that measures progress, and the
 * stat to restore. Successful tool strokes update the progress bar, and each frame decides whether
 * the stall's doorway is blocked.
 */
#include "game/stable/care/coat_minigames.h"

#include "game/player/player_object.h"
#include "game/stable/care/minigame_screen.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stall.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kStallHalfWidth = 1.6f;
// This far in, the player's body is clear of the doorway.
constexpr float kDoorwayClearance = 0.45f;

}  // namespace

void CoatMinigame::StartMinigame(tallowin::HorseEntity& horse) {
    // The base call comes first because it sets HorseEntity, which KeepPlayerInStall reads.
    HorseMinigame::StartMinigame(horse);
    running = true;
    horse.SetCanBeWorked(true);
    horse.SetInteractable(false);
    GetPlayer().ToolUseSuccess.Subscribe(*this, &CoatMinigame::OnToolUseSuccess);
    ShowEmptyProgress();
    KeepPlayerInStall();
    horse.SetSkinHighlight(Highlight());
}

void CoatMinigame::FinishMinigame() {
    HorseMinigame::FinishMinigame();
    // Cleared so that later frames do not shut the doorway again after it is opened below.
    running = false;
    HorseEntity->SetCanBeWorked(false);
    RestoreStat();
    HorseEntity->SetInteractable(true);
    RestToolInHand();
    GetPlayer().ToolUseSuccess.Unsubscribe(*this);
    GetScreen().Hide();
    SetDoorwayBlocked(false);
    HorseEntity->SetSkinHighlight(MaskHighlightMode::None);
}

void CoatMinigame::FrameTick() {
    if (running) KeepPlayerInStall();
}

// The doorway shuts only behind the player. A horse can be tapped from the aisle, and one who was shut out could
// never reach enough of it to finish.
void CoatMinigame::KeepPlayerInStall() const {
    const HorseStall& stall = *HorseEntity->HorseStall;
    const Vec3 player = stall.Object().ToLocal(GetPlayer().Object().Position());
    const float halfDepth = stall.Object().ToLocal(stall.BlockingCollider->Object().Position()).z;
    const bool inStall = std::abs(player.x) < kStallHalfWidth && std::abs(player.z) < halfDepth;
    // Outside the stall, the doorway opens. In the last 0.45 before it, the collider stays as it
    // was, so it does not close on the player. With a half depth of 2, it shuts once z falls below
    // 1.55.
    if (!inStall || player.z < halfDepth - kDoorwayClearance) SetDoorwayBlocked(inStall);
}

void CoatMinigame::OnToolUseSuccess() {
    // What is left is turned into what is done: with a threshold of 0.3, a level of 0.65 shows as
    // 0.35 towards a goal of 0.7.
    GetScreen().UpdateProgressBar(1 - LevelLeft(), 1 - thresholdToFinishMinigame);
}

bool BrushingHorseMinigame::CanStart(const tallowin::HorseEntity& horse) const {
    Log::Info("horseEntity.GetCombingStatRatio: {}, thresholdToStartMinigame: {}", horse.GetHairMessRatio(),
              ThresholdToStartMinigame);
    return horse.GetHairMessRatio() > ThresholdToStartMinigame;
}

float BrushingHorseMinigame::LevelLeft() const {
    return HorseEntity->GetSkinHairMess();
}

void BrushingHorseMinigame::RestoreStat() const {
    HorseEntity->SetFullCombing();
}

bool CleaningHorseMinigame::CanStart(const tallowin::HorseEntity& horse) const {
    Log::Info("horseEntity.GetDirtRatio: {}, thresholdToStartMinigame: {}", horse.GetDirtRatio(),
              ThresholdToStartMinigame);
    return horse.GetDirtRatio() > ThresholdToStartMinigame;
}

float CleaningHorseMinigame::LevelLeft() const {
    return HorseEntity->GetSkinDirt();
}

void CleaningHorseMinigame::RestoreStat() const {
    HorseEntity->SetFullClean();
}

}  // namespace tallowin
