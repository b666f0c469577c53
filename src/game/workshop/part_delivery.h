// The two ways in which a part reaches the workshop: thrown at the mechanic, or into the parts hatch. Either takes the
// box, credits one part to the first job that waits for it, sends what is left back in a new box, and says how it went.
#pragma once

#include <string>

#include "engine/scene/color.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class Cardbox;
class Collider;
class GeneralProduct;
class NegotiationsClient;
class StoreClient;
class WorldLabel;

enum class AddCardboxToJobError { None = 0, EmptyCardbox = 1, NoJobsWithThisProductType = 2 };

// The body that the mechanic and the hatch share.
namespace part_delivery {

// Leftovers come back here.
void SpawnRemainCardbox(int partsCount, const GeneralProduct& product, const SceneObject& spawnPoint);
bool TryAddCardboxProductToAnyJob(const Cardbox& cardbox, AddCardboxToJobError& error, int& remainCardboxProductsNumber,
                                  bool logged);
// The localization key of what is said about it.
std::string_view InfoKey(AddCardboxToJobError error);

}  // namespace part_delivery

class NpcMechanic : public OutlinedInteractable {
public:
    // Only his speech bubbles are used.
    Ref<tallowin::StoreClient> storeClient;
    Ref<SceneObject> remainPartsCardboxSpawnPoint;

    void ShowThanksForPartsInfo();
    void ShowInfoOnEmptyCardbox();
    void ShowInfoOnNoJobsWithThisProductType();
    void ShowInfoOnError(AddCardboxToJobError error);
    void ShowProperInfo();
    void RotateTowardPlayer();

    void OnInteractionAction(InteractionSystem& system) override;
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowKey(std::string_view key);

    // Game seconds.
    double lastGetCardboxTime = 0;
};

class WorkshopDoor : public Component {
public:
    Ref<SceneObject> canvas;
    Ref<WorldLabel> infoText;
    Color infoTextGoodColor;
    Color infoTextBadColor;
    Ref<Collider> trigger;
    Ref<SceneObject> remainPartsCardboxSpawnPoint;
    Ref<SceneObject> UnlockCamera;
    // For trying the workshop out: every box counts as good, and comes back with at least one item.
    bool acceptAllCardbox = false;
    bool atLeastOneProductInRemainCardbox = false;

    void SetActive(bool value);
    void ShowThanksForPartsInfo() { ShowInfo(/*good=*/true, "WORKSHOP_INFO_GOOD"); }
    void ShowInfoOnEmptyCardbox() { ShowInfo(/*good=*/false, "WORKSHOP_INFO_EMPTY_CARDBOX"); }
    void ShowInfoOnNoJobsWithThisProductType() { ShowInfo(/*good=*/false, "WORKSHOP_INFO_WRONG_PARTS"); }
    void ShowInfoOnError(AddCardboxToJobError error);
    void ShowInfo(bool good, std::string_view key);
    void HideInfo();

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tallowin
