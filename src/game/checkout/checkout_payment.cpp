// Taking the money: change for cash, the terminal for a card, and booking the sale.
#include <array>

#include "engine/assets/assets.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/text/world_label.h"
#include "game/checkout/change_labels.h"
#include "game/checkout/checkout.h"
#include "game/checkout/give_change_screen.h"
#include "game/checkout/terminal_screen.h"
#include "game/checkout/till_view.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr std::array kDenominations{0.0f, 0.5f, 1.0f, 5.0f, 10.0f, 50.0f, 100.0f};
// Shoppers hand over spare units only of the denominations up to this.
constexpr float kLargestSmallDenomination = 10;
constexpr float kSpareUnitChoices = 3;
// Tested before a piece is added, so the sum can pass it: at 95 another 50 is allowed and makes
// 145.
constexpr float kMostChange = 100;

constexpr float kChangeMoveTime = 0.3f;
// Must not be shorter than kChangeMoveTime, as the difference is the pause before the money is
// destroyed.
constexpr float kChangeGoneTime = 0.4f;
constexpr float kChangeScatter = 0.1f;
constexpr float kChangeStackStep = 0.001f;
constexpr float kClientHandHeight = 1.5f;

constexpr float kDrawerTravel = 0.2f;
constexpr float kDrawerTime = 0.3f;

constexpr float kTickScale = 0.1f;
constexpr float kTickGrowTime = 0.3f;
// 0.7 plus the shrinking time of 0.3 equals kViewResetDelay, so the tick has shrunk away when it
// is switched off.
constexpr float kTickShrinkDelay = 0.7f;
constexpr float kViewResetDelay = 1;

}  // namespace

// Null also when no payment is open, as an empty optional equals no type.
Checkout* Checkout::AwaitingPlayer(CheckoutType type) {
    Checkout* checkout = InteractionSystem::Instance().CurrentCheckout();
    return checkout && checkout->openPayment == type ? checkout : nullptr;
}

void Checkout::StartPayment(CheckoutType type) {
    // A second call during an open payment would draw new cash and change the amount owed.
    if (openPayment || !CurrentClient) return;
    openPayment = type;
    ClearPlayersActions();
    ClientManager::Instance().SpeedUpSpawnNextClient();
    HideFuelingWashingLabels();

    if (type == CheckoutType::Card) {
        CardPaymentView->SetActive(true);
        SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::TERMINAL_START);
    } else {
        CashPaymentView->Object().SetActive(true);
        currentChange = 0;
        const float cash = GetCashRecieved(currentPayment);
        // 12.50 due and 20.00 handed over give 7.50. Rounding removes the float residue of the
        // subtraction.
        requiredChange = RoundToCents(cash - currentPayment);
        CashPaymentView->SetReceivedAndChange(cash, requiredChange);
        SlideDrawer(/*open=*/true);
        SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::CASHIER_DRAWER);
    }
    ShowPaymentScreen();
}

// Called both when a payment starts and when the player steps in, so the screen opens whichever
// comes first. While no player is here, nothing opens.
void Checkout::ShowPaymentScreen() {
    if (!openPayment || !playerInCheckout) return;
    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (openPayment == CheckoutType::Card) {
        screens.ShowTerminal();
        tutorial.ShowInitialInteractionHint(InitialIteractionHint::EnterPayment, /*left=*/true);
    } else {
        screens.ShowGiveChange();
        tutorial.ShowInitialInteractionHint(InitialIteractionHint::GiveTheChange, /*left=*/true);
    }
    ClearPlayersActions();
    tillView->TurnAside(true);
}

// Hides both screens whatever the type, since openPayment may already be empty when this runs.
void Checkout::HidePaymentScreen() {
    if (!playerInCheckout) return;
    const MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.TerminalScreen->Hide();
    screens.GiveChangeScreen->Hide();
    tillView->TurnAside(false);
}

void Checkout::HideFuelingWashingLabels() const {
    if (fuelingWashingLabels) fuelingWashingLabels->SetActive(false);
}

void Checkout::SlideDrawer(bool open) const {
    // An opening still under way would fight the closing over the same position.
    Tween::KillAll(drawer);
    // Measured from the shut position and not from the present one, so repeated calls do not push
    // the drawer further out.
    const Vec3 position = open ? -kForward * kDrawerTravel : Vec3{};
    Tween::LocalMove(drawer, position, kDrawerTime).SetEase(open ? Ease::OutBack : Ease::InQuad);
}

// Zero and the denominations above 10 bring no spare units. For the others the product is cut to a
// whole number: a random value of 0.5 gives 1.5, so 1 spare unit.
float Checkout::GetCashRecieved(float toRound) {
    const float denomination = kDenominations[Random::Range(0, static_cast<int>(kDenominations.size()))];
    const bool isSmall = denomination > 0 && denomination <= kLargestSmallDenomination;
    const int spareUnits = isSmall ? static_cast<int>(kSpareUnitChoices * Random::Value()) : 0;
    return CashForAmount(toRound, denomination, spareUnits);
}

bool Checkout::CanGiveMoreChange() const {
    return currentChange < kMostChange;
}

void Checkout::AddMoreChange(const std::string& model, float value) {
    // Kept in whole cents, so that adding many pieces does not drift away from requiredChange.
    currentChange = RoundToCents(currentChange + value);
    SceneObject& money = Scene::Spawn([&]() -> SceneObject& { return Assets::Get().Instantiate(model, *changePoint); });
    money.SetPosition(changeSpawnPoint->Position());

    const Vec2 scatter = Random::InsideUnitCircle() * kChangeScatter;
    Tween::Move(money, currentChangePoint + Vec3(scatter.x, 0, scatter.y), kChangeMoveTime);
    Tween::Rotate(money, Vec3(0, Random::Range(0.0f, 360.0f), 0), kChangeMoveTime);
    // Each piece aims 0.001 higher than the one before, so that flat pieces do not share a height.
    currentChangePoint.y += kChangeStackStep;
    changeModels.emplace_back(money);
    CashPaymentView->UpdateGiving(currentChange);
}

// requiredChange stays, so the player counts again towards the same amount.
void Checkout::ResetChange() {
    SweepChangeTo(changeSpawnPoint->Position());
    currentChange = 0;
    CashPaymentView->UpdateGiving(0);
}

void Checkout::SweepChangeTo(Vec3 point) {
    // The list is emptied before the loop, so no piece is swept twice and money added later goes
    // into a new list.
    for (const Ref<SceneObject>& money : std::exchange(changeModels, {})) {
        // Stops a flight to the counter that may still run and would pull against the sweep.
        Tween::KillAll(money);
        Sequence(money)
            .Append(Tween::Scale(money, Vec3{}, kChangeMoveTime))
            .Join(Tween::Move(money, point, kChangeMoveTime))
            .AppendInterval(kChangeGoneTime - kChangeMoveTime)
            .AppendCallback([money] { money->Destroy(); });
    }
}

// Only Accepted books the sale. After another result the payment stays open and the counted money
// stays on the counter, so the player can add to it or start over.
ChangeResult Checkout::ConfirmChange() {
    Log::Info("Cash payment required and paid: {} {}", requiredChange, currentChange);
    const ChangeResult result =
        JudgeChange(currentPayment, requiredChange, currentChange, DataSaver::Instance().GetDollars());
    if (result == ChangeResult::TooLittle) SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PAYMENT_WRONG);
    if (result != ChangeResult::Accepted) return result;

    const float income = IncomeOfCashSale(currentPayment, requiredChange, currentChange);
    HandlePaymentCorrect(currentPayment, income, ScannedCount());
    return result;
}

void Checkout::UpdateTerminalVal(const std::string& value) {
    TerminalValue->SetText(value);
}

// A wrong amount leaves the payment open for another try.
bool Checkout::TryPayWithCard(float value) {
    Log::Info("Card payment required and paid: {} {}", currentPayment, value);
    if (!IsSameAmount(value, currentPayment)) return false;
    HandlePaymentCorrect(value, value, ScannedCount());
    return true;
}

// Looks at neither openPayment nor the counted change: both incomes are the amount due.
void Checkout::AutoProceedWithPayment() {
    HandlePaymentCorrect(currentPayment, currentPayment, ScannedCount());
}

// Cash, card and the cashier's way all end here. The incomes and the count are passed by value, so
// a next sale that resets the totals meanwhile does not alter what is booked.
void Checkout::HandlePaymentCorrect(float rawIncome, float income, int productsCount) {
    // Letting go of the client is what keeps a sale from being booked twice.
    const Ref<StoreClient> client = std::exchange(CurrentClient, nullptr);
    if (!client) return;
    // Cleared before the queue moves, or StartPayment would refuse the next client's payment.
    openPayment.reset();

    // Needs the client's place, so it runs before they leave. Without counted money nothing flies.
    SweepChangeTo(client->Object().Position() + kUp * kClientHandHeight);
    ClearPaymentViews();
    StartRoutine(ShowTickAndResetView());
    // Last, since the next in line may start their checkout at once.
    ClientManager::Instance().LeaveShop(*client);
    RemoveFromQueue(*client);

    // Empty unless the player stands at this checkout.
    const std::vector<ActionData> actions = GetAvailableActions(InteractionSystem::Instance());
    DataSaver::Instance().SaveTogether(
        [&] { GameManager::Instance().OnCheckoutCompleted(rawIncome, income, productsCount, actions); });
    SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::PAYMENT_OK);
}

void Checkout::ClearPaymentViews() {
    CheckoutBag->SetActive(false);
    CashPaymentView->Object().SetActive(false);
    CardPaymentView->SetActive(false);
    UpdateTerminalVal({});
    HideFuelingWashingLabels();
    HidePaymentScreen();
    SlideDrawer(/*open=*/false);
}

Routine Checkout::ShowTickAndResetView() {
    PaymentCorrect->SetActive(true);
    PaymentCorrect->SetLocalScale({});
    Tween::Scale(PaymentCorrect, Vec3(kTickScale), kTickGrowTime).SetEase(Ease::OutBack);
    Tween::Scale(PaymentCorrect, Vec3{}, kTickGrowTime).SetDelay(kTickShrinkDelay);

    // Raised before the wait, so that StartCheckout can lower it while the tick shows.
    resetingView = true;
    co_await Seconds(kViewResetDelay);
    PaymentCorrect->SetActive(false);
    // The next client may have started meanwhile, and keeps their own amount.
    if (!resetingView) co_return;
    // Zeroed only now, so that the paid amount stays on display beside the tick.
    currentPayment = 0;
    UpdateToPay(CheckoutType::Cash);
}

}  // namespace tallowin
