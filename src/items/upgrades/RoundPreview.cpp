/*
 * Builds the rich text that sets a round against the gun's bare figures. The round's applied
 * properties are summed into one `Change`, which `Figures` turns into altered numbers with the
 * gun's own in grey behind them. `Notes` then adds a line for each special property present, and
 * `Capacity` ends with the room left for the offered item. All of it comes from the arguments,
 * except for the kinetic bonus, which is read from `Stats::instance`, so that has to exist first.
 */
#include "items/upgrades/RoundPreview.h"

#include <fmt/core.h>

#include "core/Stats.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using Property = Bullet::Properties;

/// Shares of the gun's own figures, except for `crit`, which is added to its chance.
struct Change {
    float speed = 0;
    float damage = 0;
    float spread = 0;
    float crit = 0;
};

// A property that is absent here changes no figure: `AmmoRestore`, for one, has a note and nothing
// else.
constexpr std::pair<Property, Change> changes[] = {
    {Property::IncreasedSpeed, {.speed = 0.5f, .damage = -0.05f}},
    {Property::IncreasedDamage, {.speed = -0.1f, .damage = 0.5f}},
    {Property::IncreasedCrit, {.crit = 0.2f}},
    {Property::Split, {.damage = -0.25f, .spread = 0.15f}},
    {Property::Explode, {.speed = -0.1f}},
    {Property::Bouncy, {.damage = -0.1f}},
    {Property::Piercing, {.speed = -0.1f, .damage = -0.1f}},
    {Property::Mirrored, {.damage = -0.2f}},
    {Property::Precise, {.speed = -0.1f, .spread = -0.4f}},
    {Property::Homing, {.speed = -0.1f}},
};

struct Note {
    Property property;
    std::string_view text;
    // Multiplied by the number of copies to fill the `{}` of the text, so two Piercing show 6.
    // Texts without a placeholder ignore the number.
    int countPerCopy = 1;
};

constexpr Note notes[] = {
    {Property::AmmoRestore, "\n-RESTORES {} AMMO ON HIT."},
    {Property::Bouncy, "\n-CAN BOUNCE."},
    {Property::Explode, "\n-CREATES AN EXPLOSION ON IMPACT."},
    {Property::Mirrored, "\n-FIRES TWO EXACT COPIES OF THE SAME BULLET TO THE RIGHT AND LEFT."},
    {Property::Split, "\n-SPLITS IN ANOTHER EXACT COPY."},
    {Property::Piercing, "\n-CAN PASS THROUGH {} ENEMY(s)", 3},
    {Property::Homing, "\n-TRAVELS TO THE NEAREST ENEMY"},
};

Change ChangeOf(const Bullets& round) {
    constexpr float kineticSpeed = 0.75f;
    constexpr float speedPerKineticDamage = 30;
    Change sum;
    for (const auto& [property, change] : changes) {
        // Copies stack by plain addition: two Split give -0.5 damage and +0.3 spread.
        const auto copies = static_cast<float>(std::ranges::count(round.appliedProperties, property));
        sum.speed += copies * change.speed;
        sum.damage += copies * change.damage;
        sum.spread += copies * change.spread;
        sum.crit += copies * change.crit;
    }
    // Has to follow the loop, because the damage gained depends on the whole speed change. One
    // IncreasedSpeed makes 0.5 + 0.75 = 1.25 speed, which adds 1.25 / 30, about 0.04, to the
    // damage.
    if (Stats::instance->kineticBullet > 0) {
        sum.speed += kineticSpeed;
        sum.damage += sum.speed / speedPerKineticDamage;
    }
    return sum;
}

std::string Figures(const Change& change, const WeaponSO& gun) {
    constexpr float shownPerDamage = 10;
    // Only the first entry of `damages` is shown, and the list must not be empty.
    const float damage = gun.damages.front() * shownPerDamage;
    return fmt::format(
        "DAMAGE: {:g}<color=grey>({:g})</color>\nSPEED: {:g}<color=grey>({:g})</color>\n"
        "SPREAD: {:g}<color=grey>({:g})</color>\nCRIT. CHANCE: {:.0f}%<color=grey>({:.0f}%)</color>",
        std::floor((change.damage + 1) * damage), std::floor(damage), (change.speed + 1) * gun.speed,
        gun.speed, (change.spread + 1) * gun.aimSpread, gun.aimSpread, (change.crit + gun.critChance) * 100,
        gun.critChance * 100);
}

std::string Notes(const Bullets& round) {
    std::string text;
    for (const Note& note : notes) {
        const auto copies = std::ranges::count(round.appliedProperties, note.property);
        // The text comes out of a table at run time, so `fmt::runtime` is needed to pass it as a
        // format.
        if (copies > 0) text += fmt::format(fmt::runtime(note.text), copies * note.countPerCopy);
    }
    return "<color=grey>" + text + "</color>";
}

std::string Warning(std::string_view text) {
    return fmt::format("\n<color=red><i>{}</i></color>", text);
}

std::string Capacity(const Bullets& round, const ItemSO& offer) {
    const int room = round.maxCapacity - round.currentCapacity;
    std::string text;
    // An item that costs exactly the room left fits. At 5/6 the room is 1: a cost of 1 brings no
    // warning, a cost of 2 does.
    if (room <= 0) {
        text = Warning("MAX BULLET CAPACITY.");
    } else if (room < offer.bulletSlotCost) {
        text = Warning("NOT ENOUGH CAPACITY.");
    }
    // The count is shown in every case, in the same red style as the warnings.
    return text + Warning(fmt::format("CAPACITY: {}/{}", round.currentCapacity, round.maxCapacity));
}

}  // namespace

std::string RoundPreview(const Bullets& round, const WeaponSO& gun, const ItemSO& offer) {
    return Figures(ChangeOf(round), gun) + Notes(round) + Capacity(round, offer);
}
