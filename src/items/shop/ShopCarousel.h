#pragma once

#include "engine/scene/Component.h"

/// Slides the shop's slots, its children, to bring one to the middle. They form a ring, so a slot that
/// leaves at one end comes back at the other and all of them are always in reach.
class ShopCarousel final : public Component {
public:
    Ref<SceneObject> selectionShow;  // frames the middle slot, while it stands still
    float spacing = 380;             // less where its box is too narrow for that
    float highlightScale = 1.2f;
    float lerpDuration = 0.1f;  // real seconds

    static void Describe(Schema<ShopCarousel>& schema);

    /// By the shorter way round.
    void TurnTo(int slot);
    /// Back to the first slot, at once.
    void ResetPos();

private:
    void OnLateFrame() override;

    float SlotCount() const;
    float Turn() const { return Lerp(from, target, progress); }
    float ShorterWay(float slots) const;
    void Place(SceneObject& slot, float slotsFromMiddle) const;

    float from = 0;  // in slots, counting on past the ends
    float target = 0;
    float progress = 1;
};
