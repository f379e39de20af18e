#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Outline;

/// A pooled number that floats up from whoever was hurt or healed.
class DamageIndicator final : public Component {
public:
    enum class Kind {
        Hit,       // on an enemy
        Critical,  // on an enemy
        Hurt,      // on the player
        Heal,
    };

    int damage = 0;  // as shown: below 0 for a wound
    bool isCrit = false;
    bool isDodge = false;  // keeps its authored text
    bool showHeart = false;
    float animSpeed = 1;
    Ref<Label> text;
    Ref<Outline> outline;
    Ref<Image> heart;
    Color hurtColor = Color::red;

    static void Describe(Schema<DamageIndicator>& schema);

    /// Shows that many points at a random place near `origin`. The kind gives the sign and the look.
    static DamageIndicator& Show(Kind kind, int points, Vec2 origin);

    /// For the end of its clip.
    void Die();

private:
    void OnEnable() override;
    // Late, so that a number made during this frame is never drawn blank.
    void OnLateFrame() override;
};
