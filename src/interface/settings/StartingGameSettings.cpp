#include "interface/settings/StartingGameSettings.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "interface/settings/DisplaySettingsManager.h"

namespace {

constexpr float fastDisplay = 119.5f;  // hertz
constexpr int fastFrameRate = 120;
constexpr int usualFrameRate = 60;
constexpr Resolution firstResolution{1920, 1080};

}  // namespace

void StartingGameSettings::OnFirstFrame() {
    Application::SetTargetFrameRate(Screen::RefreshRate() >= fastDisplay ? fastFrameRate : usualFrameRate);
    // What the player chose is put back by the display settings; this is only for the first launch.
    if (!DisplaySettingsManager::IsAnyStored()) Screen::SetResolution(firstResolution, true);
    Screen::SetOrientation(Screen::Orientation::Landscape);
}
