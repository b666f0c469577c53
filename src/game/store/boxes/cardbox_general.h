// What every delivery box can do: be carried, opened, shut and thrown away, and say what it holds for the save.
// Whatever changes that also brings the saved list up to date, so no save can count goods twice or not at all.
#pragma once

#include "game/catalogue/product_type.h"
#include "game/core/interfaces.h"
#include "game/interaction/grabbed_object.h"

namespace tallowin {

class BoxFlaps;
class GeneralProduct;
struct BoxTemplate;

class CardboxGeneral : public GrabbedObject, public IOpenable, public ITrashable {
public:
    Ref<BoxFlaps> Animation;
    // Carries the picture of the goods.
    Ref<SceneObject> label;
    // One for each unit of a full box, bottom first, and all turned the same way.
    std::vector<Ref<SceneObject>> spots;
    // Two boxes are of the same model when they share this.
    const BoxTemplate* boxTemplate = nullptr;
    // Width, height and depth on the outside.
    Vec3 size{};

    // Empty by design: a plain box holds nothing.
    virtual void Init(const GeneralProduct& /*product*/, int /*count*/) {}
    virtual ProductType GetProductType() const { return ProductType::StoreProduct; }
    virtual const GeneralProduct* GetProductData() const { return nullptr; }
    virtual int GetProductsNumber() const { return 0; }
    virtual bool HasProducts() const { return false; }

    void Close() override;
    void Open() override;
    bool IsOpened() const override { return !closed; }

    std::vector<ActionData> GetAvailableActions(InteractionSystem& sourceContext) override;
    void ThrowAway(Vec3 direction) override;
    // A thrown box lands with a thud.
    void OnContact(const Contact& contact) override;

    bool CanBeTrashed() const final;
    void TrashIt(SceneObject& trashPoint) final;

    // The one way to be rid of a box. From this call on it is not among the world's boxes, is not saved and touches
    // nothing; it shrinks, and is then destroyed. What it held can still be read. False when it had left already, so:
    //     if (box.LeaveWorld(kShrinkTime)) Credit(box.GetProductsNumber());
    bool LeaveWorld(float shrinkTime);
    bool IsInWorld() const { return !leaving && !Object().IsDestroyPending(); }

protected:
    // For a box that unpacks itself: the player lets go, and it stays where it is.
    void LeaveHands();

private:
    bool closed = true;
    bool inFlight = false;
    bool leaving = false;
};

}  // namespace tallowin
