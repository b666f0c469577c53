/*
 * Picks the minigame for a request, runs it as the only current one and announces its start and
 * its end. A start has to pass the checks in TryStart, and the first that fails becomes the error
 * that StartMinigame hands back. From then on runningMinigame is the shared state: FrameTick polls
 * it, and FinishRunningMinigame clears it, called from that poll or by a minigame whose own
 * routine has come to its end.
 */
#include "game/stable/care/horse_minigames_manager.h"

#include <algorithm>
#include <array>

#include "game/core/game_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/stable/care/hoof_tools.h"
#include "game/stable/care/horse_skin_tool.h"
#include "game/stable/horse_entity.h"
#include "platform/log.h"

namespace tallowin {
namespace {

const char* MinigameName(HorseMinigame::Types type) {
    // In the order of HorseMinigame::Types; at() throws for a type that has no name here.
    constexpr std::array kNames{"Brushing", "Cleaning", "Horseshoe"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace

const PlayerTool* CareToolInHand() {
    const PlayerTool* tool = PlayerManager::Instance()._playerObject->CurrentTool();
    // dynamic_cast gives null for a null tool, so an empty hand falls through to the last line.
    if (dynamic_cast<const HorseSkinTool*>(tool) || dynamic_cast<const GenericHoofTool*>(tool)) return tool;
    return nullptr;
}

bool HorseMinigamesManager::StartMinigame(HorseMinigame::Types type, HorseEntity& horse,
                                          MinigameStartError& cantStartMinigameError) {
    cantStartMinigameError = TryStart(type, horse);
    return cantStartMinigameError == MinigameStartError::None;
}

MinigameStartError HorseMinigamesManager::TryStart(HorseMinigame::Types type, HorseEntity& horse) {
    if (runningMinigame) return MinigameStartError::AnotherIsRunning;
    const auto found = std::ranges::find(minigames, type, &HorseMinigame::Type);
    if (found == minigames.end()) {
        Log::Info("not found minigame of type: {}", MinigameName(type));
        return MinigameStartError::NoSuchMinigame;
    }
    HorseMinigame& minigame = **found;
    // Need comes before the tool, so a horse that is not due gives NotNeeded whatever the hand
    // holds.
    if (!minigame.CanStart(horse)) {
        Log::Info("cant start minigame: {}", MinigameName(type));
        return MinigameStartError::NotNeeded;
    }
    const PlayerTool* tool = CareToolInHand();
    if (!tool || tool->ToolType != minigame.RequiredToolType) {
        Log::Info("player doesnt own required tool for this minigame: {}", MinigameName(type));
        return MinigameStartError::WrongTool;
    }

    Log::Info("start minigame: {}", MinigameName(type));
    // Set before the start, so that the code it calls and the listeners below already find a
    // minigame running.
    runningMinigame = minigame;
    minigame.StartMinigame(horse);
    GameManager::Instance().OnMinigameStarted();
    MinigameStarted.Raise(minigame, horse);
    return MinigameStartError::None;
}

void HorseMinigamesManager::FinishRunningMinigame() {
    if (!runningMinigame) return;
    HorseMinigame& minigame = *runningMinigame;
    Log::Info("finish minigame: {}", MinigameName(minigame.Type));
    minigame.FinishMinigame();
    GameManager::Instance().OnMinigameCompleted();
    // runningMinigame is still set here: listeners can ask for its horse, but a start from one of
    // them gets AnotherIsRunning.
    MinigameFinished.Raise(minigame, *minigame.HorseEntity);
    runningMinigame = nullptr;
}

HorseEntity* HorseMinigamesManager::RunningMinigameHorseEntity() const {
    // A minigame keeps its last horse after it ends, so only a running one may answer.
    return runningMinigame ? runningMinigame->HorseEntity.Get() : nullptr;
}

void HorseMinigamesManager::FrameTick() {
    if (runningMinigame && runningMinigame->ShouldFinish()) FinishRunningMinigame();
}

}  // namespace tallowin
