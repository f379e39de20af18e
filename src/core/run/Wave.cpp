/*
 * Hides its children on the first frame, then shows them 0.05 seconds apart and destroys itself.
 */
#include "core/run/Wave.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/scene/Scene.h"

void Wave::OnFirstFrame() {
    allWave.assign(Object().Children().begin(), Object().Children().end());
    for (const Ref<SceneObject>& member : allWave) member->SetActive(false);
    Start(Reveal());
}

Sequence Wave::Reveal() {
    for (const Ref<SceneObject>& member : allWave) {
        if (!member) continue;
        SpawnEffect(Spawnables::instance->spawnEXP, member->Position());
        member->SetActive(true);
        // Leaves the group, so that destroying the group at the end spares it.
        member->SetParent(nullptr);
        co_await Seconds(0.05f);
    }
    Destroy(Object());
}
