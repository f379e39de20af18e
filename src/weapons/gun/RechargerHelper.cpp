/*
 * Runs a reload as an animation. `StartRecharge` enables the clip at a speed that suits the gun,
 * and `RechargeFull`, registered by name in `Describe`, refills the magazine, pays out the reload
 * bonuses and hides the widget. While `recharging` is set, `Weapon::IsReadyToFire` holds fire, so
 * a reload that has begun must reach `Hide` before the gun can shoot again.
 */
#include "weapons/gun/RechargerHelper.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"
#include "weapons/projectiles/BulletSpawner.h"

namespace {

float ReloadSpeed(const Weapon& gun) {
    constexpr float rapid = 1.1f;
    constexpr float untrained = 0.9f;
    const float training = Preferences::GetInt(SaveKeys::rapidReload) >= 1 ? rapid : untrained;
    return Stats::instance->rechargeMultiplier * gun.rechargeSpeedMultiplier * training /
           gun.weapon->rechargeTime;
}

/// The surge clip.
void Heal() {
    constexpr int stacksPerFullHeal = 10;
    const int stacks = Stats::instance->surgeClip;
    const int fullHeals = stacks / stacksPerFullHeal;
    if (stacks > 0) Player::instance->ChangeHP(Player::instance->hpMax * fullHeals);
}

void RandomStatBoost() {
    struct Boost {
        std::string_view text;
        float Stats::*stat;
        float amount;
    };
    // A new boost needs only a row, provided its stat is a float member of `Stats`. Unlike the
    // quick rounds, these gains are not taken off again here.
    static constexpr Boost boosts[] = {
        {"DAMAGE+", &Stats::damageMulti, 0.03f},
        {"FIRERATE+", &Stats::firerateMultiplier, 0.03f},
        {"REGEN+", &Stats::regenFlat, 0.05f},
        {"LIFESTEAL+", &Stats::lifeStealChance, 0.01f},
    };
    const Boost& boost = Random::Pick(boosts);
    (*Stats::instance).*boost.stat += boost.amount;
    GameManager::instance->ShowCustomText(boost.text, Player::instance->Position());
}

}  // namespace

void RechargerHelper::Describe(Schema<RechargerHelper>& schema) {
    schema.Field("rechargerObject", &RechargerHelper::rechargerObject).Required();
    schema.Field("anim", &RechargerHelper::anim).Required();
    schema.Field("shellShakerBul", &RechargerHelper::shellShakerBul).Required();
    schema.Method("RechargeFull", &RechargerHelper::RechargeFull);
}

void RechargerHelper::OnCreate() {
    instance = this;
    Hide();
}

void RechargerHelper::OnFrame() {
    // The gun goes out of sight with the player.
    rechargerObject->SetActive(recharging && Weapon::instance->Object().IsActive());
    // The widget fills from left to right whichever way the player has turned.
    rechargerObject->SetLocalScale({Object().WorldPose().IsMirrored() ? -1.0f : 1.0f, 1});
    ReadReloadKey();
}

void RechargerHelper::ReadReloadKey() {
    const InputManager& input = *InputManager::Instance;
    const bool isFull = Player::instance->energy == Player::instance->energyMax;
    // `pressed` makes one press start at most one reload: it stays set until the key comes up,
    // even if the magazine has been filled and partly emptied meanwhile.
    if (input.CheckKeyDown(GameAction::Reload) && !pressed && !isFull && !GameManager::IsHeldByMenu()) {
        StartRecharge();
        pressed = true;
    }
    if (input.CheckKeyUp(GameAction::Reload)) pressed = false;
}

void RechargerHelper::StartRecharge() {
    Weapon* gun = Weapon::instance.Get();
    if (!gun || !gun->Object().IsActive()) return;
    gun->shooting = false;
    recharging = true;
    // Noted now because `Weapon::Recharge` refills the energy before `RewardReload` asks whether
    // the magazine was empty.
    calledWhileLowAmm = Player::instance->energy <= 0;
    rechargerObject->SetActive(true);
    anim->speed = ReloadSpeed(*gun);
    anim->SetEnabled(true);
    FireShellShaker();
}

void RechargerHelper::FireShellShaker() const {
    if (Stats::instance->shellshaker <= 0) return;
    shellShakerBul->bulletsToShoot = Stats::instance->shellshaker;
    shellShakerBul->CustomShoot();
}

void RechargerHelper::RechargeFull() {
    // If the gun was put away during the clip, nothing is filled or rewarded, but `Hide` still
    // runs, so `recharging` does not stay set.
    if (Weapon::instance->Object().IsActive()) {
        if (!WaveHandler::instance->isInPile) PlaySfx(PlaySoundGlobal::instance->reload);
        Weapon::instance->Recharge();
        Stats::instance->ResetFirerate();
        RewardReload();
    }
    Hide();
}

void RechargerHelper::RewardReload() {
    // A reload during the buff neither stacks nor prolongs it, so the bonus is on at most once.
    if (!buffed && Stats::instance->quickRounds > 0) Start(FirerateBuff());
    Heal();
    if (!calledWhileLowAmm) return;
    for (int i = 0; i < Stats::instance->pactPlunger; ++i) RandomStatBoost();
}

/// Quick rounds.
Sequence RechargerHelper::FirerateBuff() {
    constexpr float bonus = 0.3f;
    constexpr float baseSeconds = 2;  // and one more for each stack
    buffed = true;
    Stats::instance->firerateMultiplier += bonus;
    // The length is fixed when the wait begins: 3 stacks give 5 seconds, and stacks gained later
    // count from the next buff.
    co_await Seconds(baseSeconds + Stats::instance->quickRounds);
    Stats::instance->firerateMultiplier -= bonus;
    buffed = false;
}

void RechargerHelper::Hide() {
    recharging = false;
    rechargerObject->SetActive(false);
    anim->SetEnabled(false);
}
