#pragma once

#include "items/drops/FloatingDrop.h"

class Image;
class SpriteRenderer;
struct Sound;
struct Sprite;
struct WeaponSO;

/// A chest: one with a gun swaps it for the player's on the spot, and one with an item opens after the wave.
class DropChestBehaviour final : public FloatingDrop {
public:
    Ref<SpriteRenderer> rend;
    const Sprite* weap = nullptr;
    const Sprite* item = nullptr;
    Ref<SpriteRenderer> container;  // the frame
    const Sprite* weaponContainer = nullptr;
    const Sprite* outlineWeaponContainer = nullptr;  // while the gun is in reach
    const Sprite* original = nullptr;                // of an item chest
    Ref<Image> weaponImage;

    float despawnDelay = 12;  // seconds left
    bool isWeap = false;
    const WeaponSO* myWeapon = nullptr;
    bool alreadyPickedup = false;  // its gun has been taken at least once
    bool insideRange = false;      // the prompt over the player is this chest's

    static void Describe(Schema<DropChestBehaviour>& schema);

    /// Makes it hold a gun, whatever it rolled.
    void ForceWeapon();

private:
    void OnEnable() override;
    void OnDisable() override { WithdrawOffer(); }
    void OnFrame() override;
    void Touch(Player& player) override;

    bool IsPlayerInReach() const;
    void OfferWeapon();
    void WithdrawOffer();
    void SwapWeapon();
    void CollectItem();
    void Announce(std::string_view text, const Sound* sound) const;
    void Show() const;
};
