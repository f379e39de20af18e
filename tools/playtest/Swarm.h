#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

class Template;

/// Scatters targets, and keeps a number of bullets flying out from its position.
class Swarm final : public Component {
public:
    const Template* bullet = nullptr;
    const Template* target = nullptr;
    int targetCount = 0;

    static void Describe(Schema<Swarm>& schema);

    void SetBulletCount(int count) { bullets.resize(count); }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    std::vector<LifeRef<SceneObject>> bullets;
};

/// Wanders within an area and counts the bullets that hit it.
class SwarmTarget final : public Component {
public:
    float speed = 0;
    Rect area;
    int hits = 0;

    static void Describe(Schema<SwarmTarget>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

    Vec2 AnyPoint();

    RandomGenerator random;  // its own, so that it walks the same way among any number of bullets
    Vec2 goal;
};
