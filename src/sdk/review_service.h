// The app store's in-app review service. Whether a launched flow shows anything is the store's decision.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/service.h"

namespace tallowin {

// The name of the error code; none on success.
using ReviewError = std::optional<std::string>;

// Means something only to the service that gave it out.
struct ReviewInfo {
    std::string token;
};

class ReviewService : public Service<ReviewService> {
public:
    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(const ReviewError&, const ReviewInfo&)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewError&)> onDone) = 0;
};

}  // namespace tallowin
