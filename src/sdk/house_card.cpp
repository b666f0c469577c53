/*
 * Runs the house card as a small state machine that LateTick drives on unscaled time. Show freezes
 * the game and starts the count, Thank marks the card as watched after kLength, and Close restores
 * the game's pace and reports the result on the next frame. Close may come from the button or from
 * LateTick.
 */
#include "sdk/house_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "sdk/later_frame.h"

namespace tallowin {
namespace {

struct HousePitch {
    const char* headlineKey;
    const char* sloganKey;
    const char* treat;
};

// One after the other.
constexpr HousePitch kHousePitches[] = {
    {"HOUSE_AD_CARROTS", "HOUSE_AD_CARROTS_SLOGAN", "🥕"},
    {"HOUSE_AD_APPLES", "HOUSE_AD_APPLES_SLOGAN", "🍎"},
    {"HOUSE_AD_OATS", "HOUSE_AD_OATS_SLOGAN", "🌾"},
};

constexpr float kStridesPerSecond = 3;
constexpr float kStrideHeight = 14;
constexpr float kStrideRock = 5;
constexpr float kHeartPunch = 0.5f;
constexpr float kHeartPunchTime = 0.5f;

}  // namespace

void HouseCard::Show(bool rewarded, std::function<void(bool)> whenClosed) {
    onClosed = std::move(whenClosed);
    showing = true;
    watched = false;
    elapsed = 0;
    // Taken even when it is 0, which HoldGame would skip, so a game that was already paused is
    // still paused after the card.
    timeScaleToRestore = Time::Scale();
    HoldGame();

    const HousePitch& pitch = kHousePitches[timesShown++ % std::size(kHousePitches)];
    headline->SetKey(pitch.headlineKey);
    slogan->SetKey(pitch.sloganKey);
    treat->SetText(pitch.treat);
    status->SetKey(rewarded ? "HOUSE_AD_STAY_FOR_REWARD" : "HOUSE_AD_SHORT_BREAK");
    // Puts horse, dial and countdown back to the start before the view appears, or the end of the
    // last showing could be seen.
    Animate();
    view->Show();
}

void HouseCard::Close() {
    // A second Close finds the flag already cleared and does nothing, so the callback is given
    // once for each showing.
    if (!std::exchange(showing, false)) return;
    Time::SetScale(timeScaleToRestore);
    view->Hide();
    StartRoutine(OnNextFrame(std::bind_front(std::move(onClosed), watched)));
}

// Late, so that a pace chosen during this frame never gets to move the game.
void HouseCard::LateTick() {
    if (!showing) return;
    HoldGame();
    elapsed += Time::UnscaledDelta();
    if (!watched) {
        Animate();
        if (elapsed >= kLength) Thank();
    } else if (elapsed >= kLength + kThanksTime) {
        Close();
    }
}

void HouseCard::HoldGame() {
    // A pace set by other code while the card is up is remembered for Close, and then held at 0
    // again.
    if (Time::Scale() > 0) timeScaleToRestore = Time::Scale();
    Time::SetScale(0);
}

void HouseCard::Animate() {
    const float time = std::min(elapsed, kLength);
    // Half a sine wave to a stride: after 1/6 s the sine is 1 and the horse is 14 up and tilted by
    // 5, after 1/3 s it is down again. The next stride tilts the other way. Five seconds make 15
    // whole strides, so it ends on the ground.
    const float stride = std::sin(time * kStridesPerSecond * std::numbers::pi_v<float>);
    horse->SetLocalPosition({-trotLength * time / kLength, kStrideHeight * std::abs(stride), 0});
    horse->SetLocalEuler({0, 0, kStrideRock * stride});
    dial->fillAmount = time / kLength;
    // Rounded up, so 4.2 seconds left read as 5, and 0 appears only at the very end.
    countdown->SetText(fmt::to_string(static_cast<int>(std::ceil(kLength - time))));
}

void HouseCard::Thank() {
    watched = true;
    status->SetKey("HOUSE_AD_THANKS");
    countdown->SetText("🎁");
    treat->SetText("💕");
    // The time scale is 0 now, so a scaled tween would stand still.
    Tween::PunchScale(treat, Vec3(kHeartPunch), kHeartPunchTime).SetUnscaled();
    ReachedEnd.Raise();
}

}  // namespace tallowin
