// Something that the player buys in the shop screen's services tab: a job done at once, a hire or a lasting unlock.
// StoreServicesManager runs it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "game/core/game_time_span.h"
#include "game/core/price_type.h"

namespace tallowin {

enum class StoreServiceType { Instant, TimeBasedService, Permanent };

// An extra button on the entry of a service that is running.
class StoreServiceContextAction {
public:
    virtual ~StoreServiceContextAction() = default;

    std::string ActionKey;

    virtual void HandleAction() = 0;
};

class StoreService {
public:
    virtual ~StoreService() = default;

    // What the save knows it by.
    std::string ServiceID;
    std::string NameKey;
    std::string DescriptionKey;
    std::string DoneKey;
    Sprite Icon;
    tallowin::PriceType PriceType = tallowin::PriceType::Money;
    int Price = 0;
    // Counted from 0.
    int RequiredStoreLevel = 0;
    StoreServiceType ServiceType = StoreServiceType::Instant;
    // Goes into a permanent service's record, and is never held against the clock.
    GameTimeSpan TimeBasedServiceDuration{7, 0};
    std::unique_ptr<StoreServiceContextAction> ContextAction;
    int DisplayOrder = 0;

    virtual bool CanRun() const = 0;
    virtual void StartService() = 0;
    // These two are empty by design for a service with nothing to undo, or nothing to show.
    virtual void StopService() {}
    virtual void PlayUnlockSequence() {}
    virtual bool CanAfford() const;

    void ConsumePriceCurrency() const;
    bool HasRequiredStoreLevel() const;
};

}  // namespace tallowin
