#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct ItemSO;
struct PlayerSO;
struct WeaponSO;

/// A slot of the pause menu or a cell of an item grid, which describes what it holds when it is chosen: an
/// item, a gun or a mask, the last of them that is set.
class PauseSelector final : public Component {
public:
    const ItemSO* myItem = nullptr;
    const WeaponSO* myWeapon = nullptr;
    const PlayerSO* myChar = nullptr;
    std::string extraName;  // what a curse adds
    std::string extraDescription;

    Ref<Image> IMG;
    Ref<Label> nameLabel;  // shared by all the cells
    Ref<Label> descriptionLabel;
    Ref<SceneObject>
        descriptionFolder;  // if any, shown with a description and hidden with `CloseDescription`

    static void Describe(Schema<PauseSelector>& schema);

    void OpenDescription();
    void CloseDescription();

    /// A gun's numbers, a line each, as the pause menu lists them.
    static std::string StatBlock(const WeaponSO& gun);

private:
    void OnFrame() override;
};
