#pragma once

#include "engine/scene/Component.h"

class Box;
class Image;
class Label;
class ReplaceSelector;
struct ItemSO;

/// The bullet shop's view of the upgrades on the gun, where they are merged, sold or replaced by the offer.
class ReplaceMenu final : public Component {
public:
    static inline Ref<ReplaceMenu> instance;

    Ref<SceneObject> folder;
    Ref<ReplaceSelector> _placeHolder;             // each tile is a copy of this
    Ref<Box> row;                                  // of tiles, which slides when it is wider than its parent
    std::vector<Ref<SceneObject>> allReplacingUi;  // shown only for a replace
    Ref<Image> weaponImage;
    Ref<Image> canMergeImage;
    Ref<Image> offerImage;
    Ref<Label> offerName;
    Ref<Label> description;

    bool opened = false;
    std::vector<Ref<ReplaceSelector>> slots;
    Ref<ReplaceSelector> currentReplacing;

    static void Describe(Schema<ReplaceMenu>& schema);

    void Open(bool openingAsReplace);
    void Close();
    /// As a plain view of what is on the gun now, with that upgrade selected if there is one.
    void Reopen(const ItemSO* selected = nullptr);
    void Select(ReplaceSelector& tile);
    /// Swaps the selected upgrade for the shop's offer, at the price of a found bullet.
    void Replace();

    /// The gun has two copies of it, and there is a tier above. False for null.
    static bool CanMerge(const ItemSO* upgrade);

    // Both change the gun and the strip of icons.

    static void PutOn(const ItemSO& upgrade);
    static void TakeOff(const ItemSO& upgrade);

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnLateFrame() override;

    void MakeTiles();
    void ShowOffer() const;
    void Step(int step);
    void SlideRow() const;
};
