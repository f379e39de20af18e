#pragma once

#include "engine/scene/Component.h"

class Image;
struct ItemSO;

/// What the run owns, in the order it was gained, and the strips of icons that show it.
class ItemLayout final : public Component {
public:
    static inline Ref<ItemLayout> instance;

    std::vector<const ItemSO*> addedItems;  // parallel to `ItemSelection::extraName` and `extraDes`
    std::vector<const ItemSO*> addedBullets;
    std::vector<Ref<Image>> addedItemsImg;
    std::vector<Ref<Image>> addedBulletsImg;

    Ref<SceneObject> placeHolder;  // each icon is a copy of this
    Ref<SceneObject> group;
    Ref<SceneObject> bulletGroup;
    Vec2 room;        // for the items, whose icons shrink as they fill it
    Vec2 bulletRoom;  // likewise for the upgrades

    static void Describe(Schema<ItemLayout>& schema);

    void AddItem(const ItemSO& item);
    void AddBullet(const ItemSO& upgrade);
    /// Takes away one copy.
    void RemoveBullet(const ItemSO& upgrade);

private:
    void OnCreate() override { instance = this; }

    Image& AddIcon(const ItemSO& item, SceneObject& strip) const;
    void Fit(SceneObject& strip, const std::vector<Ref<Image>>& icons, Vec2 within) const;
};
