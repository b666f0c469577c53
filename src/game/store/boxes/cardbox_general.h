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
    // One for each unit of a full box. The first also gives the rotation of every unit.
    std::vector<Ref<SceneObject>> spots;
    // Two boxes are of the same model when they share this.
    const BoxTemplate* boxTemplate = nullptr;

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

    bool CanBeTrashed() const final;
    void TrashIt(SceneObject& trashPoint) final;

    // The one way to be rid of a box. From this call on it is not among the world's boxes, is not saved and touches
    // nothing; it shrinks, and is then destroyed. What it held can still be read. False when it had left already, so:
    //     if (box.LeaveWorld(kShrinkTime)) Credit(box.GetProductsNumber());
    bool LeaveWorld(float shrinkTime);
    bool IsInWorld() const { return !leaving && !Object().IsDestroyPending(); }

private:
    bool closed = true;
    bool leaving = false;
};

}  // namespace tallowin
