#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct Resolution;
struct Sprite;

/// The resolution, full screen and camera shake, as the player chose them.
class DisplaySettingsManager final : public Component {
public:
    std::vector<Vec2> possibleResolutions{{1920, 1080}, {1600, 900}, {1280, 720}, {1024, 576}};  // pixels
    Ref<Label> resolutionText;
    Ref<Image> fullscreenTick;
    Ref<Image> shakeTick;
    const Sprite* tickOn = nullptr;
    const Sprite* tickOff = nullptr;
    int currentResolutionIndex = 0;
    bool isFullscreen = true;
    bool screenShakeEnabled = true;

    static void Describe(Schema<DisplaySettingsManager>& schema);

    void NextResolution(int i);
    void ToggleFullscreen();
    void ToggleScreenShake();

    Resolution GetCurrentResolution() const;

    /// Whether the player has ever chosen anything here.
    static bool IsAnyStored();

private:
    void OnFirstFrame() override;

    void Load();
    void Apply();
    void Refresh();
    void Save() const;
};
