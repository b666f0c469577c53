// The base of the kit's components: each lives beside a widget, and tells it when it comes and goes.
#pragma once

#include "engine/ui/widget.h"

namespace tallowin {

template <class Self, class Base = Component>
class Element : public Base, public Placeable<Self> {
public:
    Widget& GetWidget() const { return Widget::Of(*this); }

    // An element that overrides these calls them too.
    void OnEnabled() override { GetWidget().InvalidateParts(); }
    void OnDisabled() override {
        if (Widget* widget = this->Object().template Find<Widget>()) widget->InvalidateParts();
    }

protected:
    using Base::Base;
};

}  // namespace tallowin
