// What a gun's record does besides firing: its ability, and its changes to whoever holds it.

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Time.h"
#include "input/InputManager.h"
#include "interface/hud/WeaponSkillVisualizer.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using Ability = WeaponSO::ActiveAbility;

// With a maximum health of 100 this takes 40 gems and asks for 20 health. A player with fewer gems
// than the cost pays nothing and is not healed.
void BloodRefill() {
    constexpr float gemsPerHealth = 0.4f;  // both of the maximum health
    constexpr float healedShare = 0.2f;
    Player& player = *Player::instance;
    const float cost = gemsPerHealth * player.hpMax;
    if (Stats::instance->gems < cost) return;
    Stats::instance->gems -= RoundToInt(cost);
    player.ChangeHP(healedShare * player.hpMax);
}

Sequence LifeLeech() {
    constexpr int seconds = 6;
    constexpr float damageBonus = 0.2f;
    // The whole price, lifeLeechHealth, is split into six equal ticks. The first is taken at once
    // and the others follow a second apart.
    constexpr float healthPerSecond = Weapon::lifeLeechHealth / seconds;
    Stats::instance->damageMulti += damageBonus;
    for (int second = 0; second < seconds; ++second) {
        Player::instance->ChangeHP(-healthPerSecond);
        SpawnEffect(Spawnables::instance->dust, Player::instance->Position());
        co_await Seconds(1);
    }
    // Subtracts its own share rather than restoring a saved value, so overlapping runs and other
    // changes to damageMulti made in the meantime are kept.
    Stats::instance->damageMulti -= damageBonus;
}

// One routine serves both directions, with sign 1 to add and -1 to take away, so a stat listed
// here is undone by the same amount it was given.
void AddEquipChanges(const WeaponSO& record, int sign) {
    Stats& stats = *Stats::instance;
    Player::instance->hpMax += sign * record.onEquipHP;
    stats.agilityMulti += sign * record.onEquipMSpeed;
    stats.gravityMultiplier += sign * record.onEquipWeigth;
    stats.dodgeChance += sign * record.onEquipDodge;
    stats.regenFlat += sign * record.onEquipRegen;
    stats.jumpsBoost += sign * record.onEquipJumps;
    stats.boostLifesteal += sign * record.onEquipBoostLifesteal;
}

}  // namespace

void Weapon::ReadAbilityKey() {
    if (InputManager::Instance->CheckKeyDown(GameAction::WeaponAbility) && !GameManager::IsHeldByMenu())
        UseWeaponAbility();
}

void Weapon::UseWeaponAbility() {
    // A gun without an ability stops here, so its spawnOnAbility is ignored too.
    if (IsOnCooldownAbility() || weapon->ability == Ability::None) return;
    if (weapon->ability == Ability::Switch) SwitchForm();
    if (weapon->ability == Ability::BloodRefill) BloodRefill();
    if (weapon->ability == Ability::LifeLeech_ForDamage) StartLifeLeech();
    for (const Template* source : weapon->spawnOnAbility) SpawnWithRotation(*source, false);
    // Read after SwitchForm, so a gun that has just changed waits out the cooldown of its new
    // form.
    abilityCooldown = weapon->cooldown;
}

void Weapon::SwitchForm() {
    // Only the record changes here. FollowWeaponChange later sees that it differs from lastWeapon
    // and swaps the stat changes. The check in WeaponSO::Describe demands abilitySwitchTo for this
    // ability.
    weapon = weapon->abilitySwitchTo;
    SpawnEffect(Spawnables::instance->dust, Position());
    PlaySfx(PlaySoundGlobal::instance->reload);
}

/// The player runs it: the gun is put away between waves, which would leave the bonus on for good.
void Weapon::StartLifeLeech() {
    // Finished handles are dropped before the new one is added, so the list does not grow with
    // each use.
    std::erase_if(startedSequences, [](SequenceHandle started) { return !started.IsRunning(); });
    startedSequences.push_back(Player::instance->Start(LifeLeech()));
}

void Weapon::ResetAllSequences() {
    for (const SequenceHandle started : startedSequences) started.Stop();
    startedSequences.clear();
}

void Weapon::CoolAbility() {
    if (WeaponSkillVisualizer::instance)
        WeaponSkillVisualizer::instance->Show(*weapon, IsOnCooldownAbility());
    // Runs whether or not there is a visualizer to show the cooldown.
    if (IsOnCooldownAbility()) abilityCooldown -= Time::Delta();
}

void Weapon::FollowWeaponChange() {
    if (weapon == lastWeapon) return;
    // Taken before both steps, so that the old gun's withdrawal and the new gun's addition are
    // judged together.
    const float weight = Stats::instance->gravityMultiplier;
    OnWeaponSwitchOut();
    OnWeaponSwitchIn();
    // Only then: a gun that changes form every volley must not undo the weightlessness of a dash.
    if (Stats::instance->gravityMultiplier != weight) Player::instance->UpdateGravity();
}

void Weapon::OnWeaponSwitchIn() {
    AddEquipChanges(*weapon, 1);
    // The added maximum arrives filled: with onEquipHP at 20, 50 of 100 becomes 70 of 120.
    Player::instance->hp += weapon->onEquipHP;
    lastWeapon = weapon;
}

void Weapon::OnWeaponSwitchOut() {
    // Withdraws what lastWeapon gave, since weapon may already point to another record. Clearing
    // lastWeapon makes a second call do nothing, so no bonus is taken off twice.
    if (const WeaponSO* previous = std::exchange(lastWeapon, nullptr)) AddEquipChanges(*previous, -1);
}

void Weapon::WithdrawFromStats() {
    ResetAllSequences();
    OnWeaponSwitchOut();
}
