/*
 * Ties particle systems to other things in the scene. One component rebuilds a system's trigger
 * list at a fixed interval, from the player's collider and a sweep over the running colliders,
 * filtered by tag. The other copies a source system's seed into a target each time it is enabled,
 * and destroys its own object once the source is gone.
 */
#include "core/terrain/ParticleLinks.h"

#include "core/GameLayers.h"
#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/TileCollider.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace {

constexpr float refreshSeconds = 0.3f;

/// Every running collider of the scene, whatever its shape.
template <class Visitor>
void ForEachCollider(Visitor&& visit) {
    // Colliders are looked up by concrete shape, so a new shape class has to be added to the calls
    // below or its colliders will never be visited.
    const auto each = [&]<class Shape>() {
        for (Shape& collider : FindAll<Shape>()) {
            if (collider.IsRunning()) visit(static_cast<Collider&>(collider));
        }
    };
    each.template operator()<CircleCollider>();
    each.template operator()<BoxCollider>();
    each.template operator()<CapsuleCollider>();
    each.template operator()<EdgeCollider>();
    each.template operator()<TileCollider>();
}

}  // namespace

void DynamicParticleTriggerUpdater::Describe(Schema<DynamicParticleTriggerUpdater>& schema) {
    schema.Field("particleSystem", &DynamicParticleTriggerUpdater::particleSystem).Required();
    schema.Method("UpdateTriggerColliders", &DynamicParticleTriggerUpdater::UpdateTriggerColliders);
}

void DynamicParticleTriggerUpdater::OnFirstFrame() {
    Start(KeepUpdated());
}

// Colliders come and go during play, so the list is made again every 0.3 seconds. A new enemy may
// go unnoticed for about that long.
Sequence DynamicParticleTriggerUpdater::KeepUpdated() {
    while (true) {
        UpdateTriggerColliders();
        co_await Seconds(refreshSeconds);
    }
}

void DynamicParticleTriggerUpdater::UpdateTriggerColliders() {
    if (!particleSystem) return;
    // Starting from an empty list drops colliders that are gone, no longer running or no longer
    // fit the filter.
    particleSystem->triggers.clear();
    // The player's collider goes in first and skips the filter, whatever its tag or trigger
    // setting. The sweep then finds it listed and passes over it.
    if (Player::instance) {
        if (auto* body = Player::instance->Get<Collider>()) AddTrigger(*body);
    }
    ForEachCollider([this](Collider& collider) { AddColliderCheck(collider); });
}

void DynamicParticleTriggerUpdater::AddTrigger(Collider& collider) {
    if (!particleSystem) return;
    std::vector<Ref<Collider>>& triggers = particleSystem->triggers;
    if (std::ranges::find(triggers, Ref<Collider>(&collider)) == triggers.end())
        triggers.emplace_back(&collider);
}

void DynamicParticleTriggerUpdater::AddColliderCheck(Collider& collider) {
    if (!particleSystem) return;
    const Tag tag = collider.Object().tag;
    const bool listed = std::ranges::find(particleSystem->triggers, Ref<Collider>(&collider)) !=
                        particleSystem->triggers.end();
    if (listed) return;
    // Enemies and the player count by their trigger colliders, the ground by its solid ones. An
    // enemy's solid collider and a trigger tagged as ground are both left out.
    if (collider.isTrigger && (tag == Tags::enemy || tag == Tags::player)) {
        AddTrigger(collider);
        Log::Info("Added new trigger to Particle System.");
    } else if (!collider.isTrigger && tag == Tags::ground) {
        AddTrigger(collider);
    }
}

void SeedInheritance::Describe(Schema<SeedInheritance>& schema) {
    schema.Field("sourceParticleSystem", &SeedInheritance::sourceParticleSystem);
    schema.Field("targetParticleSystem", &SeedInheritance::targetParticleSystem);
}

void SeedInheritance::OnEnable() {
    if (!sourceParticleSystem || !targetParticleSystem) {
        Log::Warning("Assicurati di assegnare i sistemi di particelle sorgente e di destinazione.");
        return;
    }
    // The old particles are stopped and cleared before the seed changes, so none from the former
    // pattern remain when the system restarts with the source's seed.
    targetParticleSystem->Stop();
    targetParticleSystem->Clear();
    targetParticleSystem->seed = sourceParticleSystem->CurrentSeed();
    targetParticleSystem->Restart();
}

void SeedInheritance::OnFrame() {
    // This also holds when no source was ever assigned: the object then goes on its first frame,
    // after the warning.
    if (!sourceParticleSystem) Destroy(Object());
}
