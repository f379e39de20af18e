/*
 * Runs the life that pooled pickups share. Appear resets the flight and starts the Despawn
 * countdown, and a subclass then calls FlyToPlayer and CollectIfClose from its own frame step.
 * Touching the player and coming close both end in Collect, which gives the reward and returns the
 * object to the pool. The two frame calls use the player unchecked, so IsHeld has to be asked
 * first.
 */
#include "items/pickups/Pickup.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/tutorial/TutorialHandler.h"
#include "player/Player.h"

namespace {

constexpr float heldTimeScale = 0.1f;
constexpr float speedGainPerFrame = 1.02f;
constexpr float collectingShare = 0.3f;  // of the range of attraction
constexpr float pickUpDelay = 1;

constexpr float steadyShare = 1 / 1.3f;  // of `despawnTime`, before it blinks
constexpr float firstBlink = 0.3f;       // seconds
constexpr float lastBlink = 0.01f;
constexpr float blinkQuickening = 0.95f;
constexpr float tutorialLook = 3;  // seconds between looks at whether the lessons are over

}  // namespace

void Pickup::Describe(Schema<Pickup>& schema) {
    schema.Field("spriteRenderer", &Pickup::spriteRenderer).Required();
    schema.Field("attractionRange", &Pickup::attractionRange);
    schema.Field("despawnTime", &Pickup::despawnTime);
}

void Pickup::Appear(float extraSeconds, bool outlastsTutorial) {
    attraction = {};
    canPickUp = true;
    Start(Despawn(extraSeconds + despawnTime * steadyShare, outlastsTutorial));
}

// Call this after Appear, which sets canPickUp again. A touch during the delay is refused, but
// CollectIfClose keeps trying each frame.
void Pickup::CanPickUpDelayStarter() {
    canPickUp = false;
    CallAfter(pickUpDelay, &Pickup::AllowPickUp);
}

bool Pickup::IsHeld() {
    return Time::Scale() <= heldTimeScale || !Player::instance;
}

void Pickup::FlyToPlayer() {
    const Stats& stats = *Stats::instance;
    const Vec2 target = Player::instance->Position();
    // The chance to be attracted from any distance is rolled once per life; rolling every frame
    // would make it near certain.
    if (!std::exchange(attraction.rolled, true))
        attraction.started = Random::Value() <= stats.flatChanceAutoAttract;
    const float range = attractionRange + stats.flatPickUpRangeAdd * stats.rangeMultiplier;
    // Once started, the chase goes on even if the player leaves the range.
    if (Distance(Position(), target) <= range) attraction.started = true;
    if (!attraction.started) return;
    Object().SetPosition(MoveTowards(Position(), target, attraction.speed * Time::Delta()));
    attraction.speed *= speedGainPerFrame;
}

void Pickup::CollectIfClose() {
    if (Distance(Position(), Player::instance->Position()) <= attractionRange * collectingShare) Collect();
}

void Pickup::OnTriggerBegin(Collider& other) {
    if (other.Get<Player>()) Collect();
}

void Pickup::Collect() {
    if (!canPickUp) return;
    Reward(*Player::instance);
    ReturnToPool(Object());
}

Sequence Pickup::Despawn(float delay, bool outlastsTutorial) {
    while (outlastsTutorial && TutorialHandler::IsPlaying()) co_await Seconds(tutorialLook);
    co_await Seconds(delay);
    // The intervals shrink from 0.3 to just above 0.01 seconds, which adds up to about 5.8 seconds
    // of blinking whatever despawnTime is.
    for (float interval = firstBlink; interval > lastBlink; interval *= blinkQuickening) {
        spriteRenderer->SetEnabled(!spriteRenderer->IsEnabled());
        co_await Seconds(interval);
    }
    ReturnToPool(Object());
}
