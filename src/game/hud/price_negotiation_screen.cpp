/*
 * Runs the talk in which the player sets a price on a slider and accepts or rejects. A derived
 * screen calls SetPrices and supplies the texts, Accept and Reject. Each change of the slider
 * comes back through its Changed event to RenderSliderGroup, which works out the premium cost and
 * writes both figures. DressPriceNegotiationScreen must have run before SetPrices, which uses the
 * slider and labels that it creates.
 */
#include "game/hud/price_negotiation_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

constexpr float kHighestNegotiationPremium = 5;
constexpr float kNegotiationStep = 0.01f;
constexpr float kPremiumPunch = 0.2f;
constexpr float kPremiumPunchTime = 0.3f;
constexpr int kPremiumPunchVibrato = 2;

constexpr float kNegotiationCardWidth = 520;
constexpr float kNegotiationPictureSize = 130;
constexpr float kNegotiationGap = 12;

}  // namespace

int NegotiationPremiumCost(float price, float minProfit, float thresholdProfit, float maxProfit) {
    // Also keeps the division below from a zero divisor when the threshold equals the highest
    // price, as long as the price is no higher than that.
    if (price <= thresholdProfit) return 0;
    // With prices 10, 20 and 30, a price of 26 gives 16 / 10 = 1.6, and 0.6 * 5 = 3 gems; 30 gives
    // 2, and so 5 gems.
    const float reach = (price - minProfit) / (maxProfit - thresholdProfit);
    // A threshold that was rounded down would give less than nothing just above it.
    return std::max(0, static_cast<int>(std::lrint((reach - 1) * kHighestNegotiationPremium)));
}

void PriceNegotiationScreen::SetPrices(float min, float threshold, float max) {
    // The bounds are stored before the slider is touched, because its Changed handler works out
    // the cost from them.
    minProfit = min;
    thresholdProfit = threshold;
    maxProfit = max;
    slider->SetRange(min, max);
    // With 10 and 20 it starts at 15, below the threshold and so free.
    slider->SetValue((min + threshold) / 2);
    Render();
}

void PriceNegotiationScreen::Render() {
    RenderDescription();
    RenderProduct();
    RenderSliderGroup();
}

void PriceNegotiationScreen::RenderSliderGroup() {
    // Comes first, as the label below shows the cost that it stores.
    CalculatePremiumCost();
    premiumCostText->SetText(PremiumCostText(premiumCost));
    profitText->SetText(fmt::format("$ {:.2f}", slider->Value()));
}

void PriceNegotiationScreen::CalculatePremiumCost() {
    premiumCost = NegotiationPremiumCost(slider->Value(), minProfit, thresholdProfit, maxProfit);
}

void PriceNegotiationScreen::OnPlusClick() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    const float raised = slider->Value() + kNegotiationStep;
    // A step that would reach or pass the highest price is not taken. The figures are not
    // rewritten here; that is left to the slider's Changed event.
    if (raised < maxProfit) slider->SetValue(raised);
}

void PriceNegotiationScreen::OnMinusClick() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    const float lowered = slider->Value() - kNegotiationStep;
    if (lowered > minProfit) slider->SetValue(lowered);
}

void PriceNegotiationScreen::OnAcceptClick() {
    // A button clicks a moment after its release, by when the other one may have ended the talk.
    if (!IsVisible()) return;

    GameManager& game = GameManager::Instance();
    // Checked before the screen is hidden, so a player who is short of gems stays in the talk and
    // can lower the price.
    if (premiumCost > 0 && !game.HasEnoughPremium(premiumCost)) {
        // A punch still running is ended and the scale put back to 1, or quick repeated clicks
        // would start from a swollen label.
        Tween::KillAll(premiumCostText);
        premiumCostText->Object().SetLocalScale(Vec3(1));
        Tween::PunchScale(premiumCostText, Vec3(kPremiumPunch), kPremiumPunchTime, kPremiumPunchVibrato);
        return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    }

    // Hidden before the deal is made, so a later click on either button finds the screen invisible
    // and does nothing.
    Hide();
    DataSaver::Instance().SaveTogether([&] {
        const bool struck = Accept(slider->Value());
        // Gems go only after Accept has said yes: a client who refuses costs nothing, whatever the
        // label showed.
        if (struck && premiumCost > 0) game.DecreasePremium(premiumCost);
        SoundEngine::Instance().PlayUIClip(struck ? UIClipType::COMPLETED : UIClipType::WRONG);
    });
}

void PriceNegotiationScreen::OnRejectClick() {
    if (!IsVisible()) return;
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    Hide();
    Reject();
}

Widget& DressPriceNegotiationScreen(PriceNegotiationScreen& screen, const std::string& prefix) {
    Widget::Of(screen).catchesPointer = true;
    Panel& card = AddCard(AddSafeArea(screen)).Width(kNegotiationCardWidth).Gap(kNegotiationGap).Anchor(kBottomRight);
    screen.descriptionText = AddBody(card);

    Panel& product = AddTile(card, "product").Row(Theme::kGap);
    screen.productImage = AddImage(product, "picture").Size(kNegotiationPictureSize);
    Widget& details = AddColumn(product).Gap(0).FillWidth();
    screen.productNameText = AddHeading(details).OneLine();

    Widget& figures = AddRow(card, "figures");
    screen.profitText = AddLabel(figures, {}, Theme::kTitleSize, Theme::kGreen).OneLine();
    AddSpacer(figures);
    screen.premiumCostText = AddLabel(figures, {}, Theme::kHeadingSize, Theme::kBlue).OneLine();

    Widget& scale = AddRow(card, "scale").Gap(kNegotiationGap);
    AddIconButton<AnimatedButton>(scale, prefix + "_minus", Icon::Minus)
        .OnClick(screen, &PriceNegotiationScreen::OnMinusClick);
    // The range of 0 to 1 only stands until SetPrices gives the real one.
    screen.slider = AddSlider(scale, prefix + "_slider", 0, 1).FillWidth();
    screen.slider->Changed.Subscribe(screen, [&screen](float) { screen.OnSliderValueChanged(); });
    AddIconButton<AnimatedButton>(scale, prefix + "_plus", Icon::Plus)
        .OnClick(screen, &PriceNegotiationScreen::OnPlusClick);

    Widget& buttons = AddRow(card, "answers");
    auto& reject = AddRefuseButton<AnimatedButton>(buttons, prefix + "_reject", "UI_REJECT");
    reject.FillWidth().OnClick(screen, &PriceNegotiationScreen::OnRejectClick);
    auto& accept = AddConfirmButton<AnimatedButton>(buttons, prefix + "_accept", "UI_ACCEPT");
    accept.FillWidth().OnClick(screen, &PriceNegotiationScreen::OnAcceptClick);
    return details;
}

}  // namespace tallowin
