/*
 * Photographs six common enemies together, then each boss named by the levels, alone and in a
 * launch of its own. For a boss it waits until a chosen attack clip plays, first from the main
 * list, then from the second-phase list if there is one, and ends with its dying state. The player
 * is untouchable and the gun is off, so the fight does not end before the pictures are taken.
 */
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/Template.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

constexpr Vec2 bossMark{2.5f, 2.8f};    // from the player
constexpr Vec2 groundMark{4.5f, 0.5f};  // for a boss that walks

/// An arena where the player holds fire and comes to no harm.
void SetStage(PhotoShoot& shoot) {
    shoot.EnterQuietArena();
    Weapon::instance->SetEnabled(false);
    Player::instance->untouchable = true;
}

Enemy& Place(PhotoShoot& shoot, const Studio& studio, std::string_view kind, Vec2 fromPlayer) {
    return shoot.SpawnEnemy(*studio.content.Find<Template>(kind), Player::instance->Position() + fromPlayer);
}

void PhotographBestiary(const Studio& studio) {
    const std::pair<const char*, Vec2> cast[] = {{"bloat", {4, 0.5f}},      {"drifter", {-4, 4}},
                                                 {"skullcrab", {-6, 0.5f}}, {"mudskip", {6, 0.5f}},
                                                 {"weeper", {5, 4}},        {"gull", {-6, 3}}};
    PhotoShoot shoot(studio);
    SetStage(shoot);
    for (const auto& [kind, place] : cast) Place(shoot, studio, kind, place);
    shoot.RunSeconds(0.5f);
    shoot.Take("enemies");
}

void PhotographBoss(const Studio& studio, const std::string& kind) {
    constexpr float patience = 60;  // seconds for the attack to come round
    PhotoShoot shoot(studio);
    SetStage(shoot);
    // Read from the template, before there is a boss, because the answer decides where to place
    // it. It also decides whether takeAttack holds it there.
    const bool walks = studio.content.Find<Template>(kind)->Root().Get<Enemy>()->reference->useGravity;
    Enemy& boss = Place(shoot, studio, kind, walks ? groundMark : bossMark);
    const auto takeAttack = [&](const Clip* attack, const std::string& name) {
        const Vec2 mark = Player::instance->Position() + bossMark;
        // Looks at the current clip every six frames. After more than 60 seconds without the
        // attack it logs an error and returns with no picture, and the shoot goes on to the next
        // step.
        for (float waited = 0; boss.anim->CurrentClip() != attack; waited += 0.1f) {
            if (waited > patience) Log::Error("{} never played {}", kind, attack->name);
            if (waited > patience) return;
            // One that walks stays where it fell, or it would fall for ever.
            if (!walks) boss.Object().SetPosition(mark);
            shoot.RunSeconds(0.1f);
        }
        // The wait starts when the clip is first seen, so the picture falls about 1.6 seconds into
        // the attack.
        shoot.RunSeconds(1.6f);
        shoot.Take(name);
    };
    takeAttack(boss.reference->attacks.front(), kind);
    // One whose record is swapped when its partner dies has no second list of its own.
    if (!boss.reference->attacks_secondPhase.empty()) {
        // Cut to a third, such as 300 out of 900, before waiting for an attack from the second
        // list.
        boss.hp = boss.hpMax / 3;
        takeAttack(boss.reference->attacks_secondPhase.front(), kind + "_second_phase");
    }
    // Entered directly, so the picture does not depend on damage being dealt.
    boss.Enter(Enemy::State::Dying);
    shoot.RunSeconds(2);
    shoot.Take(kind + "_dying");
}

}  // namespace

void PhotographEnemies(const Studio& studio) {
    PhotographBestiary(studio);
    std::vector<const LevelSO*> levels;
    {
        // Launched only so that WaveHandler::instance exists. The list is copied before the block
        // ends and takes the engine with it, so the records it points to must outlive this launch.
        const PhotoShoot scout(studio);
        levels = WaveHandler::instance->levels;
    }
    for (const LevelSO* level : levels) {
        for (const Template* boss : level->bosses) PhotographBoss(studio, boss->name);
        if (level->secondBoss) PhotographBoss(studio, level->secondBoss->name);
    }
}
