// The saves that scenarios start from. Change or add to one as a scenario needs, and hand it to StartFrom.
#pragma once

#include "playtest/prepared_save.h"

namespace tallowin {

// A new game's store, with the money, the gems and the level to buy anything, and every licence.
PreparedSave RichSave();
// The load that the budgets are written for: a rich player's open store with every section, 40 cupboards with 3,000
// products at their market prices, and 60 boxes.
PreparedSave FullShopSave();
// The full shop in the middle of its day: eight horses of which some are out on hire, goods on order and in the
// warehouse, and a cashier at the till.
PreparedSave BusyShopSave();

}  // namespace tallowin
