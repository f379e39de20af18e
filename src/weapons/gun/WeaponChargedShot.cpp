// The charged shot: filling it, aiming it in slow motion, and its variants.

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

/// One form of the charged shot.
struct ChargedVariant {
    ItemSO::Punishment punishment = ItemSO::Punishment::None;
    // Names a member of ChargedShot rather than a template, so that the table can be constexpr and
    // each gun supplies its own template. Null means the shared viralShot of Spawnables.
    const Template* ChargedShot::*projectile = nullptr;
    float damage = 6;
    float speed = 12;
    float lifetime = 3;
    int volleys = 1;
    std::optional<float> volleyGap = {};  // otherwise the gun's own
    float spread = 0;                     // degrees either way
    bool isAimed = true;
    bool bleeds = false;
};

namespace {

using enum ItemSO::Punishment;

constexpr ChargedVariant plainShot;
// Entries without field names are filled in the order of ChargedVariant's fields, so reordering
// those changes the shots. Barrage reads as damage 3, speed 12, lifetime 3, six volleys, the gun's
// own gap and 10 degrees of spread.
constexpr ChargedVariant variants[] = {
    {Strike, &ChargedShot::bigShot, 14, 6},
    {Barrage, &ChargedShot::barragePunishment, 3, 12, 3, 6, {}, 10},
    {.punishment = Ascend, .projectile = &ChargedShot::ascendingPunishment, .damage = 2, .isAimed = false},
    {Burst, &ChargedShot::burstPunishment, 4, 8, 1},
    {Laser, &ChargedShot::laserPunishment, 8},
    {.punishment = Rend, .projectile = &ChargedShot::rendPunishment, .damage = 4, .bleeds = true},
    {Shatter, &ChargedShot::clusterPunishment, 8, 6},
    {Smite, &ChargedShot::lethalPunishment, 2, 8, 12},
    {RocketBarrage, &ChargedShot::rocketViral, 2, 12, 3, 8, 0.1f, 10},
};

constexpr float aimingTimeScale = 0.5f;
constexpr float damagePerCharge = 15;
constexpr float endlessPlagueRate = 0.1f;  // a second
constexpr float recoverySeconds = 0.25f;

const ChargedVariant& VariantOf(ItemSO::Punishment punishment) {
    const auto* found = std::ranges::find(variants, punishment, &ChargedVariant::punishment);
    if (found != std::end(variants)) return *found;
    // Punishment::None has no entry in the table either, so a gun without a punishment also comes
    // through here and gets plainShot.
    Log::Warning("Punishment type not handled!");
    return plainShot;
}

// A template may carry a Bullet, a DamageDealer, both or neither. Each part is set up only if it
// is present.
void Load(SceneObject& shot, const ChargedVariant& variant, const WeaponSO& record) {
    if (auto* bullet = shot.Get<Bullet>()) {
        // A laser is launched at speed 0, whatever speed its variant names.
        bullet->Launch(bullet->laser ? 0 : variant.speed * Stats::instance->bulletSpeedMulti);
        bullet->lifetime = variant.lifetime;
        bullet->SetDamage(variant.damage * Stats::instance->damageMulti);
        bullet->bulletProperties.push_back(record.extraProperty);
        if (bullet->graphic && record.plaguedShotSprite) bullet->graphic->sprite = record.plaguedShotSprite;
    }
    if (auto* dealer = shot.Get<DamageDealer>()) {
        dealer->isViral = true;
        if (variant.bleeds) dealer->dotType.push_back(DotDamage::DotType::Bleeding);
    }
}

}  // namespace

// The templates and effect objects are required because the firing and aiming code dereferences
// them without a null check.
void ChargedShot::Describe(Schema<ChargedShot>& schema) {
    schema.Field("viralShotsToShoot", &ChargedShot::viralShotsToShoot);
    schema.Field("bigShot", &ChargedShot::bigShot).Required();
    schema.Field("barragePunishment", &ChargedShot::barragePunishment).Required();
    schema.Field("ascendingPunishment", &ChargedShot::ascendingPunishment).Required();
    schema.Field("burstPunishment", &ChargedShot::burstPunishment).Required();
    schema.Field("laserPunishment", &ChargedShot::laserPunishment).Required();
    schema.Field("rendPunishment", &ChargedShot::rendPunishment).Required();
    schema.Field("clusterPunishment", &ChargedShot::clusterPunishment).Required();
    schema.Field("lethalPunishment", &ChargedShot::lethalPunishment).Required();
    schema.Field("rocketViral", &ChargedShot::rocketViral).Required();
    schema.Field("cooldownAfterShootTimer", &ChargedShot::cooldownAfterShootTimer);
    schema.Field("aim", &ChargedShot::aim).Required();
    schema.Field("aimParticles", &ChargedShot::aimParticles).Required();
    schema.Field("triggerViralFX", &ChargedShot::triggerViralFX).Required();
}

void Weapon::FillChargedShot() {
    if (cooldownAfterShootDuration > 0) cooldownAfterShootDuration -= Time::Delta();
    // At the limit the bar is left alone. It starts again from 0 when FireChargedVolleys resets
    // it.
    if (myViralShots >= maxViralShots) return;
    if (viralShotRechargeTime >= viralShootMaxTime) {
        // A full gun keeps a full bar.
        if (++myViralShots < maxViralShots) viralShotRechargeTime = 0;
    } else if (Preferences::GetInt(SaveKeys::endlessPlague) > 0) {
        // This trickle runs only with the endlessPlague preference on. At a multiplier of 1 it
        // adds 0.1 a second, or 1 in ten seconds.
        viralShotRechargeTime += endlessPlagueRate * viralShootMultiplier * Time::Delta();
    }
}

void Weapon::ChargeByHit(float damage) {
    // A hit of 30 adds 2 to the bar. Hits during the cooldown after a charged shot add nothing.
    if (cooldownAfterShootDuration <= 0) viralShotRechargeTime += damage / damagePerCharge;
}

bool Weapon::CanShootViral() const {
    return IsRunning() && nearestEnemy && myViralShots > 0 && !GameManager::IsHeldByMenu();
}

void Weapon::EnableAim(bool aiming) {
    if (!aiming) return DisableAiming();
    // Slowing time while its scale is 0 would set a stopped game moving again. The isAiming test
    // keeps repeated calls from setting the scale anew.
    if (!CanShootViral() || Time::Scale() <= 0 || isAiming) return;
    Time::SetScale(aimingTimeScale);
    SetAiming(true);
}

void Weapon::DisableAiming() {
    if (!isAiming) return;
    SetAiming(false);
    // At any other scale, something such as a pause has taken time over since.
    if (Time::Scale() == aimingTimeScale) Time::SetScale(GameManager::instance->otimescale);
}

void Weapon::SetAiming(bool aiming) {
    isAiming = aiming;
    aim->SetActive(aiming);
    aimParticles->SetActive(aiming);
}

void Weapon::ShootViralShot() {
    if (!CanShootViral()) return;
    chargedVolleys = Start(FireChargedVolleys());
    cooldownAfterShootDuration = cooldownAfterShootTimer;
    --myViralShots;
    // Firing also ends the aim, which puts the time scale back if it is still the aiming one.
    DisableAiming();
}

Sequence Weapon::FireChargedVolleys() {
    // Chosen once for the whole sequence, so an upgrade that changes punishment midway does not
    // alter the volleys still to come. The reference points into a static table and stays valid
    // across the waits.
    const ChargedVariant& variant = VariantOf(punishment);
    // Without this, a bar left full would hand the spent shot straight back in FillChargedShot.
    viralShotRechargeTime = 0;
    triggerViralFX->SetActive(false);  // so that it starts again
    triggerViralFX->SetActive(true);
    for (int volley = 0; volley < variant.volleys; ++volley) {
        FireChargedVolley(variant);
        // RocketBarrage waits its own 0.1 seconds. Variants without a gap use the current gun's
        // repeatSpeedViral, read again after each volley.
        co_await Seconds(variant.volleyGap.value_or(weapon->repeatSpeedViral));
    }
    // Keeps chargedVolleys running a little longer, and ordinary fire stays blocked for as long as
    // it runs. Six volleys at a gap of 0.2 block it for 1.2 + 0.25 = 1.45 seconds.
    co_await Seconds(recoverySeconds);
}

void Weapon::FireChargedVolley(const ChargedVariant& variant) {
    const Template& source =
        *(variant.projectile ? this->*variant.projectile : Spawnables::instance->viralShot);
    Kick();
    const int count = viralShotsToShoot + (tripleViralShoot ? 2 : 0);
    for (int i = 0; i < count; ++i) {
        // The fan opens to one side from the aim: with addAngleByShot at 5 and no spread, three
        // shots leave at 0, 5 and 10 degrees.
        const float offset = i * weapon->addAngleByShot + Random::Range(-variant.spread, variant.spread);
        const float angle = aimAngle + (weapon->melee ? 0 : offset);
        // Blades drop the offset, so their shots share one angle. A variant that is not aimed
        // leaves at angle 0 wherever the gun points.
        Load(SpawnPooled(source, shootingPoint->Position(), variant.isAimed ? angle : 0), variant, *weapon);
    }
}
