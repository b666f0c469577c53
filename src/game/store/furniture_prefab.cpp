/*
 * Turns a furniture model into a working cupboard or vehicle spot. BuildCupboard first measures
 * the bare model and gathers in a ShelfPlan what its shelves have in common; BuildShelves then
 * walks the numbered shelf points of the model and equips each with panels to aim at, a highlight
 * and its possible layouts. Last come the front arrow and the settings for carrying. The measuring
 * has to come before the shelves are built, as they add colliders of their own.
 */
#include "game/store/furniture_prefab.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "game/store/marking.h"
#include "game/store/shelf.h"
#include "game/store/shelf_placing.h"
#include "game/store/shelves_list.h"
#include "game/store/vehicle_spot.h"

namespace tallowin {
namespace {

// From the player to the near side of a carried piece: far enough to see its foot.
constexpr float kCarryGap = 1.8f;

// A shelf's panels stand this far proud of the cupboard's solid body, which would otherwise hide them from the aim.
constexpr float kPanelSkin = 0.008f;
constexpr float kBoardThickness = 0.06f;
// A shelf that ends this close to the cupboard's side has that side as its own.
constexpr float kThickestSide = 0.2f;

constexpr Color kLitShelfColour = Color::Hex(0x5CE07A, 0.35f);
constexpr Color kFrontArrowColour = Color::Hex(0xF2B632, 0.95f);
constexpr float kArrowGap = 0.1f;
constexpr float kArrowLength = 0.6f;
constexpr float kArrowHalfWidth = 0.4f;
constexpr float kArrowHeight = 0.03f;

// What all the shelves of one cupboard share.
struct ShelfPlan {
    const Catalogue& catalogue;
    std::set<ShelfPlacingType> layouts;
    // The room over one shelf, centred on its point in width and depth and rising from it.
    Vec3 size;
    // Of the solid colliders, in the cupboard's space.
    Bounds body;
    // A vehicle spot is only a floor.
    bool walled;
    // Built once and used by the highlights of all shelves in the cupboard.
    MeshPtr lightMesh;
    MaterialPtr lightMaterial;
};

std::set<ShelfPlacingType> LayoutsKeptIn(StorageType storage, const Catalogue& catalogue) {
    // The default layout is there even if no licensed product is stored in this furniture. Being a
    // set, it holds a layout once however many products use it, so a shelf gets one ShelfPlacing
    // for each type.
    std::set<ShelfPlacingType> layouts{ShelfPlacingType::Default_Front_4x3x1};
    for (const ProductLicenseData& license : catalogue.Licenses()) {
        for (const GeneralProduct* entry : license.licensedProducts) {
            const auto& product = static_cast<const ProductData&>(*entry);
            if (product.storageType == storage) layouts.insert(product.shelfPlacingType);
        }
    }
    return layouts;
}

Bounds SolidBounds(const SceneObject& cupboard) {
    Bounds body;
    for (const BoxCollider* solid : cupboard.FindAllInChildren<BoxCollider>()) {
        // Takes the object's local position as the middle of the box, so the collider's own centre
        // offset and any rotation or parent in between do not count. Solid boxes in a model should
        // therefore sit centred on unrotated direct children.
        body.Add(Bounds::Around(solid->Object().LocalPosition(), solid->size));
    }
    return body;
}

MeshPtr LitShelfMesh(Vec3 size, bool walled) {
    // Raised by half its height so that the box stands on the shelf point: a size of (1, 0.4, 0.5)
    // spans 0 to 0.4 in height and -0.5 to 0.5 in width.
    const Bounds space = Bounds::Around(kUp * size.y / 2.0f, size);
    std::vector<MarkingFace> faces{LevelFace(space, kPanelSkin)};
    if (walled) {
        faces.push_back({{space.max.x, 0, space.min.z},
                         {space.max.x, size.y, space.min.z},
                         {space.min.x, size.y, space.min.z},
                         {space.min.x, 0, space.min.z}});
    }
    return MarkingMesh(faces);
}

void AddPanel(SceneObject& shelf, Vec3 min, Vec3 max) {
    auto& panel = shelf.Add<BoxCollider>();
    panel.centre = (min + max) / 2.0f;
    panel.size = max - min;
}

// The board, the back and the outer sides, never the space between: the aim has to reach the goods first.
void AddPanels(SceneObject& shelf, const ShelfPlan& plan) {
    const Vec3 half = plan.size / 2.0f;
    // Moves the body's bounds from the cupboard's space into the shelf's, which takes for granted
    // that the shelf point is an unrotated direct child.
    const Vec3 outerMin = plan.body.min - shelf.LocalPosition() - kPanelSkin;
    const Vec3 outerMax = plan.body.max - shelf.LocalPosition() + kPanelSkin;
    // Take a body from -1 to 1 in x and a shelf 0.9 wide at -0.5. On the left the body ends 0.058
    // beyond the shelf, so the shelf owns that side; on the right it is 1.058, so there is no side
    // panel and the board ends at 0.466, just past the shelf's edge.
    const bool ownsLeft = -half.x - outerMin.x < kThickestSide;
    const bool ownsRight = outerMax.x - half.x < kThickestSide;
    const Vec3 min{ownsLeft ? outerMin.x : -half.x - 2 * kPanelSkin, -kBoardThickness, outerMin.z};
    const Vec3 max{ownsRight ? outerMax.x : half.x + 2 * kPanelSkin, plan.size.y, outerMax.z};

    AddPanel(shelf, min, {max.x, kPanelSkin, max.z});
    // A vehicle spot gets the floor panel alone.
    if (!plan.walled) return;
    AddPanel(shelf, min, {max.x, max.y, -half.z});
    if (ownsLeft) AddPanel(shelf, min, {-half.x, max.y, max.z});
    if (ownsRight) AddPanel(shelf, {half.x, min.y, min.z}, max);
}

Shelf& BuildShelf(SceneObject& object, SceneObject& pricePoint, const ShelfPlan& plan) {
    object.SetLayer(kInteractableLayer);
    AddPanels(object, plan);

    auto& shelf = object.Add<Shelf>();
    shelf.productPricePosition = pricePoint;
    shelf.defaultAction = ActionType::PUT_ON;
    shelf.canInteractWithoutAim = true;
    shelf.ticksOnlyWhilePressed = true;
    // Made inactive, so the shelf starts unlit; the same object serves as the outline.
    shelf.highlight = object.AddChild("highlight");
    shelf.highlight->SetActive(false);
    shelf.ToOutline = shelf.highlight;
    AddMarking(*shelf.highlight, plan.lightMesh, plan.lightMaterial);

    for (const ShelfPlacingType type : plan.layouts) {
        auto& placing = object.Add<ShelfPlacing>();
        placing.PlacingType = type;
        placing.arrangement = plan.catalogue.Layout(type);
        placing.room = plan.size;
        shelf.ShelfPlacings.emplace_back(placing);
    }
    return shelf;
}

ShelvesList& BuildShelves(SceneObject& object, const ShelfPlan& plan) {
    auto& group = object.Add<ShelvesList>();
    group.ClientPosition = object.Child("client_position");
    // The numbering has to run from 0 without gaps: with shelf_0, shelf_1 and shelf_3, just two
    // shelves are built. Each point also needs the price child of its own number. The order
    // matters beyond this loop, because a shelf's place in the cupboard is its index in the save.
    for (int index = 0; SceneObject* point = object.FindChild(fmt::format("shelf_{}", index)); ++index) {
        group.Shelves.emplace_back(BuildShelf(*point, point->Child(fmt::format("price_{}", index)), plan));
    }
    return group;
}

// On the floor where shoppers will stand.
MeshRenderer& BuildFrontArrow(SceneObject& object, const Bounds& body) {
    // A body that reaches 0.4 forward puts the base at 0.5 and the tip at 1.1.
    const float base = body.max.z + kArrowGap;
    const MarkingFace arrow{{-kArrowHalfWidth, kArrowHeight, base},
                            {0, kArrowHeight, base + kArrowLength},
                            {kArrowHalfWidth, kArrowHeight, base}};
    MeshRenderer& renderer =
        AddMarking(object.AddChild("front_arrow"), MarkingMesh({arrow}), MarkingMaterial(kFrontArrowColour));
    // Hidden until Furniture turns the placing hints on for a move.
    renderer.SetEnabled(false);
    return renderer;
}

}  // namespace

Cupboard& BuildCupboard(SceneObject& parent, const FurnitureData& data, const Catalogue& catalogue) {
    SceneObject& object = Assets::Get().Instantiate(data.ModelName(), parent);
    const bool indoors = data.storageType != StorageType::Vehicles;
    // Done before the highlights and the arrow are added, so it touches just the model's own
    // renderers. Indoor furniture casts no shadow, a vehicle spot's model does.
    for (MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) renderer->castsShadow = !indoors;

    const Vec3 shelfSize = catalogue.ShelfSize(data.storageType);
    const ShelfPlan plan{.catalogue = catalogue,
                         .layouts = LayoutsKeptIn(data.storageType, catalogue),
                         .size = shelfSize,
                         .body = SolidBounds(object),
                         .walled = indoors,
                         .lightMesh = LitShelfMesh(shelfSize, indoors),
                         .lightMaterial = MarkingMaterial(kLitShelfColour)};

    Cupboard& cupboard = indoors ? object.Add<Cupboard>() : object.Add<VehicleSpot>();
    cupboard.furnitureData = &data;
    cupboard.ShelvesParts = {BuildShelves(object, plan)};
    cupboard.PlacingHintRenderers = {BuildFrontArrow(object, plan.body)};
    cupboard.RotateActions = {catalogue.Action(ActionType::ROTATE_LEFT), catalogue.Action(ActionType::ROTATE_RIGHT)};
    cupboard.defaultAction = ActionType::MOVE;
    cupboard.needOutline = false;
    cupboard.ticksOnlyWhilePressed = true;
    cupboard.OverrideDragDistance = true;
    // A quarter turn can bring either the width or the depth towards the player, so the larger one
    // counts. With reaches of 1.2 and 0.4 the distance is 3.0, which keeps the gap in both
    // positions.
    cupboard.DragDistance = kCarryGap + std::max(plan.body.max.x, plan.body.max.z);
    return cupboard;
}

}  // namespace tallowin
