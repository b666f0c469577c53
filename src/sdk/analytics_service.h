// The analytics service: it takes named events about how the game is played.
#pragma once

#include <string>

#include "platform/service.h"

namespace tallowin {

class AnalyticsService : public Service<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    // May come before Initialize. While it is off, events are dropped.
    virtual void SetEventSubmissionEnabled(bool value) = 0;
    virtual void NewDesignEvent(const std::string& name) = 0;
    virtual void NewProgressionStartEvent(const std::string& name) = 0;
};

}  // namespace tallowin
