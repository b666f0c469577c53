// What a player does with delivery boxes, by input alone.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

class CardboxGeneral;
class GeneralProduct;
class Shelf;

// Until nothing is on order any more and the boxes have come to rest.
void WaitForDeliveries(Robot& robot);
// The topmost box with some of this item in it.
CardboxGeneral& FindBoxOf(const GeneralProduct& item);
// The first shelf of the store that would take a unit of this product, or null.
Shelf* FindShelfFor(const GeneralProduct& product);

// Walks up to it first.
void PickUpBox(Robot& robot, CardboxGeneral& box);

// These are done with the box in the player's hands.
void OpenBox(Robot& robot);
// Walks to the shelf's front and aims at it. The box must be open.
void FaceShelf(Robot& robot, Shelf& shelf);
// Onto the shelf that is aimed at.
void PlaceUnits(Robot& robot, int count);
void ThrowBoxInBin(Robot& robot);

// All of it: fetches a box of the product, empties it onto the shelves and bins it.
void StockShelves(Robot& robot, const GeneralProduct& product);

}  // namespace tallowin
