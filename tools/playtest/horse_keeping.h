// Buying, selling and hiring out horses, and enlarging the stable, by input alone.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

class HorseEntity;
class HorseHireOfferingClient;

// Waits for the stable if it is still being put up. The horse ends with the stable: ask again after an upgrade.
HorseEntity& HorseInStall(Robot& robot, int stallId);

// Each of these walks to the computer and leaves it again.
HorseEntity& BuyHorse(Robot& robot, int presetId);
void SellHorse(Robot& robot, int stallId);
void UpgradeStable(Robot& robot);

// Opens the store if need be, and waits by the stable until someone stands there to be talked to.
HorseHireOfferingClient& WaitForRider(Robot& robot);
// Walks up and taps. The negotiation opens unless the horse is refused.
void TalkToRider(Robot& robot, HorseHireOfferingClient& rider);
// Waits for a rider and accepts the price that the slider starts at.
HorseEntity& HireOutHorse(Robot& robot);
// At ten times the pace.
void WaitForHorseToReturn(Robot& robot, const HorseEntity& horse);

}  // namespace tallowin
