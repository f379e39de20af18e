/*
 * Rolls a pair of stat changes, writes them as text and applies them to the run. Each kind has one
 * table row that says how its size is rolled and written, which stat it moves and within what
 * bounds. Rolling changes no stat, so an offer can show its curse before anyone accepts it; each
 * call to apply adds the sizes once more.
 */
#include "items/shop/Curse.h"

#include <fmt/core.h>

#include <limits>

#include "core/Stats.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "player/Player.h"

namespace {

/// How a kind's size is rolled and written.
struct Measure {
    float (*roll)();
    std::string (*write)(float size);
};

// The text is rounded but the applied size is not: 0.034 reads +3% and still adds 0.034.
constexpr Measure share{[] { return Random::Range(0.03f, 0.1f); },
                        [](float size) { return fmt::format("{:+}%", RoundToInt(size * 100)); }};
// The whole-number Range leaves out its upper end, as RollKind also relies on, so this gives 1 or
// 2.
constexpr Measure points{[] { return static_cast<float>(Random::Range(1, 3)); },
                         [](float size) { return fmt::format("{:+}", RoundToInt(size)); }};
constexpr Measure healing{[] { return Random::Range(0.1f, 0.6f); },
                          [](float size) { return fmt::format("{:+.1f} HP/s", size); }};

struct Limits {
    float lowest = std::numeric_limits<float>::lowest();
    float highest = std::numeric_limits<float>::max();
};

// Keeps a malus from bringing a multiplier to zero or below: 0.15 with -0.08 ends at 0.1.
constexpr Limits multiplier{.lowest = 0.1f};
constexpr Limits chance{.lowest = 0, .highest = 1};

struct Kind {
    std::string_view label;
    Measure measure;
    float Stats::*stat;  // null for the player's maximum health
    Limits limits = {};
};

/// In the order of `BonusAndMalus`.
constexpr Kind kinds[] = {
    {"HP", points, nullptr, {.lowest = 1}},
    {"DAMAGE", share, &Stats::damageMulti, multiplier},
    {"FIRERATE", share, &Stats::firerateMultiplier, multiplier},
    {"REGENERATION", healing, &Stats::regenFlat},
    {"ARMOR", share, &Stats::armor, multiplier},
    {"LIFESTEAL", share, &Stats::lifeStealChance, chance},
    {"DODGE CHANCE", share, &Stats::dodgeChance, chance},
    {"AGILITY", share, &Stats::agilityMulti, multiplier},
    {"BULLET SPEED", share, &Stats::bulletSpeed, multiplier},
    {"WEIGHT", share, &Stats::gravityMultiplier, multiplier},
    {"SOUL MANIPOLATION", points, &Stats::soulManipulation},
    {"RANGE", share, &Stats::rangeMultiplier, multiplier},
    {"RELOAD SPEED", share, &Stats::rechargeMultiplier, multiplier},
};
// Rows are found by the enum's value, so a new kind needs its row at the same position. This
// catches a missing row, but not a swapped one.
static_assert(std::size(kinds) == enumCount<Curse::BonusAndMalus>);

const Kind& RowOf(Curse::BonusAndMalus kind) {
    return kinds[static_cast<size_t>(kind)];
}

Curse::BonusAndMalus RollKind() {
    return static_cast<Curse::BonusAndMalus>(Random::Range(0, static_cast<int>(std::size(kinds))));
}

std::string Line(Curse::Shift shift) {
    const Kind& kind = RowOf(shift.kind);
    return fmt::format("{} {}", kind.label, kind.measure.write(shift.size));
}

void Apply(Curse::Shift shift) {
    const Kind& kind = RowOf(shift.kind);
    float& value = kind.stat ? (*Stats::instance).*kind.stat : Player::instance->hpMax;
    value = std::clamp(value + shift.size, kind.limits.lowest, kind.limits.highest);
    if (shift.kind == Curse::BonusAndMalus::Weight) Player::instance->UpdateGravity();
}

}  // namespace

Curse Curse::RollInfectionBonusAndMalus() {
    const BonusAndMalus bonus = RollKind();
    // Drawn again until it differs from the bonus, or the two could cancel out on one stat.
    BonusAndMalus malus = RollKind();
    while (malus == bonus) malus = RollKind();
    return {{bonus, RowOf(bonus).measure.roll()}, {malus, -RowOf(malus).measure.roll()}};
}

std::string Curse::GetInfectionRollTextCompact() const {
    return Line(rolledBonus) + "\n" + Line(rolledMalus);
}

void Curse::ApplyInfectionBonusAndMalus() const {
    Apply(rolledBonus);
    Apply(rolledMalus);
}
