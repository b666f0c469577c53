/*
 * Imitates an ad network with local widgets. Load marks an ad unit as ready on the next frame,
 * Show uses that mark up and hands over to the card, and the outcome comes back as events.
 * Interstitial and rewarded ads share this code and differ only in their AdKind.
 */
#include "sdk/built_in_ad_mediation.h"

#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "sdk/later_frame.h"

namespace tallowin {

void BuiltInAdMediation::Initialize() {
    StartRoutine(OnNextFrame([this] {
        // However often Initialize is called, the event is raised once.
        if (!std::exchange(started, true)) Initialized.Raise();
    }));
}

bool BuiltInAdMediation::IsReady(const AdKind& kind, const std::string& adUnit) const {
    // Both kinds share the card, so while it shows an ad of either kind, nothing is ready.
    return kind.loaded.contains(adUnit) && !card->IsShowing();
}

void BuiltInAdMediation::Load(AdKind& kind, const std::string& adUnit) {
    // A load before the start is dropped without any event.
    if (!started) return;
    // `kind` is a member of this object and can be held by reference; `adUnit` is copied because
    // the caller's string may be gone by then.
    StartRoutine(OnNextFrame([&kind, adUnit] {
        kind.loaded.insert(adUnit);
        kind.events.Loaded.Raise(adUnit);
    }));
}

void BuiltInAdMediation::Show(AdKind& kind, const std::string& adUnit) {
    if (!IsReady(kind, adUnit)) {
        StartRoutine(
            OnNextFrame([&kind, adUnit] { kind.events.DisplayFailed.Raise(adUnit, {"the ad is not ready"}); }));
        return;
    }
    // One load is good for one showing.
    kind.loaded.erase(adUnit);
    card->Show(kind.pays, [this, &kind, adUnit](bool watched) {
        // Raised through `rewarded` because `kind.events` is the base type, which has no
        // RewardReceived.
        if (kind.pays && watched) rewarded.RewardReceived.Raise(adUnit);
        kind.events.Hidden.Raise(adUnit);
    });
}

void BuiltInAdMediation::CreateBanner(const std::string& adUnit, BannerPosition position) {
    // Otherwise a second call would lose the only reference to the earlier panel and leave it on
    // the canvas.
    DestroyBanner(adUnit);
    Scene::Spawn([&] {
        banner = AddPanel(*canvas, "house_banner", Theme::kInk, 0).Row().Padding(Theme::kCardPadding, Theme::kGap);
        banner->Anchor(position == BannerPosition::TopCentre ? kTopCentre : kBottomCentre);
        AddLabel(*banner, "HOUSE_AD_BANNER", Theme::kBodySize, Theme::kCream).OneLine();
    });
    HideBanner(adUnit);
}

void BuiltInAdMediation::SetBannerBackgroundColor(const std::string& /*adUnit*/, Color color) {
    if (banner) banner->color = color;
}

void BuiltInAdMediation::ShowBanner(const std::string& /*adUnit*/) {
    if (banner) banner->Object().SetActive(true);
}

void BuiltInAdMediation::HideBanner(const std::string& /*adUnit*/) {
    if (banner) banner->Object().SetActive(false);
}

void BuiltInAdMediation::DestroyBanner(const std::string& /*adUnit*/) {
    if (banner) std::exchange(banner, nullptr)->Object().Destroy();
}

}  // namespace tallowin
