/*
 * Runs the aim and the taps, frame by frame. A ray from the head picks the object to focus, and a
 * press then acts on it if the finger is on that same object. With nothing focused and empty
 * hands, a press can still reach objects that allow it without aim. The focus, the shelf under the
 * aim and the hint line are kept in step here, and the code for the hands reads the same shelf and
 * carried object.
 */
#include "game/interaction/interaction_system.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/checkout/checkout.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/joystick_controller_ui.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/furniture.h"
#include "game/store/shelf.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// A width of 1920 pixels gives a scope of 19.2.
constexpr float kPressScopesAcrossScreen = 100;
constexpr double kFreshMessageTime = 5;
constexpr float kShortestAim = 0.00001f;
constexpr LayerMask kSightBlockers = MaskOf(kDefaultLayer, kWallLayer);

// Looks through everything under the finger, so the stick is found even when another widget lies
// over it.
bool IsPointerOnStick() {
    return std::ranges::any_of(Ui::Get().HitTest(Input::Get().Pointer().position), [](const auto& widget) {
        return widget->Object().template Find<JoystickControllerUI>() != nullptr;
    });
}

}  // namespace

void InteractionSystem::OnCreated() {
    Singleton::OnCreated();
    // If a type is listed twice the first entry stays. A type that is not listed makes GetAction
    // throw.
    for (const ActionData& action : objectActions) actionsMap.emplace(action.actionType, action);
}

void InteractionSystem::OnFirstFrame() {
    const auto measure = [] { PressScope = static_cast<float>(Screen::Width()) / kPressScopesAcrossScreen; };
    measure();
    // Measured again on each resize, as the scope is a share of the width.
    Screen::Get().Resized.Subscribe(*this, measure);
}

void InteractionSystem::FrameTick() {
    if (inputLocked) return;
    // Aim comes before taps, so that a press acts on what is under the aim in this frame. With the
    // aim hidden, as at a checkout, taps are still read.
    if (aimShowing) CheckInteractionPossible();
    CheckInteractionDone();
}

void InteractionSystem::ShowAim(bool flag) {
    aimShowing = flag;
    RayPoint->SetActive(flag);
}

Vec3 InteractionSystem::AimDirection() const {
    const Vec3 way = RayPoint->Position() - RayStart->Position();
    const float length = glm::length(way);
    // Two points that nearly coincide give no direction, and dividing by their distance could give
    // endless or undefined numbers.
    return length < kShortestAim ? Vec3{} : way / length;
}

void InteractionSystem::CheckInteractionPossible() {
    const Ray aim{RayStart->Position(), AimDirection()};
    const auto hit = Physics::Get().Raycast(aim, InteractionDistance, InteractionLayerMask);
    if (!hit) return OnAimMissed();

    // Set for whatever the ray meets on the layer, even if nothing there can be focused: from now
    // on a miss may hide the hint at once.
    foundInteracted = true;
    Interactable* target = hit->collider->Object().FindInParents<Interactable>();
    if (!target) return;
    // From here on the focus belongs to the object that the aim stands for, which may differ from
    // the one hit.
    target = &target->AimTarget(*this);
    if (target == toInteract.Get()) {
        // A shelf keeps the focus while the box in hand runs empty, so that the box's last hint can be read.
        if (!CurrentGrabbedObject && !target->CanBeInteracted(*this)) RefuseFocus(*target);
        return;
    }
    // A new target is checked for walls and the like between the eye and the hit. If one is in the
    // way, the focus and the hint stay as they were.
    if (Physics::Get().Raycast(aim, hit->distance, kSightBlockers, Triggers::Ignore)) return;

    if (target->CanBeInteracted(*this)) {
        Focus(*target);
    } else {
        RefuseFocus(*target);
    }
}

void InteractionSystem::OnAimMissed() {
    DropFocus();
    // Asked first, because the call rewrites the carried object's buttons and hint, which would
    // otherwise happen on each frame without a hit.
    if (CurrentShelf) UpdateCurrentShelf(nullptr);
    if (CanHideMessage()) HideInteractionInfo();
}

void InteractionSystem::Focus(Interactable& target) {
    DropFocus();
    // Kept even if there is no action, so that the object is not focused afresh on each frame. It
    // then gets no outline and does not become ready here.
    toInteract = target;
    const ActionData* action = target.GetDefaultAction(*this);
    if (!action) return;

    target.ShowOutline(true);
    if (action->actionType == ActionType::PUT_ON) {
        // On a shelf the hint tells of what is carried, so UpdateCurrentShelf writes it in place
        // of ShowFocusHint.
        UpdateCurrentShelf(dynamic_cast<Shelf*>(&target));
    } else {
        target.ShowFocusHint(*this, *action);
    }
}

void InteractionSystem::RefuseFocus(Interactable& target) {
    DropFocus();
    if (CurrentShelf) UpdateCurrentShelf(nullptr);
    if (!target.ShouldDisplayLongClickInteractionHint()) return HideInteractionInfo();

    const ActionData* action = target.GetDefaultAction(*this);
    // A refused object does not become the focus, so this runs again on each frame that the aim
    // rests on it.
    if (!action || longClickHinted.Get() == &target) return;
    ShowInteractionInfo(LocalizationManager::GetLocalizedString(action->actionName));
    // Has to follow the call above, which clears it.
    longClickHinted = target;
}

void InteractionSystem::DropFocus() {
    if (toInteract) toInteract->ShowOutline(false);
    toInteract = nullptr;
}

void InteractionSystem::CheckInteractionDone() {
    const PointerState& pointer = Input::Get().Pointer();
    if (pointer.down) CheckInteraction();
    if (pointer.up) GameManager::Instance().mainUIManager->EndLongClick();
}

void InteractionSystem::CheckInteraction() {
    if (Utils::IsInputOverUI()) return;
    // While something is focused, a tap elsewhere does nothing, even on an object that needs no
    // aim.
    if (toInteract) {
        TapFocused();
    } else if (!CurrentGrabbedObject && !IsPointerOnStick()) {
        TapWithoutAim();
    }
}

Interactable* InteractionSystem::FindUnderPointer() const {
    const Ray ray = PlayerCamera->ScreenPointToRay(Input::Get().Pointer().position);
    const auto hit = Physics::Get().Raycast(ray, InteractionDistance, InteractionLayerMask);
    // Or a tap on the store's outside would reach the shelves and price tags within.
    if (!hit || Physics::Get().Raycast(ray, hit->distance, MaskOf(kWallLayer), Triggers::Ignore)) return nullptr;
    return hit->collider->Object().FindInParents<Interactable>();
}

void InteractionSystem::TapFocused() {
    Interactable& target = *toInteract;
    Log::Info("Perform interact on interactable!");
    // The aim alone is not enough: the finger has to be on the focused object too.
    if (FindUnderPointer() != &target) return;
    Log::Info("Has proper object!");
    if (!target.CanBeInteracted(*this) || !target.IsReadyForInteraction(*this)) return;
    Log::Info("Ready for interaction");

    target.OnInteraction(*this);
    // The object is used again after its action, so an action must not destroy it on the spot.
    // This call also ends its readiness for another tap.
    target.ShowOutline(false);
    if (target.autoLoseFocusOnInteraction) {
        // Forgotten, so that an aim still resting on it focuses it anew in the next frame.
        // Otherwise it stays the focus, without outline or hint.
        toInteract = nullptr;
    } else {
        HideInteractionInfo();
    }
}

void InteractionSystem::TapWithoutAim() {
    Interactable* target = FindUnderPointer();
    // This flag alone decides here, and SetTappable switches it together with CanInteract.
    if (!target || !target->canInteractWithoutAim) return;
    target->OnInteraction(*this);
    target->ShowOutline(false);
}

void InteractionSystem::LateTick() {
    // Taking the flag back gives one click at most per frame, however many objects answered.
    if (!std::exchange(answeredThisFrame, false)) return;
    SoundEngine& sound = SoundEngine::Instance();
    if (!sound.PlayedEffectThisFrame()) sound.PlayUIClip(UIClipType::CLICK);
}

void InteractionSystem::HandleLongClicked(Interactable& inter) {
    if (!dynamic_cast<Furniture*>(&inter)) return;
    Log::Info("Checking grabbed...");
    if (CurrentGrabbedObject) {
        Log::Info("Checking grabbed: {}", CurrentGrabbedObject->Object().name);
        return;
    }
    Log::Info("Checking grabbed ok");
    // The long press acts as a tap would, and the focus is dropped since the furniture may now be
    // in the hands.
    inter.OnInteraction(*this);
    DropFocus();
}

void InteractionSystem::UpdateToolActive() {
    if (toInteract) toInteract->GetDefaultAction(*this);
    PlayerManager::Instance()._playerObject->HideCurrentTool();
}

void InteractionSystem::UpdateCurrentShelf(Shelf* shelf) {
    CurrentShelf = shelf;
    GrabbedObject* carried = GetGrabbedObject();
    // With empty hands, or with furniture in them, the shelf is noted and the buttons and the hint
    // stay as they are.
    if (!carried || dynamic_cast<Furniture*>(carried)) return;
    GameManager::Instance().mainUIManager->UpdateAvailableActions(carried);
    ShowInteractionInfo(carried->GetInfo(*this));
}

void InteractionSystem::SetCurrentCheckout(Checkout& checkout) {
    currentCheckout = checkout;
    // With the aim gone nothing else would end a focus, and one that stayed would keep taps from the goods.
    DropFocus();
    ShowAim(false);
    HideInteractionInfo();
}

bool InteractionSystem::CanScanProduct(const Checkout* checkout) const {
    return checkout && checkout->PlayerInCheckout();
}

void InteractionSystem::ShowInteractionInfo(const std::string& info, const std::string& extraInfo) {
    Log::Info("Showing action info: {}", info);
    // Any new text replaces a long-press hint, so that hint may be written again afterwards.
    longClickHinted = nullptr;
    GameManager::Instance().mainUIManager->ShowInteractionInfo(info, extraInfo, /*left=*/false);
}

void InteractionSystem::HideInteractionInfo() {
    longClickHinted = nullptr;
    GameManager::Instance().mainUIManager->HideInteractionInfo();
}

void InteractionSystem::ResetForNewMessage() {
    foundInteracted = false;
    messageTime = Time::Now();
}

bool InteractionSystem::CanHideMessage() const {
    // A hint reset at second 10 outlasts misses until second 15, unless the aim meets something on
    // the layer before then.
    return foundInteracted || Time::Now() - messageTime >= kFreshMessageTime;
}

}  // namespace tallowin
