/*
 * Creates the canvas with its manager and layers, then fills the layers and stores what it builds
 * in the manager's fields. Those fields are also how the builders reach each other's results, so
 * the order of the calls matters. The messages come before the HUD, because the quest panel
 * follows the tutorial's view and the delivery screen is given the column of notices. The menus
 * come next, and the black fade goes into the last layer.
 */
#include "game/hud/screens_prefab.h"

#include "game/hud/actions_screen.h"
#include "game/hud/calendar_view.h"
#include "game/hud/confirm_screen.h"
#include "game/hud/control_clicks.h"
#include "game/hud/controls_tutorial_screen.h"
#include "game/hud/currency_counters.h"
#include "game/hud/day_end_screen.h"
#include "game/hud/dialog_screen.h"
#include "game/hud/hold_control.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/hud/next_delivery_screen.h"
#include "game/hud/product_picture.h"
#include "game/hud/quest_message_screen.h"
#include "game/hud/settings_screen.h"
#include "game/hud/store_level_view.h"
#include "game/hud/timed_message_screen.h"
#include "game/hud/tutorial_message_screen.h"
#include "game/hud/welcome_screen.h"
#include "game/player/controls_prefab.h"

namespace tallowin {
namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kNoticeGap = 6;

// Braced initializers run from left to right, so the order of the fields here is also the order in
// which the layers become children of the canvas, from the controls to the fade. Designated
// initializers must keep the order in which ScreenLayers declares its fields, so a layer has to be
// moved in both places.
MainUIManager::ScreenLayers AddLayers(SceneObject& canvas) {
    const auto layer = [&canvas](const char* name) { return &AddWidget(canvas, name).Fill().Object(); };
    return {.controls = layer("controls_layer"),
            .hud = layer("hud_layer"),
            .baseScreens = layer("base_screens_layer"),
            .overlays = layer("overlays_layer"),
            .messages = layer("messages_layer"),
            .menus = layer("menus_layer"),
            .fade = layer("fade_layer")};
}

// The controls come as a bare view. It is shown at once and given a plain BaseUIScreen, so that
// the manager can hold it like the other screens.
BaseUIScreen& BuildControlsView(SceneObject& layer) {
    View& view = BuildControls(layer);
    view.ShowInstantly();
    return view.Object().Add<BaseUIScreen>();
}

// Returns the column for the notices.
Widget& BuildMessages(MainUIManager& screens) {
    SceneObject& layer = *screens.layers.messages;
    Widget& safeArea = AddSafeArea(layer);
    screens.TutorialScreen = BuildTutorialMessageScreen(safeArea);
    // These two are given the whole layer as their parent, while the tutorial panel and the
    // notices go into its safe area.
    screens.BottomMessageScreen = BuildMessageScreen(layer);
    screens.ControlsTutorialScreen = BuildControlsTutorialScreen(layer);

    // One column holds the call for help, the timed messages and, later, what
    // BuildNextDeliveryScreen is given it for, so that notices shown together are laid out one
    // under another.
    Widget& notices = AddWidget(safeArea, "notices").Column(kNoticeGap).FillWidth(hud_layout::kNoticesShare);
    notices.MaxHeight(hud_layout::kNoticesMaxHeight).Anchor(kTopCentre, {0, -hud_layout::kBelowTopBar});
    screens.ClientNeedHelpInfo = AddFittedView(notices, "client_needs_help", Transition::Pop);
    screens.helpNeededText = AddNotice(*screens.ClientNeedHelpInfo, "🙋", "UI_CLIENT_NEEDS_HELP");
    screens.TimedMessageScreen = BuildTimedMessageScreen(notices);
    return notices;
}

// BuildMessages must have run: TutorialScreen is dereferenced here for its view, and `notices` is
// the column it returned.
void BuildHud(MainUIManager& screens, Widget& notices) {
    Widget& safeArea = AddSafeArea(*screens.layers.hud);
    Widget& status = AddRow(safeArea, "status").Gap(hud_layout::kGap).Anchor(kTopLeft);
    BuildCalendarView(status);
    screens.StoreLevel = BuildStoreLevelView(status);
    screens.CurrencyCounters = BuildCurrencyCounters(safeArea);
    screens.QuestScreen = BuildQuestMessageScreen(safeArea, screens.TutorialScreen->GetView());
    screens.DeliveryScreen = BuildNextDeliveryScreen(safeArea, notices);
    screens.HoldControl = BuildHoldControl(safeArea);
    // The actions screen goes into the base screens' layer and receives the manager itself. The
    // menus and BlackFade are not set yet at this point, so its builder must not read them.
    screens.ActionsScreen = BuildActionsScreen(*screens.layers.baseScreens, screens);
}

void BuildMenus(MainUIManager& screens) {
    SceneObject& layer = *screens.layers.menus;
    screens.DialogScreen = BuildDialogScreen(layer);
    screens.ConfirmScreen = BuildConfirmScreen(layer);
    screens.SettingsScreen = BuildSettingsScreen(layer);
    screens.IncomeBonusScreen = BuildIncomeBonusScreen(layer);
    screens.WelcomeScreen = BuildWelcomeScreen(layer);
    screens.DayEndScreen = BuildDayEndScreen(layer);
}

// The fade starts out shown, so the canvas is black until something hides the view. The panel
// covers the window and catches the pointer, which keeps taps from the layers beneath it. Going to
// black and coming back both take 0.4.
View& BuildBlackFade(SceneObject& layer) {
    View& view = AddView(layer, "black_fade");
    view.showTime = kFadeTime;
    view.hideTime = kFadeTime;
    AddPanel(view, "black", kBlack, 0).CoverWindow().GetWidget().catchesPointer = true;
    view.ShowInstantly();
    return view;
}

}  // namespace

MainUIManager& BuildScreens() {
    SceneObject& canvas = AddCanvas("canvas");
    canvas.Add<ControlClicks>();
    // Added before any screen is built, so the cache is there for every picture on the canvas.
    canvas.Add<ProductPictureCache>();
    auto& screens = canvas.Add<MainUIManager>();
    screens.MainCanvas = canvas;
    // The builders below dereference these pointers, so the layers have to exist first.
    screens.layers = AddLayers(canvas);

    screens.ControlsView = BuildControlsView(*screens.layers.controls);
    Widget& notices = BuildMessages(screens);
    BuildHud(screens, notices);
    BuildMenus(screens);
    screens.BlackFade = BuildBlackFade(*screens.layers.fade);
    return screens;
}

}  // namespace tallowin
