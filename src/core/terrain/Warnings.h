#pragma once

#include "engine/scene/Component.h"

class Enemy;
class SpriteRenderer;
class Template;

/// Lets its object lie still for a while, blink faster and faster, and then vanish; an enemy dies instead,
/// without gems.
class BlinkingDespawn final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;  // all of the object's when empty
    float duration = 5;                                // seconds
    float initialBlinkInterval = 0.5f;
    float finalBlinkInterval = 0.1f;
    float noBlinkRange = 2;  // seconds without blinking, from the start
    Ref<Enemy> enemy;

    static void Describe(Schema<BlinkingDespawn>& schema);

private:
    void OnFirstFrame() override;

    Sequence Countdown();
    void SetVisible(bool visible) const;
    void Vanish();

    double started = 0;
};

/// A marker that blinks white and red, faster and faster, and then makes way for what it warned of.
class AlertHelper final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    const Template* objectToSpawn = nullptr;
    float maxTime = 5;  // seconds
    float minBlinkSpeed = 1;
    float maxBlinkSpeed = 10;

    static void Describe(Schema<AlertHelper>& schema);

private:
    void OnEnable() override { elapsed = 0; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void Release();

    float elapsed = 0;
};
