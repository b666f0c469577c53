// One fuel's line on the forecourt's price banner: its name and price once its cistern is in use, faint zeros before.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class FuelType;
class TextLabel;

class FuelPriceBannerElement : public Component {
public:
    Ref<TextLabel> fuelNameLabel;
    Ref<TextLabel> fuelPriceLabel;
    const FuelType* fuelType = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;
    void Render();

private:
    void Start();
};

}  // namespace tallowin
