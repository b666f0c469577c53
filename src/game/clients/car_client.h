// The car that brought a client to the forecourt. A driver who served himself comes in to pay for the fuel or the
// wash at a checkout, and leaves by his car rather than by the street. It is a component beside the StoreClient.
#pragma once

namespace tallowin {

class ICarClient {
public:
    // What the driver owes at the till for what he took outside, in dollars; 0 when he took nothing.
    virtual float CheckoutBill() const = 0;
    // Which of the gas-station lines the till shows for that bill.
    virtual bool BillIsForFuel() const = 0;
    // Walks the driver back to the car, trying again until he can set out.
    virtual void WalkBackToCar() = 0;

protected:
    ~ICarClient() = default;
};

}  // namespace tallowin
