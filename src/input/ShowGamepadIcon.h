#pragma once

#include "engine/scene/EventList.h"
#include "input/GameAction.h"

class Image;
class InputManager;
class Label;
class SpriteRenderer;
struct Sprite;

/// A prompt: shows an action's key or gamepad button, whichever is in use, and can answer that action.
class ShowGamepadIcon final : public Component {
public:
    GameAction button = GameAction::Jump;
    Ref<SpriteRenderer> Renderer;  // these two show the gamepad's button
    Ref<::Image> Image;
    Ref<Label> textOnPC;          // the key's name
    Ref<SceneObject> keyCap;      // active while there is a name to show on it
    Ref<::Image> checkIfEnabled;  // the prompt is blank unless this shows
    EventList onPressCustom;
    EventList onPressContinueCustom;  // in every frame that it is held
    EventList onUpCustom;

    static void Describe(Schema<ShowGamepadIcon>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Show(const InputManager& input) const;
    void ShowIcon(const Sprite* icon) const;
    void ShowKey(std::string_view name) const;
    void Answer(const InputManager& input);
    void LetGo();

    bool wasPressed = false;
};
