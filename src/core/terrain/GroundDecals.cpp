/*
 * Casts rays straight down against a ground layer, for two separate components. The depositor runs
 * a sequence that casts one ray per requested decal and places a pooled object where it lands,
 * skipping ground that won't last. The checker casts a single ray each frame, fires its event list
 * on a hit and may move its object down to the ground.
 */
#include "core/terrain/GroundDecals.h"

#include "core/terrain/BrickableBlock.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

constexpr Vec2 down{0, -1};

/// Ground that goes at the end of this frame, as an old map does when a new one is laid, or that may break
/// and leave its decal in the air.
bool IsPassing(const SceneObject& object) {
    if (object.Get<BrickableBlock>()) return true;
    // The doomed mark may sit on an ancestor, such as the root of a map, so the whole chain of
    // parents is checked and not just the object that was hit.
    for (const SceneObject* part = &object; part; part = part->Parent()) {
        if (part->IsDoomed()) return true;
    }
    return false;
}

}  // namespace

void GroundDepositor2D::Describe(Schema<GroundDepositor2D>& schema) {
    schema.Field("particlePrefab", &GroundDepositor2D::particlePrefab).Required();
    schema.Field("groundLayer", &GroundDepositor2D::groundLayer);
    schema.Field("rangeX", &GroundDepositor2D::rangeX);
    schema.Field("rayDistance", &GroundDepositor2D::rayDistance);
    schema.Field("maxPoolSize", &GroundDepositor2D::maxPoolSize);
    schema.Field("spreadTime", &GroundDepositor2D::spreadTime);
    schema.Field("debugDeposit", &GroundDepositor2D::debugDeposit);
    schema.Field("deposit", &GroundDepositor2D::deposit);
    schema.Field("clear", &GroundDepositor2D::clear);
    schema.Method("StartDeposit", &GroundDepositor2D::StartDeposit);
    schema.Method("ClearAllParticles", &GroundDepositor2D::ClearAllParticles);
}

void GroundDepositor2D::OnFrame() {
    // Exchanging the flag lowers it before the work starts, so setting it once gives one run and
    // not one on every frame.
    if (std::exchange(deposit, false)) StartDeposit(debugDeposit);
    if (std::exchange(clear, false)) ClearAllParticles();
}

// A new deposit replaces the one still under way: decals already placed stay, and those the old
// run had left are dropped.
void GroundDepositor2D::StartDeposit(int amount) {
    depositing.Stop();
    depositing = Start(Deposit(amount));
}

// A ray that misses or hits passing ground still uses up one of the amount, so fewer decals than
// asked may appear. The wait follows misses too: 10 decals with a spreadTime of 0.2 take 2 seconds
// at most. At 0 the loop never suspends and casts every ray in one go.
Sequence GroundDepositor2D::Deposit(int amount) {
    for (int i = 0; i < amount; ++i) {
        const Vec2 origin{Position().x + Random::Range(-rangeX, rangeX), Position().y};
        const auto hit = Physics::Raycast(origin, down, rayDistance, groundLayer);
        if (hit && !IsPassing(hit->collider->Object())) PlaceAt(hit->point);
        if (spreadTime > 0) co_await Seconds(Random::Range(0.0f, spreadTime));
    }
}

void GroundDepositor2D::PlaceAt(Vec2 point) {
    SceneObject& decal = TakeFromPool();
    decal.SetPosition(point);
    decal.SetActive(true);
    if (auto* particles = decal.Get<ParticleSystem>()) particles->Play();
}

// Decals live under the depositor, so that they go when its map does.
SceneObject& GroundDepositor2D::TakeFromPool() {
    // Decals destroyed elsewhere leave empty references. They go first, since the loop below
    // dereferences each entry and the pool limit should count only decals that still exist.
    std::erase_if(made, [](const Ref<SceneObject>& decal) { return !decal; });
    for (const Ref<SceneObject>& decal : made) {
        if (!decal->IsActive()) return *decal;
    }
    if (std::ssize(made) < maxPoolSize) {
        SceneObject& decal = Instantiate(*particlePrefab, &Object());
        made.emplace_back(&decal);
        return decal;
    }
    // The pool is full and every decal is in use, so the first one is switched off and handed back
    // for PlaceAt to move and play again.
    made.front()->SetActive(false);
    return *made.front();
}

// Cleared decals are switched off but stay in the list, which is what makes them free for
// TakeFromPool. Empty references are skipped here because only TakeFromPool removes them.
void GroundDepositor2D::ClearAllParticles() {
    for (const Ref<SceneObject>& decal : made) {
        if (!decal || !decal->IsActive()) continue;
        if (auto* particles = decal->Get<ParticleSystem>()) {
            particles->Stop();
            particles->Clear();
        }
        decal->SetActive(false);
    }
}

void GroundCheckerHandler::Describe(Schema<GroundCheckerHandler>& schema) {
    schema.Field("raycastRange", &GroundCheckerHandler::raycastRange);
    schema.Field("groundLayer", &GroundCheckerHandler::groundLayer);
    schema.Field("attachToGround", &GroundCheckerHandler::attachToGround);
    schema.Field("callBack", &GroundCheckerHandler::callBack);
    schema.Method("SetRaycastRange", &GroundCheckerHandler::SetRaycastRange);
}

// With a range of 1 and the object at height 3, ground at 2.4 is in reach and ground at 1.8 is
// not. The callbacks run before the snap, so they still see the object at its old height. The snap
// changes only the height.
void GroundCheckerHandler::OnFrame() {
    const auto hit = Physics::Raycast(Position(), down, raycastRange, groundLayer);
    if (!hit) return;
    callBack.Invoke();
    if (attachToGround) Object().SetPosition({Position().x, hit->point.y});
}
