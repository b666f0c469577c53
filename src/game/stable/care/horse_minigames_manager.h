// Starts the care minigames, one at a time, and finishes the running one when it says it is done.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/stable/care/horse_minigame.h"

namespace tallowin {

class PlayerTool;

enum class MinigameStartError { None, NoSuchMinigame, NotNeeded, WrongTool, AnotherIsRunning };

// The brush, the sponge or the pincers in the player's hand; null for an empty hand and for the tools of other places,
// which carry a care type only because every tool has one.
const PlayerTool* CareToolInHand();

class HorseMinigamesManager : public Singleton<HorseMinigamesManager> {
public:
    static inline Event<HorseMinigame&, HorseEntity&> MinigameStarted;
    static inline Event<HorseMinigame&, HorseEntity&> MinigameFinished;

    Ref<HorseMinigame> CleaningHorseMinigame;
    Ref<HorseMinigame> BrushingHorseMinigame;
    Ref<HorseMinigame> HorseshoeChangeHorseMinigame;
    std::vector<Ref<HorseMinigame>> minigames;

    bool StartMinigame(HorseMinigame::Types type, HorseEntity& horse, MinigameStartError& cantStartMinigameError);
    void FinishRunningMinigame();
    bool HasRunningMinigame() const { return static_cast<bool>(runningMinigame); }
    HorseEntity* RunningMinigameHorseEntity() const;

    void FrameTick() override;

private:
    MinigameStartError TryStart(HorseMinigame::Types type, HorseEntity& horse);

    Ref<HorseMinigame> runningMinigame;
};

}  // namespace tallowin
