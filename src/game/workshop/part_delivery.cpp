/*
 * Turns a box that enters a trigger into a part for a job. Both trigger handlers call TakeBox,
 * which removes the box from the world and asks JobsManager, through TryAddCardboxProductToAnyJob,
 * to credit it; the Delivery it returns holds the outcome and the count left over. The handler
 * then shows a message, plays a sound and, where the product is known and something is left,
 * spawns a new box. The mechanic also waits between boxes, answers taps and turns towards the
 * player, while the door has a text that pops up and is hidden again.
 */
#include "game/workshop/part_delivery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "engine/scene/time.h"
#include "engine/text/world_label.h"
#include "engine/tween/tween.h"
#include "game/catalogue/general_product.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/store/boxes/cardbox.h"
#include "game/workshop/jobs_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kBoxShrinkTime = 0.15f;
// A second box that comes sooner than this after the last one flies on.
constexpr double kLeastTimeBetweenBoxes = 0.2;
constexpr float kMechanicInfoTime = 4;
constexpr float kMechanicTapBlockTime = 3;
constexpr float kDoorInfoPopTime = 0.3f;
constexpr float kDoorInfoTime = 3;
// Vectors shorter than this count as having no direction; normalising one would divide by a length
// of about zero.
constexpr float kShortestDirection = 1e-15f;
constexpr float kDegreesASecond = 360;

// A box lying in the world, not one in the player's hands.
Cardbox* DeliveredBox(Collider& other) {
    auto* box = other.Object().FindInParents<Cardbox>();
    return box && !box->grabbed && box->IsInWorld() ? box : nullptr;
}

// The player hears how it went, wherever the box landed.
void PlayDeliverySound(bool good) {
    SoundEngine::Instance().PlayUIClip(good ? UIClipType::COMPLETED : UIClipType::WRONG);
}

struct Delivery {
    const GeneralProduct* product = nullptr;
    bool success = false;
    AddCardboxToJobError error = AddCardboxToJobError::None;
    int remain = 0;
};

// The box leaves the world at once, so it can neither be credited twice nor saved again while it shrinks.
std::optional<Delivery> TakeBox(Collider& other, bool logged) {
    Cardbox* box = DeliveredBox(other);
    // Nothing is credited unless LeaveWorld agrees, so a box it refuses gives no Delivery and the
    // caller does nothing.
    if (!box || !box->LeaveWorld(kBoxShrinkTime)) return std::nullopt;
    // The product is null where the box has none; then nothing is sent back.
    Delivery delivery{.product = box->GetProductData()};
    delivery.success = part_delivery::TryAddCardboxProductToAnyJob(*box, delivery.error, delivery.remain, logged);
    return delivery;
}

}  // namespace

namespace part_delivery {

void SpawnRemainCardbox(int partsCount, const GeneralProduct& product, const SceneObject& spawnPoint) {
    // Covers an empty box and one whose last part was credited: both leave 0, so no box comes
    // back.
    if (partsCount <= 0 || !product.cardboxPrefab) return;
    Environment::Instance().SpawnCardbox(*product.cardboxPrefab, product, partsCount, spawnPoint.Position());
}

bool TryAddCardboxProductToAnyJob(const Cardbox& cardbox, AddCardboxToJobError& error, int& remainCardboxProductsNumber,
                                  bool logged) {
    if (logged) Log::Info("TryAddCardboxProductToAnyJob 1");
    remainCardboxProductsNumber = cardbox.GetProductsNumber();
    // Tested before the jobs are asked, or an empty box would be reported as holding the wrong
    // part.
    if (cardbox.GetProductsNumber() <= 0) {
        if (logged) Log::Info("TryAddCardboxProductToAnyJob cardbox.GetProductsNumber() <= 0");
        error = AddCardboxToJobError::EmptyCardbox;
        return false;
    }
    if (!JobsManager::Instance().TryAddPartsFromCardbox(cardbox, remainCardboxProductsNumber)) {
        if (logged) {
            Log::Info(
                "TryAddCardboxProductToAnyJob !JobsManager.Instance.TryAddPartsFromCardbox(cardbox, out "
                "remainCardboxProductsNumber)");
        }
        error = AddCardboxToJobError::NoJobsWithThisProductType;
        remainCardboxProductsNumber = cardbox.GetProductsNumber();
        return false;
    }
    error = AddCardboxToJobError::None;
    return true;
}

std::string_view InfoKey(AddCardboxToJobError error) {
    switch (error) {
        case AddCardboxToJobError::None: return "WORKSHOP_INFO_GOOD";
        case AddCardboxToJobError::EmptyCardbox: return "WORKSHOP_INFO_EMPTY_CARDBOX";
        case AddCardboxToJobError::NoJobsWithThisProductType: return "WORKSHOP_INFO_WRONG_PARTS";
    }
    throw std::out_of_range("addCardboxToJobError");
}

}  // namespace part_delivery

void NpcMechanic::OnEnabled() {
    storeClient->clientModel->PlayIdle();
}

void NpcMechanic::OnTriggerEnter(Collider& other) {
    // Colliders that are no delivered box do not start the wait, and boxes ignored here do not
    // extend it: after one at 10.0 s, another at 10.1 s is ignored and one at 10.25 s is taken.
    if (Time::Now() - lastGetCardboxTime < kLeastTimeBetweenBoxes || !DeliveredBox(other)) return;
    lastGetCardboxTime = Time::Now();
    const std::optional<Delivery> delivery = TakeBox(other, /*logged=*/true);
    if (!delivery) return;

    if (delivery->success) {
        ShowThanksForPartsInfo();
    } else {
        ShowInfoOnError(delivery->error);
    }
    PlayDeliverySound(delivery->success);
    if (delivery->product)
        part_delivery::SpawnRemainCardbox(delivery->remain, *delivery->product, *remainPartsCardboxSpawnPoint);
    RotateTowardPlayer();
}

void NpcMechanic::ShowKey(std::string_view key) {
    storeClient->HideAllInfosInstant();
    storeClient->ShowInfo(kMechanicInfoTime, LocalizationManager::GetLocalizedString(key));
}

void NpcMechanic::ShowThanksForPartsInfo() {
    ShowKey("WORKSHOP_INFO_GOOD");
}

void NpcMechanic::ShowInfoOnEmptyCardbox() {
    ShowKey("WORKSHOP_INFO_EMPTY_CARDBOX");
}

void NpcMechanic::ShowInfoOnNoJobsWithThisProductType() {
    ShowKey("WORKSHOP_INFO_WRONG_PARTS");
}

void NpcMechanic::ShowInfoOnError(AddCardboxToJobError error) {
    // InfoKey has a thank-you for None, which would otherwise be shown as an error.
    if (error == AddCardboxToJobError::None) throw std::out_of_range("addCardboxToJobError");
    ShowKey(part_delivery::InfoKey(error));
}

void NpcMechanic::ShowProperInfo() {
    ShowKey(JobsManager::Instance().HasAnyJobActive() ? "MECHANIC_INFO_0" : "MECHANIC_INFO_1");
}

void NpcMechanic::OnInteractionAction(InteractionSystem& /*system*/) {
    if (!CanInteract) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    storeClient->HideAllInfosInstant();
    CanInteract = false;
    RotateTowardPlayer();
    // Taps are blocked for 3 s and the line is shown for 4 s, so a tap in the last second replaces
    // it early. The mechanic may be gone when the delay ends, hence the test of self.
    GameManager::Instance().DelayedAction(kMechanicTapBlockTime, [self = Ref<NpcMechanic>(*this)] {
        if (self) self->CanInteract = true;
    });
    ShowProperInfo();
}

void NpcMechanic::RotateTowardPlayer() {
    const SceneObject& body = storeClient->Object();
    const SceneObject& player = Utils::GetMainCamera().Object();
    // No turn at all when the two already face each other; a half turn takes half a second.
    const Vec3 facing = body.Forward();
    // Two that face each other look in opposite directions, so the camera's direction is reversed
    // before the comparison. A difference of 90 degrees gives a turn of 0.25 s.
    const Vec3 towardsPlayer = -player.Forward();
    float angle = 0;
    if (glm::length(facing) >= kShortestDirection && glm::length(towardsPlayer) >= kShortestDirection) {
        const float cosine = glm::dot(glm::normalize(facing), glm::normalize(towardsPlayer));
        // Rounding can put the cosine just above 1, where acos gives NaN.
        angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    }
    storeClient->clientModel->PlayIdle();
    // The angle only sets how long the turn takes; where he ends up looking comes from the two
    // positions.
    const Vec3 target = Flat(player.Position() - body.Position());
    if (glm::length(target) < kShortestDirection) return;
    storeClient->walkingClient->TurnTo(LookRotation(target), angle / kDegreesASecond);
}

void WorkshopDoor::SetActive(bool value) {
    canvas->SetActive(value);
    trigger->SetEnabled(value);
    // Runs on opening as well as shutting, so no old message is left on the door.
    HideInfo();
}

void WorkshopDoor::ShowInfoOnError(AddCardboxToJobError error) {
    if (error == AddCardboxToJobError::None) throw std::out_of_range("addCardboxToJobError");
    ShowInfo(/*good=*/false, part_delivery::InfoKey(error));
}

void WorkshopDoor::ShowInfo(bool good, std::string_view key) {
    infoText->SetColor(good ? infoTextGoodColor : infoTextBadColor);
    infoText->SetKey(std::string(key));
    SceneObject& text = infoText->Object();
    text.SetActive(true);
    Tween::KillAll(text);
    // Starts from nothing each time, also when the last message is still at full size.
    text.SetLocalScale(Vec3{});
    Tween::Scale(text, Vec3(1), kDoorInfoPopTime).SetEase(Ease::OutBack).OnComplete([self = Ref<WorkshopDoor>(*this)] {
        GameManager::Instance().DelayedAction(kDoorInfoTime, [self] {
            // The door may have been destroyed during the wait.
            if (self) self->HideInfo();
        });
    });
}

void WorkshopDoor::HideInfo() {
    Tween::KillAll(infoText->Object());
    infoText->Object().SetActive(false);
}

void WorkshopDoor::OnTriggerEnter(Collider& other) {
    const std::optional<Delivery> delivery = TakeBox(other, /*logged=*/false);
    if (!delivery) return;

    int remain = delivery->remain;
    if (delivery->success || acceptAllCardbox) {
        ShowThanksForPartsInfo();
        // With both flags set, a box whose only part was credited, or an empty one, comes back
        // with 1; a wrong box of 4 comes back with 4.
        if (acceptAllCardbox && atLeastOneProductInRemainCardbox && remain == 0) remain = 1;
    } else {
        ShowInfoOnError(delivery->error);
    }
    PlayDeliverySound(delivery->success || acceptAllCardbox);
    if (delivery->product) part_delivery::SpawnRemainCardbox(remain, *delivery->product, *remainPartsCardboxSpawnPoint);
}

}  // namespace tallowin
