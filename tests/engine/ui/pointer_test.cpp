/*
 * Sends finger, wheel and focus events to buttons, lists, sliders and tabs, and checks which
 * handlers run and where things come to rest. Counted makes buttons that add to a counter, so a
 * test can tell a click that was made from one that was refused. Steps in between matter, because
 * presses, views and flung lists change over time.
 */
#include "engine/scene/time.h"
#include "support/ui_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

class PointerTest : public UiTest {
protected:
    // The handler holds a reference to the count, which therefore has to outlive any click on the
    // button.
    Button& Counted(UiParent parent, int& count) {
        return AddConfirmButton(parent, "button").OnClick(lifetime, [&count] { ++count; });
    }
    ScrollView& List() {
        ScrollView& scroll = AddScrollView(canvas, "list").Size(400, 400);
        for (int entry = 0; entry < 30; ++entry) Counted(*scroll.content, clicks);
        return scroll;
    }

    // The centre of the 1280 by 720 window, where the centred widgets of these tests lie.
    const Vec2 middle{640, 360};
    int clicks = 0;
};

TEST_F(PointerTest, ATapGoesToTheTopmostCatcherAndEachFingerIsItsOwn) {
    int overClicks = 0;
    int announced = 0;
    Ui::Get().Operated.Subscribe(lifetime, [&](Control&) { ++announced; });
    Button& over = Counted(AddCanvas("over", 1), overClicks).Anchor(kCentre, {100, 0});
    Button& under = Counted(AddCanvas("under"), clicks).Width(300);
    // The upper button's centre is at x = 740 and the lower one reaches from 490 to 790, so both
    // are hit, the topmost first.
    EXPECT_THAT(Ui::Get().HitTest(CentreOf(over)), ElementsAre(&over.GetWidget(), &under.GetWidget()));

    // Finger 1 holds the lower button while finger 2 taps the upper one. Neither disturbs the
    // other, and the first click comes with its own release.
    Press(middle, 1);
    Tap(CentreOf(over), 2);
    EXPECT_EQ(std::pair(clicks, overClicks), std::pair(0, 1));
    Release(middle, 1);
    EXPECT_EQ(std::pair(clicks, overClicks), std::pair(1, 1));

    over.SetInteractable(false);
    EXPECT_FALSE(over.GetWidget().CanBeTapped());
    // A button that is not interactable still catches the tap, so it does not fall through to the
    // one below.
    Tap(CentreOf(over));
    EXPECT_EQ(std::pair(clicks, overClicks), std::pair(1, 1));
    EXPECT_EQ(announced, 2);

    EXPECT_TRUE(under.GetWidget().CanBeTapped());
    AddModal(AddCanvas("modal", 2), "modal").Show();
    Step();
    EXPECT_FALSE(under.GetWidget().CanBeTapped());
}

TEST_F(PointerTest, AnInterruptedPressDoesNotClick) {
    const std::vector<std::pair<const char*, std::function<void(View&)>>> interruptions{
        {"sliding off",
         [&](View&) {
             MoveTo({5, 5}), Release({5, 5});
         }},
        {"hiding", [](View& view) { view.Hide(); }},
        {"hiding for a frame", [&](View& view) { view.HideInstantly(), Step(), view.ShowInstantly(); }},
        {"deactivating", [](View& view) { view.Object().SetActive(false); }},
        {"locking the group", [](View& view) { view.GetWidget().interactable = false; }},
        {"destroying", [&](View& view) { view.Object().Children()[0]->Destroy(), Step(); }},
        {"losing focus", [&](View&) { events.Push(FocusEvent{false}), Step(), events.Push(FocusEvent{true}); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        View& view = AddView(canvas, "view");
        // Held as a Ref because one of the interruptions destroys the button; the check below then
        // finds it empty and uses 1.
        const Ref<Widget> button = Counted(view, clicks).GetWidget();
        view.ShowInstantly();
        Press(middle);
        Step(5);
        // Shows that the press has taken hold. Without this, a press that missed would pass as an
        // interrupted one.
        ASSERT_LT(button->flourish.scale, 1) << name;
        interrupt(view);
        Release(middle);
        RunFor(0.5);
        EXPECT_EQ(clicks, 0) << name;
        EXPECT_FLOAT_EQ(button ? button->flourish.scale : 1, 1) << name;
        view.Object().Destroy();
        Step();
    }
}

TEST_F(PointerTest, AHandlerMayDestroyTheCanvasUnderAnotherFinger) {
    Counted(canvas, clicks).OnClick(lifetime, [&] { canvas.Destroy(); });
    Press(middle, 1);
    Press(middle, 2);
    // Queues the first finger's release directly ahead of the second's. The first click destroys
    // the canvas while the other finger still holds the same button, which must then give no
    // click.
    events.Push(FingerEvent{1, FingerPhase::Up, middle.x, middle.y});
    Release(middle, 2);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Ui::Get().BuildOverlay().vertices.empty());
}

TEST_F(PointerTest, AViewRunsOnUnscaledTimeAndConfirmsOnlyOnce) {
    // With scaled time stopped, the view can finish showing and hiding only on unscaled time.
    Time::SetScale(0);
    View& view = AddModal(canvas, "confirm");
    Button& button = Counted(*view.body, clicks).OnClick(view, &View::Hide);
    std::vector<ViewState> told;
    for (Event<>* event : {&view.ShowStarted, &view.Shown, &view.HideStarted, &view.Hidden}) {
        // Records the state as seen from inside each event, so the state has to change before the
        // event is raised.
        event->Subscribe(lifetime, [&] { told.push_back(view.State()); });
    }
    // The view has not been shown yet, so this tap must not count.
    Tap(middle);
    view.Show();
    EXPECT_TRUE(view.IsVisible());
    RunFor(0.3);
    Tap(middle);
    // The first tap has started the hiding, and from then on neither a tap nor a direct Click
    // counts, although the view is still drawn.
    Tap(middle);
    button.Click();
    EXPECT_EQ(view.State(), ViewState::Hiding);
    EXPECT_FALSE(Ui::Get().BuildOverlay().vertices.empty());
    RunFor(0.3);

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(told, ElementsAre(ViewState::Showing, ViewState::Visible, ViewState::Hiding, ViewState::Hidden));
    EXPECT_TRUE(view.Object().IsActive());
    EXPECT_TRUE(Ui::Get().BuildOverlay().vertices.empty());
}

TEST_F(PointerTest, ASwipeFromAButtonFlingsTheListAndATouchOnlyStopsIt) {
    ScrollView& scroll = List();
    Drag(middle, middle + Vec2(0, 150), 6);
    EXPECT_NEAR(scroll.Offset(), 150, 0.01f);
    Release(middle + Vec2(0, 150));
    RunFor(0.2);
    const float flown = scroll.Offset();
    EXPECT_GT(flown, 250);

    // Stops the flung list where it is and is used up by that, so the button under the finger is
    // not clicked.
    Tap(middle);
    RunFor(1);
    EXPECT_NEAR(scroll.Offset(), flown, 0.01f);
    EXPECT_EQ(clicks, 0);

    scroll.ScrollToStart();
    const std::vector<Widget*> entries = {&Widget::Of(*scroll.content->Object().Children()[1]),
                                          &Widget::Of(*scroll.content->Object().Children()[5])};
    // TapPoint gives a place where the entry can be reached. The later entry lies outside the
    // list's window, so a tap at its centre finds nothing, and the count ends at 1.
    Tap(entries[0]->TapPoint().value());
    EXPECT_FALSE(entries[1]->CanBeTapped());
    Tap(CentreOf(*entries[1]));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListGivesAtItsEndsAndAlwaysComesToRestWithinThem) {
    ScrollView& scroll = List();
    Drag(middle, middle - Vec2(0, 200), 4);
    // Pulled 200 past the start, the list follows only part of the way, and then springs back to
    // exactly 0.
    EXPECT_THAT(scroll.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release(middle - Vec2(0, 200));
    RunFor(1.5);
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_FALSE(scroll.IsMoving());

    events.Push(WheelEvent{-1000, middle.x, middle.y});
    RunFor(1.5);
    EXPECT_NEAR(scroll.Offset(), scroll.Range(), 0.01f);
    EXPECT_GT(scroll.Range(), 2000);

    // With two entries left the content fits the window, and the offset must read 0 at once,
    // without a step.
    for (SceneObject* entry : std::span(scroll.content->Object().Children()).subspan(2)) entry->SetActive(false);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(PointerTest, ASliderFollowsItsFirstFingerWithinItsBounds) {
    Slider& slider = AddSlider(canvas, "slider", 1, 5).Width(400);
    std::vector<float> told;
    slider.Changed.Subscribe(lifetime, [&](float value) { told.push_back(value); });
    Step();
    Press(slider.ScreenPointOf(2), 1);
    // Finger 1 still holds the slider, so the second finger's drag is ignored. Finger 1 then moves
    // far past the right end and gives 5, and narrowing the range cuts that to 3, which is
    // announced as well.
    Drag(slider.ScreenPointOf(4), slider.ScreenPointOf(1), 2, 2);
    MoveTo({1200, 100}, 1);
    slider.SetRange(0, 3);
    EXPECT_THAT(told, ElementsAre(testing::FloatNear(2, 1e-3f), 5, 3));
}

TEST_F(PointerTest, TabsKeepExactlyOnePageShown) {
    Widget& column = AddColumn(canvas).Fill();
    ToggleGroup& bar = AddTabBar(column, "tabs");
    Widget& pages = AddWidget(column).Fill();
    View& first = AddTabPage(bar, pages, "first", {});
    View& second = AddTabPage(bar, pages, "second", {});
    std::vector<int> told;
    bar.Changed.Subscribe(lifetime, [&](int index) { told.push_back(index); });
    EXPECT_TRUE(first.IsVisible() && !second.IsVisible());

    Tap(CentreOf(*bar.Toggles()[1]));
    // Tapping the chosen tab again neither clears it nor announces anything, so index 1 is told
    // once.
    Tap(CentreOf(*bar.Toggles()[1]));
    EXPECT_TRUE(!first.IsVisible() && second.IsVisible());
    bar.Select(0);
    EXPECT_TRUE(first.IsVisible() && !second.IsVisible());
    EXPECT_THAT(told, ElementsAre(1, 0));
}

}  // namespace
}  // namespace tallowin
