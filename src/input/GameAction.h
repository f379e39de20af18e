#pragma once

/// What the player can ask for, on whatever device. The names are part of the keys of saved bindings.
enum class GameAction {
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Jump,
    Fire,
    Interact,
    Reload,
    Ability,
    ViralShot,
    WeaponAbility,
    Pause,
    Select,
};
