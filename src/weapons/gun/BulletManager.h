#pragma once

#include "engine/scene/Component.h"
#include "weapons/projectiles/Bullet.h"

struct ItemSO;

/// One round of the magazine, with what it gives to the bullets of its trigger pull.
struct Bullets {
    std::vector<Bullet::Properties> appliedProperties;
    std::vector<const ItemSO*> appliedBullets;
    int currentCapacity = 0;  // slots taken by upgrades
    int maxCapacity = 2;
};

/// Holds the rounds of the magazine, in the order they are fired.
class BulletManager final : public Component {
public:
    static inline Ref<BulletManager> instance;

    std::vector<Bullets> allBullets;

    /// Null, with a warning, when there is no such round.
    Bullets* GetBullet(int index);

private:
    void OnCreate() override { instance = this; }
};
