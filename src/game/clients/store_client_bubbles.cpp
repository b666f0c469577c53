/*
 * Puts short text bubbles at a client's InfoPos. The named methods pick a text, a colour and a
 * duration and pass them to the ShowInfo overload that takes the duration first, which creates the
 * bubble. One with a finite time shrinks by itself and is remembered in timedBubble; one shown
 * with kUntilHidden stays until HideAllInfosInstant shrinks it.
 */
#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/clients/client_beats.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/localization_manager.h"
#include "game/core/utils.h"

namespace tallowin {
namespace {

// Compared for equality in ShowInfo, so pass this very constant; any other value is taken as a
// delay in seconds.
constexpr float kUntilHidden = std::numeric_limits<float>::max();
constexpr float kBubbleShrinkTime = 0.3f;
// Between a complaint and the next try.
constexpr float kPauseAfterBubble = 1;

std::string Line(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key);
}

std::string InColour(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

void HideBubble(SceneObject& bubble) {
    Tween::KillAll(bubble);
    Tween::Scale(bubble, Vec3{}, kBubbleShrinkTime);
}

}  // namespace

// This overload leaves the text as given, while the one with the text first wraps it in blue, so
// the order of the arguments decides the colour. Only a timed bubble is replaced by the next; one
// shown until hidden is not kept in timedBubble and stays beside later ones.
void StoreClient::ShowInfo(float duration, const std::string& text) {
    // Two bubbles in one place cannot be read, and complaints come faster than they fade.
    if (const Ref<SceneObject> earlier = std::exchange(timedBubble, nullptr)) earlier->Destroy();

    Info3dObject& bubble = Environment::Instance().CreateInfo(InfoPos->Position());
    bubble.Object().SetParent(InfoPos);
    bubble.SetLabel(text);
    bubble.SetTracking(Utils::GetMainCamera().Object());
    if (duration == kUntilHidden) return;

    Tween::Scale(bubble, Vec3{}, kBubbleShrinkTime).SetDelay(duration);
    timedBubble = bubble.Object();
}

// The shrink starts at once yet still takes 0.3 s. HideBubble first kills the bubble's tweens, so
// a delayed shrink still pending from ShowInfo does not run as well.
void StoreClient::HideAllInfosInstant() {
    for (Info3dObject* bubble : InfoPos->FindAllInChildren<Info3dObject>()) HideBubble(bubble->Object());
}

void StoreClient::ShowFailureInfo(const std::string& lab, float hideDelay) {
    ShowInfo(hideDelay, InColour("red", lab));
}

void StoreClient::ShowInfo(const std::string& lab, float hideDelay) {
    ShowInfo(hideDelay, InColour("blue", lab));
}

void StoreClient::ShowToExpensiveInfo(const std::string& product) {
    ShowInfo(kComplaintTime, InColour("red", product + " is too expensive ") + " here");
}

void StoreClient::ShowThanksForJobHelpInfo(float duration) {
    ShowInfo(Line("UI_JOB_CLIENT_ACCEPT_JOB_INFO"), duration);
}

void StoreClient::ShowOnRejectJobInfo() {
    ShowFailureInfo(Line("UI_JOB_CLIENT_REJECT_JOB_INFO"), kComplaintTime);
}

void StoreClient::ShowCantHireHorseBecauseOfConditionInfo(float duration) {
    ShowInfo(duration, InColour("white", Line("UI_REJECT_RENT_BAD_CONDITION")));
}

void StoreClient::ShowThanksForFueling() {
    ShowInfo(Line("CLIENT_INFO_THANKS_FOR_FUELING"), kUntilHidden);
}

void StoreClient::ShowThanksForFuelingButLowAmount() {
    ShowInfo(Line("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_LOW_AMOUNT"), kUntilHidden);
}

void StoreClient::ShowThanksForFuelingButTooMuchAmount() {
    ShowInfo(Line("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_MUCH_AMOUNT"), kUntilHidden);
}

void StoreClient::ShowNeedFuelingHelp() {
    ShowFailureInfo(Line("CLIENT_INFO_NEED_FUELING_HELP"), kUntilHidden);
}

void StoreClient::ShowFuelHelpFailure() {
    ShowFailureInfo(Line("CLIENT_INFO_WAIT_FOR_FUELING_HELP_TOO_MUCH_TIME"), kComplaintTime);
}

// With a timeout of 5 s the bubble starts to shrink at 4 s and is gone at 4.3 s, before the next
// try.
float StoreClient::RetryBubbleTime() const {
    return nextTryGetGymMachineTimeout - kPauseAfterBubble;
}

void StoreClient::ShowFuelFailure() {
    ShowFailureInfo(Line("CLIENT_INFO_EMPTY_GAS_PUMP"), RetryBubbleTime());
}

void StoreClient::ShowWashingFailure() {
    ShowFailureInfo(Line("CLIENT_INFO_EMPTY_WASHING_STATION"), RetryBubbleTime());
}

// Unknown shows nothing, so a failure with no cause to name changes no bubble. A value outside the
// enumerators falls past the switch and throws.
void StoreClient::ShowCantUseGymMachineInfo(ClientCantUseGymMachineTypes reason) {
    switch (reason) {
        case ClientCantUseGymMachineTypes::Unknown: return;
        case ClientCantUseGymMachineTypes::GymMachineIsDirty:
            return ShowFailureInfo("This spot is so dirty! I don't wanna use it!", RetryBubbleTime());
        case ClientCantUseGymMachineTypes::GymMachineIsBroken:
            return ShowFailureInfo("It seems this stop is broken! I don't wanna use it!", RetryBubbleTime());
        case ClientCantUseGymMachineTypes::GymMachineIsOccupied:
            return ShowFailureInfo("My favorite spot is occupied! I don't like it!", RetryBubbleTime());
    }
    throw std::out_of_range("clientCantUseGymMachineType");
}

}  // namespace tallowin
