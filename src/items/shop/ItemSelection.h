#pragma once

#include "engine/scene/Component.h"
#include "items/ItemSO.h"

class Animator;
class ItemSelectable;
class Label;
class ShopCarousel;
class StatsShow;

/// The shop between waves, which sells items for gems or bullet upgrades for found bullets.
/// It also gives every item its effect, wherever the item came from.
class ItemSelection final : public Component {
public:
    enum class CurrentShopType { Bullet, PowerUp };

    static inline Ref<ItemSelection> instance;

    // What there is to offer
    std::vector<const ItemSO*> rarePull;    // the bullet upgrades
    std::vector<const ItemSO*> epicPull;    // the items, of every rarity
    std::vector<const ItemSO*> extraItems;  // more items, some of which must be unlocked first
    std::vector<const ItemSO*> allItemsPull;
    std::vector<const ItemSO*> allBulletsPull;

    // The screen
    Ref<SceneObject> menuFolder;
    Ref<SceneObject> bulletApplyingFolder;             // the round menu
    std::vector<Ref<ItemSelectable>> itemSelectables;  // from left to right
    Ref<ShopCarousel> carousel;
    std::vector<Ref<SceneObject>> itemShopParts;  // what shows in only one of the two shops
    std::vector<Ref<SceneObject>> bulletShopParts;
    Ref<Label> itemName;
    Ref<Label> itemDescription;
    const Sprite* commonStar = nullptr;
    const Sprite* rareStar = nullptr;
    const Sprite* epicStar = nullptr;
    const Sprite* gemIcon = nullptr;
    const Sprite* bulletIcon = nullptr;
    Ref<Animator> anim;
    Ref<StatsShow> statSheet;

    // This visit
    bool shopOpened = false;
    CurrentShopType currentShop = CurrentShopType::Bullet;
    bool playingRollAnimation = true;  // no input is taken meanwhile
    Ref<ItemSelectable> currentSelected;

    // This run
    std::vector<ItemSO::BuildType> currentBuildType;  // the mask's first
    std::vector<const ItemSO*> buildPool;
    std::vector<std::string> extraName;  // for each item taken: what a curse adds to its name
    std::vector<std::string> extraDes;   // and to its description

    static void Describe(Schema<ItemSelection>& schema);

    void OpenShop();
    void OpenBulletShop();
    void CloseShop(bool resetLevelUp);
    /// Plays the closing clip, whose end closes the shop.
    void StartClosing();
    void OpenBulletRound(bool show, bool closeShop);
    /// The stat sheet, the replace menu or the round menu lies over it.
    bool IsCovered() const;
    /// Open, and neither arriving, rerolling, leaving nor covered.
    bool TakesInput() const;

    /// Draws new offers.
    void Roll();
    void RollWithAnimation();
    /// Moves the highlight by that many slots, round the ends of the row.
    void HighlightNewItem(int j);
    void Highlight(ItemSelectable& slot);
    /// Buys the highlighted offer.
    void AddItem();

    /// Gives the item's effect; the caller lists it as owned. `offer` is the slot that sold it, if any.
    void AddItemFunction(const ItemSO& myItem, ItemSelectable* offer = nullptr);
    /// Takes a new upgrade: puts it on the gun, counts it, and doubles it for the axolotl.
    void ApplyBulletEffects(const ItemSO& upgrade);
    void ApplyBulletWithPreviousTiers(const ItemSO& upgrade);
    void RemoveBulletAndPreviousTiers(const ItemSO& upgrade);

    const Sprite* StarOf(ItemSO::Rarity rarity) const;
    /// Turns tokens such as "#HEALTH" into inline icons.
    static std::string IconTextTranslator(std::string text);
    static std::string ReplacePlaceholders(std::string text, float bleeding, float timer, float lifeSteal,
                                           float damage);
    /// The item's description as the player reads it: tiers listed, numbers filled in and icons in place.
    static std::string DescriptionOf(const ItemSO& item);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Open(CurrentShopType type);
    void StopItemShop();
    void ShowStats();
    void CallClose() { CloseShop(true); }
    void ReadInput();
    void PlayAndWait(std::string_view clip);
    void DrawItems();
    void DrawBullets();

    std::vector<const ItemSO*> doubles;  // the axolotl's copies, which came without a slot or lower tiers
    float inputTimer = 0;                // real seconds until the next input is read
};
