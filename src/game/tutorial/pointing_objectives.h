// The steps that send the player somewhere in the world and point the way there: talking to someone, a price tag,
// the open sign, a place to walk to, and caring for a horse.
#pragma once

#include <string>

#include "game/stable/care/horse_minigame.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/player_objective.h"

namespace tallowin {

class Collider;
class HorseEntity;
class TalkableClient;

class TalkWithNpcObjective : public PlayerObjective, public ArrowPointer {
public:
    Ref<TalkableClient> talkableClient;
    bool HideArrowOnInteraction = false;

    // Its listeners hear the start of this step twice, and its end twice.
    void SetActive() override;
    void HandleDone() override;
    // Someone already talked to stays out of the game, and out of every queue.
    void OnCompletedAndInactiveStep() override;

private:
    void OnDialogFinished();
    void OnInteraction();
};

class InteractWithPriceLabel : public PlayerObjective, public ArrowPointer {
public:
    void SetActive() override;
    void HandleDone() override;
};

class OpenShopObjective : public PlayerObjective, public ArrowPointer {
public:
    std::string openShopId;
    bool showFollowingArrow = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnStoreOpenChanged();
};

// Without a zone of that id it waits for ever: the list must not send the player nowhere.
class GoToAreaObjective : public PlayerObjective {
public:
    std::string areaId;
    bool showFollowingArrow = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnAreaEntered(const std::string& enteredId, Collider& other);
};

class FinishHorseMinigameObjective : public PlayerObjective, public ArrowPointer {
public:
    static constexpr int kAnyHorse = -1;

    HorseMinigame::Types minigameType = HorseMinigame::Types::Brushing;
    int horseStallId = kAnyHorse;
    bool showFollowingArrow = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnMinigameStarted(HorseMinigame& minigame, HorseEntity& horse);
    void OnMinigameFinished(HorseMinigame& minigame, HorseEntity& horse);
    bool IsOnTarget(const HorseMinigame& minigame, const HorseEntity& horse) const;
};

}  // namespace tallowin
