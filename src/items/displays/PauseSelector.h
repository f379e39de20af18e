#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct ItemSO;

/// A cell of the item grid, which describes its item when it is chosen.
class PauseSelector final : public Component {
public:
    const ItemSO* myItem = nullptr;
    std::string extraName;  // what a curse adds
    std::string extraDescription;

    Ref<Image> IMG;
    Ref<Label> nameLabel;  // shared by all the cells
    Ref<Label> descriptionLabel;

    static void Describe(Schema<PauseSelector>& schema);

    void OpenDescription();
};
