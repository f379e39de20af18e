#pragma once

#include "engine/scene/Component.h"

class Enemy;

/// Makes enemies vanish, and brings them back somewhere in the middle of the arena.
class EnemyTeleporter final : public Component {
public:
    static inline Ref<EnemyTeleporter> instance;

    // Opposite corners of where they come back
    Vec2 minRange{-6, 2};
    Vec2 maxRange{6, -2};

    static void Describe(Schema<EnemyTeleporter>& schema);

    void CallEnemyTeleport(Enemy& enemy, float seconds);

private:
    void OnCreate() override { instance = this; }

    Sequence TP(LifeRef<Enemy> enemy, float seconds);
    Vec2 ChooseArrival(Vec2 fallback) const;
};

/// A place in a map for `AnimationHelper::TeleportToRandomStagePoint`.
class EnemyTPPoint final : public Component {};
