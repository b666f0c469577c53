// Where everything on the HUD goes, so that nothing overlaps from 4:3 up even when all of it shows at once:
//
//     calendar  level                 dollars  gems  settings
//     tutorial          notices               delivery
//     quest                                   actions
//     stick            (end day)               end day, or the look stick
//                       hint line
//
// Lengths are canvas units, measured from the safe area's edges; shares are of its width.
#pragma once

namespace tallowin {

namespace hud_layout {

inline constexpr float kGap = 10;
// Of the calendar and the store level.
inline constexpr float kStatusHeight = 72;
// Below the settings button and the lines under the counters.
inline constexpr float kBelowTopBar = 104;
// Above the sticks at rest.
inline constexpr float kAboveSticks = 224;

inline constexpr float kLeftColumnShare = 0.32f;
inline constexpr float kLeftColumnMaxWidth = 400;
inline constexpr float kTutorialTop = kStatusHeight + kGap;
inline constexpr float kTutorialMaxHeight = 204;
// The shop lays its content out larger and scales it down on screens a little narrower than 16:9, such as a tablet's.
inline constexpr float kShopNarrowAspect = 1.7666667f;
inline constexpr float kShopNarrowScale = 0.85f;
// While the shop is open the tutorial panel sits on its cart, a little narrower than the cart and clear of the order
// button and of the hand that points at it; both shrink with the shop.
inline constexpr float kTutorialOverCartWidth = 300;
inline constexpr float kTutorialOverCartBottom = 190;
// While the tutorial is shown; afterwards the quest moves up into its place.
inline constexpr float kQuestTop = kTutorialTop + kTutorialMaxHeight + kGap;
inline constexpr float kQuestMaxHeight = 152;

inline constexpr float kNoticesShare = 0.32f;
inline constexpr float kNoticeMaxHeight = 76;
// Of all of them together: it ends above the ring round the aim.
inline constexpr float kNoticesMaxHeight = 172;

// The right column is two buttons wide.
inline constexpr float kRightButtonWidth = 144;

inline constexpr float kHintShare = 0.5f;
inline constexpr float kHintMaxWidth = 700;
inline constexpr float kHintMaxHeight = 112;

}  // namespace hud_layout

}  // namespace tallowin
