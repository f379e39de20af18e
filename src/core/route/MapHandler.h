#pragma once

#include "core/route/MapSelector.h"

class Box;
class Label;
struct Material;

/// The route map, on which the player picks what kind of level follows a boss.
class MapHandler final : public Component {
public:
    using MapType = MapSelector::MapType;

    static inline Ref<MapHandler> instance;

    Ref<Box> folder;                             // holds the nodes, and slides to centre the selected one
    std::vector<Ref<MapSelector>> allSelectors;  // each row from right to left
    Ref<MapSelector> firstSelect;                // where a run begins
    Ref<Image> line;                             // each line is a copy of this
    const Material* redFlash = nullptr;
    const Sprite* treasure = nullptr;
    std::string normalText, gemText, enemiesText, treasureText;
    Ref<Label> descriptionText;
    Ref<SceneObject> selectButton;

    MapType currentType = MapType::Normal;  // of the last confirmed node
    Ref<MapSelector> current;               // selected, but not yet confirmed
    Ref<MapSelector> currentOver;           // described; between choices, where the run stands

    static void Describe(Schema<MapHandler>& schema);

    /// The level under way was entered by that kind of node.
    static bool IsOn(MapType type) { return instance && instance->currentType == type; }

    void ResetMapSelectors();
    /// As the map comes into view. A run that has outlasted it gets a new one.
    void Unfold();
    /// Selects the first way on, and lets the player choose.
    void ForceSelect();
    bool TakesInput() const;

    void Select(MapSelector& node);
    void AdvanceSelection(int step);
    /// Confirms the selected node, and closes the menu.
    void SelectCurrent();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadMoves();
    void ShowDescription() const;
    Sequence SlideTo(Vec2 target);

    int currentSelected = 0;  // into `allSelectors`
    float inputTimer = 0;     // real seconds until a held move repeats
    SequenceHandle slide;
};
