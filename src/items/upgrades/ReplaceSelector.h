#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct ItemSO;

/// One tile of the replace menu: an upgrade that is on the gun, or an empty slot.
class ReplaceSelector final : public Component {
public:
    Ref<Image> currentBullet;
    Ref<Label> tierText;
    Ref<SceneObject> selectedArrow;
    Ref<SceneObject> sellButton;
    Ref<Label> sellTag;
    Ref<SceneObject> mergeButton;

    const ItemSO* bullet = nullptr;
    int replaceSlot = 0;  // its place in the row

    static void Describe(Schema<ReplaceSelector>& schema);

    void Fill(int slot, const ItemSO* upgrade);
    void SelectMe();
    /// Makes the next tier out of this upgrade and another copy of it.
    void Merge();
    void Sell();

private:
    int SellPrice() const;
};
