// A named trigger zone that tells whoever listens who has entered it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class AreaTriggerEnter : public Component {
public:
    // Every zone that has had its first frame.
    static inline std::vector<Ref<AreaTriggerEnter>> Triggers;
    static inline Event<const std::string&, Collider&> OnTriggerEnterEvent;

    std::string areaId;

    // The zone of that id that has had its first frame, or null.
    static AreaTriggerEnter* Find(std::string_view id);

    void OnFirstFrame() override { Triggers.emplace_back(this); }
    void OnDestroyed() override { std::erase(Triggers, Ref(this)); }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tallowin
