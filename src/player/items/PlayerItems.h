#pragma once

#include "engine/scene/Component.h"

class Player;

/// The items that answer what happens to the player. Each does nothing until it is owned.
class PlayerItems final : public Component {
public:
    static inline Ref<PlayerItems> instance;

    // PlayerItemsHealth.cpp

    void OnDodge();
    void OnHurt();
    void OnHeal(float amount);
    void OnRegenerate(float amount);
    /// Every frame, once death has been settled.
    void WatchLowHealth();

    // PlayerItems.cpp

    /// Every frame with an enemy underfoot.
    void OnStomp(Vec2 victim);
    void OnLand();
    void OnAirJump();
    void OnDash();
    void OnAbility();
    void BeforeGem();
    void AfterGem(int value);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Sequence BloodPouch();
    Sequence CloatIncrease();
    Sequence AshWake();
    void ClutchRewind();

    Ref<Player> player;
    float regennedHp = 0;       // towards the next sap splinter
    float regennedHpOther = 0;  // towards the next verdant echo
    float restoredLife = 0;     // towards the next vital destruction
    float clutchBonus = 0;      // what the clutch rewind has put on, and so what it must take off
    int takenGems = 0;          // towards the next jewelry bomb
};
