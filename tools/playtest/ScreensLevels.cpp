#include "core/GameManager.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr float patienceSeconds = 30;
constexpr float wholeMapHalfHeight = 7.5f;

int ShotsUnderWay() {
    constexpr float clearOfShooter = 2.5f;
    int count = 0;
    for (const Bullet& bullet : FindAll<Bullet>()) {
        const Enemy* nearest = GameManager::FindNearestEnemy(bullet.Position());
        count += nearest && Distance(nearest->Position(), bullet.Position()) > clearOfShooter;
    }
    return count;
}

/// The bot fights for that long, and then until so many shots are in the air, if they ever are.
void FightUntilBusy(PhotoShoot& shoot, float seconds, int shots) {
    Bot bot(Device::Keyboard, 1);
    for (float time = 0; time < seconds + patienceSeconds; time += frameSeconds) {
        if (time >= seconds && Player::instance->isGrounded && ShotsUnderWay() >= shots) return;
        Player::instance->untouchable = true;
        bot.Act();
        shoot.RunSeconds(frameSeconds);
    }
}

void PhotographMap(const Studio& studio, Venue venue) {
    PhotoShoot shoot(studio);
    venue.wave = 1;
    shoot.EnterWave(venue);
    const std::string name = "map_" + WaveHandler::instance->thisStage->name;
    shoot.RunSeconds(2.5f);
    shoot.Take(name + "_arrival");
    FightUntilBusy(shoot, 12, 3);
    shoot.Take(name + "_fight");
    Camera::Main()->halfHeight = wholeMapHalfHeight;
    shoot.RunSeconds(1);
    shoot.Take(name);
}

void PhotographBoss(const Studio& studio, int level, const Template& boss) {
    PhotoShoot shoot(studio);
    WaveHandler::instance->finalBoss = &boss;  // takes the place of whichever the level would pick
    WaveHandler::instance->useFinalBoss = true;
    shoot.EnterWave({.level = level, .wave = WaveHandler::bossWave});
    FightUntilBusy(shoot, 12, 10);
    shoot.Take("boss_" + boss.name);
}

}  // namespace

void PhotographLevels(const Studio& studio) {
    std::vector<Venue> maps;
    std::vector<const LevelSO*> levels;
    {
        const PhotoShoot scout(studio);
        maps = AllMaps();
        levels = WaveHandler::instance->levels;
    }
    for (const Venue& venue : maps) PhotographMap(studio, venue);
    for (int level = 0; level < std::ssize(levels); ++level) {
        for (const Template* boss : levels[level]->bosses) PhotographBoss(studio, level, *boss);
    }
}
