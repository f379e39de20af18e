// Pulling the trigger, and where the bullets of a volley go.

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/preferences/Preferences.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/gear/ItemShooters.h"
#include "weapons/gun/BulletLoading.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

// Keeps a wait between volleys even for a gun whose repeatSpeed is 0, the default.
constexpr float shortestVolleyGap = 0.01f;
constexpr float gunFanStep = 20;  // degrees between neighbours
constexpr float bladeFanStep = 30;
constexpr float flawlessAccuracy = 2;

float SteadinessFactor() {
    constexpr float steady = 0.95f;
    constexpr float unsteady = 1.05f;
    return Preferences::GetInt(SaveKeys::steadyAim) > 0 ? steady : unsteady;
}

}  // namespace

Sequence Weapon::ShotEnum() {
    if (!CanPullTrigger()) co_return;
    // Paid once for the whole pull: repeated and mirrored volleys cost no more.
    const bool wasPaid = PayForPull();
    for (int volleys = weapon->repeatShot + repeatShotBoost; volleys > 0; --volleys) {
        ShotBullet(false);
        if (mirrors > 0) {
            Log::Info("Shooting mirrored bullet");
            ShotBullet(true);
        }
        GameManager::instance->ShakeCamera(weapon->shakeIntensity, weapon->shakeIntensity,
                                           weapon->shakeDuration);
        co_await Seconds(repeatSpeedBoost + std::max(weapon->repeatSpeed, shortestVolleyGap));
    }
    RocketLauncherHelper::instance->IncreaseShot();
    for (int i = 0; i < Stats::instance->enhancedBarrel; ++i) Stats::instance->IncreaseFirerateOnShoot();
    // Free pulls are not counted, but those under negatesAmmoConsumption are, since PayForPull
    // returns true for them.
    if (wasPaid) ++currentBulletShot;
}

bool Weapon::CanPullTrigger() {
    const Player& player = *Player::instance;
    // Stopped time or empty energy clears shooting itself, so it has to be set again before the
    // gun fires. The conditions below only hold fire while they last.
    if (Time::Scale() <= 0 || player.energy <= 0) shooting = false;
    return shooting && !player.dashing && !player.invisible && !isAiming && !chargedVolleys.IsRunning();
}

/// False when luck made the pull free.
bool Weapon::PayForPull() const {
    const Stats& stats = *Stats::instance;
    // Either roll is enough: chances of 0.1 and 0.2 make 1 - 0.9 * 0.8 = 28% of pulls free.
    if (Random::Value() < stats.luckyShot || Random::Value() < freeShotChance) return false;
    int& energy = Player::instance->energy;
    if (!stats.negatesAmmoConsumption) energy = std::max(0, energy - weapon->ammoCost);
    return true;
}

void Weapon::ShotBullet(bool mirrored) {
    // Asked again for each volley, because aiming or a charged shot can begin during the wait
    // between two. A volley skipped here is not made up later.
    if (isAiming || chargedVolleys.IsRunning()) return;
    PlaySfx(weapon->soundOnShoot);
    Kick();

    // The gun may have been swapped for one with a shorter pattern.
    orderShot %= weapon->bulletsToShoot.size();
    const int count = weapon->bulletsToShoot[orderShot] + bulletsToShootBoost + 2 * tripleShot;
    GameManager::IncreasePlayerPref(SaveKeys::totalShots, count);

    const float fanStep = weapon->melee ? bladeFanStep : gunFanStep;
    // More accuracy means less scatter: at 1 with a steady aim the factor is 0.95, and at 2 it is
    // 0.
    const float scatter = (flawlessAccuracy - Stats::instance->accuracy) * SteadinessFactor();
    for (int i = 0; i < count; ++i) {
        // Centres the fan on the aim: three bullets of a gun go to -20, 0 and 20 degrees, two to
        // -10 and 10.
        const float offset = fanStep * (i - (count - 1) / 2.0f);
        // The factor narrows the fan as well as the random spread, so at accuracy 2 the bullets of
        // a volley share one line.
        const float angle = aimAngle + (offset + RandomSpread()) * scatter + (mirrored ? 180 : 0);
        SceneObject& shot = SpawnPooled(NextBullet(), shootingPoint->Position(), angle);
        // Damage goes by the volley's place in the pattern, so the bullets of one volley are
        // loaded with the same value.
        if (auto* bullet = shot.Get<Bullet>()) LoadBullet(*bullet, *this, weapon->damages[orderShot]);
        timeSinceLastShot = 0;
    }

    if (weapon->secondBullet) shotingSecondBullet = !shotingSecondBullet;
    // Advanced by the pattern of the gun that fired, before the line below may replace it.
    orderShot = (orderShot + 1) % weapon->bulletsToShoot.size();
    if (weapon->switchToWeapon) weapon = weapon->switchToWeapon;
}

void Weapon::Kick() {
    if (weapon->melee) meleeShot = !meleeShot;
    recoil->SetEnabled(true);
    recoil->Restart(*recoil->clip);
}

float Weapon::RandomSpread() const {
    const float spread = weapon->aimSpread + aimSpreadBoostMulti;
    return Random::Range(-spread, spread);
}

const Template& Weapon::NextBullet() {
    // The index may come from a gun with a longer list, hence the modulo before use. The turn also
    // moves on when secondBullet is fired instead.
    const Template* inTurn = weapon->bullet[currentShootingBullet % weapon->bullet.size()];
    currentShootingBullet = (currentShootingBullet + 1) % weapon->bullet.size();
    return weapon->secondBullet && shotingSecondBullet ? *weapon->secondBullet : *inTurn;
}

SceneObject& Weapon::SpawnWithRotation(const Template& source, bool useFixedSpread) {
    // With useFixedSpread the object leaves exactly along aimAngle.
    const float spread = useFixedSpread ? 0 : RandomSpread() * SteadinessFactor() * Stats::instance->accuracy;
    return SpawnPooled(source, shootingPoint->Position(), aimAngle + spread);
}
