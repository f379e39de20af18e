/*
 * Holds one shared set of template pointers that any rule can reach through `instance`. The
 * component only points at the templates; the copies are made by whoever passes one to a spawn
 * function.
 */
#pragma once

#include "engine/scene/Component.h"

// Pointers need no more than this declaration. Code that looks inside a template or dereferences
// one to call its members must include `engine/scene/Template.h` itself.
class Template;

/// The templates that rules all over the game share.
class Spawnables final : public Component {
public:
    // Null until `OnCreate` has run, so code that may run earlier has to test it.
    static inline Ref<Spawnables> instance;

    // A template that nothing has set stays null. `SpawnEffect` accepts that and returns null, but
    // `SpawnPooled` takes a reference, so its caller must test the pointer before dereferencing
    // it.
    const Template* smallDeathXP = nullptr;
    const Template* mediumDeathXP = nullptr;
    const Template* crowFlap = nullptr;
    const Template* spawnEXP = nullptr;
    // A field's name does not settle which spawn function suits it. What counts is whether the
    // template has a `PooledParticle`, which is what `SpawnEffectOrPooled` looks for.
    const Template* spawnFX = nullptr;
    const Template* spawnFXFriendly = nullptr;
    const Template* gemS = nullptr;
    const Template* gemM = nullptr;
    const Template* bulletExplosionS = nullptr;
    const Template* drop = nullptr;
    const Template* damageIndicator = nullptr;
    const Template* healfx = nullptr;
    const Template* dust = nullptr;
    const Template* levelupFX = nullptr;
    const Template* gainXPFX = nullptr;
    const Template* doubleJumpFX = nullptr;
    const Template* groundedFX = nullptr;
    const Template* lizardTail = nullptr;
    const Template* dodged = nullptr;
    const Template* smokeScreen = nullptr;
    const Template* plagueCapsule = nullptr;
    const Template* playerDeathExplosion = nullptr;
    const Template* enemyDeathExplosion = nullptr;
    const Template* corpse = nullptr;
    const Template* hitFX = nullptr;
    const Template* soulReaperSoul = nullptr;
    const Template* explosionDynamic = nullptr;
    const Template* respawnFXPU = nullptr;
    const Template* respawnFXPHOENIX = nullptr;
    // The pools queue copies by the template's name, not by the field. Two fields set to the same
    // template therefore share idle copies, and different templates need different names to be
    // kept apart.
    const Template* plagueBringer_fx = nullptr;
    const Template* plagueBringer_explosionFx = nullptr;
    const Template* feetExplosion = nullptr;
    const Template* fragmentedShield = nullptr;
    const Template* slashRangeFX = nullptr;
    const Template* lightning = nullptr;
    const Template* skullBullet = nullptr;
    const Template* bleeding = nullptr;
    const Template* guillotine = nullptr;
    const Template* vitalDestruction = nullptr;
    const Template* xpExplosion = nullptr;
    const Template* urnFX = nullptr;
    const Template* harpoon = nullptr;
    const Template* sacrificalDaggerBullet = nullptr;
    const Template* viralShot = nullptr;
    const Template* viralFX = nullptr;
    const Template* curvedWalkingGas = nullptr;
    const Template* hellstep = nullptr;
    const Template* boxDrop = nullptr;
    const Template* wanderingSouls = nullptr;
    const Template* fleshLittle = nullptr;
    const Template* fleshBig = nullptr;
    const Template* bandagesFX = nullptr;
    const Template* razors = nullptr;
    const Template* standardDrone = nullptr;
    const Template* ratBite = nullptr;
    const Template* originalLifestealArea = nullptr;
    const Template* spiderDrone = nullptr;
    const Template* droneV2 = nullptr;
    const Template* droneV3 = nullptr;
    const Template* jellyCurrent = nullptr;
    const Template* burning = nullptr;
    const Template* ritorsion = nullptr;
    const Template* splitterBullet = nullptr;
    const Template* mortarBullet = nullptr;
    const Template* burningExplosion = nullptr;
    const Template* ashWake = nullptr;
    const Template* heartMissile = nullptr;
    const Template* surgicalBroadcast = nullptr;
    const Template* evilAuraGemDamage = nullptr;
    const Template* featherBullet = nullptr;
    const Template* heartBullet = nullptr;
    const Template* slashSpawner = nullptr;
    const Template* blackHole = nullptr;
    const Template* pulmonaryBloom = nullptr;
    const Template* skullFX = nullptr;
    const Template* catRezFX = nullptr;
    const Template* catCut = nullptr;
    const Template* dragonBreath = nullptr;
    const Template* dragonBurst = nullptr;
    const Template* hedgehogParry = nullptr;
    const Template* turtleShell = nullptr;
    const Template* sharkBite = nullptr;
    const Template* sharkSharpnelBones = nullptr;
    const Template* vultureSpit = nullptr;
    const Template* thunder = nullptr;
    const Template* squidTentacle = nullptr;
    const Template* tpEnemyParticles = nullptr;
    const Template* ruinousSingularityBlackhole = nullptr;
    const Template* earthSplitter = nullptr;
    const Template* etherealDisplacement = nullptr;

    // A schema learns of a field through a `Field` call, as in `PooledParticle::Describe`, so
    // declaring another pointer above is not enough for content to fill it.
    static void Describe(Schema<Spawnables>& schema);

private:
    // If a second one is created, it takes over as `instance`, and rules then read its templates
    // instead of the first one's.
    void OnCreate() override { instance = this; }
};
