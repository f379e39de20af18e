/*
 * Keeps a steady number of bullets flying among wandering targets that count their hits. Swarm
 * creates the targets once, on its first frame, and refills its bullet slots late in every frame.
 * Each SwarmTarget then looks after itself, moving between random points of its area.
 */
#include "playtest/Swarm.h"

#include "core/GameLayers.h"
#include "core/Spawn.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void Swarm::Describe(Schema<Swarm>& schema) {
    schema.Field("bullet", &Swarm::bullet).Required();
    schema.Field("target", &Swarm::target).Required();
    schema.Field("targetCount", &Swarm::targetCount);
}

void Swarm::OnFirstFrame() {
    for (int i = 0; i < targetCount; ++i) Instantiate(*target);
}

void Swarm::OnLateFrame() {
    for (LifeRef<SceneObject>& flying : bullets) {
        // A slot tests false both before its first bullet and after its bullet's life ends, so the
        // same line fills and refills it, at a random angle.
        if (!flying) flying = &SpawnPooled(*bullet, Position(), Random::Range(0.0f, 360.0f));
    }
}

void SwarmTarget::Describe(Schema<SwarmTarget>& schema) {
    schema.Field("speed", &SwarmTarget::speed);
    schema.Field("area", &SwarmTarget::area);
}

void SwarmTarget::OnCreate() {
    // Must come first, as AnyPoint draws from this generator. The shared one is used only for the
    // seed, so later wandering does not disturb its sequence.
    random = RandomGenerator(Random::Next());
    Object().SetPosition(AnyPoint());
    goal = AnyPoint();
}

void SwarmTarget::OnFrame() {
    // Exact comparison works because MoveTowards ends on the goal itself instead of stepping past
    // it.
    if (Position() == goal) goal = AnyPoint();
    Object().SetPosition(MoveTowards(Position(), goal, speed * Time::Delta()));
}

void SwarmTarget::OnTriggerBegin(Collider& other) {
    // The comparison adds 1 for a player's shot and 0 for anything else.
    hits += other.Object().layer == Layers::playerShot;
}

Vec2 SwarmTarget::AnyPoint() {
    return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
}
