#include "interface/Achievements.h"

#include "core/Spawn.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/scene/Template.h"
#include "interface/unlocks/PlayerPrefDropped.h"

void Achievements::Describe(Schema<Achievements>& schema) {
    schema.Field("wakeUp", &Achievements::wakeUp).Required();
    schema.Field("logs", &Achievements::logs);
    schema.Field("enemyLogDropChance", &Achievements::enemyLogDropChance);
    schema.Field("bossLogDropChance", &Achievements::bossLogDropChance);
    schema.Field("dropBlinker", &Achievements::dropBlinker).Required();
}

void Achievements::TryDropLog(bool isBoss, Vec2 position) const {
    if (Random::Value() > (isBoss ? bossLogDropChance : enemyLogDropChance)) return;
    std::vector<const UnlockableSO*> unfound;
    for (const UnlockableSO* log : logs)
        if (!log->IsUnlocked()) unfound.push_back(log);
    if (unfound.empty()) return;
    SpawnPooled(*dropBlinker, position).Get<PlayerPrefDropped>()->unlockable = Random::Pick(unfound);
}
