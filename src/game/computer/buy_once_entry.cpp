/*
 * Holds the steps shared by entries that are bought once: writing the needs and the price, showing
 * what is met or owned, and taking the payment. Bind runs UpdateData and then UpdateState, and
 * after that each change reported by ShopWallet runs UpdateState again.
 */
#include "game/computer/buy_once_entry.h"

#include <fmt/format.h>

#include "game/computer/shop_wallet.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/money_text.h"
#include "game/save/data_saver.h"

namespace tallowin {
void BuyOnceEntry::OnCreated() {
    ShopWallet::Changed.Subscribe(*this, &BuyOnceEntry::UpdateState);
}

void BuyOnceEntry::Bind(std::string_view buttonName, int id) {
    notOwned->Object().name = fmt::format("{}_{}", buttonName, id);
    UpdateData();
    UpdateState();
}

void BuyOnceEntry::ShowNeeds(Requirement& earlier, int id, int requiredStoreLevel, float price) {
    RequiredLevel->SetText(RequiredLevelText(requiredStoreLevel));
    // Id 0 has no earlier one to name. Other ids are shown unchanged, which is the earlier one's
    // number counted from one: id 3 is the fourth and needs number 3.
    earlier.SetText(id == 0 ? "" : NumberedText("UI_REQUIRED_SECTION", id));
    Price->SetText(PlainDollarsText(price));
    // The price may stand under the badge as well as on the button.
    notOwned->priceText->SetText(Price->GetText());
    notOwned->SetCost(price);
}

void BuyOnceEntry::ShowState(Requirement& earlier, bool levelReached, bool earlierOwned, bool available,
                             bool unlocked) {
    RequiredLevel->ShowMet(levelReached, ownedColor, notOwnedColor);
    earlier.ShowMet(earlierOwned, ownedColor, notOwnedColor);
    ShowBuyOnce(*notOwned, *owned, available, unlocked);
}

bool BuyOnceEntry::Pay(bool onOffer, float price, const std::function<void()>& alsoSaved) {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    DataSaver& saver = DataSaver::Instance();
    // The click has already sounded, so a refusal is heard as both sounds, and nothing has been
    // spent or saved.
    if (!onOffer || !saver.HasEnoughMoney(price)) {
        SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
        return false;
    }
    saver.SaveTogether([&] {
        GameManager::Instance().DecreaseDollars(price);
        // Must not be empty, since calling an empty std::function throws.
        alsoSaved();
    });
    return true;
}

void BuyOnceEntry::ShowBought() {
    // Comes first, so that the badge can be showing before it bounces.
    UpdateState();
    CelebratePurchase(*owned);
}

}  // namespace tallowin
