#pragma once

#include "engine/scene/Component.h"

class ScrollView;

// Things for a button to do.

/// Switches sets of objects a frame after a click, so that what appears does not get the same click.
class OnTouchEnable final : public Component {
public:
    std::vector<Ref<SceneObject>> enable, disable;

    static void Describe(Schema<OnTouchEnable>& schema);

    void OnClick() { Start(SwitchNextFrame()); }

private:
    Sequence SwitchNextFrame();
};

/// Steps a scroll view sideways.
class ViewportScroller final : public Component {
public:
    Ref<ScrollView> scrollRect;

    static void Describe(Schema<ViewportScroller>& schema);

    /// The step is a fraction of the whole way.
    void Scroll(float step);
};
