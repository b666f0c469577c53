#include "game/checkout/checkout_prefab.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/text/world_label.h"
#include "game/catalogue/catalogue.h"
#include "game/checkout/change_labels.h"
#include "game/checkout/checkout.h"
#include "game/checkout/payment_object.h"
#include "game/checkout/till_view.h"
#include "game/core/layers.h"

namespace tallowin {
namespace {

// Above the player's own camera.
constexpr int kTillCameraPriority = 1;
// Of the display's width.
constexpr float kDisplayCaptionShare = 0.52f;
// Of a line's height.
constexpr float kDisplayCaptionHeight = 0.78f;
constexpr int kDisplayLines = 3;
constexpr Color kDisplayCaptionColor = Color::Hex(0xA8D8D0);
constexpr Color kDisplayWrongColor = Color::Hex(0xFF7A66);
constexpr Color kDisplayOkColor = Color::Hex(0x6CF08C);

// Far larger than the money, which is a small thing to hit with a thumb.
constexpr float kPaymentTapRadius = 0.24f;
constexpr float kPaymentMiddleHeight = 0.08f;

// The model's points NAME_0, NAME_1 and so on.
std::vector<Ref<SceneObject>> NumberedCounterPoints(const SceneObject& counter, std::string_view name) {
    std::vector<Ref<SceneObject>> points;
    while (SceneObject* point = counter.FindChild(fmt::format("{}_{}", name, points.size()))) {
        points.emplace_back(point);
    }
    return points;
}

SceneObject& MovingPart(const SceneObject& counter, std::string_view name) {
    SceneObject& part = counter.Child(name);
    part.Get<MeshRenderer>().isStatic = false;
    return part;
}

// Gives it a parent at its present place, so that it is shut at its own origin.
SceneObject& HangDrawer(SceneObject& drawer) {
    SceneObject& runners = drawer.Parent()->AddChild("drawer_runners");
    runners.SetPose(drawer);
    drawer.SetParent(runners);
    return drawer;
}

WorldLabel& AddDisplayText(SceneObject& view, Vec2 centre, Vec2 size, TextAlign align, Color color) {
    SceneObject& object = view.AddChild("label");
    // Seen from the front, +X is on the left.
    object.SetLocalPosition({-centre.x, centre.y, 0});
    auto& label = object.Add<WorldLabel>();
    label.size = size;
    label.SetStyle({.wrap = false, .align = align, .color = color});
    return label;
}

// A caption on the left, and on the right the figure that is returned.
WorldLabel& AddDisplayLine(SceneObject& view, int line, std::string key) {
    const Vec2 area = view.Get<WorldLabel>().size;
    const float height = area.y / kDisplayLines;
    const float y = area.y / 2 - (static_cast<float>(line) + 0.5f) * height;
    const float captionWidth = area.x * kDisplayCaptionShare;
    const float figureWidth = area.x - captionWidth;

    AddDisplayText(view, {-figureWidth / 2, y}, {captionWidth, height * kDisplayCaptionHeight}, TextAlign::Left,
                   kDisplayCaptionColor)
        .SetKey(std::move(key));
    return AddDisplayText(view, {captionWidth / 2, y}, {figureWidth, height}, TextAlign::Right, kWhite);
}

ChangeLabels& BuildCashView(SceneObject& view) {
    auto& labels = view.Add<ChangeLabels>();
    labels.Received = AddDisplayLine(view, 0, "CHECKOUT_RECEIVED");
    labels.Change = AddDisplayLine(view, 1, "CHECKOUT_CHANGE");
    labels.Giving = AddDisplayLine(view, 2, "CHECKOUT_GIVING");
    labels.wrongColor = kDisplayWrongColor;
    labels.okColor = kDisplayOkColor;
    return labels;
}

SceneObject& BuildCardView(SceneObject& view) {
    auto& label = view.Get<WorldLabel>();
    label.lineHeight = label.size.y / kDisplayLines;
    label.SetColor(kDisplayCaptionColor);
    label.SetKey("CHECKOUT_CARD_PAYMENT");
    return view;
}

// What a driver from the forecourt is billed for: one of the two lines shows while his bill stands on the display.
void BuildForecourtSaleLabels(Checkout& checkout, SceneObject& labels) {
    checkout.fuelingWashingLabels = labels;
    const auto line = [](SceneObject& node, const char* key) {
        auto& label = node.Get<WorldLabel>();
        label.SetColor(kDisplayCaptionColor);
        label.SetKey(key);
        return Ref<SceneObject>(node);
    };
    checkout.fuelingLabel = line(labels.Child("fueling_label"), "CHECKOUT_FUEL_SALE");
    checkout.washingLabel = line(labels.Child("washing_label"), "CHECKOUT_WASH_SALE");
    labels.SetActive(false);
}

TillView& BuildTillView(SceneObject& point) {
    auto& view = point.Add<TillView>();
    view.camera = point.AddChild("lens").Add<VirtualCamera>();
    view.camera->priority = kTillCameraPriority;
    view.camera->SetEnabled(false);
    return view;
}

void WireCheckoutPoints(Checkout& checkout, const SceneObject& counter) {
    checkout.PlayerPosition = counter.Child("player_position");
    checkout.PlayerLeftPosition = counter.Child("player_left_position");
    checkout.WorkerPosition = counter.Child("worker_position");
    checkout.ClientPosition = counter.Child("client_position");
    checkout.queuePositions = NumberedCounterPoints(counter, "queue");
    checkout.productPositions = NumberedCounterPoints(counter, "product");
    checkout.changeSpawnPoint = counter.Child("change_spawn_point");
    checkout.changePoint = counter.Child("change_point");
    checkout.CardPos = counter.Child("card_pos");
}

void WireCheckoutViews(Checkout& checkout, const SceneObject& counter) {
    checkout.toPayAmount = counter.Child("to_pay_amount").Get<WorldLabel>();
    checkout.TerminalValue = counter.Child("terminal_value").Get<WorldLabel>();
    checkout.CashPaymentView = BuildCashView(counter.Child("cash_payment_view"));
    checkout.CardPaymentView = BuildCardView(counter.Child("card_payment_view"));
    checkout.PaymentCorrect = MovingPart(counter, "payment_correct");
    checkout.CheckoutBag = MovingPart(counter, "checkout_bag");
    checkout.drawer = HangDrawer(MovingPart(counter, "till_drawer"));
    checkout.tillView = BuildTillView(counter.Child("till_camera"));
    BuildForecourtSaleLabels(checkout, counter.Child("fueling_washing_labels"));

    checkout.CashPaymentView->Object().SetActive(false);
    checkout.CardPaymentView->SetActive(false);
    checkout.PaymentCorrect->SetActive(false);
    checkout.CheckoutBag->SetActive(false);
    checkout.UpdateToPay(CheckoutType::Cash);
}

}  // namespace

Checkout& BuildCheckout(SceneObject& counter, const Catalogue& catalogue) {
    auto& checkout = counter.Add<Checkout>();
    checkout.CheckoutAction = catalogue.CheckoutAction();
    checkout.LeaveAction = catalogue.Action(ActionType::LEAVE);
    checkout.ToOutline = counter.Child("counter");
    // The counter fills the view of a player who has just left it, and the thumb that turns away lands on it.
    checkout.interactionOnMouseUp = true;
    checkout.Collider = counter.Child("collider").Get<Collider>();
    // It is taller than the counter: nothing may come to rest on it.
    checkout.Collider->isTrigger = true;
    WireCheckoutPoints(checkout, counter);
    WireCheckoutViews(checkout, counter);
    return checkout;
}

SceneObject& BuildPaymentObject(const std::string& model, CheckoutType type) {
    SceneObject& object = Assets::Get().Instantiate(model);
    object.SetLayer(kInteractableLayer);

    auto& collider = object.Add<SphereCollider>();
    collider.centre = kUp * kPaymentMiddleHeight;
    collider.radius = kPaymentTapRadius;
    collider.isTrigger = true;

    auto& payment = object.Add<PaymentObject>();
    payment.PaymentType = type;
    payment.outlineFast = AddFocusOutline(object);
    return object;
}

}  // namespace tallowin
