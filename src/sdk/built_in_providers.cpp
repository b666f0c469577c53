/*
 * Gathers the provider components on one scene object and gives them a shared canvas, on which the
 * house card and the dialog are built. The canvas and card come first because the ad providers are
 * handed references to them.
 */
#include "sdk/built_in_providers.h"

#include "engine/ui/builders.h"
#include "sdk/built_in_ad_mediation.h"
#include "sdk/built_in_dialog.h"
#include "sdk/built_in_reporting.h"
#include "sdk/built_in_video_ads.h"
#include "sdk/house_card_prefab.h"

namespace tallowin {
namespace {

// Over the game's screens, under the consent's.
constexpr int kProvidersSortingOrder = 90;

}  // namespace

HouseCard& BuildBuiltInProviders(SceneObject& parent) {
    SceneObject& providers = parent.AddChild("providers");
    SceneObject& canvas = AddCanvas("providers_canvas", kProvidersSortingOrder);
    HouseCard& card = BuildHouseCard(canvas);
    BuildBuiltInDialog(canvas);

    providers.Add<BuiltInVideoAds>().card = card;
    auto& mediation = providers.Add<BuiltInAdMediation>();
    mediation.card = card;
    mediation.canvas = canvas;

    auto& analytics = providers.Add<BuiltInAnalytics>();
    providers.Add<BuiltInAttribution>();
    providers.Add<BuiltInSocial>();
    // Review requests are logged through this very component, so it has to be added before.
    providers.Add<BuiltInReview>().analytics = analytics;
    return card;
}

}  // namespace tallowin
