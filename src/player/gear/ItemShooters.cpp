/*
 * Lets items on the player fire by themselves at the nearest enemy, with the shot's settings and
 * launch shared through one base class. The drone shoots on a countdown that its level speeds up,
 * the rockets roll their chances when IncreaseShot is called, and the skulls add up the healing
 * passed to them. In each case the stats are read afresh, so a model shows or hides as its item
 * comes and goes.
 */
#include "player/gear/ItemShooters.h"

#include "core/GameManager.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "weapons/projectiles/Bullet.h"

// Taking the derived class as a parameter lets one schema hold these shared fields next to the
// class's own.
template <class Self>
void ItemShooter::DescribeShot(Schema<Self>& schema) {
    schema.Field("bullet", &Self::bullet).Required();
    schema.Field("damage", &Self::damage);
    schema.Field("speed", &Self::speed);
    schema.Field("speedError", &Self::speedError);
    schema.Field("speedDecay", &Self::speedDecay);
    schema.Field("lifeTime", &Self::lifeTime);
    schema.Field("damageFalloff", &Self::damageFalloff);
    schema.Check([](const Self& shooter, Problems& problems) {
        // An unset bullet is passed over here, as the field is already declared required. The
        // shooting code uses the Bullet it gets without a null check, so it relies on this rule.
        if (shooter.bullet && !shooter.bullet->template Get<Bullet>())
            problems.Add("its bullet needs a Bullet");
    });
}

void ItemShooter::ShootAtNearest() const {
    const Enemy* target = GameManager::FindNearestEnemy(Position());
    if (target)
        Fill(*Instantiate(*bullet, Position(), (target->Position() - Position()).Angle()).Get<Bullet>());
}

void ItemShooter::Fill(Bullet& shot) const {
    shot.SetDamage(damage);
    shot.lifetime = lifeTime;
    shot.SetDamageFalloff(damageFalloff);
    shot.speedDecay = speedDecay;
    shot.Launch(speed + speedError);
}

void DroneHandler::Describe(Schema<DroneHandler>& schema) {
    DescribeShot(schema);
    schema.Field("drone", &DroneHandler::drone).Required();
}

void DroneHandler::OnFrame() {
    drone->SetActive(Stats::instance->drone > 0);
    // At level 3 the countdown loses 3 a second, so a shot comes about every third of a second,
    // though at most one a frame. At level 0 it stands still.
    shoot -= Stats::instance->drone * Time::Delta();
    if (shoot <= 0) IncreaseShot();
}

void DroneHandler::Shoot() const {
    if (Stats::instance->drone > 0) ShootAtNearest();
}

// The full reset also applies when this is called from elsewhere, which puts off the next timed
// shot.
void DroneHandler::IncreaseShot() {
    Shoot();
    shoot = 1;
}

void RocketLauncherHelper::Describe(Schema<RocketLauncherHelper>& schema) {
    DescribeShot(schema);
    schema.Field("drone", &RocketLauncherHelper::drone).Required();
}

void RocketLauncherHelper::OnFrame() {
    drone->SetActive(Stats::instance->supperssionFire > 0);
}

void RocketLauncherHelper::Shoot() const {
    if (Stats::instance->supperssionFire > 0) ShootAtNearest();
}

void RocketLauncherHelper::IncreaseShot() const {
    constexpr float baseChance = 0.25f;
    constexpr float chancePerCopy = 0.05f;
    const float copies = Stats::instance->supperssionFire;
    for (float copy = 0; copy < copies; ++copy) {
        // The copies raise both the number of rolls and the chance of each: 3 copies give three
        // rolls at 0.25 + 0.15 = 0.40, or 1.2 rockets on average.
        if (Random::Value() < baseChance + chancePerCopy * copies) Shoot();
    }
}

void SkullBulletHandler::Describe(Schema<SkullBulletHandler>& schema) {
    DescribeShot(schema);
    schema.Field("skull", &SkullBulletHandler::skull).Required();
    schema.Field("aimSpread", &SkullBulletHandler::aimSpread);
}

void SkullBulletHandler::OnFrame() {
    skull->SetActive(Stats::instance->primordialSkulls > 0);
}

void SkullBulletHandler::Shoot() const {
    constexpr float scatter = 1.4f;
    constexpr float damagePerRegen = 2;
    const Enemy* target = GameManager::FindNearestEnemy(Position());
    if (Stats::instance->primordialSkulls <= 0 || !target) return;
    const Vec2 position = Position() + scatter * Random::InsideUnitCircle();
    // The angle is taken from the player's side, not from the scattered start, so skulls of one
    // volley fly roughly parallel, apart from the spread.
    const float angle = (target->Position() - Position()).Angle() + Random::Range(-aimSpread, aimSpread);
    Bullet& shot = *SpawnPooled(*bullet, position, angle).Get<Bullet>();
    Fill(shot);
    // Replaces the damage that Fill has just set, so it must come after it. With a damage of 1 and
    // a flat regeneration of 2, the skull deals 5.
    shot.SetDamage(damage + damagePerRegen * Stats::instance->regenFlat);
    shot.canHome = false;
}

void SkullBulletHandler::IncreaseShot(float value) {
    constexpr float healingPerVolley = 3;
    shoot += value;
    // Exactly 3 is not yet enough. Whatever goes beyond is dropped by the reset below, so 10
    // healed at once still gives a single volley.
    if (shoot <= healingPerVolley) return;
    for (float copy = 0; copy < Stats::instance->primordialSkulls; ++copy) Shoot();
    shoot = 0;
}
