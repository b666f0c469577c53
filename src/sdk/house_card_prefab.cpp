/*
 * Builds the house card's modal: a header with countdown, title and close button, then the meadow,
 * then slogan and status. The HouseCard component sits on the modal's object, and the builders
 * hand it the widgets it animates and fills. The meadow's fixed pictures are only scenery, while
 * the horse, the treat and the distance between them are passed on to the card.
 */
#include "sdk/house_card_prefab.h"

#include "engine/ui/builders.h"
#include "sdk/house_card.h"

namespace tallowin {
namespace {

const Vec2 kMeadowSize{760, 310};
constexpr float kGrassHeight = 112;
constexpr float kLaneHeight = 34;
// The lane reaches from 18 to 52, so the flowers, with feet at 56 to 60, stand just above it.
constexpr float kLaneRise = 18;
constexpr Color kMeadowSky = Color::Hex(0x8CCBF0);
constexpr Color kMeadowHill = Color::Hex(0xA5D17C);
constexpr Color kMeadowGrass = Color::Hex(0x6FB356);
constexpr float kSkySheen = 0.15f;

constexpr int kFencePosts = 17;
const Vec2 kFencePostSize{9, 46};
constexpr float kFenceRailHeight = 6;
// The posts reach from 86 to 132 and so straddle the edge of the grass at 112.
constexpr float kFenceRise = 86;

constexpr float kDialSize = 76;
constexpr float kDialRing = 9;

// Places are those of a picture's foot, from the meadow's bottom left corner.
struct MeadowPicture {
    const char* emoji;
    float size;
    Vec2 foot;
};

// The x is the middle of the hill's foot: the first hill, 330 wide at 175, spans 10 to 340.
struct MeadowHill {
    Vec2 size;
    float x;
};

const MeadowHill kMeadowHills[] = {{{330, 170}, 175}, {{300, 135}, 400}, {{270, 185}, 615}};
const MeadowPicture kMeadowBackdrop[] = {
    {"🌞", 64, {70, 215}},  {"☁️", 56, {270, 230}}, {"☁️", 40, {470, 215}}, {"🐦", 24, {370, 250}},
    {"🌳", 70, {190, 115}}, {"🌲", 52, {255, 118}},      {"🏡", 96, {620, 128}},      {"🐑", 34, {420, 128}},
};
const MeadowPicture kMeadowFlowers[] = {
    {"🌻", 40, {34, 58}}, {"🌼", 20, {250, 56}}, {"🌷", 22, {390, 56}}, {"🌼", 20, {520, 58}}, {"🌻", 36, {730, 60}},
};
const MeadowPicture kMeadowHorse{"🐎", 104, {660, 14}};
// Only size and place matter here, as HouseCard::Show sets the text for each pitch.
const MeadowPicture kMeadowTreat{"", 52, {100, 28}};
// From the horse's middle to the treat's, once it has arrived.
constexpr float kMuzzleReach = 96;

Label& AddMeadowPicture(UiParent meadow, const MeadowPicture& picture) {
    Label& label = AddLabel(meadow, {}, picture.size, kWhite).Anchor(kBottomLeft, picture.foot, kBottomCentre);
    label.SetText(picture.emoji);
    return label;
}

void AddMeadowFence(UiParent meadow) {
    // Shares of a post's height: the rails lie at about 99.8 and 115.9 above the meadow's bottom.
    for (const float share : {0.3f, 0.65f}) {
        AddPanel(meadow, "rail", Theme::kCream, 0)
            .Size(kMeadowSize.x, kFenceRailHeight)
            .Anchor(kBottomLeft, {0, kFenceRise + share * kFencePostSize.y});
    }
    for (int post = 0; post < kFencePosts; ++post) {
        // The half step centres each post in its own seventeenth of the width. The first stands at
        // about 22.4 and the last at about 737.6, so both ends keep the same margin.
        const float x = (static_cast<float>(post) + 0.5f) * kMeadowSize.x / kFencePosts;
        AddPanel(meadow, "post", Theme::kPaper, Theme::kRound)
            .Size(kFencePostSize.x, kFencePostSize.y)
            .Anchor(kBottomLeft, {x, kFenceRise}, kBottomCentre);
    }
}

// Adds the scenery from the farthest to the nearest, and the treat and horse last. A new picture
// has to go in at its own depth.
void AddMeadow(UiParent parent, HouseCard& card) {
    Panel& meadow = AddPanel(parent, "meadow", kMeadowSky, Theme::kTileRadius).Size(kMeadowSize.x, kMeadowSize.y);
    meadow.sheen = kSkySheen;
    for (const MeadowHill& hill : kMeadowHills) {
        AddPanel(meadow, "hill", kMeadowHill, Theme::kRound)
            .Size(hill.size.x, hill.size.y)
            .Anchor(kBottomLeft, {hill.x, 0}, kBottomCentre);
    }
    AddPanel(meadow, "grass", kMeadowGrass, Theme::kTileRadius).Size(kMeadowSize.x, kGrassHeight).Anchor(kBottomLeft);
    for (const MeadowPicture& picture : kMeadowBackdrop) AddMeadowPicture(meadow, picture);
    AddMeadowFence(meadow);
    AddPanel(meadow, "lane", Theme::kTan, 0).Size(kMeadowSize.x, kLaneHeight).Anchor(kBottomLeft, {0, kLaneRise});
    for (const MeadowPicture& picture : kMeadowFlowers) AddMeadowPicture(meadow, picture);

    card.treat = AddMeadowPicture(meadow, kMeadowTreat);
    // The card moves and tilts the horse as a whole, so it gets the object; of the treat it needs
    // the label, whose text changes.
    card.horse = AddMeadowPicture(meadow, kMeadowHorse).Object();
    // 660 - 100 - 96 = 464. The horse's middle thus ends at 196, which is 96 to the right of the
    // treat's. Moving either picture keeps this right without further changes.
    card.trotLength = kMeadowHorse.foot.x - kMeadowTreat.foot.x - kMuzzleReach;
}

// A radius of half the size makes the element a full circle, and the radial fill lets a part of
// the ring be shown.
Image& AddDialRing(UiParent dial, Color color) {
    Image& ring = AddElement<Image>(dial, "ring").Size(kDialSize).Anchor(kCentre);
    ring.color = color;
    ring.radius = kDialSize / 2;
    ring.ringWidth = kDialRing;
    ring.fillMethod = FillMethod::Radial;
    return ring;
}

void AddCountdown(UiParent row, HouseCard& card) {
    Widget& dial = AddWidget(row, "countdown").Size(Theme::kMinButtonSize);
    AddDialRing(dial, Theme::kSand);
    // Same size and place as the sand ring added before it, which stays as the track. Only this
    // one is given to the card, whose Animate fills it from 0 to 1.
    card.dial = AddDialRing(dial, Theme::kGreen);
    card.countdown = AddHeading(dial).Anchor(kCentre);
}

}  // namespace

HouseCard& BuildHouseCard(SceneObject& canvas) {
    View& view = AddModal(canvas, "house_card");
    auto& card = view.Object().Add<HouseCard>();
    card.view = view;
    // Wide enough for the meadow plus the card's padding on both sides.
    Panel& plate = AddCard(*view.body).Width(kMeadowSize.x + 2 * Theme::kCardPadding);

    Widget& header = AddRow(plate, "header");
    AddCountdown(header, card);
    card.headline = AddTitle(header).OneLine().FillWidth();
    AddIconButton(header, "house_card_close", Icon::Cross).OnClick(card, &HouseCard::Close);

    AddMeadow(plate, card);
    card.slogan = AddHeading(plate).AlignText(TextAlign::Centre).OneLine();
    card.status = AddCaption(plate).AlignText(TextAlign::Centre).OneLine();
    return card;
}

}  // namespace tallowin
