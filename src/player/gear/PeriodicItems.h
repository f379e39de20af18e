#pragma once

#include "engine/scene/Component.h"

class Template;

// Items that act on a clock of their own, from where the player is.

/// EVIL AURA GEM: a pulse that hurts whatever is close.
class DamageAura final : public Component {
private:
    void OnFirstFrame() override;

    void Pulse();
};

/// Doomfall: a strike on a random enemy.
class TimerSpawnToEnemies final : public Component {
public:
    const Template* doomfall = nullptr;
    float timerMax = 3;

    static void Describe(Schema<TimerSpawnToEnemies>& schema);

private:
    void OnFrame() override;

    float timer = 0;
};

/// Toxic Wake: while the player moves, clouds of gas that seek the gun's target.
class WalkingGasHandler final : public Component {
public:
    float timerMax = 5;

    static void Describe(Schema<WalkingGasHandler>& schema);

private:
    void OnFrame() override;

    void SendCloudTo(Vec2 target) const;

    float timer = 0;
};

/// OVERLOAD BELT: spells in which the gun uses no ammunition.
class OverloadBeltHandler final : public Component {
public:
    Ref<SceneObject> visualizer;  // shown during a spell

    static void Describe(Schema<OverloadBeltHandler>& schema);

private:
    void OnFirstFrame() override { Start(OverloadLoop()); }

    Sequence OverloadLoop();
    void SetOverloaded(bool value) const;
};
