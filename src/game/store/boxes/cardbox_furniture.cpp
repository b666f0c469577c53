/*
 * Turns the opening of a furniture box into the placing of its piece. Open starts Unpack, which
 * takes the box out of the player's hands, sinks and shrinks it, and passes it to FurnitureManager
 * along with the data of the piece. `hasFurniture` decides whether opening unpacks anything, and
 * also which hint and actions the box gives.
 */
#include "game/store/boxes/cardbox_furniture.h"

#include "engine/tween/tween.h"
#include "game/catalogue/furniture_data.h"
#include "game/core/environment.h"
#include "game/core/object_spawner.h"
#include "game/store/boxes/box_labels.h"
#include "game/store/furniture_manager.h"

namespace tallowin {
namespace {

constexpr float kFurnitureUnpackDelay = 0.1f;
constexpr float kFurnitureBoxSinkTime = 0.5f;
constexpr float kFurnitureBoxShrinkDelay = 0.2f;
constexpr float kFurnitureBoxShrinkTime = 0.3f;

}  // namespace

void CardboxFurniture::Init(const GeneralProduct& product, int count) {
    currentFurnitureData = &dynamic_cast<const FurnitureData&>(product);
    // Any other count means one piece, as the flag starts out true.
    if (count == 0) hasFurniture = false;
    BoxLabels::Instance().Print(*this, product);
}

const GeneralProduct* CardboxFurniture::GetProductData() const {
    return currentFurnitureData;
}

std::string CardboxFurniture::GetInfo(InteractionSystem& /*sourceContext*/) {
    if (hasFurniture && !IsOpened()) return "Open the box to place a new piece of furniture";
    return "Throw the box in the trash";
}

std::vector<ActionData> CardboxFurniture::GetAvailableActions(InteractionSystem& sourceContext) {
    // The piece is on its way out: shutting and opening the box again would unpack a second one.
    if (hasFurniture && IsOpened()) return {};
    return CardboxGeneral::GetAvailableActions(sourceContext);
}

void CardboxFurniture::Open() {
    // Without this a second call on an open box would start Unpack again.
    if (IsOpened()) return;
    CardboxGeneral::Open();
    if (hasFurniture) StartRoutine(Unpack());
}

Routine CardboxFurniture::Unpack() {
    co_await Seconds(kFurnitureUnpackDelay);
    LeaveHands();

    SceneObject& box = Object();
    Tween::KillAll(box);
    // Once let go, the box is no longer listed as the carried one, so it has to be under the
    // spawner for GetAllCardboxes to find it and the save to keep it.
    box.SetParent(Environment::Instance().CardboxSpawner->Object());
    Tween::Move(box, box.Position() - kUp, kFurnitureBoxSinkTime);
    // Starts at 0.2 and lasts 0.3, so it ends together with the sinking, at 0.5.
    Tween::Scale(box, Vec3{}, kFurnitureBoxShrinkTime).SetDelay(kFurnitureBoxShrinkDelay);
    FurnitureManager::Instance().SpawnFurnitureForPlacement(*currentFurnitureData, box.Position(), box);
}

}  // namespace tallowin
