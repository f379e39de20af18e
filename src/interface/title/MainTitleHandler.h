#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class Label;
struct Sound;

/// The title screen: straight on to the game after a retry, the build label, and the start and quit buttons.
class MainTitleHandler final : public Component {
public:
    bool canTouch = true;  // the menu shows and START works; the intro sets it again when it ends
    std::string gameScene = "game";
    Ref<Image> bg;                  // covers the screen while the game loads
    Ref<SceneObject> buttonToHide;  // the menu: shown once the intro has ended, and hidden by the start
    bool isBeta = false;
    Ref<SceneObject> animBG;  // shown while the game loads
    const Sound* sound = nullptr;
    Ref<Label> text;  // the build label

    static void Describe(Schema<MainTitleHandler>& schema);

    /// The label of a build of that version.
    static std::string BuildLabel(std::string_view version, bool isBeta);

    void StartGame();
    void Quit();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Sequence Starting();

    bool isStarting = false;
};
