#include <nlohmann/json.hpp>

#include "game/save/data_saver.h"
#include "playtest/first_run.h"
#include "playtest/scenarios.h"

namespace tallowin {

void QuitAndReport(Session& session, Json& report) {
    session.Send(FocusEvent{true});
    WaitForBringUp(session);
    // Quitting begins with a loss of focus, which saves: the figures are those that the next start will find.
    session.Send(FocusEvent{false});
    session.Step();

    const DataSaver& saver = DataSaver::Instance();
    report["dollars"] = std::round(double{saver.GetDollars()} * 100) / 100;
    report["premium"] = saver.GetPremium();
    report["day"] = saver.GetDayNumber();
    report["checkouts"] = saver.GetCheckouts();
    report["store_level"] = saver.GetStoreLevel();
    report["tutorial_step"] = saver.GetTutorialStep();
    report["state_hash"] = saver.ProgressHash();
    session.Quit();
}

}  // namespace tallowin
