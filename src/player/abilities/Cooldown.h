#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The charges of the mask's ability, which come back one at a time, and their place on the screen.
class Cooldown final : public Component {
public:
    static inline Ref<Cooldown> instance;

    Ref<Label> text;  // the seconds left
    Ref<Label> textCharges;
    Ref<Image> abilityImage;
    Ref<Image> fillImage;
    Ref<SceneObject> abilityReady;        // lights up for an ability with one charge
    Ref<SceneObject> abilityChargeReady;  // and this for one with several

    float cooldown = 0;  // seconds until the next charge
    float cooldownMax = 0;
    bool onCooldown = false;  // a charge was spent, and none has come back since
    int abilityCharges = 1;
    int maxCharges = 1;

    static void Describe(Schema<Cooldown>& schema);

    /// Spends a charge, if there is one, and starts the wait for the next over again.
    void UseSkill();
    /// Brings the next charge that many seconds nearer.
    void Shorten(float seconds) { cooldown = std::max(0.0f, cooldown - seconds); }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    void Refill();
    void ShowCharges() const;
    void ShowWait() const;
    void Highlight(bool isReady) const;
};
