// The base of every screen: a thin wrapper of the animated view on the same object.
#pragma once

#include "engine/ui/view.h"

namespace tallowin {

class BaseUIScreen : public Component {
public:
    // Activates the object too, if need be.
    virtual void Show();
    // The object stays active.
    virtual void Hide();
    // Also while it is still on its way in.
    bool IsVisible() const { return GetView().IsVisible(); }
    View& GetView() const;

    // A screen that overrides this calls it first.
    void OnCreated() override { GetView(); }

private:
    mutable Ref<View> view;
};

}  // namespace tallowin
