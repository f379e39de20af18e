#pragma once

#include "engine/scene/Component.h"
#include "items/ItemSO.h"

class Template;

/// What the gun keeps for its charged shot, which the code also calls viral.
struct ChargedShot {
    ItemSO::Punishment punishment = ItemSO::Punishment::None;  // the variant
    int viralShotsToShoot = 1;                                 // bullets in a volley
    bool tripleViralShoot = false;                             // two more

    // The variants' projectiles; the plain one is in `Spawnables`
    const Template* bigShot = nullptr;
    const Template* barragePunishment = nullptr;
    const Template* ascendingPunishment = nullptr;
    const Template* burstPunishment = nullptr;
    const Template* laserPunishment = nullptr;
    const Template* rendPunishment = nullptr;
    const Template* clusterPunishment = nullptr;
    const Template* lethalPunishment = nullptr;
    const Template* rocketViral = nullptr;

    // Charging
    float viralShotRechargeTime = 0;  // progress
    float viralShootMaxTime = 5;      // the progress that makes a shot
    float viralShootMultiplier = 1;   // of what it gains by itself
    int myViralShots = 0;             // ready
    int maxViralShots = 1;
    float cooldownAfterShootTimer = 1.5f;     // seconds after a shot in which hits do not charge
    float cooldownAfterShootDuration = 1.5f;  // left of those

    // Aiming
    bool isAiming = false;
    Ref<SceneObject> aim;
    Ref<SceneObject> aimParticles;
    Ref<SceneObject> triggerViralFX;

    static void Describe(Schema<ChargedShot>& schema);
};
