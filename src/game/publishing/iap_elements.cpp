/*
 * Fills in the labels of a shop offer and, when its button is pressed, requests the rewarded
 * video. No reward is given here.
 */
#include "game/publishing/iap_elements.h"

#include "engine/ui/label.h"
#include "game/core/currency_sprites.h"
#include "game/core/sound_engine.h"
#include "game/publishing/advertising_manager.h"

namespace tallowin {
namespace {

constexpr Color kOfferedDollarsColor = Color::Hex(0x00FF00);

}  // namespace

void IAPElementGeneral::OnCreated() {
    if (isVideo) Price->SetKey(freeString);
}

void IAPElementGeneral::PerformPurchase() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    // VideoAmount is virtual: a currency offer asks for its CurrencyAmount, other offers for 1. An
    // offer that isn't a video only clicks.
    if (isVideo) AdvertisingManager::Instance().ShowReawardedVideo(VideoType, VideoAmount());
}

void IAPElementCurrency::OnCreated() {
    // The base version sets the price label, so it has to be called here.
    IAPElementGeneral::OnCreated();
    if (HasPremiumCurrency) {
        Amount->SetText(fmt::format("<sprite index={}> {}", kGemSprite, CurrencyAmount));
    } else {
        Amount->Tint(kOfferedDollarsColor).SetText(fmt::format("${}", CurrencyAmount));
    }
    if (isVideo) videoLabel->SetKey("UI_WATCH_VIDEO");
}

}  // namespace tallowin
