#pragma once

#include "engine/scene/Component.h"

class Body;
class DamageDealer;

// Items that hurt whatever comes close enough to touch them.

/// Crimson Reaper: a blade for each copy, on a wheel whose parent keeps up with the player.
class OrbiterHandler final : public Component {
public:
    std::vector<Ref<SceneObject>> bleedingOrbiters;

    static void Describe(Schema<OrbiterHandler>& schema);

private:
    void OnFirstFrame() override { Object().Parent()->SetParent(nullptr); }
    void OnFrame() override;
};

/// Shackle Ball: a ball on a chain, which hurts by the player's weight.
class ShackleBallHandler final : public Component {
public:
    Ref<SceneObject> folder;  // the ball and its chain
    Ref<DamageDealer> dmg;
    float damage = 6;
    float linkLength = 0.25f;

    static void Describe(Schema<ShackleBallHandler>& schema);

private:
    void OnFrame() override;

    void HaulChain() const;
};

/// Moves its object onto one body, and pins the head of a chain to that body.
class ChainHardAttach final : public Component {
public:
    Ref<Body> footRb;
    Ref<Body> headRb;

    static void Describe(Schema<ChainHardAttach>& schema);

private:
    void OnFirstFrame() override;
};

/// VITAL DESTRUCTION: makes its blast as strong as the player is healthy.
class VitalDestructionHandler final : public Component {
public:
    Ref<DamageDealer> dealer;

    static void Describe(Schema<VitalDestructionHandler>& schema);

private:
    void OnEnable() override;
};
