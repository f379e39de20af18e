#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct PlayerSO;
struct Sprite;
struct WeaponSO;

/// A tile of the loadout screen: a mask, a gun, or a draw among the others of its list.
class MaskUI final : public Component {
public:
    bool isMask = false;
    bool isWeapon = false;
    bool isRandom = false;
    const PlayerSO* mask = nullptr;
    const WeaponSO* weapon = nullptr;
    Ref<Image> maskImage;
    Ref<Image> outline;
    Color selectedColor;
    Color restingColor;
    Ref<Image> killedKing_icon;
    Ref<Image> killedPlague_icon;
    Ref<Label> price;  // its parent shows while the gun is for sale

    bool unlocked = true;
    bool selected = false;

    static void Describe(Schema<MaskUI>& schema);

    void SelectMe();
    /// What its mask or gun is called in saves; empty for the random tile.
    std::string_view SavedName() const;
    /// The face, the gun or the lock.
    const Sprite* Picture() const;
    bool IsForSale() const;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    bool IsEarned() const;

    bool killedKing = false;
    bool killedPlague = false;
};
