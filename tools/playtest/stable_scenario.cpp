// One round of the stable: a neglected horse is cared for, hired out and comes back; another is bought and sold.
#include <nlohmann/json.hpp>

#include "game/save/data_saver.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"
#include "playtest/first_run.h"
#include "playtest/horse_care.h"
#include "playtest/horse_keeping.h"
#include "playtest/prepared_saves.h"
#include "playtest/scenarios.h"

namespace tallowin {
namespace {

constexpr int kNeglectedStat = 30;
constexpr int kScenarioHorseType = 2;

// Keeps the rest of the rich save but replaces its horses with a single one, all three of whose
// care stats are low, so that brushing, cleaning and shoeing each have something to do.
PreparedSave NeglectedHorseSave() {
    PreparedSave save = RichSave();
    save.horses = {
        {.HorseCombingStat = kNeglectedStat, .HorseCleanStat = kNeglectedStat, .HorseShoeStat = kNeglectedStat}};
    return save;
}

}  // namespace

void PlayStable(Session& session, Json& report) {
    Robot robot(session);
    StartFrom(session, NeglectedHorseSave());
    GetIntoGame(robot);
    const DataSaver& saver = DataSaver::Instance();

    HorseEntity& horse = HorseInStall(robot, 0);
    BrushHorse(robot, horse);
    CleanHorse(robot, horse);
    ShoeHorse(robot, horse);
    // All three kinds of care come before this check, and it must pass before the horse is hired
    // out.
    if (!horse.IsInGoodCondition()) throw Stuck("the horse to be in good condition");

    const float beforeHire = saver.GetDollars();
    const HorseEntity& hired = HireOutHorse(robot);
    report["hire_income"] = saver.GetDollars() - beforeHire;

    // Bought while the first horse is away. Only the stall's number is kept, which is what
    // SellHorse asks for later.
    const int boughtStall = BuyHorse(robot, kScenarioHorseType).StallId;

    WaitForHorseToReturn(robot, hired);
    // Both stats must be back at zero; one of them above it is enough to fail.
    if (hired.GetCleanStat() > 0 || hired.GetCombingStat() > 0) throw Stuck("the horse to come back dirty");

    UpgradeStable(robot);
    report["stable_level"] = saver.GetHorseStableLevel();

    // Read anew, because buying the horse and upgrading the stable changed the money since the
    // hire.
    const float beforeSale = saver.GetDollars();
    SellHorse(robot, boughtStall);
    report["sale_income"] = saver.GetDollars() - beforeSale;
    report["horses"] = HorsesManager::Instance().GetHorses().size();
}

}  // namespace tallowin
