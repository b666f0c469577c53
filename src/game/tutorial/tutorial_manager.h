// Leads a new player through a list of steps, one at a time, and saves how far they have come. It also lends the steps
// an arrow and a hand to point with, and words the hints and errors of the first checkouts.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"

namespace tallowin {

class FollowingObject;
class PlayerObjective;
class PointingHand;

enum class InitialIteractionHint {
    TapToScan,
    TapMoney,
    TapCard,
    GiveTheChange,
    EnterPayment,
    SetPriceUseSlider,
    ScanGymBand
};

enum class ErrorHint { WrongPayment, WrongChange, ToMuchChange, WrongChangeTooMuch };

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Goes in front of a box's refusal.
    static constexpr std::string_view WrongColorPrefix = "<color=white>";

    std::vector<Ref<PlayerObjective>> PlayerObjectives;
    int checkoutsForHints = 5;
    // Builds the arrow at the top of the scene.
    std::function<FollowingObject&()> arrowTemplate;
    Ref<PointingHand> GuiHand;

    // Starts it, or resumes it at the saved step.
    void ShowTutorial();
    // Moves on if the current step is completed; otherwise only rewrites the panel.
    void NotifyObjetiveChanged();
    void CompleteCurrentStep();
    bool IsCompleted() const;
    // Null before the tutorial is shown, in the pause between two steps and after the last.
    PlayerObjective* ActiveStep() const { return activeStep.Get(); }

    // The arrow keeps the offset that it has from `followed` now.
    void ShowTutorialArrow(Vec3 position, SceneObject& followed);
    void HideArrow();
    // What the arrow follows; null while it is hidden.
    SceneObject* ArrowTarget() const { return arrowTarget.Get(); }
    // With `overrideSorting` the hand also shows through whatever covers the widget.
    void ShowGuiHand(SceneObject& parent, Vec3 shift, Vec3 rotation, bool overrideSorting);
    void HideGuiHand();

    // False, and nothing shown, once the player has served enough customers to know.
    bool ShowInitialInteractionHint(InitialIteractionHint kind, bool left);
    // It stays until the line is next written or hidden.
    static void ShowInteractionError(ErrorHint kind, bool left);

    void OnFirstFrame() override;

private:
    bool HasCurrentStep() const;
    PlayerObjective& CurrentStep() const;
    void ShowCurrent();
    Routine ShowCurrentAfterPause();
    void UpdateTutorialLabels();
    void OnLocaleChanged();
    bool ShouldShowInitialInteractionHints();

    int currentObjective = 0;
    Ref<PlayerObjective> activeStep;
    bool tutorialVisible = false;
    bool initialInteractionHints = true;
    Ref<FollowingObject> tutorialArrow;
    Ref<SceneObject> arrowTarget;
};

}  // namespace tallowin
