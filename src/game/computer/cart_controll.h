// The cart at the side of the shop screen: its lines, what it comes to, and the buttons that order and empty it.
#pragma once

#include <vector>

#include "engine/ui/builders.h"

namespace tallowin {

class PriceButton;
class ProductPicture;
class StoreCart;

class CartControll : public Component {
public:
    // Boxes.
    Ref<Label> Amount;
    Ref<Label> Price;
    Ref<PriceButton> buyButton;
    Ref<ScrollView> list;
    Ref<Widget> emptyNote;

    void UpdateContent(int amount, float price);
    void ShowLines(const StoreCart& cart);
    void Buy();
    void Clear();

private:
    // Its button, "cart_less_" and its place, takes one box out.
    struct Line {
        Ref<Widget> row;
        Ref<ProductPicture> picture;
        Ref<Label> name;
        Ref<Label> boxes;
    };

    Line AddLine();

    // Lines are used again, so that a button is never taken from under a tapping finger.
    std::vector<Line> lines;
    int shownAmount = 0;
};

CartControll& BuildCart(UiParent parent);

}  // namespace tallowin
