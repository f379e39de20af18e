#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
struct ItemSO;
struct WeaponSO;

/// The pop-up that opens an item chest after its wave. It also keeps the guns that weapon chests hold.
class DropItemPickup final : public Component {
public:
    static inline Ref<DropItemPickup> instance;

    /// The game crawls on behind it.
    static constexpr float timeScale = 0.01f;

    Ref<SceneObject> folder;
    Ref<Image> visualizer;
    Ref<Image> rarityImage;
    Ref<Label> priceTag;
    Ref<Label> namet;
    Ref<Label> descr;
    Ref<Animator> anim;

    int itemFound = 0;  // item chests collected and not yet opened
    bool opened = false;
    const ItemSO* chosenItem = nullptr;
    int price = 0;  // the gems that recycling it gives

    std::vector<const WeaponSO*> weapons;
    std::vector<const WeaponSO*> extraWeapons;  // once unlocked, these also get a roll of their own
    bool rolledPreferredWeapon = false;         // a chest holds one of the mask's own guns once a run

    static void Describe(Schema<DropItemPickup>& schema);

    void Open();
    void PickUp();
    void Recycle();

    /// A gun for a chest; null when there is none to give.
    const WeaponSO* RollWeapon();

private:
    void OnCreate() override;

    void RollItem();
    void StopAnimation();
    void Close();
    const WeaponSO* RollPreferredWeapon();
};
