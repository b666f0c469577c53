/*
 * Brings the game up and then steers it between play, the computer and the end of the day. Two
 * chains run side by side: the save loads, the texts follow and InitData fills the managers, while
 * the consent answer starts analytics and ads. Both end in OnInitializationDone, which lets play
 * begin once the save is loaded and consent is settled. Input is locked from the first frame, and
 * again when a screen takes over, with ShowInGame as the way back. From InitData on, changes of
 * focus save the world or make up for the time away.
 */
#include "game/core/game_manager.h"

#include "consent/kav_usercentrics_manager.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/ui/view.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_manager.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/computer/orders_manager.h"
#include "game/computer/shop_screen.h"
#include "game/core/environment.h"
#include "game/core/game_time_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/store_hint.h"
#include "game/hud/controls_tutorial_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/publishing/advertising_manager.h"
#include "game/publishing/analytics_manager.h"
#include "game/publishing/rate_my_app.h"
#include "game/quests/quests_manager.h"
#include "game/save/data_saver.h"
#include "game/services/store_services_manager.h"
#include "game/services/worker_manager.h"
#include "game/stable/horses_manager.h"
#include "game/store/furniture_manager.h"
#include "game/store/screens/priced_item.h"
#include "game/store/store.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/workshop/jobs_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr int kTargetFrameRate = 60;
// Screens up to this shape see too little to the sides with the cameras' own field of view.
constexpr float kWidestNarrowRatio = 17.0f / 9;
constexpr float kNarrowScreenFieldOfView = 80;

constexpr float kTutorialDelay = 0.5f;
// Seconds between the day-end screen coming up and the next day starting, not an hour of the
// clock.
constexpr float kDayEndTime = 0.3f;
constexpr double kShortestTimeAway = 2;
// Real seconds after the start in which a loss of focus saves nothing.
constexpr double kStartUpTime = 5;

// The parameters are taken by value since they have to outlive the call: the routine goes on after
// its caller has returned, when a reference could dangle.
Routine RunAfterSeconds(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    if (action) action();
}

Routine RunAfterFrames(int frameCount, std::function<void()> action) {
    for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame();
    if (action) action();
}

}  // namespace

void GameManager::OnCreated() {
    Singleton::OnCreated();
    Screen::Get().targetFrameRate = kTargetFrameRate;
    // Both outcomes lead to the same handler, so a consent service that fails to start does not
    // keep the game from starting.
    const auto onConsent = &GameManager::OnConsentChangedOrInitializeWithError;
    KAV_Usercentrics_Manager::ConsentsChanged.Subscribe(*this, onConsent);
    KAV_Usercentrics_Manager::InitializedWithError.Subscribe(*this, onConsent);
}

void GameManager::OnFirstFrame() {
    SetFov();
    InitGame();
    // Or the keys would walk the player off behind the screens that come before play.
    PlayerManager::Instance().SetLockControls(true);
    InteractionSystem::Instance().LockInput(true);

    DataSaver::Instance().e_OnCloudSaveInitialized.Subscribe(*this, &GameManager::OnCloudSaveInitialized);
    // Without a cloud the save loads within the call, so wait until every listener has had its first frame.
    DelayedFrameAction(1, [] { DataSaver::Instance().StartLoad(); });
}

// Widens the view on narrow screens: 1920 by 1080 is 1.78, below 1.89, and gets 80; 2400 by 1080
// is 2.22 and keeps the cameras as they were. mainCam is not touched.
void GameManager::SetFov() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    Log::Info("HAs ratio: {} {}", ratio, kWidestNarrowRatio);
    if (ratio > kWidestNarrowRatio) return;

    Log::Info("Settgin new FOV");
    for (const Ref<VirtualCamera>& camera : VirtualCams) camera->fieldOfView = kNarrowScreenFieldOfView;
    toolCam->fieldOfView = kNarrowScreenFieldOfView;
}

void GameManager::InitGame() {
    GameTimeManager::e_OnDayStateChanged.Subscribe(*this, &GameManager::OnDayStateChanged);
    DataSaver::OnDataLoaded.Subscribe(*this, &GameManager::OnDataLoaded);
    ClientManager::Instance().OnClientFinished.Subscribe(*this, &GameManager::OnClientLeft);
}

// Loads whether or not the cloud came up, as the save is needed either way.
void GameManager::OnCloudSaveInitialized(bool /*initSuccess*/) {
    DataSaver::Instance().LoadData(/*forceNew=*/false);
}

void GameManager::OnDataLoaded() {
    // The event may be raised again by a later load, but the world is built only once.
    if (std::exchange(dataLoaded, true)) return;
    SoundEngine::Instance().PlayMusic(MusicType::DEFAULT);
    StartRoutine(BringUp());
    mainUIManager->BlackFade->Hide();
}

Routine GameManager::BringUp() {
    Log::Info("Before localization laod {}", Time::RealNow());
    co_await Until([] { return Localization::Get().IsReady(); });
    Log::Info("After localization laod {}", Time::RealNow());
    InitData();
    UpdateUI();
}

// Hands the shop its lists, then starts the managers one by one, and tells the listeners last, so
// that they find everything but perhaps the stable in place.
void GameManager::InitData() {
    ProductManager& products = ProductManager::Instance();
    ShopScreen& shop = *mainUIManager->ShopScreen;
    shop.InitStoreProducts(products.GetAllProductsPriv());
    shop.InitVehiclesProducts(products.GetAllVehicles());
    shop.InitFurnitureProducts(FurnitureManager::Instance().AllFurnitureData);
    shop.InitLicesnes(products.LicensedProducts);
    shop.InitServices(StoreServicesManager::Instance().Services);

    // The stable takes some frames to load, so the horses' entries are made in the callback,
    // possibly after Initialized has been raised.
    Environment::Instance().SpawnStable(DataSaver::Instance().GetHorseStableLevel(), [this] {
        mainUIManager->ShopScreen->InitHorsesEntries(HorsesManager::Instance().GetHorses());
    });
    ClientManager::Instance().Init();
    Environment::Instance().store->UpdateSize(/*immediate=*/true, /*rebuildNavigation=*/false);
    FurnitureManager::Instance().SpawnFurnitureObjects();
    Environment::Instance().LoadCardboxes();
    OrdersManager::Instance().InitOrders();
    StoreServicesManager::Instance().Init();
    JobsManager::Instance().Init();
    WorkerManager::Instance().Init();
    QuestsManager::Instance().Init();

    initialized = true;
    // Needs the orders and jobs set up above, since it moves both on by the time the game was
    // closed.
    UpdateTimePassed();
    Initialized.Raise();
    PostInitialized.Raise();
}

void GameManager::UpdateUI() {
    UpdateDollars();
    UpdatePremium();
    HandleStoreLevelIncrease();
    OnInitializationDone();
}

void GameManager::OnConsentChangedOrInitializeWithError() {
    const auto onConsent = &GameManager::OnConsentChangedOrInitializeWithError;
    // Dropped after the first answer, or a change made later from the options would start the
    // services a second time.
    KAV_Usercentrics_Manager::ConsentsChanged.Unsubscribe(*this, onConsent);
    KAV_Usercentrics_Manager::InitializedWithError.Unsubscribe(*this, onConsent);
    OnGDPRDone();
}

void GameManager::OnGDPRDone() {
    Log::Info("GDPR DONE!{}", Time::RealNow());
    InitServices();
    // Set before the call below, which gives up without it.
    GDPRCompleted = true;
    OnInitializationDone();
}

void GameManager::InitServices() {
    AnalyticsManager::Instance().Initialize();
    AdvertisingManager& advertising = AdvertisingManager::Instance();
    advertising.OnRewardedShown.Subscribe(*this, &GameManager::OnRewardedSuccess);
    advertising.OnRewardedFailure.Subscribe(*this, [this](RewardedType /*type*/) { OnRewardedFailed(); });
    advertising.InitAds();
}

void GameManager::ShowGDPRFromOptions() {
    // Opening the options again must not add a second subscription, or one change would call
    // OnGDPRChanged twice.
    KAV_Usercentrics_Manager::ConsentsChanged.Unsubscribe(*this, &GameManager::OnGDPRChanged);
    KAV_Usercentrics_Manager::ConsentsChanged.Subscribe(*this, &GameManager::OnGDPRChanged);
    KAV_Usercentrics_Manager::Instance().ShowPrivacy();
}

// Reached from both chains; a call that finds a condition missing does nothing and leaves the
// start to a later one. ShouldStart then makes it happen only once.
void GameManager::OnInitializationDone() {
    const DataSaver& saver = DataSaver::Instance();
    if (!GDPRCompleted || !saver.IsDataLoaded() || !ShouldStart) return;
    ShouldStart = false;

    // Read before HandleGameStarted counts this run. A first run reports 0 and then 1, a later one
    // only 1.
    const bool isFirstRun = saver.GetGameRuns() == 0;
    if (isFirstRun) AnalyticsManager::ReportCV(0, /*always=*/false);
    AnalyticsManager::ReportCV(1, /*always=*/false);
    if (isFirstRun) {
        // Play waits for CofirmWelcomeMessage, with input still locked.
        mainUIManager->ShowWelcome();
    } else {
        HandleGameStarted(/*showTutorial=*/true);
    }
}

void GameManager::CofirmWelcomeMessage() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    // Covers the first run's opening day, since OnDayStateChanged reports nothing that comes
    // before the start.
    AnalyticsManager::ReportDayStart(DataSaver::Instance().GetDayNumber());
    HandleGameStarted(/*showTutorial=*/false);
    mainUIManager->ControlsTutorialScreen->Show();
}

// Lifts both locks that OnFirstFrame set: the player's here, the interaction's in ShowInGame.
void GameManager::HandleGameStarted(bool showTutorial) {
    DataSaver::Instance().IncreaseGameRuns();
    PlayerManager::Instance().SetLockControls(false);
    ShowInGame();
    if (showTutorial) DelayedAction(kTutorialDelay, [this] { ShowTutorial(); });
    CheckShowMoreProductsInfo(/*openShopInfo=*/true);
}

void GameManager::ShowTutorial() {
    TutorialManager::Instance().ShowTutorial();
}

void GameManager::ShowInGame() {
    InteractionSystem::Instance().LockInput(false);
    mainUIManager->ShowInGame();
}

void GameManager::OpenComputer() {
    InteractionSystem::Instance().LockInput(true);
    mainUIManager->ShowComputerScreen();
    // The hint line would lie over the shop's last row.
    HideMessage();
}

void GameManager::ShowPriceChangeLabel(PricedItem item) {
    InteractionSystem::Instance().LockInput(true);
    mainUIManager->ShowPriceChange(std::move(item));
    // A tutorial hint that comes up takes the message's place; without one the old line has to go.
    if (!TutorialManager::Instance().ShowInitialInteractionHint(InitialIteractionHint::SetPriceUseSlider,
                                                                /*left=*/false)) {
        HideMessage();
    }
}

void GameManager::OnDayStateChanged(DayStateType type) {
    Log::Info("Handlign new day state: {}", NameOf(type));
    if (type == DayStateType::Day) {
        Log::Info("Starting new day!");
        // While ShouldStart is set the game is still coming up, and a day state announced then is
        // neither a new day to report nor a moment to ask for a rating.
        if (!ShouldStart) {
            AnalyticsManager::ReportDayStart(DataSaver::Instance().GetDayNumber());
            RateMyApp::Instance().ShowRateApp();
        }
    } else if (!ClientManager::Instance().HasShopingClients()) {
        // With shoppers still inside, the button waits for OnClientLeft, which shows it when the
        // last one has gone.
        mainUIManager->ShowEndDayButton(true);
    }
    CheckShowMoreProductsInfo(/*openShopInfo=*/true);
}

void GameManager::OnClientLeft(StoreClient& /*cl*/) {
    const bool isNight = GameTimeManager::Instance().CurrentDayState == DayStateType::Night;
    const bool isStoreEmpty = !ClientManager::Instance().HasShopingClients();
    Log::Info(
        "OnClientLeft \nGameTimeManager.Instance.CurrentDayState == DayStateType.Night: {}\n"
        "!ClientManager.Instance.HasShopingClients(): {}",
        isNight ? "True" : "False", isStoreEmpty ? "True" : "False");
    if (isNight && isStoreEmpty) mainUIManager->ShowEndDayButton(true);
}

// Closes the store and covers play with the day-end screen, then after 0.3 seconds returns to play
// and moves on to the next day. Input stays locked in between.
void GameManager::EndDay() {
    Environment::Instance().store->Close();
    InteractionSystem::Instance().LockInput(true);
    mainUIManager->ShowEndDayButton(false);
    mainUIManager->ShowDayEnd();
    // A morning with nothing to say would otherwise keep the night's line up.
    HideMessage();
    DelayedAction(kDayEndTime, [this] {
        ShowInGame();
        GameTimeManager::Instance().HandleNextDay();
    });
}

void GameManager::CheckShowMoreProductsInfo(bool openShopInfo) {
    if (openShopInfo) InteractionSystem::Instance().ResetForNewMessage();
    TradeState trade{
        .isDay = GameTimeManager::Instance().CurrentDayState == DayStateType::Day,
        .isOpen = Environment::Instance().IsTallowinOpen(),
        .tutorialStep = DataSaver::Instance().GetTutorialStep(),
    };
    // The stock is only searched by day with the store open, so false at night or when closed does
    // not mean sold out.
    trade.hasProductsLeft = trade.isDay && trade.isOpen && Environment::Instance().AreMoreProductsToCheckout();
    const std::string_view key = StoreHintKey(trade, openShopInfo);
    if (key == kAllProductsSoldHint) Log::Info("Showing no more products info");
    // An empty key means there is nothing to say; a message already up then stays.
    if (!key.empty()) ShowInfoMessage(GetLocalizedHint(key), "", /*left=*/false);
}

void GameManager::OnFocusChanged(bool focused) {
    // A world that is not up yet has nothing to save, and nothing that the time away could be spent on.
    if (!initialized) return;
    if (focused) {
        UpdateTimePassed();
    } else if (Time::RealNow() > kStartUpTime) {
        SaveOnExit();
    }
}

// Makes up for time away: after 90 seconds orders and jobs move on by 90, and the closing time is
// renewed so that the same stretch is not counted again.
void GameManager::UpdateTimePassed() {
    DataSaver& saver = DataSaver::Instance();
    Log::Info("Focusing laod close time");
    // Wall time, because the closing time may come from an earlier run. A clock set back gives a
    // negative number, which counts as too short.
    const double secondsAway = std::chrono::duration<double>(Time::WallNow() - saver.GetLastCloseTime()).count();
    if (secondsAway < kShortestTimeAway) return;

    Log::Info("Time lasted in seconds: {}", secondsAway);
    OrdersManager::Instance().UpdateOrders(static_cast<float>(secondsAway));
    JobsManager::Instance().UpdateJobs(static_cast<float>(secondsAway));
    saver.SaveExitTime();
}

void GameManager::SaveOnExit() {
    if (blockSavingOnLostFocus) return;
    Log::Info("Saving state on exit {}", Time::RealNow());
    DataSaver::Instance().SaveExitTime();
    GameTimeManager::Instance().SaveData(/*force=*/false);
    Environment::Instance().SaveData(/*force=*/false);
    HorsesManager::Instance().SaveData(/*force=*/false);
    OrdersManager::Instance().SaveData(/*force=*/true);
}

void GameManager::SpawnTestFurnitureBox(int ind) {
    Environment::Instance().SpawnSingleCardbox(*FurnitureManager::Instance().AllFurnitureData.at(ind));
}

// Returns without waiting and runs the action later, so the action must not capture locals of the
// caller by reference.
void GameManager::DelayedAction(float delay, std::function<void()> action) {
    StartRoutine(RunAfterSeconds(delay, std::move(action)));
}

void GameManager::DelayedFrameAction(int frameCount, std::function<void()> action) {
    StartRoutine(RunAfterFrames(frameCount, std::move(action)));
}

void GameManager::ShowErrorMessage(const std::string& lab, bool left, float time) {
    mainUIManager->ShowErrorMessage(lab, left, time);
}

void GameManager::ShowInfoMessage(const std::string& lab, const std::string& extraLabel, bool left) {
    mainUIManager->ShowInteractionInfo(lab, extraLabel, left);
}

void GameManager::HideMessage() {
    mainUIManager->HideInteractionInfo();
}

void GameManager::ShowTutorialMessage(const std::string& title, const std::string& lab) {
    mainUIManager->ShowTutorialMessage(title, lab);
}

std::string GameManager::GetLocalizedHint(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key);
}

}  // namespace tallowin
