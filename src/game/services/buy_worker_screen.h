// The hiring screen: the player picks for how many days a worker comes, and pays in premium currency.
#pragma once

#include <functional>

#include "engine/ui/builders.h"
#include "game/hud/base_ui_screen.h"

namespace tallowin {

class WorkerService;

class BuyWorkerScreen : public BaseUIScreen {
public:
    Ref<Image> portrait;
    Ref<Label> workerTypeLabel;
    Ref<Label> workerDescriptionLabel;
    Ref<Label> daysLabel;
    Ref<Label> toPayLabel;
    Ref<Button> minusButton;
    Ref<Button> plusButton;

    using BaseUIScreen::Show;
    // `onHire` runs only if the hire starts.
    void Show(WorkerService& service, std::function<void()> onHire);
    void OnMinusClick();
    void OnPlusClick();
    void OnHireClick();
    void OnRejectClick();

private:
    void SetDays(int count);
    void RefuseForLackOfPremium();

    WorkerService* workerService = nullptr;
    int days = 1;
    int toPay = 0;
    int discount = 0;
    std::function<void()> onHireWorker;
};

BuyWorkerScreen& BuildBuyWorkerScreen(UiParent layer);

}  // namespace tallowin
