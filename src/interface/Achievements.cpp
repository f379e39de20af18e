/*
 * Lets the dead drop lore logs and hands out at most one per death, picked from those still
 * locked. OnCreate publishes the instance and seeds the private rolls, so it must run before
 * TryDropLog.
 */
#include "interface/Achievements.h"

#include <bit>

#include "core/Spawn.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/base/Time.h"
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

void Achievements::OnCreate() {
    instance = this;
    rolls = Random::Stream(std::bit_cast<uint64_t>(Time::UnscaledNow()));  // another for each visit
}

void Achievements::TryDropLog(bool isBoss, Vec2 position) {
    // A roll above the chance ends it. At the default 0.1 for a boss, 0.3 drops nothing and 0.08
    // goes on.
    if (rolls.Value() > (isBoss ? bossLogDropChance : enemyLogDropChance)) return;
    std::vector<const UnlockableSO*> unfound;
    for (const UnlockableSO* log : logs)
        if (!log->IsUnlocked()) unfound.push_back(log);
    // With every log found there is nothing to pick from, so no pick-up is spawned.
    if (unfound.empty()) return;
    SpawnPooled(*dropBlinker, position).Get<PlayerPrefDropped>()->unlockable =
        unfound[rolls.Range(0, static_cast<int>(unfound.size()))];
}
