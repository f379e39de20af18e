#pragma once

#include "engine/base/Math.h"

/// A width and a height in pixels.
struct Resolution {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const Resolution&) const = default;
};

/// The surface that the game is shown on. Without a real window it keeps the size that the engine was given.
namespace Screen {

enum class Orientation { Any, Landscape };

/// The whole window, never empty. Pointer positions are in these pixels.
Resolution Size();
/// What a frame is drawn at before it is stretched to `Size()`. It has the same shape, and is smaller only
/// in full screen, when a resolution below the desktop's was chosen.
Resolution DrawingSize();

/// Resizes the window, or fills the desktop without changing its mode and draws at this resolution.
void SetResolution(Resolution resolution, bool fullScreen);
bool IsFullScreen();

/// In hertz.
float RefreshRate();

/// The ways round that a phone may turn the picture.
void SetOrientation(Orientation orientation);

/// On at first. A display too slow for the target frame rate is never waited for.
void SetVerticalSync(bool on);
bool VerticalSync();

}  // namespace Screen
