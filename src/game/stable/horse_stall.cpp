/*
 * Slides a stall's door and runs the countdown on its plate. Clicks and the hire both end in
 * HorseStallDoor::Slide, which keeps the open flag, the offered action and the door's position in
 * step. A hire closes the door and stops interaction with it, and its end undoes both; the
 * countdown is switched separately.
 */
#include "game/stable/horse_stall.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/text/text_label.h"
#include "engine/tween/tween.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/stable/horse_entity.h"

namespace tallowin {
namespace {

constexpr float kRentTextInterval = 1;

}  // namespace

void HorseStallDoor::OnInteractionAction(InteractionSystem& /*system*/) {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    Slide(!open, /*animated=*/true);
}

void HorseStallDoor::Slide(bool toOpen, bool animated) {
    open = toOpen;
    defaultAction = open ? ActionType::CLOSE : ActionType::OPEN;
    const Vec3 position = open ? openPosition : closedPosition;
    // A click in mid-slide would otherwise leave two tweens pulling the door opposite ways.
    Tween::KillAll(movingObject);
    if (animated) {
        Tween::LocalMove(movingObject, position, moveDuration);
    } else {
        movingObject->SetLocalPosition(position);
    }
}

void HorseStall::SetTrackHorseRentTime(bool value) {
    trackHorseRentTime = value;
    HorseRentedText->Object().SetActive(value);
}

void HorseStall::CloseOnHired() {
    StallDoor->Close(/*animated=*/false);
    StallDoor->SetCanInteract(false);
}

void HorseStall::OpenOnEndHire() {
    StallDoor->Open(/*animated=*/false);
    StallDoor->SetCanInteract(true);
}

void HorseStall::FrameTick() {
    if (!trackHorseRentTime) return;
    timer += Time::Delta();
    // The text is rewritten about once a second, not every frame.
    if (timer <= kRentTextInterval) return;

    timer = 0;
    // Held at zero in case the hire's end passes while tracking is still on. Fractions are cut:
    // 75.9 seconds count as 75.
    const auto remaining = static_cast<int>(std::max(0.0, HorseEntity->EndHireTime - Time::Now()));
    HorseRentedText->SetText(LocalizationManager::GetLocalizedString("UI_RENT_ENDS_IN") + " " +
                             Utils::GetTimeStringFromSeconds(remaining, "mm\\:ss"));
}

}  // namespace tallowin
