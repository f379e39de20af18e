#include "core/GameManager.h"
#include "core/presentation/CrossFaderHelper.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "enemies/FinalBossFightTriggers.h"
#include "enemies/TrueFinalBossSpawner.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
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

/// Brings the boss that stands in the arena to half health, so that it changes.
void Halve(PhotoShoot& shoot) {
    for (Enemy& enemy : FindAll<Enemy>()) {
        if (enemy.IsBoss()) enemy.hp = 0.45f * enemy.hpMax;
    }
    shoot.RunSeconds(1.5f);
}

/// The boss in the arena as it first fights and, brought to half health, as it fights changed.
void PhotographBothPhases(PhotoShoot& shoot, const std::string& name, float firstSeconds, int shots) {
    FightUntilBusy(shoot, firstSeconds, shots);
    shoot.Take(name);
    Halve(shoot);
    FightUntilBusy(shoot, 6, shots);
    shoot.Take(name + "_second_phase");
}

/// The King's seat for a player with the vaccine: the Doctor at the gate, his fight in both phases, the
/// plague's entrance and both its forms, and the wipes that end the world and the stillness after them.
void PhotographFinalRoad(const Studio& studio, int kingsSeat) {
    PhotoShoot shoot(studio);
    Preferences::SetInt(SaveKeys::theVaccineGot, 1);
    shoot.EnterWave({.level = kingsSeat});
    shoot.RunSeconds(2.5f);
    shoot.Take("final_gate");
    FinalBossFightTriggers::instance->TransformToFade();
    shoot.RunSeconds(0.9f);
    shoot.Take("final_gate_turning");

    PhotographBothPhases(shoot, "boss_final", 10, 6);
    for (Enemy& enemy : FindAll<Enemy>()) {
        if (enemy.IsBoss()) enemy.Die(false);
    }
    // Its last words are pictured with the dialogues; here the entrance follows at once.
    for (const Ref<SceneObject>& speaker : WaveHandler::instance->lastWords) {
        if (speaker) Destroy(*speaker);
    }
    shoot.RunSeconds(0.1f);
    GameManager::instance->dialogueStarted = false;  // which the speaker closed as it came

    TrueFinalBossSpawner::instance->CallAnimation();
    shoot.RunSeconds(3.6f);
    shoot.Take("true_final_entrance");
    PhotographBothPhases(shoot, "boss_true_final", 6, 10);

    CrossFaderHelper::instance->CallFaderAnimator(0, Player::instance->Position(), 3, true);
    shoot.RunSeconds(0.4f);
    shoot.Take("final_wipe");
    shoot.RunSeconds(9);
    shoot.Take("final_paralysis");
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
    PhotographFinalRoad(studio, static_cast<int>(levels.size()) - 1);
}
