/*
 * Restores the clock from the save, moves it forward each frame by day, and switches between day
 * and night. Nothing advances until the data-loaded event has set the time, the day number and the
 * state. From then on a frame adds time, raises the day's progress, and turns to night once the
 * end of the day is reached. Night holds the clock still until HandleNextDay starts the following
 * morning. State changes go through ChangeDayState, which tells listeners and, if asked, has the
 * save written.
 */
#include "game/core/game_time_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Game seconds between two notes of the time in the save.
constexpr float kStampInterval = 1200;

// For time scales of 1 to 10.
constexpr Key kSpeedKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                              Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};

void HandleDebugKeys() {
    float scale = 1;
    for (const Key key : kSpeedKeys) {
        if (Input::Get().KeyPressed(key)) Time::SetScale(scale);
        ++scale;
    }
}

const GameDataSO& DayWindow() {
    return GameManager::Instance().GetGameData();
}

}  // namespace

void GameTimeManager::OnCreated() {
    Singleton::OnCreated();
    DataSaver::OnDataLoaded.Subscribe(*this, &GameTimeManager::OnDataLoaded);
}

void GameTimeManager::OnDataLoaded() {
    const DataSaver& saver = DataSaver::Instance();
    CurrentTime = saver.GetDayTime();
    Log::Info("Set time: {}", CurrentTime);
    SetDayNumber(static_cast<unsigned>(saver.GetDayNumber()));
    // Night is not stored as such but follows from the time: HandleNight pins the clock to the
    // day's end, so a game saved at night loads as night. Nothing is saved, since these values
    // have just come from there.
    ChangeDayState(CurrentTime >= DayWindow()._dayEndTime ? DayStateType::Night : DayStateType::Day, /*save=*/false);
    OnDayTimeChanged.Raise(DayFraction());
    timeloaded = true;
    prevSaved = CurrentTime;
}

void GameTimeManager::FrameTick() {
    if (timeloaded && CurrentDayState == DayStateType::Day) HandleTime();
    HandleDebugKeys();
}

void GameTimeManager::HandleTime() {
    CurrentTime += _timeMultiplier * Time::Delta();
    // The absolute difference matters after HandleNextDay sets the clock back: a morning far below
    // the last noted time is noted at once, instead of waiting for the clock to pass that time.
    if (std::abs(CurrentTime - prevSaved) >= kStampInterval) {
        prevSaved = CurrentTime;
        SaveData(/*force=*/false);
    }
    OnDayTimeChanged.Raise(DayFraction());

    const auto [start, end] = DayWindow().GetDayTimesData();
    // The flag limits this to once a day. It is not part of the save, so a game loaded by day
    // after the midpoint raises the event again.
    if (!invokedHalfOfDay && CurrentTime > (start + end) / 2) {
        invokedHalfOfDay = true;
        DayInHalf.Raise();
    }
    if (CurrentTime >= end) HandleNight();
}

void GameTimeManager::HandleNight() {
    CurrentTime = DayWindow()._dayEndTime;
    ChangeDayState(DayStateType::Night, /*save=*/true);
}

// DayEnd is raised while the number and time are still those of the old day. The new ones are set
// before ChangeDayState, because it saves them.
void GameTimeManager::HandleNextDay() {
    DayEnd.Raise();
    SetDayNumber(CurrentDayNumber + 1);
    CurrentTime = DayWindow()._dayStartTime;
    ChangeDayState(DayStateType::Day, /*save=*/true);
    DayBegin.Raise();
    invokedHalfOfDay = false;
}

void GameTimeManager::ChangeDayState(DayStateType newDayState, bool save) {
    Log::Info("Changing state : {}", NameOf(newDayState));
    CurrentDayState = newDayState;
    e_OnDayStateChanged.Raise(newDayState);
    // Saving after the event lets the write include what listeners put in the save while handling
    // it.
    if (save) SaveData(/*force=*/true);
}

void GameTimeManager::SaveData(bool force) {
    DataSaver& saver = DataSaver::Instance();
    saver.SetDayTime(CurrentTime);
    saver.SetDayNumber(static_cast<int>(CurrentDayNumber));
    if (force) saver.SaveData();
}

void GameTimeManager::SetDayNumber(unsigned number) {
    CurrentDayNumber = number;
    CurrentDayType = DayTypeOf(number);
}

float GameTimeManager::DayFraction() const {
    const auto [start, end] = DayWindow().GetDayTimesData();
    // Gives 0 at the start and 1 at the end, so the two must differ: with a day from 20000 to
    // 60000, a time of 30000 gives 0.25.
    return (CurrentTime - start) / (end - start);
}

}  // namespace tallowin
