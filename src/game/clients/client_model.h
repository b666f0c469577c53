// A client's body: which clip it plays, and whether it carries a shopping bag.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace tallowin {

class Animator;

class ClientModel : public Component {
public:
    Ref<SceneObject> head;
    // Degrees: the look up at whoever takes the money.
    Vec3 giveHeadModifier{-20, 0, 10};
    Ref<SceneObject> ShoppingBag;

    // Only the first call counts, and playing a clip or the first frame makes one with the bag hidden.
    void Init(bool showShoppingBag);

    void PlayWalk();
    void PlayIdle();
    void PlayBuy();
    // Ends holding the hand out, until the next clip.
    void PlayGiveMoney();
    void PlayGetGymBand();
    // Walk, idle, take and give, then the model's other clips by name.
    static std::vector<std::string> ClipOrder(const std::vector<std::string>& modelClips);
    // Counts in ClipOrder. False for an index beyond it.
    bool PlayAnimation(int index, float fadeLength);

    void OnFirstFrame() override { Init(false); }
    void LateTick() override;

private:
    Routine FreezeLater();

    Ref<Animator> anims;
    std::vector<std::string> animationNames;
    bool init = false;
    // How far the head has turned from the clip's pose to giveHeadModifier.
    float headTurnShare = 0;
    Tween headTurn;
};

}  // namespace tallowin
