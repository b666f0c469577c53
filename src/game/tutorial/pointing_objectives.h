// The steps that send the player somewhere in the world and point the way there: talking to someone, a price tag,
// the open sign, a place to walk to, and caring for a horse.
#pragma once

#include <string>

#include "game/stable/care/horse_minigame.h"
#include "game/tutorial/player_objective.h"

namespace tallowin {

class Collider;
class HorseEntity;
class TalkableClient;

class TalkWithNpcObjective : public PlayerObjective {
public:
    Ref<TalkableClient> talkableClient;
    bool ShowArrow = true;
    bool HideArrowOnInteraction = false;
    Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    // Its listeners hear the start of this step twice, and its end twice.
    void SetActive() override;
    void HandleDone() override;
    // Someone already talked to stays out of the game, and out of every queue.
    void OnCompletedAndInactiveStep() override;

private:
    void OnDialogFinished();
    void OnInteraction();
};

class InteractWithPriceLabel : public PlayerObjective {
public:
    bool ShowArrow = true;
    Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void SetActive() override;
    void HandleDone() override;
};

class OpenShopObjective : public PlayerObjective {
public:
    std::string openShopId;
    bool showFollowingArrow = false;
    bool ShowArrow = true;
    Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnStoreOpenChanged();
    void ClearArrows();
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

class FinishHorseMinigameObjective : public PlayerObjective {
public:
    static constexpr int kAnyHorse = -1;

    HorseMinigame::Types minigameType = HorseMinigame::Types::Brushing;
    int horseStallId = kAnyHorse;
    bool showFollowingArrow = false;
    bool ShowArrow = true;
    Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ForceUseTargetTransformPosition = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnMinigameStarted(HorseMinigame& minigame, HorseEntity& horse);
    void OnMinigameFinished(HorseMinigame& minigame, HorseEntity& horse);
    bool IsOnTarget(const HorseMinigame& minigame, const HorseEntity& horse) const;
};

// The arrow that the player carries; null lets it go.
void SetPlayersArrow(SceneObject* target);

}  // namespace tallowin
