#include "playtest/Progress.h"

#include "core/Stats.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "interface/endings/DeathScreen.h"
#include "player/Player.h"

namespace {

constexpr int stallFrames = 2 * 60 * 60;

}  // namespace

void Progress::Watch() {
    const State now = Milestones();
    const bool hasHurtBoss = WatchBoss();
    ++idleFrames;
    if (std::exchange(last, now) == now && !hasHurtBoss) return;
    ++steps;
    idleFrames = 0;
}

bool Progress::HasStalled() const {
    return idleFrames >= stallFrames;
}

Progress::State Progress::Milestones() {
    // On the title, which a menu can lead back to, there is no run to watch yet.
    if (!WaveHandler::instance || !Player::instance || !DeathScreen::instance) return {};
    const WaveHandler& director = *WaveHandler::instance;
    return {director.Object().InstanceNumber(),  // changes with each load of the scene
            director.isInPile,
            director.currentLevel,
            director.currentWave,
            director.IsBossWave() ? 0 : Stats::instance->kills,  // a boss may call minions for ever
            Player::instance->isDead,
            DeathScreen::instance->folder->IsActive()};
}

/// True when the bosses are weaker than they have yet been.
bool Progress::WatchBoss() {
    if (!WaveHandler::instance) return false;
    const WaveHandler& director = *WaveHandler::instance;
    float health = 0;
    for (const Ref<Enemy>& enemy : director.enemies) {
        if (enemy && enemy->IsBoss()) health += std::max(enemy->hp, 1.0f);
    }
    const bool isNewFight = leastBossHealth == 0 && health > 0;
    if (!isNewFight && health >= leastBossHealth) return false;
    leastBossHealth = health;
    if (health == 0 && director.waveTimer >= director.Level().waveTime) ++bossesBeaten;
    return true;
}
