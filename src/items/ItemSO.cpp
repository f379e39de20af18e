/*
 * Binds each field of an item record to the name it has in the content, and gives the item's name
 * in capitals for display. One record type serves both the items that change a run's stats and the
 * bullet upgrades that change the gun, so a given entry uses only part of the fields. The strings
 * are the content's names for the fields: renaming one here means renaming it in the content too.
 */
#include "items/ItemSO.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"

void ItemSO::Describe(Schema<ItemSO>& schema) {
    // Brings in the fields of the base record, which the unlock code uses for entries of every
    // kind.
    schema.Include<UnlockableSO>();
    // UnlockObjectsList doesn't look at this flag: it sells whatever its own list holds.
    schema.Field("mustBeUnlocked", &ItemSO::mustBeUnlocked);
    // The unlock of an item is saved under a key made from this name, so changing it in the
    // content cuts the item off from unlocks already saved.
    schema.Field("itemName", &ItemSO::itemName);
    schema.Field("itemDescription", &ItemSO::itemDescription);
    schema.Field("buildType", &ItemSO::buildType);
    schema.Field("rarity", &ItemSO::rarity);
    // The price in gems. The seller in the hub ignores it and works out his price in clots from
    // his own two costs.
    schema.Field("price", &ItemSO::price);
    schema.Field("timer", &ItemSO::timer);
    schema.Field("isBullet", &ItemSO::isBullet);
    schema.Field("buildPull", &ItemSO::buildPull);
    schema.Field("addItem", &ItemSO::addItem);
    schema.Field("maxItems", &ItemSO::maxItems);
    // Shown both by the icon strips of ItemLayout and by the toast that announces a purchase in
    // the hub.
    schema.Field("itemImage", &ItemSO::itemImage);
    schema.Field("bulletSlotCost", &ItemSO::bulletSlotCost);
    schema.Field("property", &ItemSO::property);
    // From here to `shredChance` come the numbers of a bullet upgrade; those an item adds to the
    // run's stats start at `bleedingChance`.
    schema.Field("firerateBoost", &ItemSO::firerateBoost);
    schema.Field("bulletsToShootBoost", &ItemSO::bulletsToShootBoost);
    schema.Field("repeatShotBoost", &ItemSO::repeatShotBoost);
    schema.Field("repeatSpeedBoost", &ItemSO::repeatSpeedBoost);
    schema.Field("damageBoost", &ItemSO::damageBoost);
    schema.Field("damageFallOffPerSecondBoost", &ItemSO::damageFallOffPerSecondBoost);
    schema.Field("lifeTimeBoost", &ItemSO::lifeTimeBoost);
    schema.Field("speedBoost", &ItemSO::speedBoost);
    schema.Field("speedDecayBoost", &ItemSO::speedDecayBoost);
    schema.Field("speedDifference", &ItemSO::speedDifference);
    schema.Field("radiusBoost", &ItemSO::radiusBoost);
    schema.Field("bounces", &ItemSO::bounces);
    schema.Field("piercing", &ItemSO::piercing);
    schema.Field("mirrors", &ItemSO::mirrors);
    schema.Field("explosions", &ItemSO::explosions);
    schema.Field("homingTime", &ItemSO::homingTime);
    schema.Field("size", &ItemSO::size);
    schema.Field("splinterChance", &ItemSO::splinterChance);
    schema.Field("mortarChance", &ItemSO::mortarChance);
    schema.Field("critChanceBoost", &ItemSO::critChanceBoost);
    schema.Field("rechargeTimeBoost", &ItemSO::rechargeTimeBoost);
    // The one number among the bullet upgrade's boosts that starts at 1 instead of 0.
    schema.Field("aimSpreadBoostMulti", &ItemSO::aimSpreadBoostMulti);
    schema.Field("bleeding", &ItemSO::bleeding);
    // Not to be confused with `lifeStealADD` below, which belongs to the stats of an item; the two
    // differ in type of entry and in the case of one letter.
    schema.Field("lifesteal", &ItemSO::lifesteal);
    schema.Field("tripleShot", &ItemSO::tripleShot);
    schema.Field("applyBoomerang", &ItemSO::applyBoomerang);
    schema.Field("applyFloating", &ItemSO::applyFloating);
    schema.Field("increasePower", &ItemSO::increasePower);
    schema.Field("applyBleedingAoe", &ItemSO::applyBleedingAoe);
    schema.Field("toxicChance", &ItemSO::toxicChance);
    schema.Field("electrocuteChance", &ItemSO::electrocuteChance);
    schema.Field("ammoRestoreChance", &ItemSO::ammoRestoreChance);
    schema.Field("blackholeChance", &ItemSO::blackholeChance);
    schema.Field("smokeScreenChance", &ItemSO::smokeScreenChance);
    // Starts at 0, whereas `aimSpreadBoostMulti` starts at 1, so the two similar names don't share
    // a neutral default.
    schema.Field("rechargeMultiplier", &ItemSO::rechargeMultiplier);
    schema.Field("freeShotChance", &ItemSO::freeShotChance);
    schema.Field("eatingChance", &ItemSO::eatingChance);
    schema.Field("shredChance", &ItemSO::shredChance);
    schema.Field("canUpgradeTier", &ItemSO::canUpgradeTier);
    schema.Field("tier", &ItemSO::tier);
    // The tiers and `nextTier` are pointers to other records of this same type, null unless the
    // entry has such a chain.
    schema.Field("tier1", &ItemSO::tier1);
    schema.Field("tier2", &ItemSO::tier2);
    schema.Field("tier3", &ItemSO::tier3);
    schema.Field("nextTier", &ItemSO::nextTier);
    schema.Field("punishment", &ItemSO::punishment);
    schema.Field("useCustomItemProperties", &ItemSO::useCustomItemProperties);
    // Has no ADD in its name, yet it belongs with the stats below; `bleeding` above is the bullet
    // upgrade's own.
    schema.Field("bleedingChance", &ItemSO::bleedingChance);
    schema.Field("lifeBoostADD", &ItemSO::lifeBoostADD);
    schema.Field("regenADD", &ItemSO::regenADD);
    schema.Field("damageADD", &ItemSO::damageADD);
    schema.Field("critChanceADD", &ItemSO::critChanceADD);
    schema.Field("agilityADD", &ItemSO::agilityADD);
    schema.Field("rechargeADD", &ItemSO::rechargeADD);
    schema.Field("luckADD", &ItemSO::luckADD);
    schema.Field("firerateADD", &ItemSO::firerateADD);
    schema.Field("additionalAmmoADD", &ItemSO::additionalAmmoADD);
    schema.Field("rangeADD", &ItemSO::rangeADD);
    schema.Field("accuracyADD", &ItemSO::accuracyADD);
    schema.Field("armorADD", &ItemSO::armorADD);
    schema.Field("dodgeChanceADD", &ItemSO::dodgeChanceADD);
    schema.Field("bulletSpeedADD", &ItemSO::bulletSpeedADD);
    schema.Field("jumpsADD", &ItemSO::jumpsADD);
    schema.Field("jumpOnEnemyDamageAdd", &ItemSO::jumpOnEnemyDamageAdd);
    schema.Field("bulletSizeADD", &ItemSO::bulletSizeADD);
    schema.Field("gravityAdd", &ItemSO::gravityAdd);
    schema.Field("cooldownAdd", &ItemSO::cooldownAdd);
    schema.Field("flatPickUpRangeADD", &ItemSO::flatPickUpRangeADD);
    schema.Field("flatChanceAutoAttract", &ItemSO::flatChanceAutoAttract);
    schema.Field("manipulationADD", &ItemSO::manipulationADD);
    schema.Field("lifeStealADD", &ItemSO::lifeStealADD);
    schema.Field("burningChanceADD", &ItemSO::burningChanceADD);
    schema.Field("foundHeartsADD", &ItemSO::foundHeartsADD);
    schema.Field("lifeAddOnHeart", &ItemSO::lifeAddOnHeart);
}

// Works on a copy, because `itemName` itself has to keep its spelling as part of the save key.
// "Blood Bag" comes out as "BLOOD BAG".
std::string ItemSO::ShownName() const {
    std::string shown = itemName;
    // The letter is taken as unsigned char since std::toupper is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    std::ranges::transform(shown, shown.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return shown;
}
