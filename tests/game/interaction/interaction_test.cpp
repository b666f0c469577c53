/*
 * Drives the interaction system with simulated touches and passing frames, and checks what gets
 * focused, tapped, long-pressed, read out, grabbed or lent as a tool. Test objects are placed in
 * the space of the ray that the system aims with, so an offset of {0, 0, 2} lies two units
 * straight along the aim. The system notices a new or moved object as frames pass, so the tests
 * wait between placing something and reading the focus.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/screen.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_type.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/interaction/grabbed_object.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "playtest/interaction_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

// Counts the two kinds of call it can get, so a test can tell a tap from a long press, and plays a
// sound of its own on a tap if told to.
class Probe : public Interactable {
public:
    int taps = 0;
    int longPresses = 0;
    bool beeps = false;

    void OnInteractionAction(InteractionSystem& /*system*/) override {
        ++taps;
        if (beeps) SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::SCAN);
    }
    void HandleLongClick() override { ++longPresses; }
};

// Returns whatever result the test has set. It writes an absolute position, so being used for many
// frames in a row moves it no further than one use does.
class ScriptedTool : public PlayerTool {
public:
    UseToolResult result = UseToolResult::NoHit;

    UseToolResult UseTool(const Ray& /*ray*/) override {
        Object().SetLocalPosition(kUp);
        return result;
    }
};

class InteractionTest : public GameTest {
protected:
    static InteractionSystem& System() { return InteractionSystem::Instance(); }
    static PlayerObject& Player() { return *PlayerManager::Instance()._playerObject; }
    static bool HintIsShown() {
        return GameManager::Instance().mainUIManager->BottomMessageScreen->InteractionHint->IsActive();
    }

    // Half a metre wide, at an offset from the player's eyes.
    static SceneObject& AddBlock(Vec3 offset, Layer layer = kInteractableLayer) {
        SceneObject& block = Scene::Get().Add("block");
        block.SetLayer(layer);
        // The block takes the ray's rotation as well, so it faces the aim squarely wherever the
        // player looks at that moment. It doesn't follow later turns of the head.
        block.SetPose(System().RayStart->ToWorld(offset), System().RayStart->Rotation());
        block.Add<BoxCollider>().size = Vec3(0.5f);
        return block;
    }
    template <class T>
    T& AddAt(Vec3 offset) {
        T& added = AddBlock(offset).Add<T>();
        // Without this wait a test would read the focus before the system has had a frame to find
        // the new object.
        session.Wait(0.1);
        return added;
    }

    void SendFinger(FingerId id, FingerPhase phase, Vec2 screenShare) {
        // Shares of the screen keep the touches independent of its size: on 1280 by 720 pixels,
        // {0.5, 0.5} becomes {640, 360}.
        const Vec2 point = screenShare * Vec2(Screen::Size());
        session.Send(FingerEvent{id, phase, point.x, point.y});
        // Time passes after each event, so a Down and the Up that follows are not handled at the
        // same moment.
        session.Wait(0.05);
    }

    const Vec2 middle{0.5f, 0.5f};
    const Vec2 stick{0.2f, 0.3f};
};

TEST_F(InteractionTest, TheAimFocusesWhatIsInReachAndInPlainSight) {
    // At 4.5 the probe is out of reach though nothing hides it. It is moved to 3 below, where it
    // can be focused, so the limit lies between the two.
    Probe& probe = AddAt<Probe>({0, 0, 4.5f});
    EXPECT_EQ(System().Focused(), nullptr);

    probe.Object().SetPosition(System().RayStart->ToWorld({0, 0, 3}));
    // Each wall stands halfway to the probe and can't be interacted with, yet must stop the aim.
    // Switching it off before the next one comes tests each layer by itself.
    for (const Layer layer : {kDefaultLayer, kWallLayer}) {
        SceneObject& wall = AddBlock({0, 0, 1.5f}, layer);
        session.Wait(0.1);
        EXPECT_EQ(System().Focused(), nullptr);
        wall.SetActive(false);
    }
    session.Wait(0.1);
    EXPECT_EQ(System().Focused(), &probe);
    EXPECT_TRUE(probe.Object().Get<Outline>().IsLive());
    EXPECT_TRUE(HintIsShown());

    // Aiming two units above a block half a unit wide misses it, and the outline and the hint must
    // go together with the focus.
    robot.LookAt(probe.Object().Position() + 2.0f * kUp);
    EXPECT_EQ(System().Focused(), nullptr);
    EXPECT_FALSE(probe.Object().Get<Outline>().IsLive());
    EXPECT_FALSE(HintIsShown());
}

TEST_F(InteractionTest, OnlyATapOnTheFocusedObjectFiresIt) {
    Probe& focused = AddAt<Probe>({0, 0, 2});
    Probe& other = AddAt<Probe>({1, 0, 2});
    // This probe may act without being aimed at, yet a tap on it counts for nothing while another
    // object holds the focus. With nothing focused, a probe at the same offset does get its tap,
    // as the test of the stick shows.
    other.canInteractWithoutAim = true;
    robot.Tap(other.Object().Position());
    System().LockInput(true);
    robot.Tap(focused.Object().Position());
    System().LockInput(false);
    EXPECT_EQ(focused.taps + other.taps, 0);

    // A finger already resting on the stick must not keep another finger's tap from counting.
    SendFinger(1, FingerPhase::Down, stick);
    robot.Tap(focused.Object().Position());
    EXPECT_EQ(focused.taps, 1);
}

TEST_F(InteractionTest, ATapThatActsAlwaysSoundsOnceAndAMissIsSilent) {
    std::vector<std::string> played;
    Audio::Get().Played.Subscribe(Scene::Get().Add("listener"), [&](const AudioClip& clip) {
        // Steps and music play without any tap, so their clips are left out of the list.
        if (!clip.Name().starts_with("walk") && !clip.Name().starts_with("music")) played.push_back(clip.Name());
    });
    Probe& silent = AddAt<Probe>({0, 0, 2});
    robot.Tap(silent.Object().Position());
    const Vec2 nothing{0.5f, 0.9f};
    SendFinger(1, FingerPhase::Down, nothing);
    SendFinger(1, FingerPhase::Up, nothing);
    EXPECT_EQ(silent.taps, 1);
    // Two taps lead to a single entry: the hit gives the click and the tap at nothing adds none.
    EXPECT_THAT(played, testing::ElementsAre("ui_click"));

    played.clear();
    silent.beeps = true;
    robot.Tap(silent.Object().Position());
    EXPECT_EQ(silent.taps, 2);
    // A target's own sound takes the place of the click; the list would hold two names if both
    // were played.
    EXPECT_THAT(played, testing::ElementsAre("player_scan"));
}

TEST_F(InteractionTest, AThumbLandingOnTheStickSetsOffNothingBehindIt) {
    Probe& behindStick = AddAt<Probe>({-1.8f, -0.5f, 2});
    Probe& inTheOpen = AddAt<Probe>({1, 0, 2});
    for (Probe* probe : {&behindStick, &inTheOpen}) {
        // Both probes get the same freedom, so their place on the screen is what makes one tap
        // count and the other not.
        probe->canInteractWithoutAim = true;
        robot.Tap(probe->Object().Position());
    }
    EXPECT_EQ(behindStick.taps, 0);
    EXPECT_EQ(inTheOpen.taps, 1);
}

TEST_F(InteractionTest, APressIsATapOrALongPressUnlessItDriftsOrIsTakenAway) {
    Probe& probe = AddAt<Probe>({0, 0, 1});
    // With the action moved to the finger's release, the count is still 0 after Down and becomes 1
    // at Up.
    probe.interactionOnMouseUp = true;
    probe.ticksOnlyWhilePressed = true;

    // Another finger landing meanwhile makes no difference.
    SendFinger(1, FingerPhase::Down, middle);
    SendFinger(2, FingerPhase::Down, stick);
    EXPECT_EQ(probe.taps, 0);
    SendFinger(1, FingerPhase::Up, middle);
    SendFinger(2, FingerPhase::Up, stick);
    EXPECT_EQ(probe.taps, 1);

    robot.LongPress(probe.Object().Position(), 1.6);
    EXPECT_EQ(probe.longPresses, 1);

    SendFinger(1, FingerPhase::Down, middle);
    // The finger drifts by 0.015 of the width, 19.2 pixels on a screen of 1280, and is back in the
    // middle when it lifts. So it is the drift on the way that spoils the tap, not the place of
    // release.
    SendFinger(1, FingerPhase::Move, middle + Vec2(0.015f, 0));
    SendFinger(1, FingerPhase::Up, middle);

    SendFinger(1, FingerPhase::Down, middle);
    // No Up follows this Down. The 2 seconds waited afterwards are longer than the 1.6 that made a
    // long press above, so a press that had survived the loss of focus would show up in the
    // counts.
    session.Send(FocusEvent{false});
    session.Step();
    session.Send(FocusEvent{true});
    session.Wait(2);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_EQ(probe.longPresses, 1);
    EXPECT_EQ(System().Focused(), &probe);
}

TEST_F(InteractionTest, AFuelCisternInTheAimReadsOutItsFuelAndWholeUnitsLeft) {
    FuelType diesel;
    diesel.nameLocalizedString = "FUEL_DIESEL";
    auto& cistern = AddBlock({0, 0, 2}).Add<FuelCistern>();
    cistern.fuelType = &diesel;
    // Both numbers are cut down, not rounded: 249.7 of 500.9 reads as 249/500, where rounding
    // would give 250/501.
    cistern.capacity = 500.9f;
    cistern.SetFillAmount(249.7f, /*save=*/false);
    session.Wait(0.1);
    ASSERT_EQ(System().Focused(), &cistern);
    EXPECT_EQ(GameManager::Instance().mainUIManager->BottomMessageScreen->ActionName->GetText(),
              diesel.GetName() + " (249/500)");
}

TEST_F(InteractionTest, AFreshMessageOutlastsAnEmptyAimForFiveSeconds) {
    System().ResetForNewMessage();
    System().ShowInteractionInfo("news");
    // The two waits bracket the limit: the hint is still there at 4.8 seconds and gone at 5.2.
    session.Wait(4.8);
    EXPECT_TRUE(HintIsShown());
    session.Wait(0.4);
    EXPECT_FALSE(HintIsShown());
}

TEST_F(InteractionTest, WhatIsLetGoAgainstAWallStaysOnThePlayersSide) {
    auto& parcel = AddAt<GrabbedObject>({0, 0, 2});
    AimAndTap(robot, parcel, parcel.Object().Position());
    // With the parcel in hand, even a probe straight ahead gets no focus. It is destroyed
    // afterwards so that it can't get in the way of the throw.
    Probe& probe = AddAt<Probe>({0, 0, 2});
    EXPECT_EQ(System().Focused(), nullptr);
    probe.Object().Destroy();

    SceneObject& wall = AddBlock({0, 0, 0.5f}, kWallLayer);
    wall.Get<BoxCollider>().size = {8, 8, 0.1f};
    session.Wait(1);
    PressAction(robot, ActionType::THROW);
    session.Wait(2);
    EXPECT_EQ(System().GetGrabbedObject(), nullptr);
    // The wall was given the ray's rotation, so its own z axis points away from the player and a
    // negative z is the player's side.
    EXPECT_LT(wall.ToLocal(parcel.Object().Position()).z, 0);
    EXPECT_FALSE(IsActionOffered(ActionType::THROW));
}

TEST_F(InteractionTest, StandsLendAndTakeBackToolsAndTheToolInHandIsUsedEveryFrame) {
    const auto full = std::make_shared<Material>();
    const auto empty = std::make_shared<Material>();
    // The player's own tools are removed first, so that tools.front() below is the brush.
    Player().tools.clear();
    // Makes a tool and the stand that lends it, tied together through the id. The stand's renderer
    // starts with the empty material, so a full one seen later must have been put there by the
    // stand's own code.
    const auto addStand = [&](const char* id, Vec3 offset) -> PlayerToolPickup& {
        auto& tool = Player().Object().AddChild(id).Add<ScriptedTool>();
        tool.Id = id;
        Player().tools.emplace_back(tool);

        auto& stand = AddBlock(offset).Add<PlayerToolPickup>();
        stand.connectedToolId = id;
        stand.renderers = {stand.Object().Add<MeshRenderer>(std::make_shared<Mesh>(), std::vector{empty})};
        stand.activeMaterials = {full};
        stand.inactiveMaterials = {empty};
        PlayerManager::Instance().playerToolPickups.emplace_back(stand);
        return stand;
    };
    PlayerToolPickup& brushes = addStand("brush", {-1, 0, 2});
    PlayerToolPickup& sponges = addStand("sponge", {1, 0, 2});
    AimAndTap(robot, brushes, brushes.Object().Position());
    // Taking the sponge with the brush in hand is a swap: the brush is switched off and its stand
    // looks full again, while the sponge's stand looks empty.
    AimAndTap(robot, sponges, sponges.Object().Position());

    auto& sponge = dynamic_cast<ScriptedTool&>(*Player().CurrentTool());
    EXPECT_EQ(sponge.Id, "sponge");
    EXPECT_FALSE(Player().tools.front()->Object().IsActive());
    EXPECT_EQ(brushes.renderers[0]->Materials()[0], full);
    EXPECT_EQ(sponges.renderers[0]->Materials()[0], empty);
    // The stand whose tool is in hand offers to take it back, which is why the last tap of the
    // test empties the player's hand.
    EXPECT_EQ(sponges.GetDefaultAction(System())->actionType, ActionType::PUT_OFF);
    EXPECT_THAT(sponge.Object().LocalPosition(), IsNear(Vec3{}));

    int successes = 0;
    Player().ToolUseSuccess.Subscribe(sponge, [&successes] { ++successes; });
    // One step without any tap is enough for the tool to be used, report its success once and
    // stand at kUp.
    sponge.result = UseToolResult::Success;
    session.Step();
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(sponge.Object().LocalPosition(), IsNear(kUp));

    AimAndTap(robot, sponges, sponges.Object().Position());
    EXPECT_EQ(Player().CurrentTool(), nullptr);
    EXPECT_EQ(sponges.renderers[0]->Materials()[0], full);
}

}  // namespace
}  // namespace tallowin
