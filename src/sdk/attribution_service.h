// The install-attribution service: it counts installs and how far they get, through one instance for each key.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/service.h"

namespace tallowin {

enum class AppStoreType { googleplay = 1, other = 3 };

class AttributionInstance : public Referable {
public:
    virtual ~AttributionInstance() = default;

    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    // These are never collected, whatever the consent.
    virtual void OptOutParams(const std::vector<std::string>& params) = 0;
    virtual void SetAppStoreType(AppStoreType type) = 0;
    virtual void Connect() = 0;
    virtual void UpdatePostbackConversionValue(int value, const std::string& coarseLabel) = 0;
};

class AttributionService : public Service<AttributionService> {
public:
    virtual ~AttributionService() = default;

    // The service owns the instance.
    virtual AttributionInstance& GetInstance(const std::string& key) = 0;
};

}  // namespace tallowin
