#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Box;

/// Moves the two groups of touch buttons by the offsets chosen in the options.
class ButtonOffsetShower final : public Component {
public:
    Ref<Box> left;   // the move buttons
    Ref<Box> right;  // the actions
    Vec2 baseLeftPos;
    Vec2 baseRightPos;

    static void Describe(Schema<ButtonOffsetShower>& schema);

private:
    void OnFrame() override;
};

/// Shows some objects only on phones and others only elsewhere.
class ButtonShowPlatform final : public Component {
public:
    std::vector<Ref<SceneObject>> mobile;
    std::vector<Ref<SceneObject>> consolePC;

    static void Describe(Schema<ButtonShowPlatform>& schema);

private:
    void OnCreate() override;
};

/// Shows the parts of the touch controls that belong to the layout chosen in the options, and hides the rest.
/// A part may belong to several layouts.
class TouchLayoutShower final : public Component {
public:
    std::vector<Ref<SceneObject>> standard;
    std::vector<Ref<SceneObject>> split;
    std::vector<Ref<SceneObject>> floatingStick;

    static void Describe(Schema<TouchLayoutShower>& schema);

private:
    void OnFrame() override;
};
