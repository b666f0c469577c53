/*
 * Lays out the page of video offers: an introductory text and a row with one tile per offer. The
 * amounts come from the "video_offers" data. Each tile carries its own purchase entry, which gets
 * the offer's values and the labels and handles the click on the button.
 */
#include "game/publishing/video_offers_prefab.h"

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/publishing/iap_elements.h"

namespace tallowin {
namespace {

constexpr float kVideoOfferMaxWidth = 340;
constexpr float kVideoOfferPictureSize = 120;

// What sets one tile apart from the other. The amount stays a data node, so that a bad value can
// be refused at its place in the data.
struct VideoOffer {
    const char* button;
    const char* picture;
    RewardedType type;
    DataNode amount;
};

void AddVideoOffer(UiParent row, const VideoOffer& offer) {
    Panel& tile = AddTile(row, "video_offer").FillWidth().MaxWidth(kVideoOfferMaxWidth);
    auto& entry = tile.Object().Add<IAPElementCurrency>();
    entry.isVideo = true;
    entry.VideoType = offer.type;
    entry.HasPremiumCurrency = offer.type == RewardedType::ADDITIONAL_PREMIUM_10;
    entry.CurrencyAmount = offer.amount.Int();
    // Zero is refused as well as a negative number, so a tile cannot offer an empty gift.
    if (entry.CurrencyAmount <= 0) offer.amount.Refuse("must be above zero");

    AddEmoji(tile, offer.picture, kVideoOfferPictureSize);
    // Dark, for the bright green of a dollar amount.
    Panel& plate = AddPanel(tile, "amount", Theme::kInk, Theme::kRound).Row().Padding(Theme::kGap / 2);
    entry.Amount = AddTitle(plate).Tint(kWhite).OneLine();
    entry.Price = AddHeading(tile).AlignText(TextAlign::Centre).OneLine();
    Button& watch = AddConfirmButton<AnimatedButton>(tile, offer.button);
    // The button calls the entry on this tile, and the same chain hands back the button's label
    // for the entry to keep.
    entry.videoLabel = watch.OnClick(entry, &IAPElementGeneral::PerformPurchase).label;
}

}  // namespace

void BuildVideoOffers(View& page) {
    page.Column(Theme::kGap).Padding(Theme::kGap).Stretch();
    AddBody(page, "VIDEO_OFFERS_INFO").AlignText(TextAlign::Centre);

    const DataNode amounts = Assets::Get().Data("video_offers");
    Widget& offers = AddRow(page, "video_offers");
    AddVideoOffer(offers, {"video_offer_dollars", "💰", RewardedType::ADDITIONAL_DOLLARS_10, amounts["dollars"]});
    AddVideoOffer(offers, {"video_offer_premium", "💎", RewardedType::ADDITIONAL_PREMIUM_10, amounts["premium"]});
}

}  // namespace tallowin
