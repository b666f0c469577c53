// A role that pays from hand to hand, away from any checkout. It is a component beside the StoreClient.
#pragma once

#include <functional>

namespace tallowin {

class IMobilePayer {
public:
    // The player has taken the cash. A role that owes it books the income, runs `onBooked`, sends its client on its
    // way and answers true; one that owes nothing answers false.
    virtual bool TryBookMobilePayment(const std::function<void()>& onBooked) = 0;

protected:
    ~IMobilePayer() = default;
};

}  // namespace tallowin
