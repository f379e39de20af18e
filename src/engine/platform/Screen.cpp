/*
 * Answers questions about the display from the state in the current `PlatformSystem`, and stores
 * each setting there before passing size and orientation on to the real window, if there is one.
 * Vertical sync is merely stored here.
 */
#include "engine/platform/Screen.h"

#include <utility>

#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Window.h"

namespace Screen {
namespace {

PlatformSystem& Platform() {
    return PlatformSystem::Current();
}

}  // namespace

Resolution Size() {
    return Platform().size;
}

Resolution DrawingSize() {
    const Resolution size = Size();
    const int height = Platform().chosenResolution.height;
    if (!IsFullScreen() || height >= size.height) return size;
    // Keeps the window's shape and rounds to the nearest pixel: 2560x1080 with a chosen height of
    // 720 gives (2560 * 720 + 540) / 1080 = 1707.
    return {std::max(1, (size.width * height + size.height / 2) / size.height), height};
}

void SetResolution(Resolution resolution, bool fullScreen) {
    Platform().chosenResolution = {std::max(resolution.width, 1), std::max(resolution.height, 1)};
    Platform().fullScreen = fullScreen;
    if (Window* window = Platform().RealWindow()) window->Reshape(Platform().chosenResolution, fullScreen);
}

bool IsFullScreen() {
    return Platform().fullScreen;
}

float RefreshRate() {
    const Window* window = Platform().RealWindow();
    return window ? window->RefreshRate() : Window::usualRefreshRate;
}

void SetOrientation(Orientation orientation) {
    // The exchange stores the new value and yields the old, so a repeated orientation stops here.
    if (std::exchange(Platform().orientation, orientation) == orientation) return;
    if (Window* window = Platform().RealWindow()) window->Allow(orientation);
}

void SetVerticalSync(bool on) {
    Platform().verticalSync = on;
}
bool VerticalSync() {
    return Platform().verticalSync;
}

}  // namespace Screen
