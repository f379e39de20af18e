#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "input/GameAction.h"

class Image;
class Label;

/// A row of the options that gives an action a new control on one side: its button asks, and the next
/// press on that side is taken.
class RemapButton final : public Component {
public:
    bool isKeyboard = true;     // else the gamepad's side
    Ref<SceneObject> buttonUi;  // on a gamepad row, shows the button while none is awaited
    Ref<Image> buttonIcon;      // in `buttonUi`: the pad's picture of the button
    GameAction myAction = GameAction::Jump;
    Ref<Label> keyboardKeyText;
    bool remapping = false;

    static void Describe(Schema<RemapButton>& schema);

    void Startremapping();

private:
    void OnFrame() override;
    void OnDisable() override;

    Sequence TimeOut(int request);

    int request = 0;  // the rebinding that this row asked for
};
