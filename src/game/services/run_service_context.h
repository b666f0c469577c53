// What the player chose when buying a service.
#pragma once

#include <variant>

namespace tallowin {

struct EmptyServiceContext {};

struct RunWorkerServiceContext {
    int DaysDuration = 1;
};

using RunServiceContext = std::variant<EmptyServiceContext, RunWorkerServiceContext>;

}  // namespace tallowin
