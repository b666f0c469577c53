/*
 * Fills a box with real units, hands them to a shelf one at a time and takes units back. Init and
 * AddProductInstant both go through SetProduct, which lays out the spots, and then SpawnItem,
 * which seats a unit on a spot and records it in `products`. PlaceItem takes a unit out through
 * TakeOutFirstItem and passes it to the shelf. `prod` stays set when the last unit has left, so
 * whether there are goods is a question for HasProducts() and not for `prod`.
 */
#include "game/store/boxes/cardbox.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/store/boxes/box_flaps.h"
#include "game/store/boxes/box_labels.h"
#include "game/store/cupboard.h"
#include "game/store/fixed_referenced_position.h"
#include "game/store/furniture_manager.h"
#include "game/store/pickup_products_from_shelf_addon.h"
#include "game/store/shelf.h"
#include "game/store/shop_product.h"
#include "game/tutorial/tutorial_manager.h"

namespace tallowin {
namespace {

// Out of a box that is held lower than this, a unit hops higher, by a share of the difference.
constexpr float kEasyUnpackHeight = 1.2f;
constexpr float kLowBoxJumpShare = 0.5f;

// Worded like the tutorial's own refusals.
std::string Refusal(const std::string& text) {
    return std::string(TutorialManager::WrongColorPrefix) + text;
}

// Falls back on the plain name of the storage type, not localized, when no furniture is found for
// it.
std::string NameOfFurnitureFor(StorageType type) {
    const FurnitureData* furniture = FurnitureManager::Instance().GetFurnitureByType(type);
    if (furniture) return LocalizationManager::GetLocalizedString(furniture->GetName());
    return std::string(kStorageTypeNames.at(static_cast<std::size_t>(type)));
}

// From the middle of the floor. A box fills tier by tier from the bottom, and each tier from the far side, where the
// player who carries it sees the last units best.
Vec3 PlaceInBox(int index, const ProductData& product, Vec3 innerSize) {
    // With 3 columns and 2 rows, index 7 gives column 1, row 0, tier 1: in the middle across, a
    // quarter of the depth towards the far side, and one unit's height above the floor. The added
    // half puts a unit at the centre of its cell and not on its edge.
    const Arrangement& packing = product.boxArrangement;
    const int column = index % packing.columns;
    const int row = index / packing.columns % packing.rows;
    const int tier = index / (packing.columns * packing.rows);
    const Vec2 shares = (Vec2(column, row) + 0.5f) / Vec2(packing.columns, packing.rows);
    return {(shares.x - 0.5f) * innerSize.x, static_cast<float>(tier) * product.look.size.y,
            (0.5f - shares.y) * innerSize.z};
}

// Moves the unit and its record together. TakeOutFirstItem finds units by MySpot(), so a unit that
// is only given a new parent would be looked for in the wrong place.
void SeatInBox(ShopProduct& item, SceneObject& spot) {
    item.Object().SetParent(spot, Keep::Local);
    item.Object().SetLocalPosition({});
    item.Object().SetLocalRotation({});
    item.SetSpot(spot);
}

}  // namespace

void Cardbox::Init(const GeneralProduct& product, int count) {
    // The old units go before SetProduct runs, because it may destroy the spots they are seated
    // on.
    for (const Ref<ShopProduct>& item : std::exchange(products, {})) item->DestroyProduct();
    Scene::Spawn([&] {
        // This has to come before the loop, which fills and counts the spots made here. Goods that
        // are not ProductData make the cast throw std::bad_cast.
        SetProduct(dynamic_cast<const ProductData&>(product));
        for (int i = 0; i < std::min(count, GetSpotsNumber()); ++i) SpawnItem(*spots[i]);
    });
}

void Cardbox::SetProduct(const ProductData& product) {
    // The same product, compared by address, keeps its spots and label, so AddProductInstant can
    // call this for a box that is partly full. For another product the box must be empty by now:
    // the spots are replaced, but `products` is not touched.
    if (std::exchange(prod, &product) == &product) return;
    BoxLabels::Instance().Print(*this, product);

    for (const Ref<SceneObject>& spot : std::exchange(spots, {})) spot->Destroy();
    // With their labels to the player who carries the box.
    const float yaw = product.boxArrangement.turned ? 90 : 180;
    for (int i = 0; i < product.boxNumber; ++i) {
        SceneObject& spot = Animation->contents->AddChild("spot");
        spot.SetLocalPosition(PlaceInBox(i, product, boxTemplate->innerSize));
        spot.SetLocalEuler({0, yaw, 0});
        spots.emplace_back(spot);
    }
}

// Needs `prod` to be set. The new unit joins the end of `products`, so it is the last to come out.
ShopProduct& Cardbox::SpawnItem(SceneObject& spot) {
    ShopProduct& item = ProductManager::Instance().SpawnProduct(*prod);
    item.SetLocation(ShopProduct::Location::InCardbox);
    SeatInBox(item, spot);
    products.emplace_back(item);
    return item;
}

// Null until the first SetProduct. An emptied box still answers with its last product, which the
// saved record needs for its id.
const GeneralProduct* Cardbox::GetProductData() const {
    return prod;
}

std::string Cardbox::GetInfo(InteractionSystem& /*sourceContext*/) {
    // Asked first, so that `prod` is known to be set by the time its destination label is read.
    if (!HasProducts()) return LocalizationManager::GetLocalizedString("HINT_THROW_THE_BOX_TO_TRASH");
    if (!IsOpened()) return LocalizationManager::GetLocalizedString("HINT_OPEN_THE_BOX");
    return prod->GetDestinationLabel();
}

std::vector<ActionData> Cardbox::GetAvailableActions(InteractionSystem& sourceContext) {
    std::vector<ActionData> actions = CardboxGeneral::GetAvailableActions(sourceContext);
    if (IsOpened() && HasProducts() && sourceContext.GetCurrentShelf()) {
        // Goes in front of the open or shut action, which the base class has put first.
        actions.insert(actions.begin(), sourceContext.GetAction(ActionType::PLACE));
    }
    return actions;
}

bool Cardbox::CanBeInteracted(InteractionSystem& sourceContext) {
    return CardboxGeneral::CanBeInteracted(sourceContext) && !PlayerManager::Instance()._playerObject->CurrentTool();
}

std::optional<std::string> Cardbox::GetCanPlaceInfo(Shelf& shelf) {
    // The order matters: this check guards products.front() below, and a full shelf is reported as
    // full even if the product would not suit it.
    if (!HasProducts()) return LocalizationManager::GetLocalizedString("HINT_NO_MORE_PRODUCTS");
    if (!shelf.GetNextSpot(*prod)) return Refusal(LocalizationManager::GetLocalizedString("HINT_NO_MORE_SPACE"));
    if (shelf.CanPlaceProduct(*products.front())) return std::nullopt;

    // Only a unit that does not suit the shelf gets the sound; an empty box and a full shelf are
    // refused in silence. A shelf with goods is then explained by its goods, an empty one by
    // naming the furniture that does take the product.
    SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    if (shelf.HasProducts()) return Refusal(LocalizationManager::GetLocalizedString("HINT_MUST_BE_SAME"));
    return Refusal(
        LocalizationManager::GetLocalizedStringParams("HINT_CANNOT_PLACE", {NameOfFurnitureFor(prod->storageType)}));
}

void Cardbox::PlaceItem(Shelf& shelf) {
    // Checks for a unit and a free spot only. Whether the product suits the shelf is for
    // GetCanPlaceInfo to say beforehand. The spot is fetched while the shelf does not yet count
    // the unit.
    SceneObject* spot = HasProducts() ? shelf.GetNextSpot(*prod) : nullptr;
    if (!spot) return;

    // Both records change before anybody is told: a listener may write the save at once.
    ShopProduct& item = TakeOutFirstItem();
    shelf.AddProduct(item, /*save=*/true);
    Environment::Instance().SaveCardboxes(/*force=*/false);

    InteractionSystem::Instance().RemoveGrabbedObjectChangedLayer(item.Object());
    // A box held at 0.8 is 0.4 too low, which adds 0.2 to the shelf's own jump height. At 1.2 or
    // above nothing is added.
    const float lowness = std::max(0.0f, kEasyUnpackHeight - Object().Position().y);
    item.PlaceOnSpot(*spot, ShopProduct::Location::OnShelf, lowness * kLowBoxJumpShare + shelf.GetJumpHeight(),
                     /*immediate=*/false, /*enableCollider=*/true);
    // VehicleCardbox gives its released vehicle this component to hover ahead of the player. Left
    // in place, it would go on tying the vehicle to the player after it was put on its spot.
    if (auto* follower = item.Object().Find<FixedReferencedPosition>()) follower->DestroyComponent();
    GameManager::OnPlaceProductOnCupboard.Raise(shelf.Cupboard(), item);
    // The aim has not moved, so nothing else would take the place button away.
    if (!HasProducts() && grabbed) GameManager::Instance().mainUIManager->UpdateAvailableActions(this);
}

// The units are all alike, so the first changes places with the one on top and leaves from there. None is left hanging
// over a gap.
ShopProduct& Cardbox::TakeOutFirstItem() {
    // The box must not be empty. With A, B and C on spots 0, 1 and 2, C moves down to spot 0 and A
    // leaves from spot 2. B is next, and as it is then on the top spot itself, it leaves without a
    // change of places.
    ShopProduct& first = *products.front();
    // Worked out before the erase below, while the size still counts the unit that leaves.
    SceneObject& topSpot = *spots[products.size() - 1];
    products.erase(products.begin());
    const auto onTop = std::ranges::find(products, &topSpot, [](const auto& item) { return item->MySpot(); });
    if (onTop != products.end()) {
        // The unit from the top is seated first, while `first` still remembers its old spot. The
        // other way round, both would end up on the top spot.
        SeatInBox(**onTop, *first.MySpot());
        SeatInBox(first, topSpot);
    }
    return first;
}

void Cardbox::AddProductInstant(const ProductData& productData) {
    // Comes before the search for a free spot, since a change of product replaces all the spots.
    SetProduct(productData);
    SceneObject* spot = PickupProductsFromShelfAddon::FindFirstFreeSpot(*this);
    if (!spot) return;
    const ShopProduct& item = SpawnItem(*spot);
    Environment::Instance().SaveCardboxes(/*force=*/false);

    InteractionSystem& system = InteractionSystem::Instance();
    // Only a unit added to the box in the player's hands has to join the changed layer. PlaceItem
    // takes it off again when the unit leaves.
    if (!system.ChangeGrabbedObjectLayer || system.GetGrabbedObject() != this) return;
    for (MeshRenderer* renderer : item.Object().FindAllInChildren<MeshRenderer>()) {
        system.AddGrabbedObjectChangedLayer(renderer->Object());
    }
}

bool Cardbox::CanMoveToWarehouse() const {
    return IsInWorld() && HasProducts() && !grabbed;
}

}  // namespace tallowin
