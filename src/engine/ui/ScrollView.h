#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Box;

/// Moves a larger child behind its own box, by dragging, by the wheel or from code. It catches pointers
/// anywhere in its box.
class ScrollView final : public Component, public DragListener {
public:
    Ref<Box> content;
    float wheelStep = 120;  // canvas units for each notch

    static void Describe(Schema<ScrollView>& schema);

    /// How far the content can move along each axis; 0 where it fits.
    Vec2 Range() const;
    /// From 0 at the left or top of the content to 1 at its other end; 0 where it fits.
    Vec2 Progress() const;
    /// Held to 0..1. An axis on which the content fits is left alone.
    void SetProgress(Vec2 progress);

private:
    void OnLateFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Rect ContentBounds() const;
    /// How far the content has moved left and up.
    Vec2 Scrolled() const;
    void ScrollBy(Vec2 distance);
};
