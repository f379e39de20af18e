#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;
struct Sprite;

/// A block that breaks when the player's head hits it from below, or when a shot does.
class BrickableBlock final : public Component {
public:
    Ref<SpriteRenderer> spr;
    std::vector<const Sprite*> randomSprite;

    static void Describe(Schema<BrickableBlock>& schema);

    void Die();

private:
    void OnCreate() override;
    void OnTriggerBegin(Collider& other) override;
};
