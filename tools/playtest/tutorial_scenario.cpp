// A new game to the tutorial's end, played by following what each step points at. The robot reads the current step
// to know what it is asked, as a player reads the panel, and then does it by input alone.
#include <nlohmann/json.hpp>

#include "engine/ui/widget.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/clients/talkable_client.h"
#include "game/computer/orders_manager.h"
#include "game/computer/shop_screen.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/helpers/area_trigger_enter.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/computer.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/save/data_saver.h"
#include "game/services/store_service.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/cupboard.h"
#include "game/store/furniture_manager.h"
#include "game/store/shelf.h"
#include "game/store/store.h"
#include "game/tutorial/event_objectives.h"
#include "game/tutorial/interact_objective.h"
#include "game/tutorial/pointing_hand.h"
#include "game/tutorial/pointing_objectives.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_objectives.h"
#include "game/workshop/job_client.h"
#include "game/workshop/jobs_manager.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/horse_care.h"
#include "playtest/horse_keeping.h"
#include "playtest/interaction_skills.h"
#include "playtest/passing_time.h"
#include "playtest/scenarios.h"
#include "playtest/service_skills.h"
#include "playtest/serving.h"
#include "playtest/shopping.h"
#include "playtest/store_skills.h"
#include "playtest/watching_videos.h"
#include "playtest/workshop_skills.h"

namespace tallowin {
namespace {

// Game seconds that one step may take, a long lesson of many sales included.
constexpr double kStepPatience = 1800;
constexpr double kDialogTime = 1.5;
constexpr float kNeighbourDistance = 1.6f;
constexpr float kStandDistance = 1.3f;
constexpr float kTutorialStandHeight = 1;
// Fewer goods than this on the shelves, and the robot restocks before it serves.
constexpr int kLowStock = 6;
constexpr int kBoxesToRestock = 2;
const Vec3 kNewShelfPlace{-3.5f, 0, 7};
constexpr int kNewShelfQuarterTurns = 3;
constexpr double kUnpackTime = 1.5;
constexpr double kShopperWait = 300;
constexpr float kBayEdgeDistance = 3;

TutorialManager& Tutorial() {
    return TutorialManager::Instance();
}

MainUIManager& TutorialScreens() {
    return *GameManager::Instance().mainUIManager;
}

bool IsShopOpen() {
    return TutorialScreens().ShopScreen->GetView().State() == ViewState::Visible;
}

const ProductData& ShelfProduct() {
    for (const ProductData* product : ProductManager::Instance().GetProductsSorted()) {
        if (product->IsUnlocked() && product->storageType == StorageType::Shelf) return *product;
    }
    throw Stuck("a product for the shelf");
}

int UnitsOnShelves() {
    int units = 0;
    for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
        for (const Ref<Shelf>& shelf : cupboard->Shelves()) units += static_cast<int>(shelf->Products().size());
    }
    return units;
}

CardboxGeneral* BoxWithGoods() {
    for (CardboxGeneral* box : Environment::Instance().GetAllCardboxes()) {
        // One that is being taken in by the hatch or the bin is no longer to be had.
        if (box->IsInWorld() && box->HasProducts() && dynamic_cast<const ProductData*>(box->GetProductData())) {
            return box;
        }
    }
    return nullptr;
}

bool IsReadyToTalk(const JobClient& client) {
    return client.negotiationsClient->CanInteract && !client.negotiationsClient->Leaving;
}

// The last customer of the day has been sent out.
bool IsNightOver() {
    return IsNight() && !ClientManager::Instance().HasShopingClients() && !TheCheckout().CurrentClient;
}

class TutorialPlayer {
public:
    explicit TutorialPlayer(Robot& robot) : robot(robot), session(robot.GetSession()) {}

    void Follow(PlayerObjective& step) {
        if (auto* talk = dynamic_cast<TalkWithNpcObjective*>(&step)) return TalkTo(*talk->talkableClient);
        if (auto* stand = dynamic_cast<InteractWithToolPickup*>(&step)) return TapToolStand(stand->toolTypeId);
        if (dynamic_cast<InteractableOfType*>(&step)) return PickUpBox(robot, *FirstBox());
        if (auto* interact = dynamic_cast<InteractObjective*>(&step)) return TapPointedObject(*interact);
        if (dynamic_cast<PressButtonObjective*>(&step)) return PressPointedButton();
        if (dynamic_cast<OrderProductOfStorageTypeObjective*>(&step)) return PlaceOrder();
        if (dynamic_cast<HasObjectsOfType*>(&step)) return MeetDelivery();
        if (auto* action = dynamic_cast<ActioneDoneObjective*>(&step)) return DoAction(action->ActionType);
        if (dynamic_cast<PutProductOnStorageFurnitureObjective*>(&step)) return StockCarriedBox();
        if (dynamic_cast<InteractWithPriceLabel*>(&step)) return SetPointedPrice();
        if (dynamic_cast<OpenShopObjective*>(&step)) return SetStoreOpen(robot, true);
        if (dynamic_cast<CheckoutObjective*>(&step)) return ServeOne();
        if (dynamic_cast<PressTabObjective*>(&step)) return OpenLicencesTab();
        if (dynamic_cast<BuyConcreteLicenseObjective*>(&step)) return BuyNextLicence();
        if (auto* area = dynamic_cast<GoToAreaObjective*>(&step)) return GoTo(area->areaId);
        if (auto* care = dynamic_cast<FinishHorseMinigameObjective*>(&step)) return Care(care->minigameType);
        if (dynamic_cast<HireHorseObjective*>(&step)) return static_cast<void>(HireOutHorse(robot));
        if (dynamic_cast<NewFurnitureObjective*>(&step)) return AddShelf();
        if (dynamic_cast<BuyServiceObjective*>(&step)) return BuyWorkshop();
        if (dynamic_cast<AcceptJobObjective*>(&step)) return TakeJob();
        if (dynamic_cast<WaitForCompleteJobObjective*>(&step)) return BringPart();
        if (dynamic_cast<ClaimCompletedJobPaymentObjective*>(&step)) return CollectPay();
        throw Stuck(fmt::format("a way to do {}", step.Object().name));
    }

private:
    void LeaveScreens() {
        // A bonus that the store offers along the way is taken, as a player would.
        TakeOfferedBonus(robot);
        if (IsShopOpen()) ClickButton(robot, "shop_close");
        session.WaitUntil("the shop to close", [] { return !IsShopOpen(); });
        if (InteractionSystem::Instance().CurrentCheckout()) LeaveCheckout(robot);
    }

    void OpenComputer() {
        if (IsShopOpen()) return;
        LeaveScreens();
        GoToComputer(robot);
    }

    void TalkTo(TalkableClient& npc) {
        LeaveScreens();
        const Vec3 face = npc.Object().Position();
        const Vec3 toward = Normalized(Robot::Position() - face);
        robot.WalkTo(face + Vec3(toward.x, 0, toward.z) * kNeighbourDistance);
        AimAndTap(robot, npc, face + kUp * 1.5f);
        session.WaitUntil("the dialog", [&] { return npc.IsDialogActive(); });
        session.Wait(kDialogTime);
        ClickButton(robot, "dialog_option");
    }

    // The floating arrow marks it.
    void TapPointedObject(InteractObjective& step) {
        const SceneObject* pointed = Tutorial().ArrowTarget();
        if (!pointed) throw Stuck("the arrow");
        LeaveScreens();
        if (pointed->Find<Computer>()) return GoToComputer(robot);
        if (pointed->Find<Checkout>()) return TakeCheckout(robot);
        throw Stuck(fmt::format("a way to tap {} for {}", pointed->name, step.Object().name));
    }

    // The hand marks it, once the screen that it is on is up.
    void PressPointedButton() {
        OpenComputer();
        session.WaitUntil("the hand", [] { return Tutorial().GuiHand->ShownTarget() != nullptr; });
        ClickButton(robot, Tutorial().GuiHand->ShownTarget()->Object().name);
    }

    void PlaceOrder() {
        OpenComputer();
        const StoreCart* cart = ProductManager::Instance().GetStoreCart();
        if (!cart || cart->Entries().empty()) PutInCart(robot, {&ShelfProduct(), 1});
        ClickButton(robot, "cart_buy");
        session.WaitUntil("the shop to close after the order", [] { return !IsShopOpen(); });
    }

    void MeetDelivery() {
        LeaveScreens();
        // The boxes land all over the bay, so the player waits at its edge rather than in the middle of it.
        if (!BoxWithGoods()) robot.WalkTo(Robot::Place("delivery_bay").Position(), kBayEdgeDistance);
        session.WaitUntil(
            "the delivery", [] { return BoxWithGoods() != nullptr; }, kStepPatience);
    }

    CardboxGeneral* FirstBox() {
        LeaveScreens();
        session.WaitUntil("a box", [] { return BoxWithGoods() != nullptr; });
        return BoxWithGoods();
    }

    void DoAction(ActionType type) {
        if (type == ActionType::LEAVE) return LeaveScreens();
        if (type != ActionType::OPEN) throw Stuck(fmt::format("a way to do action {}", static_cast<int>(type)));
        if (!InteractionSystem::Instance().GetGrabbedCardbox()) PickUpBox(robot, *FirstBox());
        OpenBox(robot);
    }

    // Everything in the box that the shelves take, then the empty box into the bin.
    void StockCarriedBox() {
        CardboxGeneral* box = InteractionSystem::Instance().GetGrabbedCardbox();
        if (!box) {
            box = FirstBox();
            PickUpBox(robot, *box);
        }
        OpenBox(robot);
        const Ref<CardboxGeneral> carried(*box);
        while (carried && carried->HasProducts()) {
            Shelf* shelf = FindShelfFor(*carried->GetProductData());
            if (!shelf) break;
            if (InteractionSystem::Instance().GetCurrentShelf() != shelf) FaceShelf(robot, *shelf);
            const int before = carried->GetProductsNumber();
            PlaceUnits(robot, 1);
            session.WaitUntil("a unit to leave the box", [&] { return carried->GetProductsNumber() < before; });
        }
        if (carried && !carried->HasProducts()) ThrowBoxInBin(robot);
    }

    void SetPointedPrice() {
        LeaveScreens();
        const SceneObject* tag = Tutorial().ArrowTarget();
        Shelf* shelf = tag ? tag->FindInParents<Shelf>() : nullptr;
        if (!shelf) {
            for (const Ref<Cupboard>& cupboard : Environment::Instance().store->Cupboards()) {
                for (const Ref<Shelf>& each : cupboard->Shelves()) {
                    if (!shelf && each->HasProducts()) shelf = each.Get();
                }
            }
        }
        if (!shelf) throw Stuck("a stocked shelf whose price to set");
        // As the step suggests: a price below it scares customers off, and the cost that it starts at earns nothing.
        SetShelfPrice(robot, *shelf, shelf->CurrentProductData()->marketPrice);
    }

    void Restock() {
        LeaveScreens();
        if (!BoxWithGoods()) {
            if (OrdersManager::Instance().Orders().empty()) {
                // As many boxes as the till allows; with none, what is left on the shelves is sold first.
                const ProductData& product = ShelfProduct();
                const int affordable = static_cast<int>(DataSaver::Instance().GetDollars() / product.GetBoxPrice());
                if (affordable == 0) return;
                OrderBoxes(robot, {{&product, std::min(kBoxesToRestock, affordable)}});
            }
            WaitForDeliveries(robot);
        }
        while (CardboxGeneral* box = BoxWithGoods()) {
            if (!FindShelfFor(*box->GetProductData())) break;
            PickUpBox(robot, *box);
            StockCarriedBox();
        }
    }

    void ServeOne() {
        if (UnitsOnShelves() < kLowStock) Restock();
        if (!Environment::Instance().IsTallowinOpen()) SetStoreOpen(robot, true);
        if (IsNightOver()) {
            LeaveScreens();
            return EndTheDay(robot);
        }
        if (!InteractionSystem::Instance().CurrentCheckout()) {
            LeaveScreens();
            // A box that found no room on the shelves, or that the game kept in hand over a restart, is put away.
            if (InteractionSystem::Instance().GetGrabbedCardbox()) ThrowBoxInWarehouse(robot);
            TakeCheckout(robot);
        }
        try {
            session.WaitUntil(
                "a customer at the till, or the night",
                [] {
                    return !TheCheckout().CheckoutedProducts.empty() || OffersPayment(TheCheckout()) || OpenPayment() ||
                           IsNightOver();
                },
                kShopperWait);
        } catch (const Stuck&) {
            std::string where;
            for (const Ref<StoreClient>& shopper : ClientManager::Instance().ShoppingClients()) {
                const Vec3 at = shopper->Object().Position();
                where += fmt::format(" [{} at ({:.1f}, {:.1f})]", static_cast<int>(shopper->CurrentDestination()), at.x,
                                     at.z);
            }
            throw Stuck(
                fmt::format("a customer at the till, or the night, with {} units on the shelves, {} in the "
                            "queue, the store {} and these shoppers, by where they go:{}",
                            UnitsOnShelves(), TheCheckout().GetQueueLength(),
                            Environment::Instance().IsTallowinOpen() ? "open" : "closed", where));
        }
        if (!IsNightOver()) ServeShopper(robot);
    }

    void OpenLicencesTab() { PressPointedButton(); }

    const ProductLicenseData* NextLicence() const {
        for (const ProductLicenseData* license : ProductManager::Instance().LicensedProducts) {
            if (!license->IsUnlocked()) return license;
        }
        return nullptr;
    }

    // As the step says: short of money or of the level, serve more customers first.
    void BuyNextLicence() {
        const ProductLicenseData* license = NextLicence();
        if (!license) return;
        const bool affordable = DataSaver::Instance().GetDollars() >= license->unitPrice;
        if (!affordable || !license->HasRequiredStoreLevel()) return ServeOne();
        LeaveScreens();
        BuyLicense(robot, license->LicenseId());
    }

    void GoTo(const std::string& areaId) {
        LeaveScreens();
        const auto zone = std::ranges::find(AreaTriggerEnter::Triggers, areaId,
                                            [](const Ref<AreaTriggerEnter>& each) { return each->areaId; });
        if (zone == AreaTriggerEnter::Triggers.end()) throw Stuck(fmt::format("the area {}", areaId));
        robot.WalkTo((*zone)->Object().Position());
    }

    void TapToolStand(const std::string& toolId) {
        LeaveScreens();
        const auto& stands = PlayerManager::Instance().playerToolPickups;
        const auto stand = std::ranges::find(stands, toolId, &PlayerToolPickup::connectedToolId);
        if (stand == stands.end()) throw Stuck(fmt::format("the stand of the {}", toolId));
        robot.WalkTo((*stand)->Object().ToWorld(kForward * kStandDistance));
        AimAndTap(robot, **stand, (*stand)->Object().ToWorld(kUp * kTutorialStandHeight));
    }

    void Care(HorseMinigame::Types type) {
        LeaveScreens();
        const SceneObject* pointed = Tutorial().ArrowTarget();
        HorseEntity* horse = pointed ? pointed->Find<HorseEntity>() : nullptr;
        if (!horse) throw Stuck("the arrow on a horse");
        switch (type) {
            case HorseMinigame::Types::Brushing: return BrushHorse(robot, *horse);
            case HorseMinigame::Types::Cleaning: return CleanHorse(robot, *horse);
            case HorseMinigame::Types::Horseshoe: return ShoeHorse(robot, *horse);
        }
    }

    void AddShelf() {
        const FurnitureData& shelf = *FurnitureManager::Instance().GetFurnitureByType(StorageType::Shelf);
        if (DataSaver::Instance().GetDollars() < shelf.unitPrice) return ServeOne();
        LeaveScreens();
        OrderBoxes(robot, {{&shelf, 1}});
        WaitForDeliveries(robot);
        PickUpBox(robot, FindBoxOf(shelf));
        robot.WalkTo(kNewShelfPlace - kRight);
        OpenBox(robot);
        session.Wait(kUnpackTime);
        session.WaitUntil("the shelf", [] { return FurnitureManager::Instance().GetSpawnedFurniture() != nullptr; });
        CarryFurnitureTo(robot, kNewShelfPlace);
        TurnFurnitureRight(robot, kNewShelfQuarterTurns);
        SetFurnitureDown(robot);
    }

    // As the step says: short of money or of the level, serve more customers first.
    void BuyWorkshop() {
        const StoreService& workshop = FindService("workshop");
        // Not the last dollar: the first job wants a part, and the shelves want filling meanwhile.
        const float reserve = static_cast<float>(kBoxesToRestock) * ShelfProduct().GetBoxPrice() + DearestPart();
        const bool affordable = DataSaver::Instance().GetDollars() >= static_cast<float>(workshop.Price) + reserve;
        if (!affordable || !workshop.HasRequiredStoreLevel()) return ServeOne();
        LeaveScreens();
        BuyService(robot, "workshop");
    }

    // Drivers come only while the store is open and by day; till one waits, the store goes on.
    void TakeJob() {
        const auto& drivers = ClientManager::Instance().JobOfferingClients();
        const bool waiting =
            std::ranges::any_of(drivers, [](const Ref<JobClient>& client) { return client && IsReadyToTalk(*client); });
        if (!waiting) return ServeOne();
        LeaveScreens();
        const JobClient& offering = WaitForJobOffer(robot);
        // Night may send the driver off before the player is there: the store goes on till the next one.
        if (!TryTalkToJobClient(robot, offering, "job_accept")) return;
        AcceptJobOffer(robot, offering);
    }

    // The box of the dearest part that a job may ask for now.
    static float DearestPart() {
        float dearest = 0;
        for (const ProductLicenseData* license : ProductManager::Instance().LicensedProducts) {
            if (!license->IsUnlocked()) continue;
            for (const GeneralProduct* part : license->licensedProducts)
                dearest = std::max(dearest, part->GetBoxPrice());
        }
        return dearest;
    }

    static const ActiveJobDatabox* JobIn(JobStatus status) {
        for (const JobsManager::Job& job : JobsManager::Instance().ActiveJobs()) {
            if (job->Status == status) return job.get();
        }
        return nullptr;
    }

    static bool HasBoxOf(const GeneralProduct& part) {
        return std::ranges::any_of(Environment::Instance().GetAllCardboxes(), [&](const CardboxGeneral* box) {
            return box->IsInWorld() && box->GetProductData() == &part && box->HasProducts();
        });
    }

    // The part that the job waits for, in a box thrown to the mechanic; while the repair runs, the store goes on.
    void BringPart() {
        const ActiveJobDatabox* job = JobIn(JobStatus::IncompleteProducts);
        if (!job) return ServeOne();
        const GeneralProduct& part = *ProductManager::Instance().GetProductData(job->RequiredProductId);
        LeaveScreens();
        if (!HasBoxOf(part)) {
            if (DataSaver::Instance().GetDollars() < part.GetBoxPrice()) return ServeOne();
            if (OrdersManager::Instance().Orders().empty()) OrderBoxes(robot, {{&part, 1}});
            WaitForDeliveries(robot);
            // What came was ordered before, for the shelves.
            if (!HasBoxOf(part)) return;
        }
        PickUpBox(robot, FindBoxOf(part));
        ThrowBoxAtMechanic(robot);
    }

    void CollectPay() {
        const ActiveJobDatabox* job = JobIn(JobStatus::Complete);
        // A job taken on before the lessons came to it may still want its part, or be under repair.
        if (!job) return BringPart();
        // The driver comes back for the vehicle while the store is open; till then the store goes on.
        const auto& drivers = ClientManager::Instance().WaitingJobClients();
        const bool waiting = std::ranges::any_of(drivers, [job](const Ref<JobClient>& client) {
            return client && client->GetJobData().get() == job && IsReadyToTalk(*client);
        });
        if (!waiting) return ServeOne();
        LeaveScreens();
        const JobClient& client = WaitForJobClient(robot, *job);
        // Night may send the driver off before the player is there: they come back by day.
        if (!TryTalkToJobClient(robot, client, "job_claim")) return;
        ClaimJob(robot, client);
    }

    Robot& robot;
    Session& session;
};

// The robot walks and looks as on a single stick; the monkey may have switched the second one on.
void UseOneStick(Robot& robot) {
    if (!DataSaver::Instance().HasDoubleJoystick()) return;
    robot.Press("settings_open");
    robot.GetSession().WaitUntil("the settings", [] { return Robot::CanPress("settings_dual_joystick"); });
    robot.Press("settings_dual_joystick");
    robot.Press("settings_confirm");
    robot.GetSession().WaitUntil("the settings to close", [] { return !Robot::CanPress("settings_confirm"); });
}

}  // namespace

void FollowTutorialStep(Robot& robot) {
    robot.GetSession().WaitUntil("a step of the tutorial", [] { return Tutorial().ActiveStep() != nullptr; });
    PlayerObjective& step = *Tutorial().ActiveStep();
    const int index = DataSaver::Instance().GetTutorialStep();
    TutorialPlayer(robot).Follow(step);
    robot.GetSession().WaitUntil(fmt::format("{} to be done", step.Object().name),
                                 [&] { return DataSaver::Instance().GetTutorialStep() > index; });
}

void PlayTutorial(Session& session, const TutorialOptions& options, Json& report) {
    const bool restartEachStep = options.restartEachStep;
    // A player who has tried everything before reading a word: the lessons must still lead somewhere.
    if (options.monkeyMinutes > 0) {
        Json monkey;
        PlayMonkey(session, options.monkeyMinutes, monkey);
        report["monkey_actions"] = monkey["actions"];
        report["tutorial_step_after_monkey"] = DataSaver::Instance().GetTutorialStep();
        session.Restart();
    }
    Robot robot(session);
    GetIntoGame(robot);
    if (options.monkeyMinutes > 0) UseOneStick(robot);
    TutorialPlayer player(robot);
    // A restart makes the save's keeper anew.
    const auto saved = [] { return DataSaver::Instance().GetTutorialStep(); };
    int restartedAt = -1;
    std::optional<double> firstSaleAt;
    const double startedAt = session.Elapsed();
    while (!Tutorial().IsCompleted()) {
        session.WaitUntil("the next step", [] { return Tutorial().IsCompleted() || Tutorial().ActiveStep(); });
        if (Tutorial().IsCompleted()) break;
        const int index = saved();
        if (restartEachStep && restartedAt != index) {
            restartedAt = index;
            session.Restart();
            GetIntoGame(robot);
            continue;
        }
        PlayerObjective& step = *Tutorial().ActiveStep();
        const std::string name = step.Object().name;
        // The store's bonus offer may come up over whatever the robot was doing; it is answered, and the step followed
        // again from where it stands.
        try {
            TakeOfferedBonus(robot);
            player.Follow(step);
        } catch (const Stuck&) {
            if (!IsBonusOffered()) throw;
            TakeOfferedBonus(robot);
            player.Follow(step);
        }
        if (!firstSaleAt && DataSaver::Instance().GetCheckouts() > 0) firstSaleAt = session.Elapsed() - startedAt;
        // A lesson of several sales is followed once for each.
        if (saved() == index && Tutorial().ActiveStep() == &step && !step.IsCompleted()) {
            if (dynamic_cast<CheckoutObjective*>(&step) || dynamic_cast<BuyConcreteLicenseObjective*>(&step) ||
                dynamic_cast<NewFurnitureObjective*>(&step) || dynamic_cast<BuyServiceObjective*>(&step) ||
                dynamic_cast<WaitForCompleteJobObjective*>(&step) || dynamic_cast<AcceptJobObjective*>(&step) ||
                dynamic_cast<ClaimCompletedJobPaymentObjective*>(&step)) {
                continue;
            }
        }
        session.WaitUntil(
            fmt::format("{} to be done", name), [&] { return saved() > index; }, kStepPatience);
    }
    report["tutorial_steps"] = saved();
    if (firstSaleAt) report["first_sale_seconds"] = std::lround(*firstSaleAt);
}

}  // namespace tallowin
