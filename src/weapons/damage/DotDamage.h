#pragma once

/// The vocabulary of status effects that bullets and hit boxes carry.
struct DotDamage {
    enum class DotType {
        None,
        Plague,
        Burn,
        Bleeding,
        Electricshock,
        HeartOnHit,
        Shred,
        Toxic,
        Blackhole,
        AmmoRestore,
        SmokeScreen,
        ClotsOnDamage,
    };
};
