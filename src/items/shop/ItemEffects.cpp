/*
 * Applies an item's effects to the run's stats and the player, through two separate entry points.
 * ApplyNamedEffect finds the item's row by name and runs its list of changes in order, while
 * ApplyAdditiveFields adds the numbers held in the item's own record by walking tables that pair a
 * record field with a stat. The changes are small callables made by the helpers below, each bound
 * to a stat and, where the table gives one, an amount. Nothing remembers what was applied, so a
 * second call for the same item adds everything again.
 */
#include "items/shop/ItemEffects.h"

#include <functional>

#include "core/GameManager.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "items/ItemSO.h"
#include "player/Player.h"
#include "player/allies/DroneAI.h"

namespace {

using Change = std::function<void(const ItemSO& item)>;

// The stat and amount are fixed when the table is built, but Stats::instance is looked up only
// when the change runs, because the table is made at program start, before there need be a run. A
// negative amount lowers the stat: -0.1 takes a multiplier of 1 to 0.9. The default of 1 suits
// stats that count copies.
Change Add(float Stats::*stat, float amount = 1) {
    return [=](const ItemSO&) { (*Stats::instance).*stat += amount; };
}

// The type of the stat picks the overload. An amount with a fraction would be cut to a whole
// number on its way in here, so 0.15 would add 0; a stat that grows by fractions has to be a
// float.
Change Add(int Stats::*stat, int amount = 1) {
    return [=](const ItemSO&) { (*Stats::instance).*stat += amount; };
}

// These three take their amount from the item's record.

Change Step(float Stats::*stat) {
    // Has no upper bound, so every further copy adds the full addItem again.
    return [=](const ItemSO& item) { (*Stats::instance).*stat += item.addItem; };
}

// Cuts toward zero before adding: an addItem of 2.9 adds 2, and 0.5 adds nothing. Only the step is
// cut, so a fraction already in the stat stays there.
Change WholeStep(float Stats::*stat) {
    return [=](const ItemSO& item) { (*Stats::instance).*stat += std::trunc(item.addItem); };
}

// Here maxItems bounds the stat's value, not the number of copies. With an addItem of 2 and a
// maxItems of 5, four copies take the stat from 0 to 2, 4, 5 and 5. A stat that is already above
// the bound is brought down to it.
Change CappedStep(float Stats::*stat) {
    return [=](const ItemSO& item) {
        float& value = (*Stats::instance).*stat;
        value = std::min(value + item.addItem, item.maxItems);
    };
}

// Raises current and maximum health together, so the added health arrives filled and the missing
// part stays the same: 30 of 50 with an amount of 10 becomes 40 of 60.
Change Health(float amount) {
    return [=](const ItemSO&) {
        Player::instance->hp += amount;
        Player::instance->hpMax += amount;
    };
}

// Moves only the maximum and leaves current health alone, unlike Health. AUTOTOMY passes a
// negative amount to lower it.
Change MaxHealth(float amount) {
    return [=](const ItemSO&) { Player::instance->hpMax += amount; };
}

// Takes a pointer to the member rather than the template itself, so the template is read from
// Spawnables when the item is applied and not while the table is being built. It must be set by
// then, and it must carry a DroneAI, because both are used unchecked.
Change Drone(const Template* Spawnables::*kind) {
    return [=](const ItemSO&) {
        Instantiate(*((*Spawnables::instance).*kind), Player::instance->Position()).Get<DroneAI>()->Vary();
        // Both kinds of drone share this one count.
        ++GameManager::instance->droneCount;
    };
}

// Works on the maximum as it stands, so the order of items matters: from 100, gaining 10 first and
// then halving gives 55, while halving first gives 60. It needs nothing bound to it, so the table
// names the function directly.
void HalveMaxHealth(const ItemSO&) {
    Player::instance->hpMax /= 2;
}

// One row of the table. The name is the key and has to match the item's record exactly, capitals
// included. An empty list marks a name that is known but changes nothing here, which keeps it from
// being warned about.
struct ItemEffect {
    std::string_view itemName;
    // Run from first to last, each seeing what the ones before it did.
    std::vector<Change> changes;
};

/// Most rows only count the item: the rules that act on it read that count as the run goes on.
const ItemEffect itemEffects[] = {
    {"ADAPTIVE MAGAZINE", {Add(&Stats::ammoBoost, 3)}},
    {"Airburst Drive", {Add(&Stats::airburst)}},
    {"Ash Wake", {Add(&Stats::ashWake)}},
    {"AUTOTOMY", {Add(&Stats::agilityMulti, 0.15f), Add(&Stats::dodgeChance, 0.07f), MaxHealth(-10)}},
    {"BLAST BOOTS", {CappedStep(&Stats::explosiveJump)}},
    {"Black Tincture", {Add(&Stats::abilityCharges)}},
    {"Blood Echo", {Add(&Stats::bloodEcho)}},
    {"BLOODIED HALBERD", {Add(&Stats::blodiedAlabard, 2)}},
    {"CALIBRATED SCOPE",
     {Add(&Stats::firerateMultiplier, -0.1f), Add(&Stats::rangeFlat), Add(&Stats::bulletSpeed, 0.15f)}},
    {"Charred Pledge", {Add(&Stats::charredPledge)}},
    {"CLAWS", {WholeStep(&Stats::claw)}},
    {"Clutch Rewind", {Add(&Stats::clutchRewind)}},
    {"COAGULATED CHARGE", {Add(&Stats::coaugulatedCharge)}},
    {"COAGULATED OFFENSIVE", {Add(&Stats::coaugulatedOffense)}},
    {"Conversion", {Add(&Stats::dropConversion)}},
    {"Corrupted Anvil", {Add(&Stats::corruptedAnvil)}},
    {"CRESCENT BLADE", {Add(&Stats::crescentBlade)}},
    {"Crimson Reaper", {Add(&Stats::bladeOrbiter)}},
    {"CROWN OF THORNS", {Add(&Stats::crown)}},
    {"CRYSTAL CANNONBALL", {Add(&Stats::damageMulti, 0.5f), HalveMaxHealth}},
    {"DEAD KING CROWN", {Add(&Stats::deadkingCrown)}},
    {"Deathdrain Timer", {Add(&Stats::deathDrainTimer)}},
    {"DIRECT BANDAGE", {Add(&Stats::directBandage)}},
    {"DIRTY BLOOD POUCH",
     {Add(&Stats::bloodPouch), Add(&Stats::luckMulti, 0.06f), Add(&Stats::damageMulti, 0.2f), Health(10)}},
    {"Doomfall", {Add(&Stats::doomfall)}},
    {"DRONE", {Drone(&Spawnables::standardDrone)}},
    {"DRONE V2", {Drone(&Spawnables::droneV2)}},
    {"Earthsplitter", {Add(&Stats::earthSplitter)}},
    {"ENHANCED BARREL COOLING SYSTEM", {Add(&Stats::enhancedBarrel), Add(&Stats::ammoBoost, 3)}},
    {"ERGONOMIC HANDLE", {Add(&Stats::firerateMultiplier, 0.1f), CappedStep(&Stats::oiledUpBarrel)}},
    {"Ethereal Displacement", {Add(&Stats::etherealDisplacement)}},
    {"EVIL AURA GEM", {Add(&Stats::evilAuraGem)}},
    {"EXECUTE", {Add(&Stats::execution)}},
    {"FAMINE ROOT", {Add(&Stats::ultraRegen)}},
    {"FEATHERED DESCENT", {}},
    {"FORTUNE'S FAVOR", {Step(&Stats::luckMulti), CappedStep(&Stats::luck)}},
    {"FRAGILE PRISM", {Add(&Stats::prism)}},
    {"FRAGMENTED SHIELD", {CappedStep(&Stats::bulletsExplosionOnDamage)}},
    {"GEM STRIKER", {CappedStep(&Stats::painfulPiggyBank)}},
    {"Grave Mercy", {Add(&Stats::graveMercy)}},
    {"GREASED BARREL", {Add(&Stats::rechargeMultiplier, 0.1f), Step(&Stats::oiledUpBarrel)}},
    {"HARPOONS", {Add(&Stats::harpoon)}},
    {"Heart-in-Formaldehyde", {Add(&Stats::formaldehydeHeart)}},
    {"Heartglass Surge", {Add(&Stats::heartglassSurge)}},
    {"HEAVY ARMOR PLATES", {Health(8), Add(&Stats::agilityMulti, -0.1f)}},
    {"HEAVY STRIKE", {Add(&Stats::heavyStrike), Add(&Stats::firerateMultiplier, -0.15f)}},
    {"Hellstep", {Add(&Stats::hellstep)}},
    {"IRON GAUNTLET", {CappedStep(&Stats::gauntletReinforcements)}},
    {"JEWELRY BOMB", {Add(&Stats::jewelryBomb)}},
    {"KINETIC BULLETS",
     {Add(&Stats::kineticBullet), Add(&Stats::bulletSpeed, 0.3f), Add(&Stats::firerateMultiplier, -0.07f)}},
    {"LACERATION", {}},
    {"Leechshot", {Add(&Stats::leechShot)}},
    {"LIGHTNING STRIKE", {Add(&Stats::lightningStrike)}},
    {"Linked Cloats", {Add(&Stats::cloatPickupDamage)}},
    {"LIVE MEAT", {Add(&Stats::liveMeat)}},
    {"LUCKY ROUND", {CappedStep(&Stats::luckyShot)}},
    {"Missile Heart", {Add(&Stats::missileHeart)}},
    {"MOMENTARY POWER BOOST IMPLANT", {Add(&Stats::powerImplant)}},
    {"MONOCULE MADE OF REAL EYES", {Add(&Stats::rangeFlat)}},
    {"OVERLOAD BELT", {Add(&Stats::overloadBelt)}},
    {"Pact Plunger", {Add(&Stats::pactPlunger)}},
    {"PERFECTED SERUM", {Add(&Stats::perfectSerum)}},
    {"Phantom Core", {Add(&Stats::phantomOrb)}},
    {"PIERCED BARREL", {Add(&Stats::piercedBarrel)}},
    {"PILL POPPER", {CappedStep(&Stats::pillsManiac)}},
    {"Plague Expansion", {Add(&Stats::additionalPlagueCapsules)}},
    {"PLAGUE OF FURY", {Add(&Stats::plagueOfFury)}},
    {"PLAGUEBRINGER", {Add(&Stats::thePlague)}},
    {"PLAGUED MINES", {Add(&Stats::plagueMines)}},
    {"Precision scalpel", {Add(&Stats::precisionScalpel)}},
    {"PRECISION LENSES", {Add(&Stats::critChanceMulti, 0.1f)}},
    {"PRECISION STRIKE SYSTEM", {Add(&Stats::precisionStrikeSystem)}},
    {"PRIMORDIAL SKULLS", {Add(&Stats::primordialSkulls)}},
    {"PULMONARY BLOOM", {Add(&Stats::pulmonaryBlossom)}},
    {"PURE CLOVER", {Add(&Stats::luckMulti, 0.07f)}},
    {"QUICK ROUNDS", {Add(&Stats::quickRounds)}},
    {"REGROWTH", {CappedStep(&Stats::itGrowsBack)}},
    {"Retaliation", {Add(&Stats::retorsion)}},
    {"Ruinous Singularity", {Add(&Stats::ruinousSingularity)}},
    {"Ruptured Gift", {Add(&Stats::rupturedGift)}},
    {"SACRIFICIAL CANDLES", {Add(&Stats::ritualCandle)}},
    {"SACRIFICIAL DAGGER", {Add(&Stats::sacrificalDagger)}},
    {"SANGUINE CRESCENDO", {Add(&Stats::sanguigneCrescendo)}},
    {"SAP SPLINTER", {Add(&Stats::sapSplinter)}},
    {"SELECTIVE VAMPIRISM", {Add(&Stats::selectiveVampirism)}},
    {"Serrated Razor", {Add(&Stats::serratedRazors)}},
    {"Shackle Ball", {Add(&Stats::shackleBall)}},
    {"SHELLSHAKER", {Add(&Stats::shellshaker)}},
    {"SKYWARD STEPS", {Add(&Stats::agilityMulti, 0.2f), CappedStep(&Stats::lightShoes)}},
    {"Spare Sight", {Add(&Stats::autoRedirectChance)}},
    {"SPARE LEG", {Add(&Stats::agilityMulti, 0.1f), Add(&Stats::bulletSpeed, 0.15f)}},
    {"SPECTRAL SCARF", {Add(&Stats::dodgeChance, 0.05f)}},
    {"SPIKED SWORD",
     {Add(&Stats::damageMulti, 0.07f), Add(&Stats::critChanceMulti, 0.03f),
      Add(&Stats::firerateMultiplier, -0.07f)}},
    {"SPIKED TREADS", {CappedStep(&Stats::spikyShoes)}},
    {"Spiritual Conversion", {Add(&Stats::spiritualConversion)}},
    {"Spiritual Regeneration", {Add(&Stats::spiritualRegeneration)}},
    {"STARVED CORE", {Add(&Stats::starvedCore)}},
    {"STERILE BLADE CHARGE", {Add(&Stats::sterileBlade)}},
    {"STEROIDS", {Add(&Stats::damageMulti, 0.05f), Add(&Stats::critChanceMulti, -0.05f), Health(2)}},
    {"STITCHED HEART", {Health(5)}},
    {"SUPPRESSION FIRE", {Add(&Stats::supperssionFire)}},
    {"Surge Clip", {Add(&Stats::surgeClip)}},
    {"Surgical Broadcast", {Add(&Stats::surgicalBroadcast)}},
    {"TENDON BREAKER", {Add(&Stats::tendonBraker)}},
    {"THICK SKIN", {Add(&Stats::thickSkin)}},
    {"THORNY HEART", {Add(&Stats::thornyHeart)}},
    {"TITAN CORE", {CappedStep(&Stats::extraHp), Health(2)}},
    {"Toxic Wake", {Add(&Stats::walkingGas)}},
    {"TRIBAL MACHETE", {Add(&Stats::tribalMachete), Add(&Stats::critChanceMulti, 0.05f)}},
    {"Twin Horns", {Add(&Stats::abilityCharges, 2)}},
    {"ULTIMATE SUPPORT", {Add(&Stats::ultimateSupport)}},
    {"URN OF SOULS", {Add(&Stats::urn)}},
    {"USED BANDAGES", {Add(&Stats::bandages, 0.15f)}},
    {"VERDANT ECHO", {Add(&Stats::verdantEcho)}},
    {"VITAL DESTRUCTION", {Add(&Stats::vitalDestruction), Health(5)}},
    {"VITAL POTION", {Add(&Stats::regenFlat, 0.2f)}},
    {"Voidstep", {Add(&Stats::voidFlier)}},
    {"WANDERING SOULS", {Add(&Stats::wanderingSouls)}},
};

// Pairs a field of the item's record with the stat it is added to. Both sides share one type, so
// pairing a fraction with a whole-number stat does not compile.
template <class T>
struct AdditiveField {
    T ItemSO::*amount;
    T Stats::*stat;
};

// A field left at zero leaves its stat as it was, so a record needs to fill in only what it
// changes. The two names in a row need not match: regenADD goes to regenFlat. A new float field
// that is simply added to a stat needs just a row here.
constexpr AdditiveField<float> additiveFractions[] = {
    {&ItemSO::bleedingChance, &Stats::bleedingChance},
    {&ItemSO::regenADD, &Stats::regenFlat},
    {&ItemSO::damageADD, &Stats::damageMulti},
    {&ItemSO::critChanceADD, &Stats::critChanceMulti},
    {&ItemSO::agilityADD, &Stats::agilityMulti},
    {&ItemSO::rechargeADD, &Stats::rechargeMultiplier},
    {&ItemSO::luckADD, &Stats::luckMulti},
    {&ItemSO::firerateADD, &Stats::firerateMultiplier},
    {&ItemSO::rangeADD, &Stats::rangeMultiplier},
    {&ItemSO::accuracyADD, &Stats::accuracy},
    {&ItemSO::armorADD, &Stats::armor},
    {&ItemSO::dodgeChanceADD, &Stats::dodgeChance},
    {&ItemSO::bulletSpeedADD, &Stats::bulletSpeed},
    {&ItemSO::jumpOnEnemyDamageAdd, &Stats::jumpOnEnemyBoost},
    {&ItemSO::bulletSizeADD, &Stats::bSize},
    {&ItemSO::gravityAdd, &Stats::gravityMultiplier},
    {&ItemSO::cooldownAdd, &Stats::cooldownMulti},
    {&ItemSO::flatPickUpRangeADD, &Stats::flatPickUpRangeAdd},
    {&ItemSO::flatChanceAutoAttract, &Stats::flatChanceAutoAttract},
    {&ItemSO::lifeStealADD, &Stats::lifeStealChance},
    {&ItemSO::burningChanceADD, &Stats::burnChance},
    {&ItemSO::foundHeartsADD, &Stats::foundHearts},
};

// Kept apart from the fractions because pointers to int and float members are different types and
// cannot share an array.
constexpr AdditiveField<int> additiveCounts[] = {
    {&ItemSO::additionalAmmoADD, &Stats::additionalAmmo},
    {&ItemSO::jumpsADD, &Stats::jumpsBoost},
    {&ItemSO::lifeAddOnHeart, &Stats::lifeAddHearts},
};

}  // namespace

void ApplyNamedEffect(const ItemSO& item) {
    // Takes the first row that matches, so a second row with the same name would not be reached.
    const auto effect = std::ranges::find(itemEffects, item.itemName, &ItemEffect::itemName);
    // An unknown name leaves the stats and the player untouched.
    if (effect == std::end(itemEffects)) return Log::Warning("Unknown item name: {}", item.itemName);
    for (const Change& change : effect->changes) change(item);
}

void ApplyAdditiveFields(const ItemSO& item) {
    // Without this flag the whole record is skipped, including its health and gravity.
    if (!item.useCustomItemProperties) return;
    Stats& stats = *Stats::instance;
    for (const auto& [amount, stat] : additiveFractions) stats.*stat += item.*amount;
    for (const auto& [amount, stat] : additiveCounts) stats.*stat += item.*amount;
    // Handled by itself because the stat is a float and the record's number is cast to one, which
    // neither table does.
    stats.soulManipulation += static_cast<float>(item.manipulationADD);
    // Builds the change and runs it at once, so that health from a record behaves as it does in
    // the table: 5 turns 20 of 50 into 25 of 55. The item is passed only because every change
    // takes one; Health ignores it.
    Health(static_cast<float>(item.lifeBoostADD))(item);
    // Has to come after the loops, which have by then added gravityAdd to the multiplier, so that
    // the player is updated from the new value.
    if (item.gravityAdd != 0) Player::instance->UpdateGravity();
}
