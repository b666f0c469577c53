/*
 * Lays out two offers in a modal card and turns a click on either into a timed bonus from
 * PlayerManager. The same BonusOffer constants feed the tile's texts and the grant, so what is
 * promised is what is given. Both paths grant, report an event and hide the screen; the premium
 * one first checks and takes the gems through GameManager.
 */
#include "game/hud/income_bonus_screen.h"

#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/player/player_manager.h"
#include "game/publishing/analytics_manager.h"

namespace tallowin {
namespace {

struct BonusOffer {
    int seconds;
    float percentage;
};

constexpr BonusOffer kFreeBonus{600, 5};
constexpr BonusOffer kPremiumBonus{900, 10};
constexpr int kSecondsPerMinute = 60;

constexpr float kIncomeCardWidth = 700;
constexpr float kIncomePictureSize = 72;
constexpr float kPercentageSize = 56;

Button& AddOffer(UiParent row, std::string name, const char* emoji, BonusOffer offer, ButtonKind kind) {
    Panel& tile = AddTile(row).FillWidth();
    AddEmoji(tile, emoji, kIncomePictureSize);
    AddTitle(tile).FontSize(kPercentageSize).Tint(Theme::kGreen).SetText(fmt::format("+{}%", offer.percentage));
    // Whole minutes only: 600 s reads as 10 and 900 s as 15, but a length of 90 s would read as 1.
    AddCaption(tile).AlignText(TextAlign::Centre).SetKey("INCOME_BONUS_LENGTH", offer.seconds / kSecondsPerMinute);
    return AddButton<AnimatedButton>(tile, std::move(name), kind);
}

}  // namespace

void IncomeBonusScreen::Show() {
    BaseUIScreen::Show();
    // Asked for at each showing, so the button follows a cost that has changed since the screen
    // was built.
    premiumCostText->SetText(PremiumPriceText(PlayerManager::Instance().GetPremiumIncomeBoostCost()));
    SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
}

void IncomeBonusScreen::OnFreeBonusClicked() {
    PlayerManager::Instance().EnableIncomeBonus(kFreeBonus.seconds, kFreeBonus.percentage);
    AnalyticsManager::ReportCustomEvent("INCOME_BONUS_FREE");
    Hide();
}

void IncomeBonusScreen::OnPremiumBonusClicked() {
    GameManager& game = GameManager::Instance();
    PlayerManager& player = PlayerManager::Instance();
    // Read once, so that the amount checked is also the amount taken.
    const int cost = player.GetPremiumIncomeBoostCost();
    // Without enough gems nothing is taken or granted, and the screen stays open with the free
    // offer still at hand.
    if (!game.HasEnoughPremium(cost)) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    game.DecreasePremium(cost);
    player.EnableIncomeBonus(kPremiumBonus.seconds, kPremiumBonus.percentage);
    AnalyticsManager::ReportCustomEvent("INCOME_BONUS_PREMIUM");
    Hide();
}

IncomeBonusScreen& BuildIncomeBonusScreen(UiParent layer) {
    View& view = AddModal(layer, "income_bonus_screen");
    auto& screen = view.Object().Add<IncomeBonusScreen>();
    Panel& card = AddCard(*view.body).Width(kIncomeCardWidth);
    AddTitle(card, "INCOME_BONUS_TITLE").OneLine();
    AddBody(card, "INCOME_BONUS_TEXT").AlignText(TextAlign::Centre);

    Widget& offers = AddRow(card).Stretch();
    Button& gift = AddOffer(offers, "income_bonus_free", "🎁", kFreeBonus, ButtonKind::Confirm);
    gift.OnClick(screen, &IncomeBonusScreen::OnFreeBonusClicked).label->SetKey("UI_FREE");
    Button& premium = AddOffer(offers, "income_bonus_premium", "💰", kPremiumBonus, ButtonKind::Premium);
    // The button's own label serves as the price and gets its text in Show.
    screen.premiumCostText = premium.OnClick(screen, &IncomeBonusScreen::OnPremiumBonusClicked).label;
    return screen;
}

}  // namespace tallowin
