#pragma once

#include "core/Poolable.h"
#include "engine/scene/Component.h"

class Player;
class SpriteRenderer;

/// Something pooled that flies to a player who comes near, and blinks out if left lying.
class Pickup : public Poolable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float attractionRange = 1;  // before the run's bonus
    float despawnTime = 4;
    bool canPickUp = true;

    static void Describe(Schema<Pickup>& schema);

    /// Keeps one that appears on top of the player from being collected unseen.
    void CanPickUpDelayStarter();

protected:
    /// Starts a life, which lasts `extraSeconds` longer than `despawnTime` alone would make it, and with
    /// `outlastsTutorial` as long again as the first run's lessons go on.
    void Appear(float extraSeconds, bool outlastsTutorial = false);
    /// Pick-ups stand still under menus and hit-stops.
    static bool IsHeld();
    void FlyToPlayer();
    void CollectIfClose();

    void OnTriggerBegin(Collider& other) override;

private:
    struct Attraction {
        float speed = 5;
        bool started = false;
        bool rolled = false;
    };

    virtual void Reward(Player& player) = 0;

    void Collect();
    void AllowPickUp() { canPickUp = true; }
    Sequence Despawn(float delay, bool outlastsTutorial);

    Attraction attraction;
};
