// The root of a tree of widgets. It is always 720 units high and, following the window, 960 to 1680 wide; in a window
// of any other shape it is as large as fits, in the middle.
#pragma once

#include "engine/ui/widget.h"

namespace tallowin {

class Canvas final : public Component {
public:
    static constexpr float kHeight = 720;
    static constexpr float kMinWidth = 960;
    static constexpr float kMaxWidth = 1680;

    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    static float PixelsPerUnit();
    static Vec2 SizeInUnits();
    static Vec2 WindowInUnits();
    static Placement OnScreen();

    // A higher one is drawn over a lower one; among equals, the later over the earlier.
    int SortingOrder() const { return sortingOrder; }
    Widget& Root() const { return *root; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int sortingOrder;
    Ref<Widget> root;
};

}  // namespace tallowin
