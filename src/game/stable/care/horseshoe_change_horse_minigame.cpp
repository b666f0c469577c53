/*
 * Runs the shoe change as one chain of coroutines. StartMinigame locks the player's controls,
 * lifts the leg, asks for the close-up one frame later and starts MinigameRoutine, which awaits
 * each step in turn and then has the manager finish the minigame, which leads back to
 * FinishMinigame. Pulling and nailing share WorkBothSides, which reads a side from each tap and
 * hands it to the routine of that step. The steps all work on targetHoof, so it is set before the
 * routine starts. What StartMinigame locks, hides or blocks, FinishMinigame has to give back.
 */
#include "game/stable/care/horseshoe_change_horse_minigame.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/stable/care/care_sound.h"
#include "game/stable/care/horse_hoof.h"
#include "game/stable/care/horse_legs.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/care/minigame_screen.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr HorseLeg kShodLeg = HorseLeg::FrontRight;
// Five steps of 0.2 fill the bar: two sides pulled, one shoe seated, two sides nailed. A change in
// the number of steps needs a new share here.
constexpr float kProgressPerShoeStep = 0.2f;
constexpr double kPauseBeforeFirstStep = 1;
constexpr double kPauseBetweenSteps = 0.25;

// Pulling one side's nails. These times pass at kPullTimeScale.
constexpr float kPullTimeScale = 2;
constexpr float kPincersStartDistance = 0.5f;
constexpr float kPincersApproachTime = 0.5f;
constexpr int kWiggleCount = 4;
constexpr float kWiggleTime = 0.2f;
constexpr float kPincersWiggleAngle = 30;
constexpr float kShoeWiggleRoll = 3;
constexpr float kShoeWiggleYaw = 10;
constexpr float kNailFlightDistance = 0.5f;
constexpr float kLeastNailRise = 0.5f;
constexpr float kNailFlightTime = 0.4f;
constexpr float kPincersLeaveDistance = 10;
constexpr float kPincersLeaveTime = 0.8f;

// As shares of the drag's range.
constexpr float kNewShoeNearest = 0.5f;
constexpr float kNewShoeFarthest = 1;
constexpr float kShoeSeatTime = 0.3f;

// The local height from which a new nail comes in; it travels from -5 to NailNoNailedY, -0.039,
// within kNailSetTime.
constexpr float kNailEntryY = -5;
constexpr float kNailSetTime = 0.25f;
constexpr float kHammerAimTime = 0.2f;
constexpr float kHammerSwingSpeed = 2.5f;
constexpr float kHammerSwingMoveTime = 0.15f;
constexpr double kPauseAfterBlow = 0.1;
constexpr int kSparksPerBlow = 14;
constexpr float kHammerLiftHeight = 0.5f;
constexpr float kHammerLiftTime = 0.2f;
constexpr float kHammerLiftDelay = 0.3f;

// Keeps x and z, so that a nail moves along its own hole and not sideways.
Vec3 AtLocalHeight(const SceneObject& object, float y) {
    return {object.LocalPosition().x, y, object.LocalPosition().z};
}

Tween FlingNail(Ref<SceneObject> nail) {
    Vec3 way = Random::OnUnitSphere();
    // Sends the nail upwards whatever was drawn: a y of -0.1 becomes 0.5, which makes a rise of
    // 0.5 * 0.5 = 0.25. The vector is not normalised again, so a nail lifted this way flies a
    // little farther than kNailFlightDistance.
    way.y = std::clamp(std::abs(way.y), kLeastNailRise, 1.0f);
    return Tween::Move(nail, nail->Position() + way * kNailFlightDistance, kNailFlightTime)
        .SetEase(Ease::InQuad)
        .OnComplete([nail] { nail->SetActive(false); });
}

}  // namespace

Vec2 RandomUtils::RandomInsideAnnulus(float minRadius, float maxRadius) {
    // Only the direction of the random point is kept. The distance is drawn separately, so the
    // result cannot fall inside minRadius.
    const Vec2 direction = Normalized(Vec3(Random::InsideUnitCircle(), 0));
    return direction * Random::Range(minRadius, maxRadius);
}

bool HorseshoeChangeHorseMinigame::CanStart(const tallowin::HorseEntity& horse) const {
    Log::Info("horseEntity.GetShoeStat: {}, thresholdToStartMinigame: {}", horse.GetShoeStat(),
              ThresholdToStartMinigame);
    // The comparison is strict: with a threshold of 0.5 and a MaxStat of, say, 100, a stat of 49
    // is due and one of 50 is not.
    return ThresholdToStartMinigame * tallowin::HorseEntity::MaxStat > static_cast<float>(horse.GetShoeStat());
}

void HorseshoeChangeHorseMinigame::StartMinigame(tallowin::HorseEntity& horse) {
    HorseMinigame::StartMinigame(horse);
    // The same object serves one shoe change after another. With the sides still marked as done,
    // WorkBothSides would return without waiting for a tap.
    nailsRemoved = {};
    nailsPlaced = {};
    progress = 0;
    horse.SetInteractable(false);
    ShowEmptyProgress();
    SetDoorwayBlocked(true);
    SetPlayerBusy(true);

    horse.HorseLegs->SetLegUp(kShodLeg, true);
    targetHoof = horse.HorseLegs->GetHoof(kShodLeg);
    targetHoof->SetHorseShoeGraphics(HorsesManager::Instance().BrokenHorseShoe);
    // The camera's point hangs on the hoof, which rises only with this frame's animation.
    GameManager::Instance().DelayedFrameAction(1, [self = Ref(*this)] {
        if (self) self->EnterCloseUp();
    });
    // The routine opens with a pause of a second, which leaves time for the close-up to be set up
    // on the next frame.
    StartRoutine(MinigameRoutine());
}

void HorseshoeChangeHorseMinigame::EnterCloseUp() {
    virtualCamera->Object().SetPose(*targetHoof->CameraPoint);
    virtualCamera->lookAt = virtualCamera->follow = targetHoof->CameraLookAtPosition();
    virtualCamera->SetEnabled(true);
    // Freezes the horse with its leg up. The tools aim at points taken from the hoof, and these
    // must not move while a step plays.
    HorseEntity->animator->SetEnabled(false);
}

void HorseshoeChangeHorseMinigame::FinishMinigame() {
    HorseMinigame::FinishMinigame();
    // The animator has to run again before the lowered leg can show.
    HorseEntity->animator->SetEnabled(true);
    HorseEntity->HorseLegs->SetLegUp(kShodLeg, false);
    virtualCamera->SetEnabled(false);
    virtualCamera->lookAt = virtualCamera->follow = nullptr;
    SetPlayerBusy(false);

    HorseEntity->SetFullHorseShoe();
    HorseEntity->UpdateHorseShoes();
    HorseEntity->SetInteractable(true);
    RestToolInHand();
    GetScreen().Hide();
    SetDoorwayBlocked(false);
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
}

// The aim and the tool in hand are drawn over everything, and would hang in front of the close-up.
void HorseshoeChangeHorseMinigame::SetPlayerBusy(bool busy) const {
    PlayerManager::Instance().SetLockControls(busy);
    InteractionSystem::Instance().ShowAim(!busy);
    GameManager::Instance().HideMessage();
    if (PlayerTool* tool = GetPlayer().CurrentTool()) tool->SetActive(!busy);
}

void HorseshoeChangeHorseMinigame::CompleteStep() {
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    progress += kProgressPerShoeStep;
    GetScreen().UpdateProgressBar(progress, 1);
}

const HorseshoeChangeHorseMinigame::Nails& HorseshoeChangeHorseMinigame::NailsOf(bool left) const {
    return left ? targetHoof->NailsLeft : targetHoof->NailsRight;
}

Routine HorseshoeChangeHorseMinigame::MinigameRoutine() {
    co_await Seconds(kPauseBeforeFirstStep);
    co_await RemoveAllNailsRoutine();
    co_await Seconds(kPauseBetweenSteps);
    shoeSound->Play();
    co_await targetHoof->DropCurrentHorseShoe(nullptr);
    co_await Seconds(kPauseBetweenSteps);
    co_await PlaceNewHorseshoe();
    co_await Seconds(kPauseBetweenSteps);
    co_await NailHorseShoe();
    // The manager calls FinishMinigame, announces the end and becomes free for the next minigame;
    // calling FinishMinigame directly would leave this one marked as running.
    HorseMinigamesManager::Instance().FinishRunningMinigame();
}

// Waits for a tap, works the side it fell on and repeats until both are done, in whichever order
// the player likes. The work routine gets true for the left side. done is written after long
// waits, so it has to outlive the routine; the callers pass members of the minigame.
Routine HorseshoeChangeHorseMinigame::WorkBothSides(SidesDone* done, SideWork work) {
    while (!done->left || !done->right) {
        GetScreen().ShowTapHints(!done->left, !done->right);
        co_await Wait([] { return Input::Get().Pointer().down; });
        GetScreen().ShowTapHints(false, false);

        // On a screen 1080 wide, an x of 539 is left and 540 is right.
        const bool left = Input::Get().Pointer().position.x < static_cast<float>(Screen::Width()) / 2;
        bool& sideDone = left ? done->left : done->right;
        // A tap on a finished side costs nothing: the loop shows the remaining hint and waits
        // again.
        if (sideDone) continue;
        co_await (this->*work)(left);
        CompleteStep();
        // Marked only when the work has played out. Taps made during the work are not seen, as the
        // loop reads the pointer only while it waits for one.
        sideDone = true;
    }
}

Routine HorseshoeChangeHorseMinigame::RemoveAllNailsRoutine() {
    pincers->SetActive(true);
    co_await WorkBothSides(&nailsRemoved, &HorseshoeChangeHorseMinigame::RemoveNailsRoutine);
    pincers->SetActive(false);
}

// Plays one side's pull as a single sequence: approach, wiggles, nails flying off, departure. At a
// time scale of 2, the approach and the wiggles, 0.5 + 4 * 0.2 = 1.3, pass in 0.65 seconds.
Routine HorseshoeChangeHorseMinigame::RemoveNailsRoutine(bool leftNails) {
    const Vec3 grip = leftNails ? targetHoof->HorseShoeTakeOutPointLeft() : targetHoof->HorseShoeTakeOutPointRight();
    const Vec3 normal = targetHoof->HoofNormal();
    // A tween still at work on the pincers would drag them away from the pose set next.
    Tween::KillAll(pincers);
    pincers->SetPose(grip + normal * kPincersStartDistance, LookRotation(-normal));

    Sequence sequence(pincers);
    sequence.Append(Tween::Move(pincers, grip, kPincersApproachTime).SetEase(Ease::InOutQuad));
    AppendWiggles(sequence, leftNails);
    sequence.AppendCallback([sound = pullSound] { sound->Play(); });
    // Rotation() is read while the sequence is being built, before any wiggle plays, so this turns
    // the pincers back to their starting pose. The nails join it and fly off in the same moment.
    sequence.Append(Tween::Rotate(pincers, pincers->Rotation(), kWiggleTime));
    for (const Ref<SceneObject>& nail : NailsOf(leftNails)) sequence.Join(FlingNail(nail));
    sequence.Append(
        Tween::Move(pincers, grip + normal * kPincersLeaveDistance, kPincersLeaveTime).SetEase(Ease::InQuad));
    sequence.SetTimeScale(kPullTimeScale);
    co_await sequence;
}

// Each wiggle starts from the poses as they are now, not from the wiggle before it.
void HorseshoeChangeHorseMinigame::AppendWiggles(Sequence& sequence, bool leftNails) const {
    SceneObject& shoe = *targetHoof->HorseShoe;
    const float side = leftNails ? -1 : 1;
    for (int wiggle = 0; wiggle < kWiggleCount; ++wiggle) {
        // One draw drives both turns, so a strong wiggle of the shoe goes with one end of the
        // pincers' swing. On the left side, a share of 0.75 turns the pincers by 15 and the shoe
        // by -2.25 in roll and -7.5 in yaw.
        const float share = Random::Value();
        const Quat pincersTurn = AngleAxis(glm::mix(-kPincersWiggleAngle, kPincersWiggleAngle, share), kUp);
        const Quat shoeTurn =
            AngleAxis(share * side * kShoeWiggleRoll, kForward) * AngleAxis(share * side * kShoeWiggleYaw, kUp);
        sequence.Append(Tween::Rotate(pincers, pincers->Rotation() * pincersTurn, kWiggleTime));
        sequence.Join(Tween::LocalRotate(shoe, shoe.LocalRotation() * shoeTurn, kWiggleTime));
    }
}

Routine HorseshoeChangeHorseMinigame::PlaceNewHorseshoe() {
    targetHoof->SetHorseShoeGraphics(HorsesManager::Instance().GoodHorseShoe);
    targetHoof->ShowHorseShoe();
    targetHoof->SetHorseShoeGlow(true);
    // The ring is stretched to the drag's range, its second axis becoming z. With the default
    // ranges the shoe starts at least 0.5 * 0.1 = 0.05 from the middle, beyond the
    // distanceThreshold of 0.01, so a release before any drag does not count as a fit.
    const Vec2 start = RandomUtils::RandomInsideAnnulus(kNewShoeNearest, kNewShoeFarthest);
    targetHoof->HorseShoe->SetLocalPosition({start.x * randomRangeX, horseShoeYOffset, start.y * randomRangeY});

    _lastWorldPosition.reset();
    GetScreen().MatchHorseshoeHint->SetActive(true);
    while (!DragShoe()) co_await NextFrame();
    GetScreen().MatchHorseshoeHint->SetActive(false);

    targetHoof->SetHorseShoeGlow(false);
    // The drag ends with the shoe still at its hover height and up to distanceThreshold off the
    // middle; this takes out both.
    const Tween seating = Tween::LocalMove(targetHoof->HorseShoe, Vec3{}, kShoeSeatTime).SetEase(Ease::InOutQuad);
    co_await seating;
    shoeSound->Play();
    CompleteStep();
}

Plane HorseshoeChangeHorseMinigame::GetPlane() const {
    return {targetHoof->Object().Position(), -Utils::GetMainCamera().Object().Forward()};
}

bool HorseshoeChangeHorseMinigame::DragShoe() {
    const PointerState& pointer = Input::Get().Pointer();
    SceneObject& shoe = *targetHoof->HorseShoe;
    // Only the distance across the hoof may count: the hover height of -0.1 alone would exceed the
    // threshold of 0.01. A release too far out returns false, and the shoe waits there for the
    // next drag.
    if (pointer.up) return glm::length(Flat(shoe.LocalPosition())) < distanceThreshold;
    if (!pointer.held) return false;

    const Ray ray = Utils::GetMouseRay();
    const std::optional<float> distance = GetPlane().Raycast(ray);
    if (!distance) return false;
    const Vec3 hit = ray.At(*distance);
    // A finger that was down before the shoe appeared has no earlier point to be measured from.
    if (!pointer.down && _lastWorldPosition) {
        // Moves the shoe by the finger's travel since the last frame, so it does not jump to the
        // finger when it is taken hold of off its centre.
        shoe.SetPosition(shoe.Position() + hit - *_lastWorldPosition);
        // Both bounds have the same y, which pins the shoe to its hover height. Across, a local x
        // of 0.27 is brought back to 0.2.
        const Vec3 least{-randomRangeX, horseShoeYOffset, -randomRangeY};
        const Vec3 most{randomRangeX, horseShoeYOffset, randomRangeY};
        shoe.SetLocalPosition(glm::clamp(shoe.LocalPosition(), least, most));
    }
    _lastWorldPosition = hit;
    return false;
}

Routine HorseshoeChangeHorseMinigame::NailHorseShoe() {
    // Just out of the picture, from where it comes down to the first nail.
    hammer->SetPosition(targetHoof->Object().Position() + kUp * kHammerLiftHeight);
    hammer->SetActive(true);
    // The old nails were flung out of place, and the steps below set only a nail's height, so x
    // and z must be right beforehand.
    targetHoof->RestoreNailsLocalPositions();
    co_await WorkBothSides(&nailsPlaced, &HorseshoeChangeHorseMinigame::NailSide);
    hammer->SetActive(false);
}

// Sets all the nails of one side, then drives them in one by one. The list is taken by value, so
// the coroutine holds its own copy across the waits. It must not be empty, as the hammer's last
// move is measured from the first nail.
Routine HorseshoeChangeHorseMinigame::NailBarMultiple(Nails nails) {
    for (const Ref<SceneObject>& nail : nails) {
        nail->SetActive(true);
        nail->SetLocalPosition(AtLocalHeight(*nail, kNailEntryY));
        const Tween setting = Tween::LocalMove(nail, AtLocalHeight(*nail, NailNoNailedY), kNailSetTime);
        co_await setting;
    }
    for (const Ref<SceneObject>& nail : nails) co_await DriveNail(nail);

    const Vec3 above = nails.front()->Position() + kUp * kHammerLiftHeight;
    const Tween lift = Tween::Move(hammer, above, kHammerLiftTime).SetDelay(kHammerLiftDelay);
    co_await lift;
    co_await Seconds(kPauseAfterBlow);
}

Routine HorseshoeChangeHorseMinigame::DriveNail(Ref<SceneObject> nail) {
    const Vec3 up = -nail->Forward();
    hammer->SetRotation(LookRotation(up));
    const Tween aim = Tween::Move(hammer, nail->Position(), kHammerAimTime).SetEase(Ease::InOutQuad);
    co_await aim;
    co_await PlayHammerHitAnimation(nail->Position(), up, kHammerSwingSpeed);
    // The nail drops from -0.039 to -0.0073 in one jump, once the whole swing has played.
    nail->SetLocalPosition(AtLocalHeight(*nail, NailNailedY));
    co_await Seconds(kPauseAfterBlow);
}

Routine HorseshoeChangeHorseMinigame::PlayHammerHitAnimation(Vec3 worldPosition, Vec3 up, float animationSpeed) {
    hammer->SetRotation(LookRotation(up));
    Animator& animator = *hammer->FindInChildren<Animator>();
    Animator::Playback& swing = animator.Clip("hit");
    swing.speed = animationSpeed;
    animator.Stop();
    animator.Play("hit");
    const Tween move = Tween::Move(hammer, worldPosition, kHammerSwingMoveTime).SetEase(Ease::InOutQuad);
    co_await move;
    hammerSound->Play();
    sparks->Emit(kSparksPerBlow, worldPosition);
    // Sound and sparks come when the hammer's move ends, while the clip is already running. The
    // wait then covers a full swing on top of that: a clip of 1 second at speed 2.5 adds 0.4
    // seconds.
    co_await Seconds(swing.clip->length / animationSpeed);
}

}  // namespace tallowin
