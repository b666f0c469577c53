/*
 * Builds the store's services, their workers and their screens out of the services data. Each
 * entry first becomes a service of the kind it names, then gets its common fields, and joins the
 * manager's list. A value that makes no sense is refused at its own data node. The hired workers
 * are not built here at once: the spawner receives functions that build them on demand.
 */
#include "game/services/services_prefab.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/outline.h"
#include "game/catalogue/catalogue_fields.h"
#include "game/clients/person_prefab.h"
#include "game/computer/shop_screen.h"
#include "game/computer/shop_screen_prefab.h"
#include "game/hud/main_ui_manager.h"
#include "game/services/box_services.h"
#include "game/services/buy_worker_screen.h"
#include "game/services/store_service_view.h"
#include "game/services/store_services_manager.h"
#include "game/services/store_services_view.h"
#include "game/services/worker_brain_cashier.h"
#include "game/services/worker_manager.h"
#include "game/services/worker_model.h"
#include "game/services/worker_npc.h"
#include "game/services/worker_service.h"
#include "game/services/workshop_store_service.h"

namespace tallowin {
namespace {

// ReadEnum gets nothing but these names to match against, so keep them in the order of PriceType's
// values.
constexpr auto kPriceTypeNames = std::to_array<std::string_view>({"Money", "Premium"});

template <class Kind>
std::unique_ptr<Kind> MakeService(StoreServiceType type) {
    auto service = std::make_unique<Kind>();
    service->ServiceType = type;
    return service;
}

// The hiring screen takes premium currency without looking at the service's PriceType. An entry
// priced in money would therefore be charged in the wrong currency, so it is refused here.
std::unique_ptr<StoreService> ReadCashierHire(const DataNode& data) {
    if (ReadEnum<PriceType>(data["price_type"], kPriceTypeNames) != PriceType::Premium) {
        data["price_type"].Refuse("must be Premium for a hire");
    }
    auto brains = std::make_unique<WorkerBrainProviderCashier>();
    brains->_actionTickDelay = data["action_delay"].Positive();
    brains->_collectPaymentActionDelay = data["collect_payment_delay"].Positive();

    auto hire = MakeService<CashierWorkerService>(StoreServiceType::TimeBasedService);
    // The hire takes over ownership of the provider, so its delays must be set before this.
    hire->brainProvider = std::move(brains);
    return hire;
}

// The kind settles how a service runs, so no entry can ask for a pairing that makes no sense.
std::unique_ptr<StoreService> ReadServiceKind(const DataNode& data) {
    const std::string kind = data["kind"].String();
    if (kind == "remove_empty_boxes") return MakeService<RemoveEmptyCardboxesService>(StoreServiceType::Instant);
    if (kind == "move_boxes") return MakeService<MoveCardboxesToWarehouse>(StoreServiceType::Instant);
    if (kind == "workshop") return MakeService<WorkshopStoreService>(StoreServiceType::Permanent);
    if (kind == "cashier") return ReadCashierHire(data);
    // No return follows, so this relies on Refuse never coming back.
    data["kind"].Refuse("is not a known name");
}

std::unique_ptr<StoreService> ReadService(const DataNode& data) {
    // The kind comes first because it decides which class is created; the fields below are common
    // to every kind.
    std::unique_ptr<StoreService> service = ReadServiceKind(data);
    service->ServiceID = data["id"].String();
    service->NameKey = ReadTextKey(data["name"]);
    service->DescriptionKey = ReadTextKey(data["description"]);
    service->DoneKey = ReadTextKey(data["done"]);
    service->Icon = Assets::Get().Picture("services/" + data["icon"].String());
    service->PriceType = ReadEnum<PriceType>(data["price_type"], kPriceTypeNames);
    service->Price = data["price"].Int();
    // With a price of 0 or less, CanAfford would hold even for an empty purse.
    if (service->Price <= 0) data["price"].Refuse("must be above zero");
    service->RequiredStoreLevel = ReadIndex(data["required_store_level"]);
    service->DisplayOrder = data["display_order"].Int();
    return service;
}

// Builds on a walker, which must already carry a WalkingClient and have the body as its first
// child. The worker's logic goes on the person, while the model, the animator and the outline
// belong to the body.
WorkerNPC& BuildWorker(const std::string& look, float speed) {
    SceneObject& person = BuildWalker(look, speed);
    person.name = "worker";
    SceneObject& body = *person.Children().front();

    auto& worker = person.Add<WorkerNPC>();
    worker._walkingClient = person.Get<WalkingClient>();
    worker._workerModel = body.Add<WorkerModel>();
    worker._workerModel->_animation = body.Get<Animator>();
    worker._outlineFast = AddFocusOutline(body);
    return worker;
}

WorkerSpawner& BuildWorkerSpawner(SceneObject& object, SceneObject& lot, const DataNode& data) {
    auto& spawner = object.Add<WorkerSpawner>();
    spawner._spawnPoints = {lot.Child("pavement_west"), lot.Child("pavement_east")};
    const float speed = data["walk_speed"].Positive();
    for (const std::string& look : ReadLooks(data["looks"])) {
        // Look and speed are captured by value, because the function runs after this loop and its
        // variables are gone. Each look gives one entry, so two looks make two prefabs with the
        // same walking speed.
        spawner._prefabs.emplace_back([look, speed]() -> WorkerNPC& { return BuildWorker(look, speed); });
    }
    return spawner;
}

}  // namespace

void BuildStoreServices(SceneObject& managers, SceneObject& lot) {
    const DataNode data = Assets::Get().Data("services");
    auto& manager = managers.AddChild("store_services").Add<StoreServicesManager>();
    for (const DataNode& item : data["services"].Items()) {
        // Looked up in the manager before the new service is added, so the first use of an id
        // passes and the second is refused. The save knows a service by its id, so two services
        // sharing one could not be told apart there.
        if (manager.GetByID(item["id"].String())) item["id"].Refuse("is used twice");
        manager.Services.push_back(ReadService(item));
    }

    SceneObject& workers = managers.AddChild("workers");
    // The spawner sits on the same object as the manager that uses it.
    workers.Add<WorkerManager>()._workerSpawner = BuildWorkerSpawner(workers, lot, data["workers"]);
}

// The shop screen and the menu layer must exist before this runs, as both are dereferenced at
// once.
void BuildServiceScreens(MainUIManager& screens) {
    View& page = AddShopTab(*screens.ShopScreen, "services", "🛎️", "SHOP_TAB_SERVICES");
    auto& tab = page.Object().Add<StoreServicesView>();
    tab._uiContainer = page;
    tab._content = AddWideGrid(page).content->Object();
    // Passed as a function, not called: the tab builds its entries itself.
    tab._serviceViewPrefab = BuildServiceEntry;
    tab.orderByAvailableToBuy = true;
    screens.ShopScreen->ServicesView = tab;

    screens.BuyWorkerScreen = BuildBuyWorkerScreen(*screens.layers.menus);
}

}  // namespace tallowin
