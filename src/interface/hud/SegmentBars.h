#pragma once

#include "engine/scene/Component.h"

class Template;

// Bars with one segment for each unit. The container's layout lines the segments up.

/// A segment for each round in the magazine.
class AmmoBar final : public Component {
public:
    const Template* ammoSegmentTemplate = nullptr;
    Ref<SceneObject> healthBarContainer;
    // Optionally, an empty slot behind each round of a full magazine.
    const Template* slotTemplate = nullptr;
    Ref<SceneObject> slotContainer;

    static void Describe(Schema<AmmoBar>& schema);

private:
    void OnFrame() override;
};

/// A segment for each whole point of health.
class HealthBarManager final : public Component {
public:
    const Template* healthSegmentTemplate = nullptr;
    const Template* healthSegmentFirstTemplate = nullptr;
    Ref<SceneObject> healthBarContainer;

    static void Describe(Schema<HealthBarManager>& schema);

private:
    void OnFrame() override;
};
