// What a player does about the shop floor, by input alone: the sign, taking goods back, furniture and the warehouse.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

class Cupboard;
class Shelf;

// Walks to the sign and turns it, unless it already says so.
void SetStoreOpen(Robot& robot, bool open);

// A step behind where shoppers stand.
void WalkToCupboard(Robot& robot, const Cupboard& cupboard);
// Taps the product that was put there last. The player must stand in front of the shelf.
void TakeProductBack(Robot& robot, Shelf& shelf);

// Walks up to it first.
void PickUpCupboard(Robot& robot, Cupboard& cupboard);
// Brings the carried piece to a point on the floor, with the player looking along `facing`.
void CarryFurnitureTo(Robot& robot, Vec3 point, Vec3 facing = kForward);
void TurnFurnitureRight(Robot& robot, int quarterTurns);
void SetFurnitureDown(Robot& robot);

// With a box in hand.
void ThrowBoxInWarehouse(Robot& robot);

}  // namespace tallowin
