// The base of the short tasks that the player does on one horse with a care tool in hand.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/player/tools/tool_types.h"

namespace tallowin {

class HorseEntity;
class MinigameScreen;
class PlayerObject;

class HorseMinigame : public Component {
public:
    enum class Types { Brushing, Cleaning, Horseshoe };

    Types Type = Types::Brushing;
    HorseToolTypes RequiredToolType = HorseToolTypes::Brush;
    // As a share of a full stat: where the care falls due.
    float ThresholdToStartMinigame = 0.5f;
    // The one being worked, or the last.
    Ref<tallowin::HorseEntity> HorseEntity;

    virtual bool CanStart(const tallowin::HorseEntity& /*horse*/) const { return false; }
    virtual void StartMinigame(tallowin::HorseEntity& horse);
    virtual void FinishMinigame();
    virtual bool ShouldFinish() { return false; }

protected:
    static MinigameScreen& GetScreen();
    static PlayerObject& GetPlayer();
    // Safe with an empty hand.
    static void RestToolInHand();

    // Brings up the screen with its bar at nothing.
    static void ShowEmptyProgress();
    void SetDoorwayBlocked(bool blocked) const;
};

}  // namespace tallowin
