// What the player has to spend, on the shop screen, which covers the HUD's counters.
#pragma once

#include <optional>

#include "engine/ui/builders.h"

namespace tallowin {

class ShopWallet : public Component {
public:
    // While the screen is up: the dollars, the gems or the store level are not what was last shown.
    static inline Event<> Changed;

    Ref<Label> dollars;
    Ref<Label> premium;

    void LateTick() override;

private:
    struct Means {
        float dollars;
        int premium;
        int storeLevel;

        bool operator==(const Means&) const = default;
    };

    std::optional<Means> shown;
};

ShopWallet& BuildShopWallet(UiParent parent);

}  // namespace tallowin
