// The hub of the game. It brings the other managers up once the save has loaded, starts play once the consent flow has
// reported too, ends the day, saves when the game loses focus, and keeps the player's money and the store's level.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/day_types.h"
#include "game/core/game_data.h"
#include "game/core/rewarded_type.h"
#include "game/core/singleton.h"

namespace tallowin {

class Camera;
class Cupboard;
class MainUIManager;
class ShopProduct;
class StoreClient;
class VirtualCamera;
struct ActionData;
struct PricedItem;

class GameManager : public Singleton<GameManager> {
public:
    static inline Event<> StoreLevelChanged;
    static inline Event<> JobCompleted;
    // One after the other, when the world has been brought up from the save.
    static inline Event<> Initialized;
    static inline Event<> PostInitialized;
    // These two are for the tutorial.
    static inline Event<Cupboard&, ShopProduct&> OnPlaceProductOnCupboard;
    static inline Event<> OnSellVehicle;

    Event<> OnCheckoutDone;
    // With a sale's or a job's income before the bonus.
    Event<float> OnMoneyEarn;
    // With the amount added; spending raises nothing.
    Event<float> OnMoneyChanged;
    Event<int> OnProductsSell;
    Event<int> OnNewOrders;
    Event<> OnAnalyticsAdsConsentChanged;

    GameDataSO _gameData;
    Ref<MainUIManager> mainUIManager;
    // See store_level.h.
    std::vector<int> checkoutsForLevel;
    std::vector<Ref<VirtualCamera>> VirtualCams;
    Ref<Camera> mainCam;
    Ref<Camera> toolCam;
    bool blockSavingOnLostFocus = false;

    // The flow of the game: game_manager.cpp.

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocusChanged(bool focused) override;

    const GameDataSO& GetGameData() const { return _gameData; }
    bool IsInitialized() const { return initialized; }

    void CofirmWelcomeMessage();
    void EndDay();
    void ShowGDPRFromOptions();
    void ShowTutorial();
    void ShowInGame();
    void OpenComputer();
    void ShowPriceChangeLabel(PricedItem item);

    // The action outlives the call, so it holds whatever may end first as a Ref.
    void DelayedAction(float delay, std::function<void()> action);
    void DelayedFrameAction(int frameCount, std::function<void()> action);

    // A `time` of 0 or less leaves the message up.
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void ShowInfoMessage(const std::string& lab, const std::string& extraLabel, bool left);
    void HideMessage();
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    static std::string GetLocalizedHint(std::string_view key);
    void CheckShowMoreProductsInfo(bool openShopInfo);

    // `ind` counts through the furniture catalogue.
    void SpawnTestFurnitureBox(int ind);
    // Empty by design: a hook for trying things out.
    void RunTest() {}

    // Money, experience and the store level: game_manager_economy.cpp.

    // An `extraMultiplier` of 0.05 pays 5 % more.
    void IncreaseDollars(float val, bool showDollarsChange, float extraMultiplier);
    void DecreaseDollars(float val);
    void IncreasePremium(int num);
    void DecreasePremium(int num);
    bool HasEnoughPremium(int prem) const;
    void UpdateDollars();
    void UpdatePremium();
    bool BasicTutorialCompleted() const;

    void OnCheckoutCompleted(float rawIncome, float income, int productsCount, const std::vector<ActionData>& actions);
    void OnJobCompleted(float income);
    void OnMinigameStarted();
    void OnMinigameCompleted();
    void ShowRewarded(RewardedType type, int amount);
    void OnRewardedSuccess(RewardedType type, int val);
    // Empty by design: a video that failed pays nothing.
    void OnRewardedFailed() {}

    // Gains one level at most.
    void HandleStoreLevelIncrease();
    int GetExperienceForLevel(int ind) const;
    void HackStoreLevel();

private:
    void SetFov();
    void InitGame();
    void OnCloudSaveInitialized(bool initSuccess);
    void OnDataLoaded();
    Routine BringUp();
    void InitData();
    void UpdateUI();

    void OnConsentChangedOrInitializeWithError();
    void OnGDPRDone();
    void InitServices();
    void OnGDPRChanged() { OnAnalyticsAdsConsentChanged.Raise(); }
    void OnInitializationDone();
    void HandleGameStarted(bool showTutorial);
    void OnDayStateChanged(DayStateType type);
    void OnClientLeft(StoreClient& cl);

    void UpdateTimePassed();
    void SaveOnExit();

    bool GDPRCompleted = false;
    bool ShouldStart = true;
    bool dataLoaded = false;
    // The world has been brought up from the save.
    bool initialized = false;
};

}  // namespace tallowin
