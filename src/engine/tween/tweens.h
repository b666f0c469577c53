// The service behind Tween and Sequence: it owns their timelines and advances them once a frame, oldest first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "platform/service.h"

namespace tallowin {

// One tween, or a sequence of others.
struct Timeline {
    struct Item {
        float start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    // Shows the state at `time` after the start of its delay, and runs the callbacks passed on the way.
    void Seek(double time);
    double TotalLength() const;
    bool IsActive() const;

    Ref<SceneObject> target;
    // What `apply` captures; the target itself unless said otherwise.
    Referable::Id owner;
    float duration = 0;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<std::function<void(SceneObject&, float)>(SceneObject&)> begin;
    std::function<void()> onComplete;

    std::vector<Item> items;  // By start time.
    float lastAppendStart = 0;

    double elapsed = 0;
    bool nested = false;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;

private:
    void Show(float share, bool backwards);
    void Rewind();
    bool RunsBackwards(int ofPass) const { return loopType == LoopType::Yoyo && ofPass % 2 == 1; }

    std::function<void(SceneObject&, float)> apply;
    int pass = 0;
    bool finished = false;
};

class Tweens : public Service<Tweens> {
public:
    std::shared_ptr<Timeline> Add(Ref<SceneObject> target);
    void Tick();

    const std::vector<std::shared_ptr<Timeline>>& All() const { return all; }

private:
    std::vector<std::shared_ptr<Timeline>> all;
};

}  // namespace tallowin
