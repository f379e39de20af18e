#pragma once

/// What bullet upgrades have added to the gun. Chances run from 0 to 1.
struct WeaponBoosts {
    // Firing
    float firerateBoost = 0;
    int bulletsToShootBoost = 0;
    int tripleShot = 0;  // each adds two bullets
    int repeatShotBoost = 0;
    float repeatSpeedBoost = 0;
    float mirrors = 0;  // above 0, every volley is also fired backwards
    float radiusBoost = 0;
    float aimSpreadBoostMulti = 0;  // degrees
    float freeShotChance = 0;
    float rechargeTimeBoost = 0;
    float rechargeSpeedMultiplier = 1;

    // Flight
    float speedBoost = 1;
    float addSpeedDifference = 0;
    float speedDecayBoost = 0;
    float lifeTimeBoost = 1;
    float sizeBoost = 1;
    float expandingBullet = 0;
    float homingTime = 0;
    float bouncies = 0;
    float piercing = 0;
    bool isBoomerang = false;
    bool isFloatingBullet = false;

    // Hits
    float damageBoost = 1;
    float damageFallOffPerSecondBoost = 0;
    float critChanceBoost = 0;
    float lifesteal = 0;
    float explosions = 0;  // rolls of one chance in ten
    float splinterChance = 0;
    float mortarChance = 0;
    float eatingBulletChance = 0;

    // Status effects
    float bleeding = 0;
    bool bleedingAoe = false;
    float shredChance = 0;
    float toxicChance = 0;
    float electrocuteChance = 0;
    float ammoRestoreChance = 0;
    float blackholeChance = 0;
    float smokeScreenChance = 0;
};
