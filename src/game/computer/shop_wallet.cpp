/*
 * Keeps the shop's money pill in step with the save by polling: a late tick on show reads the
 * means, rewrites both labels on a difference and then raises Changed.
 */
#include "game/computer/shop_wallet.h"

#include <fmt/format.h>

#include "game/core/currency_sprites.h"
#include "game/hud/hud_parts.h"
#include "game/save/data_saver.h"

namespace tallowin {

void ShopWallet::LateTick() {
    if (!Widget::Of(*this).IsShown()) return;
    const DataSaver& saver = DataSaver::Instance();
    const Means means{saver.GetDollars(), saver.GetPremium(), saver.GetStoreLevel()};
    // An empty optional equals no Means, so the first tick on show always fills the labels.
    if (std::exchange(shown, means) == means) return;

    dollars->SetText(fmt::format("<sprite index={}> {:.2f}", kCoinSprite, means.dollars));
    premium->SetText(PremiumPriceText(means.premium));
    Changed.Raise();
}

ShopWallet& BuildShopWallet(UiParent parent) {
    Panel& pill = AddPill(parent, "wallet");
    pill.color = Theme::kPaper;
    auto& wallet = pill.Object().Add<ShopWallet>();
    wallet.dollars = AddHeading(pill).OneLine().FillWidth();
    wallet.premium = AddBody(pill).OneLine();
    return wallet;
}

}  // namespace tallowin
