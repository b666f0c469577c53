// Something the player is asked to do: the base of every tutorial step and of every quest.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class PlayerObjective : public Component {
public:
    // The key of its text.
    std::string description;
    bool stepCompleted = false;
    // Picks the panel's title: a lesson, or a goal to work towards.
    bool TutorialObjective = true;

    Event<> OnStepActivate;
    Event<> OnStepBecameCompleted;
    Event<> OnInactiveStep;

    // It becomes the current one. An override calls this first, then subscribes and points.
    virtual void SetActive();
    // It has been completed. An override calls this first, then unsubscribes and hides its pointers.
    virtual void HandleDone();
    virtual std::string GetDesctiption() const;
    virtual bool IsCompleted() const { return stepCompleted; }
    // The game starts with this one already behind the player.
    virtual void OnCompletedAndInactiveStep();

    void Complete() { stepCompleted = true; }
    // Also tells the tutorial, which then moves on.
    void CompleteAndNotify();
};

}  // namespace tallowin
