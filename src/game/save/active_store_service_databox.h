// The record of a store service that is running. The names of members are their stored names.
#pragma once

#include <string>
#include <string_view>

#include "game/core/game_time_span.h"

namespace tallowin {

struct ActiveStoreServiceDatabox {
    static constexpr std::string_view kRecordName = "ActiveStoreServiceDatabox";

    std::string ServiceID;
    GameTimeSpan Start;
    GameTimeSpan End;

    void Members(auto& member) {
        member("ServiceID", ServiceID);
        member("Start", Start);
        member("End", End);
    }
};

}  // namespace tallowin
