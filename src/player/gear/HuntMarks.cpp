/*
 * Runs a repeating hunt that puts signs on random enemies of the wave, holds them for a while,
 * takes them off and rests. The controller only spawns and switches off the signs; each sign sets
 * its enemy's `marked` flag and clears it again when it is disabled. So ending a sign in whatever
 * way also ends the mark.
 */
#include "player/gear/HuntMarks.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/scene/Template.h"
#include "weapons/damage/HitReceiver.h"

namespace {

constexpr float retryInterval = 0.25f;

bool HasHuntBegun() {
    return WaveHandler::instance && !WaveHandler::instance->isInPile && Stats::instance->huntsmanAim != 0;
}

}  // namespace

void HuntsAimMarker::Mark(HitReceiver& target) {
    targetHit = &target;
    target.marked = true;
}

void HuntsAimMarker::OnDisable() {
    if (targetHit) targetHit->marked = false;
    targetHit = nullptr;
    // If it went only because its enemy did, it must not come back with that enemy's next life.
    Object().SetActive(false);
}

void HuntsmanAimController::Describe(Schema<HuntsmanAimController>& schema) {
    schema.Field("cycleSeconds", &HuntsmanAimController::cycleSeconds);
    schema.Field("markDuration", &HuntsmanAimController::markDuration);
    schema.Field("huntsAimTemplate", &HuntsmanAimController::huntsAimTemplate).Required();
    schema.Field("anchorChildName", &HuntsmanAimController::anchorChildName);
    schema.Field("localOffset", &HuntsmanAimController::localOffset);
}

void HuntsmanAimController::OnDisable() {
    // The sequence stops before the signs go, so it can't wake later and mark again.
    StopAllSequences();
    EndMarks();
}

// The start condition is waited for once, but the count is read again for each round, so copies
// gained later take effect at the next marking.
Sequence HuntsmanAimController::Hunt() {
    while (!HasHuntBegun()) co_await NextFrame();
    while (true) {
        MarkSome(Stats::instance->huntsmanAim);
        if (markers.empty()) {
            // This wait also lets the frame go on; without it, a wave with nobody to mark would
            // keep the loop spinning forever.
            co_await Seconds(retryInterval);
            continue;
        }
        co_await Seconds(markDuration);
        EndMarks();
        // With a cycle of 6 and marks of 3 seconds, the rest is 3 seconds. A cycle no longer than
        // the marks leaves no rest at all.
        if (cycleSeconds > markDuration) co_await Seconds(cycleSeconds - markDuration);
    }
}

void HuntsmanAimController::MarkSome(int count) {
    std::vector<Enemy*> candidates;
    for (const Ref<Enemy>& enemy : WaveHandler::instance->enemies) {
        // Enemies already marked are passed over, since two signs sharing one flag would clear it
        // when the first of them ended.
        if (enemy->hitReceiver && !enemy->hitReceiver->marked) candidates.push_back(enemy.Get());
    }
    const int total = static_cast<int>(candidates.size());
    for (int i = 0; i < std::min(count, total); ++i) {
        // Each pick is swapped to the front and later draws start behind it, so no enemy is drawn
        // twice. A count of 3 with 2 candidates marks both.
        std::swap(candidates[i], candidates[Random::Range(i, total)]);
        Mark(*candidates[i]);
    }
}

void HuntsmanAimController::Mark(Enemy& enemy) {
    SceneObject* part = anchorChildName.empty() ? nullptr : enemy.Object().Find(anchorChildName);
    SceneObject& anchor = part ? *part : enemy.Object();
    SceneObject& marker = SpawnPooled(*huntsAimTemplate, anchor.Position());
    marker.SetParent(&anchor);
    marker.SetLocalPosition(localOffset);
    auto* sign = marker.Get<HuntsAimMarker>();
    (sign ? *sign : marker.Add<HuntsAimMarker>()).Mark(*enemy.hitReceiver);
    markers.emplace_back(&marker);
}

void HuntsmanAimController::EndMarks() {
    // Going inactive is enough to queue one in its pool, and is safe while the scene is being taken down.
    for (const LifeRef<SceneObject>& marker : markers) {
        if (marker) marker->SetActive(false);
    }
    markers.clear();
}
