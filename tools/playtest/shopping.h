// Spending money at the computer, setting prices and fetching from the warehouse, by input alone.
#pragma once

#include <vector>

#include "playtest/robot.h"

namespace tallowin {

class GeneralProduct;
class ProductData;
class Shelf;

struct OrderLine {
    // A product or a piece of furniture.
    const GeneralProduct* item;
    int boxes;
};

// Each of these walks to the computer, buys, and leaves it again.
void OrderBoxes(Robot& robot, const std::vector<OrderLine>& lines);
void BuyLicense(Robot& robot, int licenseId);
void BuyNextSection(Robot& robot);

// On a shelf that has goods on it.
void SetShelfPrice(Robot& robot, Shelf& shelf, float price);
// One box, which then lies in the delivery bay.
void TakeFromWarehouse(Robot& robot, const ProductData& product);

// The steps that those are made of.

void GoToComputer(Robot& robot);
void PutInCart(Robot& robot, const OrderLine& line);
void OpenPriceScreen(Robot& robot, Shelf& shelf);
// With the slider, and then cent by cent.
void DialPrice(Robot& robot, float price);
void OpenWarehouse(Robot& robot);
// Scrolls the list that the button is in until it can be tapped.
void ScrollToButton(Robot& robot, std::string_view name);
// Scrolls to it if need be, and returns once its click has been carried out.
void ClickButton(Robot& robot, std::string_view name);

}  // namespace tallowin
