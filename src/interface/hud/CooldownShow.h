#pragma once

#include "engine/scene/Component.h"

class CooldownImage;
struct Sprite;

/// The row of chips that count down the items' cooldowns.
class CooldownShow final : public Component {
public:
    static inline Ref<CooldownShow> instance;

    Ref<CooldownImage> placeHolder;  // the hidden chip that the others are copies of

    const Sprite* wanderingSoulsImage = nullptr;
    const Sprite* jewerlyBombCooldown = nullptr;
    const Sprite* powerImplant = nullptr;
    const Sprite* sterileBlade = nullptr;
    const Sprite* perfectedSerum = nullptr;
    const Sprite* critAlabard = nullptr;
    const Sprite* healAxe = nullptr;
    const Sprite* harpoons = nullptr;
    const Sprite* execution = nullptr;
    const Sprite* thunders = nullptr;
    const Sprite* drone = nullptr;
    const Sprite* pulmonaryBlossom = nullptr;
    const Sprite* deadKingCrown = nullptr;
    const Sprite* ruinousSingularity = nullptr;
    const Sprite* earthSplitter = nullptr;
    const Sprite* etherealDisplacement = nullptr;

    static void Describe(Schema<CooldownShow>& schema);

    /// The caller sets its flag in `Stats`, and the chip clears it: `CooldownImage.cpp` lists the names.
    void AddCustomCooldown(const Sprite* imageSprite, float timer, std::string_view callBackName);
    void AddWanderingSoulsCooldown();
    void AddJewerlyCooldown();

private:
    void OnCreate() override;
};
