#pragma once

#include "items/drops/FloatingDrop.h"

class Animator;
struct Clip;
struct Sound;

/// A found bullet or a heart, which lies there until the player comes for it.
class DropBehaviour final : public FloatingDrop {
public:
    bool isBullet = true;
    bool isHeart = false;
    Ref<Animator> anim;
    const Clip* bullet = nullptr;
    const Clip* heart = nullptr;
    const Sound* bulletSound = nullptr;

    static void Describe(Schema<DropBehaviour>& schema);

    /// A heart from the pool, within a unit of that place.
    static DropBehaviour& SpawnHeart(Vec2 origin);

    /// Turns it into a shot at the nearest enemy, if there is one.
    void CondorAbility();

private:
    void OnFrame() override;
    void Touch(Player& player) override;

    void CollectBullet(Player& player) const;
    void ReleaseHeartWeapons() const;
};
