#pragma once

#include "engine/scene/Component.h"

class Enemy;
class Template;

/// Brings into the arena what items, masks and guns call for, and outlives whoever called.
class Conjurer final : public Component {
public:
    static inline Ref<Conjurer> instance;

    const Template* kingCrownIcon = nullptr;

    static void Describe(Schema<Conjurer>& schema);

    static void SpawnObjectToRandomEnemy(const Template& source);
    static void SpawnSlashes(int numberOfSlash, Vec2 position, float interval);
    static void SquidTentacles();
    /// A drone that leaves again after that many seconds.
    void SpawnDrone(const Template& drone, Vec2 position, float seconds);
    /// Two of the level's enemies, which fight for the player for a while.
    void TrySpawnFriendly();
    /// Moves the player clear of danger.
    void CallEtherealDisplacement();

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    Sequence SelectiveVampirism();
    void Drain(Enemy& victim, float damage);
    Sequence FriendlySpawnSequence(const Template* kind);
    void Crown(Enemy& ally) const;

    Ref<SceneObject> tempFXVamp;
    SequenceHandle etherealDisplacement;
};
