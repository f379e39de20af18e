#pragma once

#include "engine/scene/Component.h"

class BulletSpawner;

/// A flying ally that keeps near the player, or chases the nearest enemy, and fires in bursts.
class DroneAI final : public Component {
public:
    static inline std::vector<Ref<DroneAI>> allDrones;  // the enabled ones

    // Flight
    bool moveTowardsEnemies = true;
    bool rotateTowardsEnemies = true;    // leans the way it flies
    float distanceToStayFromPlayer = 3;  // its makers vary it, but its flight does not read it
    float movementRangeAroundPlayer = 10;
    float separationDistance = 2.5f;  // between the points that two drones roam to
    float positionAdjustmentRange = 1.5f;

    // Fire
    Ref<BulletSpawner> mySpawner;  // by default, the first below it
    int repeatShot = 1;            // shots in a burst
    float shootRepeatTimer = 0.01f;
    float shootCooldown = 3;
    float speed = 12;  // of its bullets
    float damage = 2;
    float scalingMultiplier = 1;  // damage for each point of soul manipulation

    static void Describe(Schema<DroneAI>& schema);

    /// Scales its spacing and its bullets' speed by up to a fifth either way, so that no two are alike.
    void Vary();
    /// Back to the pool, or destroyed if it did not come from there.
    void Die();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    const SceneObject* NearestEnemy() const;
    Vec2 RoamingPoint(Vec2 centre) const;
    bool IsCrowded(Vec2 point) const;
    void Tilt();
    Sequence Burst();
    void Shoot() const;

    Ref<SceneObject> targ;  // what its path agent flies to
    bool isShooting = false;
};
