// From a record's description to the text that the player reads.

#include <fmt/core.h>

#include "items/shop/ItemSelection.h"

namespace {

// Replaced in this order. A new token that starts like a shorter one, as #UPPER would with #UP,
// must stand before it, or the shorter one would eat its beginning.
constexpr std::pair<std::string_view, std::string_view> iconTokens[] = {
    {"#HEALTH", "health"},     {"#LUCK", "luck"},     {"#DAMAGE", "damage"}, {"#REGEN", "regen"},
    {"#FIRERATE", "firerate"}, {"#BSPEED", "bspeed"}, {"#RELOAD", "reload"}, {"#DODGE", "dodge"},
    {"#ACCURACY", "accuracy"}, {"#CRIT", "crit"},     {"#JUMP", "jump"},     {"#AGILITY", "agility"},
    {"#MANIPULATION", "sman"}, {"#UP", "up"},         {"#DOWN", "down"},     {"#LIFESTEAL", "lifesteal"},
};

void Replace(std::string& text, std::string_view token, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains its own token
    // can't loop for ever. The token must not be empty, as that would match at every position
    // without end.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}

/// Without the noise in a float's last digits.
std::string Number(float value) {
    return fmt::format("{:g}", value);
}

// Turns 0.25 into "25"; the percent sign is up to the caller.
std::string Hundredths(float share) {
    return Number(share * 100);
}

// Each tier is filled from its own record, so the lines of one upgrade can show different numbers.
std::string TierText(const ItemSO& tier) {
    std::string text = ItemSelection::ReplacePlaceholders(tier.itemDescription, tier.bleeding, tier.timer,
                                                          tier.lifesteal, tier.damageBoost);
    Replace(text, "[RECHARGE]", Hundredths(tier.rechargeMultiplier) + "%");
    Replace(text, "[HUNGRY]", Hundredths(tier.eatingChance) + "%");
    return text;
}

std::string FurtherTierLine(const ItemSO* tier, bool isIncluded) {
    if (!tier) return "";
    return isIncluded ? "\n" + TierText(*tier) : "\n<color=grey>" + TierText(*tier) + "</color>";
}

// For a tier II upgrade, the first two lines are plain and the third is grey. Without a tier1 the
// upgrade's own description stands first, with its placeholders still in it.
std::string TierLines(const ItemSO& upgrade) {
    return (upgrade.tier1 ? TierText(*upgrade.tier1) : upgrade.itemDescription) +
           FurtherTierLine(upgrade.tier2, upgrade.tier != "I") +
           FurtherTierLine(upgrade.tier3, upgrade.tier == "III");
}

}  // namespace

std::string ItemSelection::IconTextTranslator(std::string text) {
    for (const auto& [token, icon] : iconTokens) Replace(text, token, fmt::format("<sprite name={}>", icon));
    return text;
}

std::string ItemSelection::ReplacePlaceholders(std::string text, float bleeding, float timer, float lifeSteal,
                                               float damage) {
    Replace(text, "[BLEEDING]", Hundredths(bleeding) + "%");
    Replace(text, "[TIMER]", Number(timer));
    Replace(text, "[LIFESTEAL]", Hundredths(lifeSteal));
    Replace(text, "[DAMAGE]", Hundredths(damage));
    return text;
}

std::string ItemSelection::DescriptionOf(const ItemSO& item) {
    std::string text = item.isBullet ? TierLines(item) : item.itemDescription;
    // Tiers have had their timer filled in by TierText, so this serves plain items and upgrades
    // without a tier1.
    Replace(text, "[TIMER]", Number(item.timer));
    return IconTextTranslator(std::move(text));
}
