#include "playtest/box_handling.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/catalogue/product_data.h"
#include "game/computer/orders_manager.h"
#include "game/core/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/store.h"
#include "playtest/interaction_skills.h"
#include "playtest/watching_videos.h"

namespace tallowin {
namespace {

constexpr double kBoxSettleTime = 2;
// The queue's tick runs a little slower than the clock.
constexpr double kDeliveryPatience = 1.2;
constexpr double kBoxHandlingTime = 0.5;
constexpr float kBoxReaches[] = {1.6f, 2.4f, 3.2f};
constexpr int kBoxApproaches = 12;
// Farther than this from the place asked for, the way ends at the mesh's edge.
constexpr float kOffMesh = 0.05f;
constexpr float kBerthRoundBoxes = 0.45f;
// How far from a box's middle towards its sides the aim may go.
constexpr float kOffCentreAim = 0.35f;
// Behind a shopper's place, which leaves room for the box.
constexpr float kUnpackStepBack = 0.5f;
constexpr float kBinThrowDistance = 2.4f;
// Slower than this, a box has stopped falling, sliding and tumbling.
constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingSpin = 0.1f;
// Boxes this near may still knock it, or land where the player would stand.
constexpr float kNeighbourBoxes = 4;
constexpr double kRestPatience = 20;
// A customer who walks between the player and the box hides it for a moment, and the walk may end a step from where
// the box was seen: look again, from a new place.
constexpr int kSightAttempts = 4;
// A place this near one where the box could not be taken counts as tried.
constexpr float kTriedPlace = 0.5f;
constexpr double kSightRetryWait = 1;
constexpr double kFocusPatience = 2;
constexpr double kFocusPoll = 0.1;

CardboxGeneral& CarriedBox() {
    CardboxGeneral* box = InteractionSystem::Instance().GetGrabbedCardbox();
    if (!box) throw Stuck("a box in the player's hands");
    return *box;
}

bool IsAtRest(const CardboxGeneral& box) {
    const RigidBody* body = box.Object().Find<RigidBody>();
    if (!body || body->isKinematic || body->IsSleeping()) return true;
    return glm::length(body->Velocity()) < kRestingSpeed && glm::length(body->AngularVelocity()) < kRestingSpin;
}

// A delivered box is still landing, or bouncing off the others, for a while after it has appeared.
void WaitForBoxesToRest(Robot& robot, const CardboxGeneral& box) {
    robot.GetSession().WaitUntil(
        "the boxes to come to rest",
        [&] {
            for (const CardboxGeneral* each : Environment::Instance().GetAllCardboxes()) {
                const float apart = glm::distance(each->Object().Position(), box.Object().Position());
                if (apart < kNeighbourBoxes && !IsAtRest(*each)) return false;
            }
            return true;
        },
        kRestPatience);
}

// A point of the box that no other thing hides from a player at `stand`.
std::optional<Vec3> PointInSight(Vec3 stand, const CardboxGeneral& box) {
    const Vec3 eyes = stand + (InteractionSystem::Instance().RayStart->Position() - Robot::Position());
    for (const Vec3& side : {kUp, Vec3{}, kRight, -kRight, kForward, -kForward}) {
        const Vec3 point = box.Object().ToWorld(side * box.size * kOffCentreAim);
        const Ray sight{eyes, point - eyes};
        const auto hit =
            Physics::Get().Raycast(sight, glm::length(sight.direction), ~MaskOf(kPlayerLayer), Triggers::Ignore);
        if (hit && hit->collider->Object().IsUnder(box.Object())) return point;
    }
    return std::nullopt;
}

struct Way {
    // The mesh's nearest to the place asked for, which may lie off it.
    Vec3 end;
    float length = 0;
};

// The navigation mesh knows nothing of boxes, so a way through them is none.
std::optional<Way> WayPastBoxes(Vec3 stand) {
    const NavPath path = Navigation::Get().CalculatePath(Robot::Position(), stand);
    if (path.status != PathStatus::Complete) return std::nullopt;

    Way way{Robot::Position()};
    for (const Vec3& corner : path.corners) {
        const float leg = glm::distance(way.end, corner);
        const Ray sweep{way.end + kUp * kBerthRoundBoxes / 2.0f, corner - way.end};
        const auto hit =
            Physics::Get().SphereCast(sweep, kBerthRoundBoxes, leg, MaskOf(kInteractableLayer), Triggers::Ignore);
        if (hit && hit->collider->Object().FindInParents<CardboxGeneral>()) return std::nullopt;
        way.length += leg;
        way.end = corner;
    }
    return way;
}

// Of the places round the box from which it can be seen, the quickest to walk to, but for those already tried. Sight
// is judged from where the walk will really end. A place off the mesh ends at its edge, against a wall, and the walk
// stops a little short of that, where the wall's corner may hide the box: such a place is taken only when there is
// no other.
Vec3 PlaceToReach(const CardboxGeneral& box, const std::vector<Vec3>& tried) {
    const Vec3 below = box.Object().Position() * Vec3(1, 0, 1);
    const auto wasTried = [&](Vec3 place) {
        return std::ranges::any_of(tried, [&](Vec3 each) { return glm::distance(each, place) < kTriedPlace; });
    };
    std::optional<Way> best;
    std::optional<Way> bestAtEdge;
    for (const float reach : kBoxReaches) {
        for (int approach = 0; approach < kBoxApproaches; ++approach) {
            const float angle = 360.0f * static_cast<float>(approach) / kBoxApproaches;
            const Vec3 stand = below + AngleAxis(angle, kUp) * kForward * reach;
            const auto way = WayPastBoxes(stand);
            if (!way || wasTried(way->end)) continue;
            std::optional<Way>& kept = glm::length(Flat(way->end - stand)) > kOffMesh ? bestAtEdge : best;
            if ((kept && way->length >= kept->length) || !PointInSight(way->end, box)) continue;
            kept = way;
        }
    }
    if (!best) best = bestAtEdge;
    if (!best) throw Stuck("a way to reach the box");
    return best->end;
}

// Where the player stands to stock the shelf.
Vec3 ShelfFront(const Shelf& shelf) {
    const Vec3 front = shelf.Object().FindInParents<ShelvesList>()->ClientPosition->Position();
    return front + Normalized(front - shelf.Cupboard().Object().Position()) * kUnpackStepBack;
}

}  // namespace

void WaitForDeliveries(Robot& robot) {
    const OrdersManager& orders = OrdersManager::Instance();
    const double longest = orders.Orders().empty() ? 0 : orders.Orders().back().remainingOrderTime;
    robot.GetSession().WaitUntil(
        "the deliveries", [&] { return orders.Orders().empty(); }, longest * kDeliveryPatience + kBoxSettleTime);
    robot.GetSession().Wait(kBoxSettleTime);
}

CardboxGeneral& FindBoxOf(const GeneralProduct& item) {
    std::vector<CardboxGeneral*> boxes = Environment::Instance().GetAllCardboxes();
    std::erase_if(boxes, [&](const auto* box) {
        return !box->IsInWorld() || box->GetProductData() != &item || !box->HasProducts();
    });
    if (boxes.empty()) throw Stuck(fmt::format("a box of {}", item.productPrefabName));
    return *std::ranges::max(boxes, {}, [](const CardboxGeneral* box) { return box->Object().Position().y; });
}

Shelf* FindShelfFor(const GeneralProduct& product) {
    const auto& kind = dynamic_cast<const ProductData&>(product);
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        if (cupboard->GetStoredType() != kind.storageType) continue;
        // A cupboard pushed against a wall or another one cannot be stocked until it is moved.
        if (cupboard->Shelves().empty() ||
            Navigation::Get().CalculatePath(Robot::Position(), ShelfFront(*cupboard->Shelves().front())).status !=
                PathStatus::Complete) {
            continue;
        }
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            if (!shelf->HasProducts()) return shelf.Get();
            if (shelf->CurrentProductData() == &kind && shelf->GetNextSpot(kind)) return shelf.Get();
        }
    }
    return nullptr;
}

void PickUpBox(Robot& robot, CardboxGeneral& box) {
    const InteractionSystem& system = InteractionSystem::Instance();
    WaitForBoxesToRest(robot, box);
    Session& session = robot.GetSession();
    const auto isFocused = [&box] { return InteractionSystem::Instance().Focused() == &box; };
    std::vector<Vec3> tried;
    for (int attempt = 0;; ++attempt) {
        if (attempt == kSightAttempts) throw Stuck(fmt::format("a place from which {} can be seen", box.Object().name));
        if (attempt > 0) session.Wait(kSightRetryWait);
        const Vec3 place = PlaceToReach(box, tried);
        tried.push_back(place);
        // A box knocked aside on the way, or one that landed after the way was planned, may stand where the player
        // meant to: another place is chosen from where the walk ended.
        try {
            robot.WalkTo(place);
        } catch (const Stuck&) {
            // The store's bonus offer stands in the way of every step, and whoever asked for the box answers it.
            if (IsBonusOffered()) throw;
            continue;
        }
        const std::optional<Vec3> point = PointInSight(Robot::Position(), box);
        if (!point) continue;
        robot.LookAt(*point);
        for (double waited = 0; waited < kFocusPatience && !isFocused(); waited += kFocusPoll) session.Wait(kFocusPoll);
        if (!isFocused()) continue;
        robot.Tap(*point);
        break;
    }
    robot.GetSession().WaitUntil("the box to be picked up", [&] { return system.GetGrabbedObject() == &box; });
    robot.GetSession().Wait(kBoxHandlingTime);
}

void OpenBox(Robot& robot) {
    if (CarriedBox().IsOpened()) return;
    PressAction(robot, ActionType::OPEN);
    robot.GetSession().Wait(kBoxHandlingTime);
}

void FaceShelf(Robot& robot, Shelf& shelf) {
    const Vec3 target = shelf.Object().FindInChildren<Collider>()->WorldBounds().Centre();
    robot.WalkTo(ShelfFront(shelf));
    robot.LookAt(target);
    robot.GetSession().WaitUntil("the shelf to be aimed at",
                                 [&] { return InteractionSystem::Instance().GetCurrentShelf() == &shelf; });
}

void PlaceUnits(Robot& robot, int count) {
    for (int placed = 0; placed < count; ++placed) PressAction(robot, ActionType::PLACE);
}

void ThrowBoxInBin(Robot& robot) {
    const Ref<CardboxGeneral> box = CarriedBox();
    const SceneObject& bin = Robot::Place("bin_spot");
    robot.WalkTo(bin.Position() + bin.Forward() * kBinThrowDistance);
    robot.LookAt(bin.Child("trash_point").Position());
    PressAction(robot, ActionType::THROW);
    robot.GetSession().WaitUntil("the box to be gone in the bin", [&] { return !box; });
}

void StockShelves(Robot& robot, const GeneralProduct& product) {
    CardboxGeneral& box = FindBoxOf(product);
    PickUpBox(robot, box);
    OpenBox(robot);
    while (box.HasProducts()) {
        Shelf* shelf = FindShelfFor(product);
        if (!shelf) throw Stuck(fmt::format("room for {}", product.productPrefabName));
        if (InteractionSystem::Instance().GetCurrentShelf() != shelf) FaceShelf(robot, *shelf);

        const int unitsBefore = box.GetProductsNumber();
        PlaceUnits(robot, 1);
        robot.GetSession().WaitUntil("a unit to leave the box", [&] { return box.GetProductsNumber() < unitsBefore; });
    }
    ThrowBoxInBin(robot);
}

}  // namespace tallowin
