/*
 * Shows the entrance on call and keeps a flag up until a boss is among the living enemies.
 */
#include "enemies/TrueFinalBossSpawner.h"

#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/content/Schema.h"

void TrueFinalBossSpawner::Describe(Schema<TrueFinalBossSpawner>& schema) {
    schema.Field("animator", &TrueFinalBossSpawner::animator).Required();
}

void TrueFinalBossSpawner::CallAnimation() {
    if (animator) animator->SetActive(true);
    bringing = true;
}

void TrueFinalBossSpawner::OnFrame() {
    const auto& living = WaveHandler::instance->enemies;
    // The list may hold empty references, so each is tested before it is asked.
    if (bringing &&
        std::ranges::any_of(living, [](const Ref<Enemy>& enemy) { return enemy && enemy->IsBoss(); }))
        bringing = false;
}
