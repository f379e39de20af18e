#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

class Drawable;
class Graphic;
class SpriteRenderer;

/// Eases the tint of the fog from one mood to another. It survives scene loads.
class SimpleGlobalColor final : public Component {
public:
    static inline Ref<SimpleGlobalColor> Instance;

    // The colour goes to the first of these that is set; without any, to what its own object draws.
    Ref<Drawable> targetRenderer;  // as the parameter `materialColorProperty`
    Ref<SpriteRenderer> targetSprite;
    Ref<Graphic> targetGraphic;
    std::string materialColorProperty = "_CloudColor";

    Color standardColor = Color::white;
    Color redFog = Color::red;
    Color clearFog = Color::grey;
    Color bossFightColor;

    float defaultDuration = 1;
    Curve<float> easing{{{0, 0}, {1, 1}}, true};
    bool useUnscaledTime = true;

    static void Describe(Schema<SimpleGlobalColor>& schema);

    Color CurrentColor() const { return current; }
    /// From the colour reached so far. Without a duration it takes `defaultDuration`.
    void TweenTo(Color target, float duration = 0);
    /// Without a duration it is immediate.
    void ResetToStandard(float duration = 0);
    void SetImmediate(Color color);

    // The same for the instance, if there is one.

    static void Tween(Color target, float duration = 0);
    /// Toward one of the instance's own moods, `&SimpleGlobalColor::clearFog` say.
    static void Tween(Color SimpleGlobalColor::*mood, float duration = 0);
    static void ResetStandard(float duration = 0);

private:
    void OnCreate() override;

    void FindTargets();
    Sequence Ease(Color from, Color to, float seconds);
    void Apply(Color color);

    Color current;
    SequenceHandle tween;
};
