// What a player does to sell a vehicle, by input alone.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

class Cupboard;
class FurnitureData;
class ProductData;
class StoreClient;

const FurnitureData& VehicleSpotData();
const ProductData& CheapestVehicle();
// Starts anew from a rich player's open store, with that vehicle on show.
void StartWithParkedVehicle(Robot& robot);

// Both start from a box in the delivery bay.
Cupboard& SetUpVehicleSpot(Robot& robot);
void ParkVehicle(Robot& robot, const ProductData& vehicle);

// Until one stands at a vehicle, ready to talk.
StoreClient& WaitForVehicleBuyer(Robot& robot);
void WalkUpToBuyer(Robot& robot, const StoreClient& buyer);
// Walks up first, and waits for the offer's screen.
void TalkToBuyer(Robot& robot, const StoreClient& buyer);

// On that screen.
void RaiseOffer(Robot& robot, const StoreClient& buyer);
void RejectOffer(Robot& robot, const StoreClient& buyer);
// Returns once the buyer's cash can be taken.
void AcceptOffer(Robot& robot, const StoreClient& buyer);

void TakeBuyersCash(Robot& robot, const StoreClient& buyer);

}  // namespace tallowin
