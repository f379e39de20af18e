#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
struct Sprite;

/// The remains of an enemy, which lie about for a while and feed the vulture.
class ProceduralCorpse final : public Component {
public:
    Ref<SpriteRenderer> myRenderer;
    const Sprite* myCorpse = nullptr;
    float disappearTImer = 6;  // seconds

    static void Describe(Schema<ProceduralCorpse>& schema);

    /// Takes a corpse from the pool and throws it with a force.
    static ProceduralCorpse& Leave(const Sprite& sprite, Vec2 position, Vec2 scale, Vec2 force);

    /// Shows `myCorpse`, and starts the time that it has left.
    void Inizialize();
    void Die();

private:
    void OnEnable() override;
    void OnDisable() override { tick.Cancel(); }

    void CanEat() { canbeEaten = true; }
    void TryConsume();

    bool canbeEaten = false;
    Subscription tick;
};
