/*
 * Drives an animated button through press, release, drag and tap, with time advanced by hand. The
 * handler runs after the animation and not on release, so the tests let time pass before they
 * count clicks. The last test listens to the played clips to see which sound a click makes.
 */
#include "game/hud/animated_button.h"

#include "engine/audio/audio.h"
#include "game/core/sound_engine.h"
#include "game/core/sound_prefab.h"
#include "game/hud/control_clicks.h"
#include "support/ui_test.h"

namespace tallowin {
namespace {

class AnimatedButtonTest : public UiTest {
protected:
    AnimatedButton& AddCountedButton(UiParent parent) {
        auto& button = AddConfirmButton<AnimatedButton>(parent, "button");
        button.Width(200).OnClick(lifetime, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(AnimatedButtonTest, ClicksOnceAfterItsAnimationEvenAtTheEdgeItShrankFrom) {
    AnimatedButton& button = AddCountedButton(canvas);
    // Lies 4 inside the corner. At three quarters of its size a button 200 wide has lost 25 on
    // each side, so the release there misses the shrunken shape and must still count.
    const Vec2 edge = RectOf(button).min + 4.0f;
    Press(edge);
    RunFor(0.2);
    EXPECT_THAT(button.Object().LocalScale(), IsNear(Vec3(0.75f)));

    Release(edge);
    // This tap falls within the first click's animation and must not add a second one.
    Tap(CentreOf(button));
    EXPECT_EQ(clicks, 0);
    RunFor(0.1);
    EXPECT_EQ(clicks, 1);
    RunFor(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(button.Object().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(AnimatedButtonTest, ASwipeScrollsTheListAndSlidingOffTakesThePressBack) {
    ScrollView& list = AddScrollView(canvas, "list").Size(400, 300).Anchor(kCentreLeft);
    AnimatedButton& entry = AddCountedButton(*list.content);
    // Makes the content taller than the 300 of the list, so that there is something to scroll.
    AddWidget(*list.content).Height(1000);
    AnimatedButton& alone = AddCountedButton(canvas);

    for (AnimatedButton* button : {&alone, &entry}) {
        const Vec2 from = CentreOf(*button);
        const Vec2 to = from + Vec2(0, button == &alone ? 200 : 30);
        Drag(from, to, 5);
        RunFor(0.3);
        Release(to);
        RunFor(0.5);
        EXPECT_THAT(button->Object().LocalScale(), IsNear(Vec3(1)));
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(list.Offset(), 10);

    list.ScrollToStart();
    Tap(CentreOf(entry));
    RunFor(0.2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, ItSoundsAClickOnlyWhenItsHandlerMakesNoSound) {
    SoundEngine& sound = BuildSoundEngine(NewObject());
    canvas.Add<ControlClicks>();
    AnimatedButton& button = AddCountedButton(canvas);
    std::vector<std::string> played;
    Audio::Get().Played.Subscribe(lifetime, [&played](const AudioClip& clip) { played.push_back(clip.Name()); });

    Tap(CentreOf(button));
    RunFor(0.2);
    // Added beside the counting handler, which is silent, so only the second tap makes its own
    // sound.
    button.OnClick(lifetime, [&sound] { sound.PlayUIClip(UIClipType::WRONG); });
    Tap(CentreOf(button));
    RunFor(0.2);
    EXPECT_THAT(played, testing::ElementsAre("ui_click", "ui_wrong"));
}

}  // namespace

}  // namespace tallowin
