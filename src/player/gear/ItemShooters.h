#pragma once

#include "engine/scene/Component.h"

class Bullet;
class Template;

/// A gun that an item mounts on the player, and that aims at the nearest enemy by itself.
class ItemShooter : public Component {
public:
    const Template* bullet = nullptr;
    float damage = 1;
    float speed = 12;
    float speedError = 0;  // added to the speed
    float speedDecay = 1;
    float lifeTime = 5;
    float damageFalloff = 0.5f;

protected:
    template <class Self>
    static void DescribeShot(Schema<Self>& schema);

    /// A new bullet, not a pooled one, straight at the nearest enemy if there is one.
    void ShootAtNearest() const;
    void Fill(Bullet& shot) const;
};

/// Fires as many times a second as the run's drone level.
class DroneHandler final : public ItemShooter {
public:
    static inline Ref<DroneHandler> instance;

    Ref<SceneObject> drone;  // shown while it has a level

    static void Describe(Schema<DroneHandler>& schema);

    void Shoot() const;
    /// Shoots, and starts the countdown again.
    void IncreaseShot();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    float shoot = 0;  // the countdown to the next shot
};

/// SUPPRESSION FIRE: rockets that may follow a pull of the trigger.
class RocketLauncherHelper final : public ItemShooter {
public:
    static inline Ref<RocketLauncherHelper> instance;

    Ref<SceneObject> drone;  // shown while the item is owned

    static void Describe(Schema<RocketLauncherHelper>& schema);

    void Shoot() const;
    /// Rolls the rockets of one trigger pull.
    void IncreaseShot() const;

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
};

/// PRIMORDIAL SKULLS: skulls that fly as the player heals.
class SkullBulletHandler final : public ItemShooter {
public:
    static inline Ref<SkullBulletHandler> instance;

    Ref<SceneObject> skull;  // shown while the item is owned
    float aimSpread = 5;     // degrees either way

    static void Describe(Schema<SkullBulletHandler>& schema);

    void Shoot() const;
    /// Counts that much healing towards the next skulls.
    void IncreaseShot(float value);

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    float shoot = 0;  // healed since the last skulls
};
