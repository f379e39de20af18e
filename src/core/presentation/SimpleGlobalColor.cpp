/*
 * Keeps one fog colour for the whole game and eases it toward whatever colour is asked for. The
 * first object created becomes `Instance`, and later ones remove themselves, so a colour or tween
 * under way carries on into the next scene. Every change ends in `Apply`, which records the colour
 * as `current` before passing it to a target. The static calls forward to the instance and do
 * nothing without one.
 */
#include "core/presentation/SimpleGlobalColor.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr float shortestTween = 0.0001f;  // seconds

}  // namespace

void SimpleGlobalColor::Describe(Schema<SimpleGlobalColor>& schema) {
    schema.Field("targetRenderer", &SimpleGlobalColor::targetRenderer);
    schema.Field("targetSprite", &SimpleGlobalColor::targetSprite);
    schema.Field("targetGraphic", &SimpleGlobalColor::targetGraphic);
    schema.Field("materialColorProperty", &SimpleGlobalColor::materialColorProperty).Required();
    schema.Field("standardColor", &SimpleGlobalColor::standardColor);
    schema.Field("redFog", &SimpleGlobalColor::redFog);
    schema.Field("clearFog", &SimpleGlobalColor::clearFog);
    schema.Field("bossFightColor", &SimpleGlobalColor::bossFightColor);
    schema.Field("defaultDuration", &SimpleGlobalColor::defaultDuration);
    schema.Field("easing", &SimpleGlobalColor::easing);
    schema.Field("useUnscaledTime", &SimpleGlobalColor::useUnscaledTime);
}

void SimpleGlobalColor::OnCreate() {
    if (Instance) {
        Object().SetActive(false);  // or the fog would be twice as thick for this one frame
        return Destroy(Object());
    }
    Instance = this;
    SurviveSceneLoads(Object());
    FindTargets();
    SetImmediate(standardColor);
}

void SimpleGlobalColor::FindTargets() {
    // One target set by hand is enough to keep the object's own drawables out of it.
    if (targetRenderer || targetSprite || targetGraphic) return;
    targetRenderer = Get<Drawable>();
    targetGraphic = Get<Graphic>();
}

void SimpleGlobalColor::TweenTo(Color target, float duration) {
    tween.Stop();
    // A zero or negative duration means `defaultDuration`, and the floor keeps `Ease` from
    // dividing by zero should that be 0 as well. Starting from `current` avoids a jump when a
    // tween is cut short.
    tween = Start(Ease(current, target, std::max(duration > 0 ? duration : defaultDuration, shortestTween)));
}

void SimpleGlobalColor::ResetToStandard(float duration) {
    // Checked here, because `TweenTo` would take 0 as a wish for the default duration.
    if (duration <= 0) return SetImmediate(standardColor);
    TweenTo(standardColor, duration);
}

void SimpleGlobalColor::SetImmediate(Color color) {
    tween.Stop();
    Apply(color);
}

Sequence SimpleGlobalColor::Ease(Color from, Color to, float seconds) {
    for (float t = 0; t < 1;) {
        // Time advances before the colour is applied, so the last pass applies exactly t = 1. At
        // the shortest tween a 0.016 second frame gives 160, clamped to 1, and a single pass is
        // enough.
        t = Clamp01(t + (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) / seconds);
        Apply(Lerp(from, to, easing.At(t, t)));
        co_await NextFrame();
    }
}

void SimpleGlobalColor::Apply(Color color) {
    current = color;
    if (targetRenderer) {
        targetRenderer->parameters.Set(materialColorProperty, color);
    } else if (targetSprite) {
        targetSprite->color = color;
    } else if (targetGraphic) {
        targetGraphic->color = color;
    }
}

void SimpleGlobalColor::Tween(Color target, float duration) {
    if (Instance) Instance->TweenTo(target, duration);
}

void SimpleGlobalColor::Tween(Color SimpleGlobalColor::*mood, float duration) {
    // The member pointer is read from the living instance, so callers get its configured mood
    // without holding a reference to it.
    if (Instance) Instance->TweenTo(Instance.Get()->*mood, duration);
}

void SimpleGlobalColor::ResetStandard(float duration) {
    if (Instance) Instance->ResetToStandard(duration);
}
