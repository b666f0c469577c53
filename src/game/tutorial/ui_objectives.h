// The steps that teach the screens: doing an action from the action buttons, pressing a button, and opening a tab.
// They point with the hand.
#pragma once

#include <string>
#include <vector>

#include "game/catalogue/action_data.h"
#include "game/tutorial/player_objective.h"

namespace tallowin {

class Button;
class Control;
class Interactable;
class Toggle;

class ActioneDoneObjective : public PlayerObjective {
public:
    int ActionsNumber = 1;
    tallowin::ActionType ActionType = tallowin::ActionType::PICK_UP;
    bool showHand = false;
    Vec3 handShift{};
    Vec3 handRotation{};
    Ref<Interactable> interactableToShowArrow;
    // Without an object to point at, the arrow goes to the store's first shelf.
    bool showArrowOnFurniture = false;
    Vec3 arrowOffset{};
    bool forceUseTargetTransformPosition = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnActionDone(tallowin::ActionType type);

    int actionsDoneCounter = 0;
    bool shownArrow = false;
};

class PressButtonObjective : public PlayerObjective {
public:
    static constexpr int kNoHand = -1;

    std::vector<Ref<Button>> ButtonsToCheck;
    int ButtonIndexToFocus = kNoHand;
    Vec3 HandShift{};
    Vec3 HandRotation{};

    void SetActive() override;
    void HandleDone() override;

private:
    void OnButtonClicked();
};

// Every button below a parent whose name starts so, as the screen is when the step begins.
class PressNamedButtonsObjective : public PressButtonObjective {
public:
    Ref<SceneObject> parent;
    std::string ButtonsName = "AddToCartButton";

    void SetActive() override;
};

class PressTabObjective : public PlayerObjective {
public:
    std::vector<Ref<Toggle>> TabsToCheck;
    int TabIndexToFocus = PressButtonObjective::kNoHand;
    Vec3 HandShift{};
    Vec3 HandRotation{};

    void SetActive() override;
    void HandleDone() override;

private:
    void OnOperated(Control& control);
};

// The active buttons below `parent` whose names start with `prefix`, in child order.
std::vector<Ref<Button>> ButtonsNamed(const SceneObject& parent, const std::string& prefix);

}  // namespace tallowin
