/*
 * Counts the time that the gun spends on a car and shows it on a HUD bar. StartNew must come
 * first, since it stores the car and the callback and clears the count; RegisterProgress then adds
 * to the count frame by frame and passes the filled fraction to the bar, if there is one. Once the
 * count goes past maxProgress, the wash stops running and the callback is called.
 */
#include "game/gas_station/washing_minigame.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/view.h"
#include "game/gas_station/client_car.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kBarWidth = 420;
constexpr float kBarTop = 150;

}  // namespace

void WashingMinigameManager::StartNew(ClientCar& car, std::function<void()> finish) {
    context = car;
    completed = false;
    progress = 0;
    onFinish = std::move(finish);
    isRunning = true;
}

void WashingMinigameManager::RegisterProgress() {
    // At a speed of 1 a wash needs about 100 seconds of hits, at 20 about five.
    progress += Time::Delta() * progressSpeed;
    if (auto* bar = WashingProgressUI::TryInstance()) bar->Render(progress / maxProgress);
    if (progress > maxProgress && !completed) {
        isRunning = false;
        completed = true;
        // The member is emptied before the call, so a callback that starts another wash keeps the
        // new callback it stores.
        if (const auto finish = std::exchange(onFinish, nullptr)) finish();
    }
}

void WashingProgressUI::Show() {
    uiView->Show();
}

void WashingProgressUI::Hide() {
    uiView->Hide();
}

void WashingProgressUI::Render(float fill) {
    fillImage->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    // Rounded down, so 0.996 reads 99% rather than 100%.
    fillLabel->SetText(fmt::format("{}%", static_cast<int>(std::floor(fill * 100))));
}

WashingProgressUI& BuildWashingProgressUI(UiParent hud) {
    View& view = AddView(hud, "washing_progress", Transition::Fade);
    auto& bar = view.Object().Add<WashingProgressUI>();
    bar.uiView = view;
    view.body = AddSafeArea(view)
                    .Padding(Theme::kSafeMargin, kBarTop, Theme::kSafeMargin, Theme::kSafeMargin)
                    .Align(kTopCentre);
    Panel& plate = AddHudPlate(*view.body).Width(kBarWidth);
    Widget& row = AddRow(plate).Stretch();
    AddEmoji(row, "🫧", Theme::kIconSize);
    bar.fillImage = AddProgressBar(row, "fill", Theme::kGreen).FillWidth();
    bar.fillLabel = AddLabel(row, {}, Theme::kBodySize, Theme::kInk).OneLine();
    bar.Render(0);
    return bar;
}

}  // namespace tallowin
