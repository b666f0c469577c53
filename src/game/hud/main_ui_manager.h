// Holds every screen, and is how the rest of the game opens, closes and updates them. Base screens replace one another;
// all others come and go on their own. Reach it through GameManager::mainUIManager.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/catalogue/action_data.h"
#include "game/gas_station/help_types.h"

namespace tallowin {

class BaseUIScreen;
class HorseHireOfferingClient;
class Interactable;
class Label;
class SectionData;
class StableUpgradeData;
class View;
struct CartEntry;
struct PricedItem;
struct JobNegotiationsContext;

class MainUIManager : public Component {
public:
    // What screens are built into, bottom to top. Each fills MainCanvas; within one, the later covers the earlier.
    struct ScreenLayers {
        Ref<SceneObject> controls;
        Ref<SceneObject> hud;
        Ref<SceneObject> baseScreens;
        Ref<SceneObject> overlays;
        Ref<SceneObject> messages;
        // Covers even the message lines: the settings, a question, the curtain between two days.
        Ref<SceneObject> menus;
        Ref<SceneObject> fade;
    };

    Ref<SceneObject> MainCanvas;
    ScreenLayers layers;
    Ref<BaseUIScreen> CurrentScreen;
    // Shown from the start.
    Ref<View> BlackFade;
    Ref<class ActionsScreen> ActionsScreen;
    Ref<class ShopScreen> ShopScreen;
    Ref<class EditPriceScreen> PriceScreen;
    Ref<class CurrencyCounters> CurrencyCounters;
    Ref<class GiveChangeScreen> GiveChangeScreen;
    Ref<class TerminalScreen> TerminalScreen;
    Ref<class MessageScreen> BottomMessageScreen;
    Ref<class NextDeliveryScreen> DeliveryScreen;
    Ref<class TutorialMessageScreen> TutorialScreen;
    Ref<class QuestMessageScreen> QuestScreen;
    Ref<BaseUIScreen> WelcomeScreen;
    Ref<class DayEndScreen> DayEndScreen;
    Ref<View> ClientNeedHelpInfo;
    Ref<class TimedMessageScreen> TimedMessageScreen;
    Ref<class HorseHireNegotiationsScreen> HorseHireNegotiationsScreen;
    Ref<class ConfirmScreen> ConfirmScreen;
    Ref<class BuyWorkerScreen> BuyWorkerScreen;
    Ref<class StoreLevelView> StoreLevel;
    Ref<class SettingsScreen> SettingsScreen;
    Ref<class ControlsTutorialScreen> ControlsTutorialScreen;
    Ref<class DialogScreen> DialogScreen;
    Ref<class NegotiationsScreen> NegotiationsScreen;
    Ref<class HoldControl> HoldControl;
    Ref<BaseUIScreen> ControlsView;
    Ref<class IncomeBonusScreen> IncomeBonusScreen;
    Ref<class MinigameScreen> MinigameScreen;
    Ref<View> MinigameCompleteScreen;
    Ref<Label> helpNeededText;
    Ref<class WarehouseScreen> WarehouseScreen;
    Ref<class JobNegotiationsScreen> JobNegotiationsScreen;
    Ref<class JobDetailsScreen> JobDetailsScreen;
    Ref<class ClaimJobScreen> ClaimJobScreen;

    // Hides the current base screen and shows this one, even if they are the same.
    void ShowScreenOverlap(BaseUIScreen& screen);
    void ShowInGame();
    void ShowComputerScreen();
    void ShowPriceChange(PricedItem item);
    void ShowDayEnd();
    void ShowWelcome();

    void InitSections(const std::vector<const SectionData*>& sections);
    void InitStableUpgrades(const std::vector<const StableUpgradeData*>& upgrades);
    // `onAccept` gets the price, and answers whether the client took the horse.
    void ShowHireHorseNegotiationsScreen(HorseHireOfferingClient& client,
                                         std::function<bool(HorseHireOfferingClient&, float)> onAccept,
                                         std::function<void(HorseHireOfferingClient&)> onReject);
    void ShowJobNegotiations(JobNegotiationsContext context);
    void ShowWarehouse();
    void ShowSettings();
    void ShowGiveChange();
    void ShowTerminal();
    void ShowControls();
    void HideControls();

    // Null takes the buttons away.
    void ShowAvailableActions(const std::vector<ActionData>* actions);
    void ShowAvailableActions(const std::vector<ActionData>& actions) { ShowAvailableActions(&actions); }
    void UpdateAvailableActions(Interactable* interactable);
    void ShowEndDayButton(bool flag);

    // These take finished texts, not keys. `left` clears the right of the screen.
    void ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left);
    void HideInteractionInfo();
    // With a time of 0 or less it stays until the line is next written or hidden.
    void ShowErrorMessage(const std::string& label, bool left, float time);
    void EnqueueMessage(const std::string& text, float duration);
    void ShowTutorialMessage(const std::string& title, const std::string& text);
    void PunchTutorial();
    void HideTutorial();
    void ShowClientNeedHelpInfo(HelpTypes helpType);

    // With the first order in line, or null.
    void UpdateNextDelivery(const CartEntry* entry);
    void ShowDeliveryReady();

    void UpdateDollars(float value);
    void UpdatePremium(int value);
    void UpdateStoreLevel(int level, float fraction);

    void StartLongClick();
    void UpdateLongClick(float value);
    void EndLongClick();

    void OnFirstFrame() override;

private:
    Routine HideNeedHelpInfoLater();
    void OnLocaleChanged();

    RoutineHandle needHelpRoutine;
};

}  // namespace tallowin
