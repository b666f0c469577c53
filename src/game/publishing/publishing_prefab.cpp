/*
 * Hangs the publishing managers under one child of the given object: the built-in providers come
 * first, then a child each for advertising, the review prompt and analytics.
 */
#include "game/publishing/publishing_prefab.h"

#include "game/core/sound_engine.h"
#include "game/publishing/advertising_manager.h"
#include "game/publishing/analytics_manager.h"
#include "game/publishing/kav_facebook_starter.h"
#include "game/publishing/rate_my_app.h"
#include "sdk/built_in_providers.h"
#include "sdk/house_card.h"

namespace tallowin {

void BuildPublishing(SceneObject& managers) {
    SceneObject& publishing = managers.AddChild("publishing");
    HouseCard& card = BuildBuiltInProviders(publishing);
    // The card is also the owner of this subscription, so event and handler belong to the same
    // object.
    card.ReachedEnd.Subscribe(card, [] { SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED); });

    publishing.AddChild("advertising").Add<AdvertisingManager>();
    publishing.AddChild("rate_my_app").Add<RateMyApp>();
    SceneObject& analytics = publishing.AddChild("analytics");
    auto& manager = analytics.Add<AnalyticsManager>();
    manager.FacebookStarter = analytics.Add<KavFacebookStarter>();
}

}  // namespace tallowin
