#pragma once

#include <string>

/// What an infected offer does besides its item: it raises one stat and lowers another.
struct Curse {
    // clang-format off
    enum class BonusAndMalus {
        HP, Damage, Firerate, Regen, Armor, Lifesteal, Dodge, Agility, BulletSpeed, Weight, SoulManipulation,
        Range, Reload,
    };
    // clang-format on

    struct Shift {
        BonusAndMalus kind;
        float size;  // a share or a flat amount, by its kind; negative in a malus
    };

    Shift rolledBonus;
    Shift rolledMalus;

    static Curse RollInfectionBonusAndMalus();
    /// A line for each, such as "DAMAGE +5%".
    std::string GetInfectionRollTextCompact() const;
    void ApplyInfectionBonusAndMalus() const;
};
