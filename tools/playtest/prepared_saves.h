// The saves that scenarios start from. Change or add to one as a scenario needs, and hand it to StartFrom.
#pragma once

#include "playtest/prepared_save.h"

namespace tallowin {

// A new game's store, with the money, the gems and the level to buy anything, and every licence.
PreparedSave RichSave();
// The load that the budgets are written for: a rich player's open store with every section, 40 cupboards with 3,000
// products at their market prices, 60 boxes, and the largest stable with a horse in every stall.
PreparedSave FullShopSave();
// The workshop bought, with a job on each lift: two waiting for parts, two under repair and one done.
void AddWorkshopJobs(PreparedSave& save);
// The full shop in the middle of its day: eight horses of which some are out on hire, goods on order and in the
// warehouse, and a cashier at the till.
PreparedSave BusyShopSave();

}  // namespace tallowin
