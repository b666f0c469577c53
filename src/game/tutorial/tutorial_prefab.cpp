#include "game/tutorial/tutorial_prefab.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view.h"
#include "game/checkout/checkout.h"
#include "game/clients/talkable_client.h"
#include "game/clients/waiting_client.h"
#include "game/computer/cart_controll.h"
#include "game/computer/offer_parts.h"
#include "game/computer/shop_screen.h"
#include "game/computer/store_view.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/helpers/area_trigger_enter.h"
#include "game/core/helpers/movers.h"
#include "game/core/object_spawner.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/tutorial_message_screen.h"
#include "game/interaction/computer.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "game/interaction/trash_bin.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/services/store_services_manager.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/stable/stable_prefab.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/cupboard.h"
#include "game/store/price_label.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "game/tutorial/event_objectives.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/pointing_hand.h"
#include "game/tutorial/pointing_objectives.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_objectives.h"
#include "game/workshop/jobs_manager.h"
#include "game/workshop/workshop_manager.h"
#include "platform/fatal_error.h"

namespace tallowin {
namespace {

using Target = std::function<SceneObject*()>;

// The arrow hangs point down, a little above what it marks, and bobs upwards from there. The model's middle is its
// pivot, so it is raised by half its length for the point, rather than the middle, to stop short of the target.
const Vec3 kArrowTilt{90, 0, 0};
constexpr float kArrowHalfLength = 0.2f;
const Vec3 kArrowBob{0, 0.12f, 0};
const Vec3 kArrowLift{0, 0.2f, 0};
constexpr float kArrowScale = 1.4f;
// The hand rests just below the control, its finger on it; over a control at the foot of the screen, it hangs above,
// pointing down.
const Vec3 kHandShift{0, -36, 0};
const Vec3 kHandShiftFromAbove{0, 40, 0};
const Vec3 kHandPointingDown{0, 0, 180};
// Customers served in all, by the end of each lesson of sales: the first, a few, the first store level, the second.
constexpr int kFirstSales = 1;
constexpr int kMoreSales = 3;
constexpr int kSalesForFirstLevel = 8;
constexpr int kSalesToGrowStore = 22;
// How long after it begins a step looks whether the player is there already.
constexpr float kAlreadyThereDelay = 1;
constexpr std::array kStockedStorage{StorageType::Shelf, StorageType::Fridge, StorageType::Freezer};
constexpr std::string_view kLicencesTabName = "licenses_tab";
constexpr std::string_view kWorkshopServiceId = "workshop";

// Other features count on these steps standing where they are: a step count of 10 shows the store-closed hint, one
// above 11 the shelves' move hint, one above 15 allows an income bonus, and one above 17 means that the basic lessons
// are learnt. New lessons go after the last of them.
constexpr std::array<std::pair<int, std::string_view>, 4> kFixedSteps{{
    {10, "step_take_checkout"},
    {11, "step_first_sale"},
    {15, "step_reach_next_level"},
    {17, "step_buy_license"},
}};

FollowingObject& BuildArrowTemplate() {
    SceneObject& arrow = Scene::Get().Add("tutorial_arrow");
    SceneObject& model = Assets::Get().Instantiate("arrow", arrow);
    model.SetLocalEuler(kArrowTilt);
    model.SetLocalScale(Vec3{kArrowScale});
    model.SetLocalPosition(kUp * kArrowHalfLength * kArrowScale);
    model.Add<MovingObject>().maxMove = kArrowBob;
    return arrow.Add<FollowingObject>();
}

// The key is moved on, which clang-tidy misses because the step's type is a parameter.
template <class Step>
Step& AddStep(SceneObject& holder, std::string name,
              std::string textKey) {  // NOLINT(performance-unnecessary-value-param)
    auto& step = holder.AddChild("step_" + std::move(name)).Add<Step>();
    step.description = std::move(textKey);
    return step;
}

// Scene listeners: what a step shows for as long as it is current, beyond what its kind points at.

void PointWhileCurrent(PlayerObjective& step, Target target) {
    step.OnStepActivate.Subscribe(step, [target = std::move(target)] {
        if (SceneObject* shown = target()) {
            TutorialManager::Instance().ShowTutorialArrow(
                GetArrowPos(*shown, /*forceUseTargetTransformPosition=*/false, kArrowLift), *shown);
        }
    });
    step.OnStepBecameCompleted.Subscribe(step, [] { TutorialManager::Instance().HideArrow(); });
}

void HandWhileCurrent(PlayerObjective& step, Target target, Vec3 shift = kHandShift, Vec3 rotation = {}) {
    step.OnStepActivate.Subscribe(step, [target = std::move(target), shift, rotation] {
        if (SceneObject* shown = target()) TutorialManager::Instance().ShowGuiHand(*shown, shift, rotation, true);
    });
    step.OnStepBecameCompleted.Subscribe(step, [] { TutorialManager::Instance().HideGuiHand(); });
}

void GuideWhileCurrent(PlayerObjective& step, Target target) {
    step.OnStepActivate.Subscribe(step, [target = std::move(target)] { SetPlayersArrow(target()); });
    step.OnStepBecameCompleted.Subscribe(step, [] { SetPlayersArrow(nullptr); });
}

// A step whose goal the player may have reached already, out of turn, is done a second after it begins.
void DoneIfAlreadyThere(PlayerObjective& step, std::function<bool()> isThere) {
    step.OnStepActivate.Subscribe(step, [&step, isThere = std::move(isThere)] {
        GameManager::Instance().DelayedAction(kAlreadyThereDelay, [owner = Ref(step), isThere] {
            if (owner && TutorialManager::Instance().ActiveStep() == owner.Get() && isThere()) {
                owner->CompleteAndNotify();
            }
        });
    });
}

template <class T>
SceneObject* ObjectOf(const Ref<T>& ref) {
    return ref ? &ref->Object() : nullptr;
}

Store& TheStore() {
    return *Environment::Instance().store;
}

SceneObject* FirstShelf() {
    for (const Ref<Cupboard>& cupboard : TheStore().Cupboards()) {
        if (cupboard && !cupboard->Shelves().empty()) return &cupboard->Shelves().front()->Object();
    }
    return nullptr;
}

// Only the tag of a shelf with goods on it answers a tap.
SceneObject* FirstStockedPriceTag() {
    for (const Ref<Cupboard>& cupboard : TheStore().Cupboards()) {
        if (!cupboard) continue;
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) {
            if (shelf && shelf->HasProducts() && shelf->GetPriceLabel()) return &shelf->GetPriceLabel()->Object();
        }
    }
    return nullptr;
}

SceneObject* FirstCheckout() {
    const auto& checkouts = TheStore().GetCheckouts();
    return checkouts.empty() ? nullptr : ObjectOf(checkouts.front());
}

SceneObject* FirstHorse() {
    const auto& horses = HorsesManager::Instance().GetHorses();
    return horses.empty() ? nullptr : ObjectOf(horses.front());
}

SceneObject* FirstBoxIn(Ref<SceneObject> parent) {
    if (!parent) return nullptr;
    const std::vector<Interactable*> boxes = ObjectsOfType(*parent, "Cardbox");
    return boxes.empty() ? nullptr : &boxes.front()->Object();
}

// Whether a box with goods in it lies about or is carried: without one, the lessons of the first box have nothing to
// teach with, and move on.
bool AnyBoxOfGoods(const Ref<SceneObject>& parent) {
    if (const CardboxGeneral* carried = InteractionSystem::Instance().GetGrabbedCardbox()) {
        if (carried->HasProducts()) return true;
    }
    if (!parent) return false;
    const std::vector<Interactable*> boxes = ObjectsOfType(*parent, "Cardbox");
    return std::ranges::any_of(boxes, [](Interactable* box) {
        const auto* goods = dynamic_cast<CardboxGeneral*>(box);
        return goods && goods->HasProducts();
    });
}

// The buy button of the first licence that is not owned yet.
SceneObject* NextLicenceButton(Ref<SceneObject> list) {
    if (!list) return nullptr;
    const std::vector<Ref<Button>> buttons = ButtonsNamed(*list, "buy_license_");
    return buttons.empty() ? nullptr : ObjectOf(buttons.front());
}

// The stable is built again at each size, and its area with it.
SceneObject* StableArea() {
    AreaTriggerEnter* zone = AreaTriggerEnter::Find(kStableAreaId);
    return zone ? &zone->Object() : nullptr;
}

// Whether a horse is due for this care: a lesson of care that no horse needs has nothing to teach with.
bool AnyHorseNeeds(HorseMinigame::Types care) {
    const HorseMinigamesManager& minigames = HorseMinigamesManager::Instance();
    const auto minigame = std::ranges::find_if(
        minigames.minigames, [care](const Ref<HorseMinigame>& each) { return each && each->Type == care; });
    if (minigame == minigames.minigames.end()) return false;
    return std::ranges::any_of(HorsesManager::Instance().GetHorses(),
                               [&](const Ref<HorseEntity>& horse) { return horse && (*minigame)->CanStart(*horse); });
}

bool NoHorseLeft() {
    return HorsesManager::Instance().GetHorses().empty();
}

// A lesson with a horse has nothing to teach once the player has sold the last one, whether before the lesson began or
// while it is current.
void DoneWithoutHorses(PlayerObjective& step) {
    DoneIfAlreadyThere(step, NoHorseLeft);
    step.OnStepActivate.Subscribe(step, [&step] {
        HorsesManager::Instance().HorseRemoved.Subscribe(step, [&step](int /*stallId*/) {
            if (TutorialManager::Instance().ActiveStep() == &step && NoHorseLeft()) step.CompleteAndNotify();
        });
    });
    step.OnStepBecameCompleted.Subscribe(step, [&step] { HorsesManager::Instance().HorseRemoved.Unsubscribe(step); });
}

bool PlayerIsInStable() {
    const SceneObject* area = StableArea();
    const auto* zone = area ? area->Find<Collider>() : nullptr;
    const Vec3 player = PlayerManager::Instance()._playerObject->Object().Position();
    return zone && zone->WorldBounds().Contains(player);
}

struct Places {
    Ref<Computer> computer;
    Ref<TalkableClient> neighbour;
    Ref<SceneObject> boxes;
    Ref<SceneObject> deliveryBay;
    Ref<SceneObject> bin;
    Ref<SceneObject> products;
    Ref<SceneObject> licences;
    Ref<Button> orderButton;
    Ref<Toggle> licencesTab;
};

void AddShopLessons(SceneObject& holder, const Places& at) {
    auto& meet = AddStep<TalkWithNpcObjective>(holder, "meet_neighbour", "TUTORIAL_MEET_NEIGHBOUR");
    meet.talkableClient = at.neighbour;
    // Having said hello, the neighbour waits for the store to open, and then comes in as its first customer. The
    // step's end is told twice.
    meet.OnStepBecameCompleted.Subscribe(meet, [neighbour = at.neighbour, started = std::make_shared<bool>(false)] {
        if (*started || !neighbour) return;
        *started = true;
        if (auto* waiting = neighbour->Object().Find<WaitingClient>()) waiting->StartWaiting();
    });

    auto& computer = AddStep<InteractObjective>(holder, "use_computer", "TUTORIAL_USE_COMPUTER");
    computer.InteractObjects = {Ref<Interactable>(at.computer)};
    GuideWhileCurrent(computer, [desk = at.computer] { return ObjectOf(desk); });

    auto& add = AddStep<PressNamedButtonsObjective>(holder, "add_to_cart", "TUTORIAL_ADD_TO_CART");
    add.parent = at.products;
    add.ButtonsName = "add_";
    add.ButtonIndexToFocus = 0;
    add.HandShift = kHandShift;
    PointWhileCurrent(add, [computer = at.computer] { return ObjectOf(computer); });

    auto& order = AddStep<OrderProductOfStorageTypeObjective>(holder, "place_order", "TUTORIAL_PLACE_ORDER");
    order.allowedTypes.assign(kStockedStorage.begin(), kStockedStorage.end());
    HandWhileCurrent(
        order, [button = at.orderButton] { return ObjectOf(button); }, kHandShiftFromAbove, kHandPointingDown);
    PointWhileCurrent(order, [computer = at.computer] { return ObjectOf(computer); });

    auto& await = AddStep<HasObjectsOfType>(holder, "await_delivery", "TUTORIAL_AWAIT_DELIVERY");
    await.Parent = at.boxes;
    GuideWhileCurrent(await, [bay = at.deliveryBay] { return bay.Get(); });

    auto& pickUp = AddStep<InteractableOfType>(holder, "pick_up_box", "TUTORIAL_PICK_UP_BOX");
    pickUp.Parent = at.boxes;
    DoneIfAlreadyThere(pickUp, [boxes = at.boxes] { return !AnyBoxOfGoods(boxes); });
    GuideWhileCurrent(pickUp, [boxes = at.boxes] { return FirstBoxIn(boxes); });

    auto& open = AddStep<ActioneDoneObjective>(holder, "open_box", "TUTORIAL_OPEN_BOX");
    open.ActionType = ActionType::OPEN;
    open.showHand = true;
    open.handShift = kHandShift;
    DoneIfAlreadyThere(open, [boxes = at.boxes] { return !AnyBoxOfGoods(boxes); });
    // After a restart the box is back on the ground.
    PointWhileCurrent(open, [boxes = at.boxes] {
        return InteractionSystem::Instance().GetGrabbedCardbox() ? nullptr : FirstBoxIn(boxes);
    });

    auto& stock = AddStep<PutProductOnStorageFurnitureObjective>(holder, "stock_shelf", "TUTORIAL_STOCK_SHELF");
    stock.allowedTypes.assign(kStockedStorage.begin(), kStockedStorage.end());
    PointWhileCurrent(stock, FirstShelf);
    DoneIfAlreadyThere(stock, [boxes = at.boxes] { return !AnyBoxOfGoods(boxes); });
    GuideWhileCurrent(stock, FirstShelf);

    auto& price = AddStep<InteractWithPriceLabel>(holder, "set_price", "TUTORIAL_SET_PRICE");
    price.ShowArrow = false;
    PointWhileCurrent(price, FirstStockedPriceTag);
    // Only the tag of a stocked shelf answers; with everything sold, the lesson waits for the next new goods.
    DoneIfAlreadyThere(price, [] { return !FirstStockedPriceTag(); });
    GuideWhileCurrent(price, FirstStockedPriceTag);

    auto& openStore = AddStep<OpenShopObjective>(holder, "open_store", "TUTORIAL_OPEN_STORE");
    openStore.openShopId = "store";
    openStore.showFollowingArrow = true;
    DoneIfAlreadyThere(openStore, [] { return TheStore().IsOpen(); });

    // From here on the store-closed hint shows.
    auto& takeCheckout = AddStep<InteractObjective>(holder, "take_checkout", "TUTORIAL_TAKE_CHECKOUT");
    for (Checkout* checkout : Scene::Get().FindAll<Checkout>()) takeCheckout.InteractObjects.emplace_back(*checkout);
    GuideWhileCurrent(takeCheckout, FirstCheckout);

    auto& firstSale = AddStep<CheckoutObjective>(holder, "first_sale", "TUTORIAL_FIRST_SALE");
    firstSale.CheckoutsNumber = kFirstSales;
    PointWhileCurrent(firstSale, FirstCheckout);

    // From here on a shelf tells that it can be moved.
    auto& moreSales = AddStep<CheckoutObjective>(holder, "more_sales", "TUTORIAL_MORE_SALES");
    moreSales.CheckoutsNumber = kMoreSales;
    PointWhileCurrent(moreSales, FirstCheckout);

    auto& leave = AddStep<ActioneDoneObjective>(holder, "leave_checkout", "TUTORIAL_LEAVE_CHECKOUT");
    leave.ActionType = ActionType::LEAVE;
    leave.showHand = true;
    leave.handShift = kHandShift;
    DoneIfAlreadyThere(leave, [] { return !InteractionSystem::Instance().CurrentCheckout(); });

    auto& orderMore = AddStep<OrderProductOfStorageTypeObjective>(holder, "order_more", "TUTORIAL_ORDER_MORE");
    orderMore.allowedTypes.assign(kStockedStorage.begin(), kStockedStorage.end());
    PointWhileCurrent(orderMore, [computer = at.computer] { return ObjectOf(computer); });
    HandWhileCurrent(
        orderMore, [button = at.orderButton] { return ObjectOf(button); }, kHandShiftFromAbove, kHandPointingDown);

    auto& level = AddStep<CheckoutObjective>(holder, "reach_next_level", "TUTORIAL_REACH_NEXT_LEVEL");
    level.CheckoutsNumber = kSalesForFirstLevel;
    PointWhileCurrent(level, FirstCheckout);

    // From here on the store may offer an income bonus.
    auto& licences = AddStep<PressTabObjective>(holder, "open_licenses", "TUTORIAL_OPEN_LICENSES");
    licences.TabsToCheck = {at.licencesTab};
    licences.TabIndexToFocus = 0;
    licences.HandShift = kHandShift;
    PointWhileCurrent(licences, [computer = at.computer] { return ObjectOf(computer); });

    auto& licence = AddStep<BuyConcreteLicenseObjective>(holder, "buy_license", "TUTORIAL_BUY_LICENSE");
    licence.completeIfOwnAll = true;
    HandWhileCurrent(licence, [list = at.licences] { return NextLicenceButton(list); });
    PointWhileCurrent(licence, [computer = at.computer] { return ObjectOf(computer); });

    // From here on the basic lessons count as learnt.
    auto& newGoods = AddStep<InteractWithPriceLabel>(holder, "price_new_goods", "TUTORIAL_PRICE_NEW_GOODS");
    newGoods.ShowArrow = false;
    PointWhileCurrent(newGoods, FirstStockedPriceTag);
    GuideWhileCurrent(newGoods, FirstStockedPriceTag);
}

void AddStableLessons(SceneObject& holder) {
    auto& visit = AddStep<GoToAreaObjective>(holder, "visit_stable", "TUTORIAL_VISIT_STABLE");
    visit.areaId = kStableAreaId;
    visit.showFollowingArrow = true;
    DoneIfAlreadyThere(visit, PlayerIsInStable);

    const struct {
        const char* tool;
        const char* takeKey;
        HorseMinigame::Types care;
        const char* careName;
        const char* careKey;
    } cares[] = {
        {"brush", "TUTORIAL_TAKE_BRUSH", HorseMinigame::Types::Brushing, "brush_horse", "TUTORIAL_BRUSH_HORSE"},
        {"sponge", "TUTORIAL_TAKE_SPONGE", HorseMinigame::Types::Cleaning, "wash_horse", "TUTORIAL_WASH_HORSE"},
        {"pincers", "TUTORIAL_TAKE_PINCERS", HorseMinigame::Types::Horseshoe, "shoe_horse", "TUTORIAL_SHOE_HORSE"},
    };
    for (const auto& care : cares) {
        auto& take = AddStep<InteractWithToolPickup>(holder, std::string("take_") + care.tool, care.takeKey);
        take.toolTypeId = care.tool;
        take.showFollowingArrow = true;
        auto& work = AddStep<FinishHorseMinigameObjective>(holder, care.careName, care.careKey);
        work.minigameType = care.care;
        // Whichever horse the player has: one bought or sold meanwhile must not leave the lesson waiting.
        work.horseStallId = FinishHorseMinigameObjective::kAnyHorse;
        PointWhileCurrent(work, FirstHorse);
        // Done out of turn, or before the tutorial came to it.
        DoneIfAlreadyThere(work, [type = care.care] {
            return !HorseMinigamesManager::Instance().HasRunningMinigame() && !AnyHorseNeeds(type);
        });
        DoneWithoutHorses(work);
    }

    auto& hire = AddStep<HireHorseObjective>(holder, "hire_out_horse", "TUTORIAL_HIRE_OUT_HORSE");
    GuideWhileCurrent(hire, StableArea);
    DoneWithoutHorses(hire);
}

void AddGrowingLessons(SceneObject& holder, const Places& at) {
    auto& shelf = AddStep<NewFurnitureObjective>(holder, "new_shelf", "TUTORIAL_NEW_SHELF");
    shelf.AlloweFurnitures.assign(kStockedStorage.begin(), kStockedStorage.end());
    PointWhileCurrent(shelf, [computer = at.computer] { return ObjectOf(computer); });

    auto& grow = AddStep<CheckoutObjective>(holder, "grow_store", "TUTORIAL_GROW_STORE");
    grow.CheckoutsNumber = kSalesToGrowStore;
    grow.TutorialObjective = false;
    PointWhileCurrent(grow, FirstCheckout);
}

bool WorkshopIsOpen() {
    return WorkshopManager::Instance().IsWorkshopActive();
}

// While the workshop is not bought yet, the way to it goes through the computer.
SceneObject* WorkshopOrComputer(const Ref<Computer>& computer) {
    return WorkshopIsOpen() ? WorkshopManager::Instance().mechanic.Get() : ObjectOf(computer);
}

bool AnyJob(JobStatus status) {
    return std::ranges::any_of(JobsManager::Instance().ActiveJobs(),
                               [status](const JobsManager::Job& job) { return job->Status == status; });
}

// The workshop costs more than the stable lessons leave the player, so its first lesson says how to earn it. Any
// purchase of a service ends that lesson; should it have been another one, the next lesson says again how to get the
// workshop and points at the computer until the workshop is open, since drivers come only then.
void AddWorkshopLessons(SceneObject& holder, const Places& at) {
    auto& buy = AddStep<BuyServiceObjective>(holder, "buy_workshop", "TUTORIAL_BUY_WORKSHOP");
    // The scene is still being built: the managers are not awake yet.
    const auto* services = Scene::Get().Find<StoreServicesManager>();
    buy.service = services ? services->GetByID(kWorkshopServiceId) : nullptr;
    if (!buy.service) throw FatalError("the tutorial needs the service {}", kWorkshopServiceId);
    buy.checkIfAlreadyOwn = true;
    PointWhileCurrent(buy, [computer = at.computer] { return ObjectOf(computer); });

    auto& accept = AddStep<AcceptJobObjective>(holder, "accept_job", "TUTORIAL_ACCEPT_JOB");
    accept.OnStepActivate.Subscribe(
        accept, [&accept] { accept.description = WorkshopIsOpen() ? "TUTORIAL_ACCEPT_JOB" : "TUTORIAL_BUY_WORKSHOP"; });
    StoreServicesManager::OnServiceBuy.Subscribe(accept, [&accept](const StoreService& bought) {
        if (TutorialManager::Instance().ActiveStep() != &accept || bought.ServiceID != kWorkshopServiceId) return;
        accept.description = "TUTORIAL_ACCEPT_JOB";
        SetPlayersArrow(WorkshopManager::Instance().mechanic.Get());
        TutorialManager::Instance().NotifyObjetiveChanged();
    });
    GuideWhileCurrent(accept, [computer = at.computer] { return WorkshopOrComputer(computer); });
    // A job taken on out of turn is the one that the next lessons go on with.
    DoneIfAlreadyThere(accept, [] { return !JobsManager::Instance().ActiveJobs().empty(); });

    auto& repair = AddStep<WaitForCompleteJobObjective>(holder, "bring_part", "TUTORIAL_BRING_PART");
    PointWhileCurrent(repair, [] { return WorkshopManager::Instance().mechanic.Get(); });
    // A repair may have finished while the game was closed.
    DoneIfAlreadyThere(repair, [] { return AnyJob(JobStatus::Complete); });

    auto& claim = AddStep<ClaimCompletedJobPaymentObjective>(holder, "collect_pay", "TUTORIAL_COLLECT_PAY");
    GuideWhileCurrent(claim, [] { return WorkshopManager::Instance().mechanic.Get(); });
    // With no job left to be paid for, the lesson has nothing to teach with.
    DoneIfAlreadyThere(claim, [] { return JobsManager::Instance().ActiveJobs().empty(); });
}

}  // namespace

TutorialManager& BuildTutorial(SceneObject& managers, Environment& environment, MainUIManager& screens,
                               TalkableClient& neighbour) {
    SceneObject& holder = managers.AddChild("tutorial");
    auto& tutorial = holder.Add<TutorialManager>();
    tutorial.arrowTemplate = BuildArrowTemplate;
    tutorial.GuiHand = BuildPointingHand();

    ShopScreen& shop = *screens.ShopScreen;
    Places at;
    at.computer = Scene::Get().Find<Computer>();
    at.neighbour = neighbour;
    at.boxes = environment.CardboxSpawner->Object();
    at.deliveryBay = Scene::Get().FindObject("delivery_bay");
    at.products = shop.ProductStoreView->Object();
    at.licences = shop.LicenseStoreView->Object();
    at.orderButton = shop.Object().FindInChildren<CartControll>()->buyButton->button;
    for (const Ref<Toggle>& tab : shop.togs->Toggles()) {
        if (tab->Object().name == kLicencesTabName) at.licencesTab = tab;
    }

    TutorialMessageScreen& panel = *screens.TutorialScreen;
    View& shopView = shop.GetView();
    shopView.ShowStarted.Subscribe(panel, [&panel] { panel.KeepClearOfTopRow(true); });
    shopView.HideStarted.Subscribe(panel, [&panel] { panel.KeepClearOfTopRow(false); });
    View& priceCard = screens.PriceScreen->GetView();
    priceCard.ShowStarted.Subscribe(panel, [&panel] { panel.KeepOutOfSight(true); });
    priceCard.HideStarted.Subscribe(panel, [&panel] { panel.KeepOutOfSight(false); });

    SceneObject& steps = holder.AddChild("steps");
    AddShopLessons(steps, at);
    AddStableLessons(steps);
    AddGrowingLessons(steps, at);
    AddWorkshopLessons(steps, at);
    for (SceneObject* step : steps.Children()) tutorial.PlayerObjectives.emplace_back(step->Get<PlayerObjective>());
    for (const auto& [index, name] : kFixedSteps) {
        if (steps.Children().at(static_cast<std::size_t>(index))->name != name) {
            throw FatalError("the tutorial's step {} must be {}", index, name);
        }
    }
    return tutorial;
}

}  // namespace tallowin
