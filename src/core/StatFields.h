#pragma once

// The numbers of `Stats`, with the values that a run starts from. Chances run from 0 to 1.

/// Those that `Stats::ResetStatsToDefault` puts back.
struct ResettableStats {
    // Currencies
    int gems = 0;      // spent in the shop between waves
    int antiGems = 0;  // the clots saved up over all runs
    int cloats = 0;    // the clots picked up in this run

    // The body
    float regenMulti = 1;
    float regenFlat = 0;     // health a second
    float agilityMulti = 1;  // move speed
    float jumpMulti = 1;
    float jumpOnEnemyBoost = 1;  // the bounce of a stomp
    float gravityMultiplier = 1;
    float armor = 1;
    float dodgeChance = 0;
    float luckMulti = 0.05f;
    float foundHearts = 0.05f;   // the chance that a kill drops a heart
    int lifeAddHearts = 0;       // how strong hearts are
    int boostLifesteal = 1;      // a multiplier, from the gun
    float soulManipulation = 0;  // how strong allies and drones are
    float cooldownMulti = 1;     // of the mask's ability
    int abilityCharges = 0;      // beyond the mask's own
    float flatPickUpRangeAdd = 0;
    float flatChanceAutoAttract = 0;  // the chance that a drop comes at once

    // The gun
    float flatDamage = 0;
    float damageMulti = 1;
    float critChanceMulti = 1;
    float firerateMultiplier = 1;
    float rechargeMultiplier = 1;  // reload time
    float afterChargeBoost = 0;    // for the volley after a reload
    int additionalAmmo = 0;        // rounds in the magazine
    int ammoBoost = 0;             // ammunition in each round
    float rangeMultiplier = 1;     // also of pick-up attraction
    float rangeFlat = 1;
    float bulletSpeed = 1;
    float bulletSpeedMulti = 1;  // of the charged shot
    float bSize = 1;             // bullet size
    float accuracy = 1;
    float burnChance = 0;
    float bleedingChance = 0;
    float autoRedirectChance = 0;  // the chance that a bullet turns towards an enemy
    bool nextHitCrit = false;
    bool negatesAmmoConsumption = false;

    // What has happened so far
    int kills = 0;
    int bleedingInflicted = 0;  // ticks
    float secondsOfBurning = 0;
    int pickedupHearts = 0;
    int pickedUpWeapons = 0;
    int burningBossKilled = 0;  // bosses that died burning
    int damagesTaken = 0;       // health lost
    int damageTakenTIMES = 0;
    float movingTime = 0;  // seconds, weighted by agility
    int landedShots = 0;   // since the last miss
    int hpRecoveredFromLifesteal = 0;
    int enemiesKilledWhileAlmostDying = 0;
    int enemiesKilledWithNoDamage = 0;  // since the player was last hurt
    int catResurrectionCounter = 0;

    // Pacts
    int infestorGot = 0;
    int gamblerGot = 0;
    int arsenalMaw = 0;  // its weapon boxes are still to come

    // How many of each item were taken
    float explosiveJump = 0;             // BLAST BOOTS
    float bulletsExplosionOnDamage = 0;  // FRAGMENTED SHIELD
    float extraHp = 0;                   // TITAN CORE
    float luck = 0;                      // FORTUNE'S FAVOR
    float luckyShot = 0;                 // LUCKY ROUND
    float oiledUpBarrel = 0;             // GREASED BARREL and ERGONOMIC HANDLE
    float spikyShoes = 0;                // SPIKED TREADS
    float gauntletReinforcements = 0;    // IRON GAUNTLET
    float lightShoes = 0;                // SKYWARD STEPS
    float thePlague = 0;                 // PLAGUEBRINGER
    float painfulPiggyBank = 0;          // GEM STRIKER
    float itGrowsBack = 0;               // REGROWTH
    float pillsManiac = 0;               // PILL POPPER
    float claw = 0;                      // CLAWS
    float crown = 0;                     // CROWN OF THORNS
    float drone = 0;
    float execution = 0;  // EXECUTE
    float heavyStrike = 0;
    float jewelryBomb = 0;
    float kineticBullet = 0;  // KINETIC BULLETS
    float laceration = 0;
    float lightningStrike = 0;
    float primordialSkulls = 0;
    float supperssionFire = 0;  // SUPPRESSION FIRE
    float tendonBraker = 0;     // TENDON BREAKER
    float thornyHeart = 0;
    float vitalDestruction = 0;
    float wanderingSouls = 0;
    float bandages = 0;        // USED BANDAGES
    float prism = 0;           // FRAGILE PRISM
    float blodiedAlabard = 0;  // BLOODIED HALBERD
    int liveMeat = 0;
    int bloodPouch = 0;  // DIRTY BLOOD POUCH
    int crescentBlade = 0;
    int tribalMachete = 0;
    int urn = 0;  // URN OF SOULS
    int evilAuraGem = 0;
    int sacrificalDagger = 0;   // SACRIFICIAL DAGGER
    int harpoon = 0;            // HARPOONS
    int serratedRazors = 0;     // Serrated Razor
    int cloatPickupDamage = 0;  // Linked Cloats
    int plagueMines = 0;        // PLAGUED MINES
    int ultimateSupport = 0;
    int piercedBarrel = 0;
    float dropConversion = 0;          // Conversion
    int additionalPlagueCapsules = 0;  // Plague Expansion
    int plagueOfFury = 0;
    int ritualCandle = 0;        // SACRIFICIAL CANDLES
    int coaugulatedCharge = 0;   // COAGULATED CHARGE
    int coaugulatedOffense = 0;  // COAGULATED OFFENSIVE
    int enhancedBarrel = 0;      // ENHANCED BARREL COOLING SYSTEM
    float powerImplant = 0;      // MOMENTARY POWER BOOST IMPLANT
    float precisionStrikeSystem = 0;
    float sterileBlade = 0;  // STERILE BLADE CHARGE
    float perfectSerum = 0;  // PERFECTED SERUM
    float directBandage = 0;
    int walkingGas = 0;    // Toxic Wake
    int bladeOrbiter = 0;  // Crimson Reaper
    int doomfall = 0;
    int hellstep = 0;
    int loadedRound = 0;
    int overloadBelt = 0;
    float voidFlier = 0;   // Voidstep
    float retorsion = 0;   // Retaliation
    float phantomOrb = 0;  // Phantom Core
    float airburst = 0;    // Airburst Drive
    int bloodEcho = 0;
    int rupturedGift = 0;
    int charredPledge = 0;
    int ashWake = 0;
    int quickRounds = 0;
    int surgeClip = 0;
    int missileHeart = 0;
    int surgicalBroadcast = 0;
    int formaldehydeHeart = 0;  // Heart-in-Formaldehyde
    float heartglassSurge = 0;
    float deathDrainTimer = 0;
    float clutchRewind = 0;
    float pulmonaryBlossom = 0;  // PULMONARY BLOOM
    float deadkingCrown = 0;
    int thunderPowerUpCount = 0;
    int pactPlunger = 0;

    // Set by an item as it acts, and cleared when its cooldown chip runs out
    bool wanderingSoulsCooldown = false;
    bool jewerlyBombCooldown = false;
    bool powerImplantCooldown = false;
    bool sterileBladeCooldown = false;
    bool perfectedSerumCooldown = false;
    bool crithealCooldown = false;
    bool healAxeCooldown = false;
    bool harpoonsCooldown = false;
    bool executionCooldown = false;
    bool thunderCooldown = false;
    bool pulmonaryBlossomCooldown = false;
    bool deadkingCrownCooldown = false;
    bool droneCooldown = false;
};

/// Those that last until the scene is loaded again.
struct LastingStats {
    float infection = 0;  // from cursed offers
    float lifeStealChance = 0;
    int jumpsBoost = 0;  // extra jumps
    bool canLifeSteal = true;
    bool canTrueSlash = true;

    // Stacks that are taken off again
    int increasedDamageDuringThisWave = 0;       // from being hurt
    int increasedDamageDuringThisWaveleach = 0;  // from life steal
    int increasedFirerate = 0;                   // from shooting, until a full reload
    int increasedFirerateDodge = 0;              // from dodging

    // How many of each item were taken
    int shellshaker = 0;
    int thickSkin = 0;
    int starvedCore = 0;
    int sapSplinter = 0;
    int verdantEcho = 0;
    float ultraRegen = 0;  // FAMINE ROOT
    int selectiveVampirism = 0;
    int sanguigneCrescendo = 0;  // SANGUINE CRESCENDO
    int leechShot = 0;
    int earthSplitter = 0;
    int ruinousSingularity = 0;
    int graveMercy = 0;
    int corruptedAnvil = 0;
    int shackleBall = 0;
    int spiritualRegeneration = 0;
    int spiritualConversion = 0;
    int etherealDisplacement = 0;
    int huntsmanAim = 0;
    int precisionScalpel = 0;

    // Cooldowns
    bool ruinousSingularityCooldown = false;
    bool earthSplitterCooldown = false;
    bool etherealDisplacementCooldown = false;
};
