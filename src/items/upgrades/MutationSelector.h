#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct ItemSO;
struct WeaponSO;

/// One card of the mutation menu. It offers its gun if it has one, and otherwise its upgrade.
class MutationSelector final : public Component {
public:
    Ref<Image> mutationImage;
    Ref<Label> caption;
    Ref<SceneObject> focusFrame;
    Color focusTint = Color::red;  // of the hovered card's picture; light enough to keep a dark one readable

    const ItemSO* mutation = nullptr;
    const WeaponSO* weapon = nullptr;

    static void Describe(Schema<MutationSelector>& schema);

    void SelectMe();
    void Show(bool isHovered) const;
    /// Its name in red, and what it does.
    std::string Description() const;

private:
    std::string_view Name() const;
};
