/*
 * Keeps resolution, full screen and camera shake in step between the preferences, the screen and
 * the menu. The first frame loads the stored choices and applies them; after that each menu method
 * changes one field, shows the result and saves all three. Apply sets the screen and then calls
 * Refresh, which touches only the label and tick images. The resolution is stored as an index into
 * the list, so reordering that list changes what an old save means.
 */
#include "interface/settings/DisplaySettingsManager.h"

#include "engine/content/Schema.h"
#include "engine/platform/Screen.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"

void DisplaySettingsManager::Describe(Schema<DisplaySettingsManager>& schema) {
    schema.Field("possibleResolutions", &DisplaySettingsManager::possibleResolutions);
    schema.Field("resolutionText", &DisplaySettingsManager::resolutionText);
    schema.Field("fullscreenTick", &DisplaySettingsManager::fullscreenTick);
    schema.Field("shakeTick", &DisplaySettingsManager::shakeTick);
    schema.Field("tickOn", &DisplaySettingsManager::tickOn);
    schema.Field("tickOff", &DisplaySettingsManager::tickOff);
    schema.Method("NextResolution", &DisplaySettingsManager::NextResolution);
    schema.Method("ToggleFullscreen", &DisplaySettingsManager::ToggleFullscreen);
    schema.Method("ToggleScreenShake", &DisplaySettingsManager::ToggleScreenShake);
    // The list is indexed without a further check, and NextResolution takes a remainder by its
    // size, so it must hold an entry.
    schema.Check([](const DisplaySettingsManager& display, Problems& problems) {
        problems.Unless(!display.possibleResolutions.empty(), "possibleResolutions needs at least one entry");
    });
}

// The shake key is left out because Load writes it by itself, even when the player has chosen
// nothing.
bool DisplaySettingsManager::IsAnyStored() {
    return Preferences::Has(SaveKeys::resolutionIndex) || Preferences::Has(SaveKeys::fullscreen);
}

void DisplaySettingsManager::OnFirstFrame() {
    Load();
    Apply();
}

void DisplaySettingsManager::Load() {
    currentResolutionIndex = Preferences::GetInt(SaveKeys::resolutionIndex);
    // A save from an older list, or a damaged one, must not point past the end of this one.
    if (currentResolutionIndex < 0 || currentResolutionIndex >= std::ssize(possibleResolutions))
        currentResolutionIndex = 0;
    // With no stored value the game starts in full screen; a stored number other than 1 means
    // windowed.
    isFullscreen = Preferences::GetInt(SaveKeys::fullscreen, 1) == 1;
    // Shaking is on until the player says otherwise, and the camera is told so too.
    if (!Preferences::Has(SaveKeys::screenShake)) {
        Preferences::SetInt(SaveKeys::screenShake, 1);
        Preferences::Save();
    }
    screenShakeEnabled = Preferences::GetInt(SaveKeys::screenShake) == 1;
}

Resolution DisplaySettingsManager::GetCurrentResolution() const {
    const Vec2 size = possibleResolutions[currentResolutionIndex];
    return {RoundToInt(size.x), RoundToInt(size.y)};
}

void DisplaySettingsManager::Apply() {
    Screen::SetResolution(GetCurrentResolution(), isFullscreen);
    Refresh();
}

void DisplaySettingsManager::Refresh() {
    const Resolution resolution = GetCurrentResolution();
    if (resolutionText) resolutionText->Print("{} x {}", resolution.width, resolution.height);
    if (fullscreenTick) fullscreenTick->sprite = isFullscreen ? tickOn : tickOff;
    if (shakeTick) shakeTick->sprite = screenShakeEnabled ? tickOn : tickOff;
}

void DisplaySettingsManager::NextResolution(int i) {
    const int count = static_cast<int>(possibleResolutions.size());
    // The remainder keeps the sign of the left side in C++, so the count is added before the
    // second one. With four entries, index 0 and a step of -1: -1 % 4 is -1, plus 4 is 3, the last
    // entry.
    currentResolutionIndex = ((currentResolutionIndex + i) % count + count) % count;
    Apply();
    Save();
}

void DisplaySettingsManager::ToggleFullscreen() {
    isFullscreen = !isFullscreen;
    Apply();
    Save();
}

// Shake has no part in the screen mode, so this calls Refresh, not Apply, and the resolution is
// not set again.
void DisplaySettingsManager::ToggleScreenShake() {
    screenShakeEnabled = !screenShakeEnabled;
    Save();
    Refresh();
}

void DisplaySettingsManager::Save() const {
    Preferences::SetInt(SaveKeys::resolutionIndex, currentResolutionIndex);
    Preferences::SetInt(SaveKeys::fullscreen, isFullscreen ? 1 : 0);
    Preferences::SetInt(SaveKeys::screenShake, screenShakeEnabled ? 1 : 0);
    Preferences::Save();
}
