/*
 * Runs two timed warnings that blink faster as their time runs out. One is a sequence that toggles
 * sprites and then removes its object or kills the linked enemy. The other counts frame time,
 * flashes a sprite red and white, then spawns an object in its place and returns itself to the
 * pool.
 */
#include "core/terrain/Warnings.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

void BlinkingDespawn::Describe(Schema<BlinkingDespawn>& schema) {
    schema.Field("spriteRenderers", &BlinkingDespawn::spriteRenderers);
    schema.Field("duration", &BlinkingDespawn::duration);
    schema.Field("initialBlinkInterval", &BlinkingDespawn::initialBlinkInterval);
    schema.Field("finalBlinkInterval", &BlinkingDespawn::finalBlinkInterval);
    schema.Field("noBlinkRange", &BlinkingDespawn::noBlinkRange);
    schema.Field("enemy", &BlinkingDespawn::enemy);
}

void BlinkingDespawn::OnFirstFrame() {
    // An empty list means every sprite renderer in the children; a filled one is kept as it is.
    if (spriteRenderers.empty()) {
        Object().ForEachInChildren<SpriteRenderer>(
            [this](SpriteRenderer& renderer) { spriteRenderers.emplace_back(&renderer); });
    }
    started = Time::Now();
    Start(Countdown());
}

// The quiet time at the start counts towards the duration, so blinking begins part of the way
// along the ramp. With a duration of 5, a quiet time of 2 and intervals from 0.5 to 0.1, the first
// blink comes at k = 0.4 and lasts 0.34 seconds.
Sequence BlinkingDespawn::Countdown() {
    const auto elapsed = [this] { return static_cast<float>(Time::Now() - started); };
    if (noBlinkRange > 0) co_await Seconds(std::min(noBlinkRange, duration));
    bool visible = true;
    while (elapsed() < duration) {
        visible = !visible;
        SetVisible(visible);
        const float k = Clamp01(elapsed() / duration);
        const float interval = initialBlinkInterval + k * (finalBlinkInterval - initialBlinkInterval);
        // The last wait is cut to the time that is left, so a long interval can't push the end
        // past the duration.
        co_await Seconds(std::min(interval, duration - elapsed()));
    }
    Vanish();
}

void BlinkingDespawn::SetVisible(bool visible) const {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void BlinkingDespawn::Vanish() {
    SetVisible(false);
    // A linked enemy leaves through its own Die, and the dust and the Destroy below are skipped.
    if (enemy) return enemy->Die(false);
    SpawnEffect(Spawnables::instance->dust, Position());
    Destroy(Object());
}

void AlertHelper::Describe(Schema<AlertHelper>& schema) {
    schema.Field("spriteRenderer", &AlertHelper::spriteRenderer);
    schema.Field("objectToSpawn", &AlertHelper::objectToSpawn);
    schema.Field("maxTime", &AlertHelper::maxTime);
    schema.Field("minBlinkSpeed", &AlertHelper::minBlinkSpeed);
    schema.Field("maxBlinkSpeed", &AlertHelper::maxBlinkSpeed);
}

void AlertHelper::OnFirstFrame() {
    if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
}

void AlertHelper::OnFrame() {
    elapsed += Time::Delta();
    const float k = Clamp01(elapsed / maxTime);
    const float rate = minBlinkSpeed + (maxBlinkSpeed - minBlinkSpeed) * k;
    const float v = PingPong(static_cast<float>(Time::Now()) * rate, 1);
    // The value swings between 0 and 1, so the sprite is red in the lower half of the swing and
    // white in the upper.
    if (spriteRenderer) spriteRenderer->color = v >= 0.5f ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    if (elapsed >= maxTime) Release();
}

// The spawn comes first, while this object still holds the position it is to appear at. Without an
// objectToSpawn the warning just ends.
void AlertHelper::Release() {
    if (objectToSpawn) SpawnEffectOrPooled(*objectToSpawn, Position());
    ReturnToPool(Object());
}
