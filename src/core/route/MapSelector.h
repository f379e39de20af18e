#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Outline;
struct Sprite;

/// One node of the route map, with the lines that lead to it.
class MapSelector final : public Component {
public:
    /// What a node does to the level that follows. The roll has one more outcome, which does nothing.
    enum class MapType { Normal, gem, enemies, treasure };

    std::vector<Ref<MapSelector>> connectedTo;      // the nodes that it is reached from
    std::vector<Ref<MapSelector>> connectedToNext;  // those that it leads to
    bool alwaysNormal = false;
    float chanceOfBeingNull = 0;
    bool isAlwaysChosenOnStart = false;
    bool isAlwaysClickableOnStart = false;
    bool isAlwaysConfirmedOnStart = false;

    Ref<Image> icon;
    Ref<Image> myImage;
    Ref<Outline> myOutline;
    const Sprite* normal = nullptr;
    const Sprite* gem = nullptr;
    const Sprite* enemies = nullptr;

    // This run
    MapType mapType = MapType::Normal;
    bool isNull = false;     // hidden
    bool chosen = false;     // the lines that leave it are lit
    bool clickable = false;  // it is among the next choices
    bool confirmed = false;  // the run has passed through it

    static void Describe(Schema<MapSelector>& schema);

    /// Once, before the first `Reset`.
    void Prepare();
    /// As a run finds it, with a new kind and place.
    void Reset();

    bool CanBeSelected() const { return clickable && !isNull; }
    /// The selection that the map opens with is `fromAnimation`; any other is the player's.
    void SelectMe(bool fromAnimation);
    void ConfirmSelection();

    /// On the map, in canvas units.
    Vec2 Place() const;

private:
    void OnLateFrame() override;

    void RollMapType();
    void CreateLineRenderers();
    void UpdateLineRenderers() const;
    void LittleTouchFlash();
    Color LineColor(const MapSelector& from) const;
    Color Tint() const;
    const Sprite* KindIcon() const;

    Vec2 originalPos;
    std::vector<Ref<Image>> lineObjects;  // one for each of `connectedTo`
    double flashEnd = 0;                  // in real time
};
