/*
 * Works the gym by walking, aiming and tapping as a player would, and serves its visitors at the
 * till. Machines and tool stands are looked up in the running game, and a lookup that finds
 * nothing throws. Both kinds of press first walk to the machine and wait until the interaction
 * system has it in focus; they differ in how long the finger stays down. Serving runs from the
 * held-out band through scanning and payment until the checkout lets go of the client.
 */
#include "playtest/gym_skills.h"

#include <fmt/format.h>

#include "game/checkout/checkout.h"
#include "game/checkout/gym_band_object.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/gym/gym_machine.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/tools/player_tool_pickup.h"
#include "game/store/store.h"
#include "playtest/interaction_skills.h"
#include "playtest/serving.h"
#include "playtest/session.h"

namespace tallowin {
namespace {

// In the machine's own space: where the player stands, well clear of its front.
const Vec3 kViewpoint{0, 0, 2.3f};
// Added to the machine's own long-click time so that the hold outlasts it: a machine that asks for
// 1 second is held for 1.3.
constexpr double kPressSlack = 0.3;
// Has to stay shorter than a machine's longClickTime, or the tap would count as a long press.
constexpr double kQuickTap = 0.1;
constexpr double kVisitorPatience = 300;

}  // namespace

// Empty entries are skipped and the first match wins, so with two machines of one model the later
// one can't be reached this way.
GymMachine& GymMachineOf(std::string_view model) {
    for (const Ref<GymMachine>& machine : Environment::Instance().store->GetGymMachines()) {
        if (machine && machine->Data().productPrefabName == model) return *machine;
    }
    throw std::runtime_error(fmt::format("no gym machine {}", model));
}

Vec3 GymMachineMiddle(const GymMachine& machine) {
    return machine.Object().Child("collider").Position();
}

void WalkToGymMachine(Robot& robot, const GymMachine& machine) {
    robot.WalkTo(machine.Object().ToWorld(kViewpoint));
    robot.LookAt(GymMachineMiddle(machine));
}

void LongPressGymMachine(Robot& robot, GymMachine& machine, const std::function<void()>& midway) {
    WalkToGymMachine(robot, machine);
    const Vec3 middle = GymMachineMiddle(machine);
    // Looking at the machine isn't enough, as the focus may follow a little later. A press begun
    // before that could miss the machine.
    robot.GetSession().WaitUntil("the machine to be aimed at",
                                 [&machine] { return InteractionSystem::Instance().Focused() == &machine; });
    robot.LongPress(middle, machine.longClickTime + kPressSlack, midway);
}

void TapGymMachine(Robot& robot, GymMachine& machine) {
    WalkToGymMachine(robot, machine);
    robot.GetSession().WaitUntil("the machine to be aimed at",
                                 [&machine] { return InteractionSystem::Instance().Focused() == &machine; });
    robot.LongPress(GymMachineMiddle(machine), kQuickTap);
}

GymBill ServeGymVisitor(Robot& robot) {
    Session& session = robot.GetSession();
    const Checkout& checkout = TheCheckout();
    // The counter may be empty, and a client may have no band or one that can't be tapped yet, so
    // all three are checked in this order.
    const auto bandOut = [&checkout] {
        const StoreClient* client = checkout.CurrentClient.Get();
        return client && client->GymBand() && client->GymBand()->CanInteract;
    };
    session.WaitUntil("a gym band held out at the counter", bandOut, kVisitorPatience);
    // Holds on to this client, because the checkout's own reference changes when the sale is over
    // and the last wait compares the two.
    const Ref<StoreClient> client = checkout.CurrentClient;
    // A visitor may come for the gym alone; with nothing on the counter and nothing bought there
    // is nothing to scan.
    if (!checkout.CheckoutedProducts.empty() || !client->BoughtProducts().empty()) ScanAll(robot);

    // Read before the band is tapped, since the band adds to the same total. With goods for 12.50
    // and a visit for 5, the bill ends with 12.50 in `goods` and 17.50 in `due`.
    GymBill bill{.goods = checkout.AmountDue()};
    robot.Tap(client->GymBand()->Object().Position());
    session.WaitUntil("the band to be scanned", [&] { return !client->GymBand(); });
    bill.due = checkout.AmountDue();

    const CheckoutType type = TakePayment(robot);
    if (type == CheckoutType::Cash) {
        CountOutChange(robot, checkout.RequiredChange());
    } else {
        // The amount is typed with two decimals, so 17.5 goes in as 17.50.
        TypeAmount(robot, fmt::format("{:.2f}", bill.due));
    }
    ConfirmPayment(robot, type);
    session.WaitUntil("the sale to be booked", [&] { return checkout.CurrentClient != client; });
    return bill;
}

void TapGymToolStand(Robot& robot, std::string_view toolId) {
    for (const Ref<PlayerToolPickup>& stand : PlayerManager::Instance().playerToolPickups) {
        if (!stand || stand->connectedToolId != toolId) continue;
        // The tappable part is a child named after the stand itself, with _collider at the end, so
        // renaming only one of them breaks this.
        const SceneObject& box = stand->Object().Child(stand->Object().name + "_collider");
        robot.WalkTo(stand->Object().Position() + stand->Object().Forward() * 1.4f);
        AimAndTap(robot, *stand, box.Position());
        return;
    }
    throw std::runtime_error(fmt::format("no stand for the {}", toolId));
}

}  // namespace tallowin
