/*
 * Shows one vehicle offer and passes the player's answer to the client. BuildNegotiationsScreen
 * lays out the card and ties its three buttons to the handlers; SetContext then names the client
 * and the vehicle and draws the figures. The offer itself lives with the client, where a raise
 * changes it in place before the card is drawn again. Accepting or rejecting empties the screen's
 * own context, after which further clicks find no client and do nothing.
 */
#include "game/clients/negotiations_screen.h"

#include <fmt/format.h>

#include "game/clients/negotiations_client.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/store/vehicle.h"

namespace tallowin {
namespace {

constexpr float kProfitPunch = 0.1f;
constexpr float kProfitPunchTime = 0.3f;
constexpr int kProfitPunchVibrato = 2;

constexpr float kOfferCardWidth = 820;
constexpr float kOfferBubbleSize = 44;
constexpr float kOfferTilePadding = 8;

// A loss keeps its minus in front: -50 becomes "-50$".
std::string WholeDollars(int dollars) {
    return fmt::format("{}$", dollars);
}

// Returns the label for the figure, which stays without text until Render fills it in; the caption
// is settled here.
Label& AddOfferFigure(UiParent row, std::string captionKey) {
    Panel& tile = AddTile(row).FillWidth().Padding(kOfferTilePadding).Gap(0);
    AddCaption(tile, std::move(captionKey)).AlignText(TextAlign::Centre).OneLine();
    return AddHeading(tile).AlignText(TextAlign::Centre).OneLine();
}

}  // namespace

void NegotiationsScreen::SetContext(NegotiationsClient& client, Vehicle& vehicle) {
    context = {client, vehicle};
    Render();
}

Color NegotiationsScreen::ProfitColor(int profit) const {
    if (profit < 0) return badProfitColor;
    return profit == 0 ? normalProfitColor : goodProfitColor;
}

// Follows both references of the context without a check, so it runs only after SetContext has
// filled them or, in OnUpgradeOffer, once the client is known to be there.
void NegotiationsScreen::Render() {
    const VehicleProductData& terms = OfferTermsOf(*context.vehicle);
    const VehicleNegotiationsContext& offer = context.client->VehicleNegotiationsContext;
    // Any fraction of the price is dropped before the subtraction, so the three figures on the
    // card agree: a price of 1999.75 and an offer of 2500 show 1999$, 2500$ and 501$.
    const auto cost = static_cast<int>(terms.GetBoxPrice());
    const int profit = offer.OfferValue - cost;

    contentText->SetKey("UI_NEGOTIATIONS_TEXT", offer.OfferValue);
    costText->SetText(WholeDollars(cost));
    offerText->SetText(WholeDollars(offer.OfferValue));
    profitText->SetText(WholeDollars(profit));
    profitText->SetColor(ProfitColor(profit));

    const std::string raise =
        LocalizationManager::GetLocalizedStringParams("UI_RISE_PRICE", {TextArgument(terms.UpgradeOfferPercentBonus)});
    upgradeOfferButtonText->SetText(fmt::format("{}<br>{}", raise, PremiumCostText(upgradeOfferPremiumCost)));
    upgradeOfferButton->SetActive(!offer.IsUpgraded);
}

// The context is emptied before the client is called, so a second click, on this button or on the
// rejecting one, cannot answer twice. A context set during the call is not wiped afterwards
// either.
void NegotiationsScreen::OnAccept() {
    if (const auto client = std::exchange(context, {}).client) client->AcceptNegotiations();
}

void NegotiationsScreen::OnReject() {
    if (const auto client = std::exchange(context, {}).client) client->RejectNegotiations();
}

void NegotiationsScreen::OnUpgradeOffer() {
    if (!context.client) return;
    VehicleNegotiationsContext& offer = context.client->VehicleNegotiationsContext;
    // The mark is kept with the client's offer, not with the screen, so showing the same offer
    // again allows no second raise. A second click already under way stops here, before it costs
    // anything.
    if (offer.IsUpgraded) return;
    GameManager& game = GameManager::Instance();
    if (!game.HasEnoughPremium(upgradeOfferPremiumCost)) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    game.DecreasePremium(upgradeOfferPremiumCost);
    offer.OfferValue = RaisedVehicleOffer(offer.OfferValue, OfferTermsOf(*context.vehicle).UpgradeOfferPercentBonus);
    offer.IsUpgraded = true;
    Render();
    Tween::PunchScale(profitText, Vec3(kProfitPunch), kProfitPunchTime, kProfitPunchVibrato, /*elasticity=*/1);
}

// Low on the screen, so that the buyer stays in sight.
NegotiationsScreen& BuildNegotiationsScreen(UiParent layer) {
    View& view = AddView(layer, "negotiations_screen", Transition::SlideFromBottom);
    auto& screen = view.Object().Add<NegotiationsScreen>();
    // A tap beside the card must not reach the world.
    AddWidget(view, "shield").CoverWindow().catchesPointer = true;
    Panel& card = AddCard(AddSafeArea(view)).Anchor(kBottomCentre).Width(kOfferCardWidth);

    Widget& speech = AddRow(card);
    AddEmoji(speech, "💬", kOfferBubbleSize);
    screen.contentText = AddBody(speech).FillWidth();

    Widget& figures = AddRow(card).Stretch();
    screen.costText = AddOfferFigure(figures, "UI_VEHICLE_COST");
    screen.offerText = AddOfferFigure(figures, "UI_VEHICLE_OFFER");
    screen.profitText = AddOfferFigure(figures, "UI_VEHICLE_PROFIT");

    Widget& buttons = AddRow(card).Stretch();
    auto& reject = AddRefuseButton<AnimatedButton>(buttons, "vehicle_reject", "UI_VEHICLE_REJECT");
    reject.FillWidth().OnClick(screen, &NegotiationsScreen::OnReject);
    // Its place stays empty once it has gone, or a second tap on it would answer the offer.
    Widget& raisePlace = AddRow(buttons, "raise_place").FillWidth().Stretch();
    auto& raise = AddButton<AnimatedButton>(raisePlace, "vehicle_raise", ButtonKind::Premium);
    raise.FillWidth().OnClick(screen, &NegotiationsScreen::OnUpgradeOffer);
    screen.upgradeOfferButton = raise.Object();
    screen.upgradeOfferButtonText = raise.label;
    auto& accept = AddConfirmButton<AnimatedButton>(buttons, "vehicle_accept", "UI_ACCEPT");
    accept.FillWidth().OnClick(screen, &NegotiationsScreen::OnAccept);
    return screen;
}

}  // namespace tallowin
