/*
 * Builds the game by calling the builder of each area in a fixed order, passing what the earlier
 * ones return to the later ones. The managers hang below one object, while the level supplies the
 * named points at which things are placed. BuildWorld starts it all through Scene::Spawn, and
 * builds the navigation surface that BuildScene returns only when the whole scene stands.
 */
#include "game/world/world.h"

#include "consent/consent_prefab.h"
#include "engine/scene/scene.h"
#include "game/catalogue/catalogue_prefab.h"
#include "game/checkout/checkout_prefab.h"
#include "game/checkout/payment_screens_prefab.h"
#include "game/clients/clients_prefab.h"
#include "game/clients/negotiations_prefab.h"
#include "game/computer/orders_prefab.h"
#include "game/computer/shop_screen.h"
#include "game/computer/shop_screen_prefab.h"
#include "game/core/core_prefab.h"
#include "game/core/currency_sprites.h"
#include "game/core/environment.h"
#include "game/core/localization_manager.h"
#include "game/core/quality_manager.h"
#include "game/core/sound_prefab.h"
#include "game/gas_station/gas_station_prefab.h"
#include "game/gym/gym_prefab.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/screens_prefab.h"
#include "game/interaction/computer.h"
#include "game/interaction/interaction_prefab.h"
#include "game/player/player_input_system.h"
#include "game/player/player_prefab.h"
#include "game/publishing/publishing_prefab.h"
#include "game/publishing/video_offers_prefab.h"
#include "game/quests/quests_prefab.h"
#include "game/save/save_prefab.h"
#include "game/services/services_prefab.h"
#include "game/stable/care/care_prefab.h"
#include "game/stable/horse_hire_prefab.h"
#include "game/stable/screens/stable_screens_prefab.h"
#include "game/stable/stable_prefab.h"
#include "game/store/boxes/boxes_prefab.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/screens/warehouse_screen.h"
#include "game/store/store_prefab.h"
#include "game/tutorial/tutorial_prefab.h"
#include "game/workshop/workshop_prefab.h"
#include "game/world/level.h"

namespace tallowin {
namespace {

void BuildServices(SceneObject& managers) {
    // These come before the other managers, so that sound, translated text, quality settings and
    // input are there for whatever is built next.
    BuildSoundEngine(managers);
    managers.AddChild("localization").Add<LocalizationManager>();
    managers.AddChild("quality").Add<QualityManager>();
    managers.AddChild("player_input").Add<PlayerInputSystem>().IsAlternativeRotationControllerEnabled = true;
}

void BuildStoreScreens(MainUIManager& screens) {
    // Set first, because the gifts tab on the next line is added to this very screen. The layers
    // must exist already, so BuildScreens has to have run.
    screens.ShopScreen = BuildShopScreen(*screens.layers.baseScreens);
    BuildVideoOffers(AddShopTab(*screens.ShopScreen, "gifts", "🎁", "SHOP_TAB_GIFTS"));
    screens.PriceScreen = BuildEditPriceScreen(*screens.layers.baseScreens);
    // Above the hint line, which goes on naming the hatch.
    screens.WarehouseScreen = BuildWarehouseScreen(*screens.layers.menus);
}

// Each fixture is placed below its marker and then given its behaviour. This has to happen before
// the navigation mesh is built, so that the mesh takes the furniture into account.
void FurnishStore(const Level& level, const Catalogue& catalogue) {
    BuildCheckout(PlaceFixture("checkout", level.store.Child("checkout_spot")), catalogue);
    BuildComputer(PlaceFixture("desk", level.store.Child("desk_spot")));
    BuildTrashBin(PlaceFixture("bin", level.lot.Child("bin_spot")));
}

// What is built earlier is created, ticks and hears of an event earlier. The save loads only after everything here has
// had its first frame; what comes from the save is put into the world by GameManager::InitData.
NavMeshSurface& BuildScene() {
    // While the services and the catalogue are built.
    PreloadLevel();
    SceneObject& managers = Scene::Get().Add("managers");
    BuildServices(managers);
    BuildDataSaver(managers);
    Catalogue& catalogue = BuildCatalogue(managers);
    GameManager& game = BuildGameManager(managers);
    BuildOrdersManager(managers);

    const Level level = BuildLevel();
    Environment& environment = BuildEnvironment(managers, level.sun, level.lot.Child("delivery_bay"));
    // BuildGym dereferences this further down, so it must be set before then.
    environment.store = BuildStore(level.store, level.lot, level.surface, catalogue);
    PlayerObject& player = BuildPlayer(level.lot.Child("player_spawn"));
    MainUIManager& screens = BuildScreens();
    // The game manager is made early, for its place in the order, when there are no screens and no
    // player yet. It receives them here as a second step.
    ConnectGameManager(game, screens, player);
    BuildInteractionSystem(player, game, catalogue);
    BuildPaymentScreens(screens);
    BuildStoreScreens(screens);

    FurnishStore(level, catalogue);
    // The neighbour, the workshop and the horse hire all work with this manager, so their builders
    // have to follow it.
    ClientManager& clients = BuildClients(level.lot, player.Object());
    BuildNegotiations(environment, screens, level.lot, level.store);
    // Kept for the tutorial, which is built much later.
    TalkableClient& neighbour = BuildNeighbour(level.store.Child("door"), clients);
    BuildStoreServices(managers, level.lot);
    BuildServiceScreens(screens);
    BuildBoxKeeping(managers, level.store.Child("movable_wall"));
    // Reaches into the client spawner to extend its templates and copies the bubble skin from the
    // environment, so both must be complete by now. It also replaces the countdown template in the
    // environment.
    BuildWorkshop(managers, clients, environment, screens);
    BuildHorseKeeping(managers, environment, level.lot.Child("stable_plot"), catalogue);
    BuildHorseHire(clients, level.lot);
    BuildStableScreens(screens);
    BuildHorseCare(managers, player, screens);
    BuildGym(managers, level.store, *environment.store, environment, player);
    BuildQuests(managers);
    BuildTutorial(managers, environment, screens, neighbour);
    // Its tools come after the stable's, which are found first by their kind.
    BuildGasStation(managers, screens, player);

    BuildPublishing(managers);
    BuildConsent(managers);
    // Handed back unbuilt, so that the caller can build it after the last fixture has been placed.
    return level.surface;
}

}  // namespace

void BuildWorld() {
    // Done before the scene exists, so that the sprites are known to the first text that is made.
    RegisterCurrencySprites();
    Scene::Spawn(BuildScene).Build();
}

}  // namespace tallowin
