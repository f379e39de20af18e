/*
 * Makes the weapon types known to the engine in one call, with WeaponSO registered as a record and
 * the others as components.
 */
#include "weapons/WeaponComponents.h"

#include "engine/scene/Register.h"
#include "weapons/beams/LaserBeam.h"
#include "weapons/beams/LaserShooter.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"
#include "weapons/damage/Knockback.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"
#include "weapons/projectiles/Bullet.h"
#include "weapons/projectiles/BulletSpawner.h"
#include "weapons/projectiles/CurvedMover.h"
#include "weapons/projectiles/LanternBulletSpawner.h"
#include "weapons/projectiles/ParticleColliderSimulator.h"

// Each template call names its type, so a type added here needs its header above as well.
// BossLimiter also has a Describe but does not derive from Component, which is why it has no line
// among the damage components.
void RegisterWeaponComponents() {
    RegisterRecords<WeaponSO>();
    RegisterComponents<BulletManager>();
    RegisterComponents<RechargerHelper>();
    RegisterComponents<Weapon>();

    RegisterComponents<Bullet>();
    RegisterComponents<BulletSpawner>();
    RegisterComponents<CurvedMover>();
    RegisterComponents<LanternBulletSpawner>();
    RegisterComponents<ParticleColliderSimulator>();

    RegisterComponents<LaserBeam>();
    RegisterComponents<LaserShooter>();
    RegisterComponents<LightningEffect>();

    RegisterComponents<DamageDealer>();
    RegisterComponents<HitReceiver>();
    RegisterComponents<Knockback>();
}
