/*
 * Keeps an object pulsing with a chain of tweens: when one leg ends, ScaleMe turns the direction
 * round and starts the next, until SetScaling(false) kills the running tween.
 */
#include "game/store/screens/scaled_object.h"

namespace tallowin {

void ScaledObject::OnCreated() {
    baseScale = Object().LocalScale();
    largeScale = baseScale * MaxScale;
}

void ScaledObject::OnFirstFrame() {
    if (Autoscale) SetScaling(true);
}

void ScaledObject::SetScaling(bool value) {
    scaling = value;
    // On a restart too, or two chains would run side by side.
    tw.Kill();
    if (!scaling) return;
    scaleUp = true;
    StartLeg();
}

void ScaledObject::ScaleMe() {
    if (!scaling) return;
    scaleUp = !scaleUp;
    StartLeg();
}

void ScaledObject::StartLeg() {
    tw = Tween::Scale(*this, scaleUp ? largeScale : baseScale, ScaleTime);
    tw.OnComplete([this] { ScaleMe(); });
}

}  // namespace tallowin
