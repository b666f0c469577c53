// Washing a car by hand: the player aims the washing gun at the car and holds the finger down until the bar is full.
#pragma once

#include <functional>

#include "engine/ui/builders.h"
#include "game/core/singleton.h"

namespace tallowin {

class ClientCar;
class Image;
class Label;
class View;

class WashingMinigameManager : public Singleton<WashingMinigameManager> {
public:
    static constexpr float maxProgress = 100;

    // Progress a second of hits; the forecourt's data sets its own.
    float progressSpeed = 1;

    bool IsRunning() const { return isRunning; }
    float Progress() const { return progress; }
    ClientCar* Context() const { return context.Get(); }

    void StartNew(ClientCar& car, std::function<void()> finish);
    // One frame of the gun on the car.
    void RegisterProgress();
    // Nothing ends a wash early: the bar must fill.
    void Resume() {}

private:
    bool isRunning = false;
    Ref<ClientCar> context;
    float progress = 0;
    std::function<void()> onFinish;
    bool completed = false;
};

// The HUD's bar while a car is washed by hand.
class WashingProgressUI : public Component {
public:
    Ref<View> uiView;
    Ref<Image> fillImage;
    Ref<Label> fillLabel;

    static WashingProgressUI* TryInstance() { return instance.Get(); }

    void OnCreated() override { instance = this; }
    void Show();
    void Hide();
    // From 0 to 1.
    void Render(float fill);

private:
    static inline Ref<WashingProgressUI> instance;
};

WashingProgressUI& BuildWashingProgressUI(UiParent hud);

}  // namespace tallowin
