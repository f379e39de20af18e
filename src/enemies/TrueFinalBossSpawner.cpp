#include "enemies/TrueFinalBossSpawner.h"

#include "engine/content/Schema.h"

void TrueFinalBossSpawner::Describe(Schema<TrueFinalBossSpawner>& schema) {
    schema.Field("animator", &TrueFinalBossSpawner::animator).Required();
}

void TrueFinalBossSpawner::CallAnimation() {
    if (animator) animator->SetActive(true);
}
