#pragma once

#include "engine/scene/Component.h"

struct ItemSO;

/// A menu's grid of the items that the run owns, built anew whenever it appears.
class UIItemGrid final : public Component {
public:
    Ref<SceneObject> contentPanel;
    Ref<SceneObject> itemPrefab;  // an inactive cell with a `PauseSelector`
    float maxRowWidth = 600;
    float maxHeight = 600;  // the grid shrinks to keep within this
    float itemSpacing = 10;
    float rowHeight = 50;

    static void Describe(Schema<UIItemGrid>& schema);

    /// The three lists run in parallel; the latter two hold what a curse adds to each item's texts.
    void GenerateUI(std::span<const ItemSO* const> items, std::span<const std::string> extraNames,
                    std::span<const std::string> extraDescriptions) const;

private:
    void OnEnable() override;

    void Clear() const;
};
