#pragma once

#include "engine/scene/Component.h"

class Bullet;
class Enemy;

/// For a while, drags the flying enemies and the enemy shots that come near it to its centre.
class MagnetEffect final : public Component {
public:
    float attractionRange = 5;
    float moveSpeed = 8;
    float duration = 1.5f;
    bool onDurationDespawn = true;  // otherwise it stays, and pulls no more

    static void Describe(Schema<MagnetEffect>& schema);

private:
    void OnEnable() override { Start(Pull()); }
    void OnDisable() override { Release(); }

    Sequence Pull();
    bool IsInRange(const Component& other) const {
        return Distance(Position(), other.Position()) <= attractionRange;
    }
    void CatchEnemies();
    void CatchShots();
    void DragTo(Vec2 centre) const;
    void Release();

    std::vector<LifeRef<Enemy>> caughtEnemies;
    std::vector<LifeRef<Bullet>> caughtShots;
};
