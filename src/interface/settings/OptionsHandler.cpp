/*
 * Holds the volumes, button offsets and touch layout, and keeps them matched to the preferences. A
 * menu method changes one field and calls SaveOptions, which limits the volumes, writes every key
 * and has ApplyLayout show the chosen layout. LoadOptions goes the other way and also ends in
 * ApplyLayout. The volume and offset labels are not part of that path: OnFrame prints them anew
 * each frame.
 */
#include "interface/settings/OptionsHandler.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"

namespace {

// One press moves a volume by 5 points of the percentage shown.
constexpr float volumeStep = 0.05f;
// Farther than a canvas's height, a group of touch buttons is off every screen; a save may hold any number.
constexpr int largestOffset = 1080;

// Takes 64 bits so that callers can add a step to an int offset without overflow before the limit
// is applied. An offset of 1075 plus 10 gives 1085, which comes back as 1080.
int LimitedOffset(int64_t offset) {
    return static_cast<int>(std::clamp<int64_t>(offset, -largestOffset, largestOffset));
}

// The views point at string literals, which last for the whole program, so the struct can be
// returned by value.
struct LayoutText {
    std::string_view title;
    std::string_view description;
};

LayoutText TextOf(OptionsHandler::TouchLayouts layout) {
    switch (layout) {
        case OptionsHandler::TouchLayouts::Standard:
            return {"STANDARD LAYOUT",
                    "Standard layout with move buttons on the left, actions on the right."};
        case OptionsHandler::TouchLayouts::Split:
            return {"SPLITTED LAYOUT",
                    "Move right buttons on right side, move left buttons on left side, jump on both sides."};
        case OptionsHandler::TouchLayouts::FloatingStick:
            return {
                "JOYSTICK LAYOUT",
                "Floating joystick appears where you touch on the left; action buttons remain on the right."};
    }
    // Reached only by a value outside the enum; both texts are then empty.
    return {};
}

}  // namespace

void OptionsHandler::Describe(Schema<OptionsHandler>& schema) {
    schema.Field("music", &OptionsHandler::music);
    schema.Field("sound", &OptionsHandler::sound);
    schema.Field("hor", &OptionsHandler::hor);
    schema.Field("verm", &OptionsHandler::verm);
    schema.Field("horY", &OptionsHandler::horY);
    schema.Field("verY", &OptionsHandler::verY);
    schema.Field("joystickChecker", &OptionsHandler::joystickChecker);
    schema.Field("check", &OptionsHandler::check);
    schema.Field("uncheck", &OptionsHandler::uncheck);
    schema.Field("layoutVisual", &OptionsHandler::layoutVisual);
    schema.Field("layoutDescription", &OptionsHandler::layoutDescription);
    schema.Field("standardLayout", &OptionsHandler::standardLayout);
    schema.Field("splitLayout", &OptionsHandler::splitLayout);
    schema.Field("joystickLayout", &OptionsHandler::joystickLayout);
    schema.Field("allLayouts", &OptionsHandler::allLayouts);
    schema.Method("IncreaseMusic", &OptionsHandler::IncreaseMusic);
    schema.Method("IncreaseSound", &OptionsHandler::IncreaseSound);
    schema.Method("IncreaseOffsetXMovement", &OptionsHandler::IncreaseOffsetXMovement);
    schema.Method("IncreaseOffsetYMovement", &OptionsHandler::IncreaseOffsetYMovement);
    schema.Method("IncreaseOffsetXAction", &OptionsHandler::IncreaseOffsetXAction);
    schema.Method("IncreaseOffsetYAction", &OptionsHandler::IncreaseOffsetYAction);
    schema.Method("SwapLayout", &OptionsHandler::SwapLayout);
    schema.Method("SetJoystick", &OptionsHandler::SetJoystick);
    schema.Method("CloseObject", &OptionsHandler::CloseObject);
    schema.Method("SaveOptions", &OptionsHandler::SaveOptions);
    schema.Method("LoadOptions", &OptionsHandler::LoadOptions);
    schema.Method("UpdateTexts", &OptionsHandler::UpdateTexts);
    // An empty list leaves nothing to swap between: SwapLayout returns at once and Layout falls
    // back to Standard.
    schema.Check([](const OptionsHandler& options, Problems& problems) {
        problems.Unless(!options.allLayouts.empty(), "allLayouts needs at least one layout");
    });
}

/// A scene's menus call the options of their own scene, so the newest copy takes over from the one that
/// came through the load. Every value is in the preferences, so nothing is lost by the change.
void OptionsHandler::OnCreate() {
    if (instance) Destroy(instance->Object());
    instance = this;
    SurviveSceneLoads(Object());
    // A new copy begins with its own field values, and SaveOptions writes every key. It must load
    // first, or the first change to one option would overwrite all the other stored ones.
    LoadOptions();
}

void OptionsHandler::OnFrame() {
    UpdateTexts();
}

// Offsets are limited as they are read, since the stored number may be far off the canvas. Both
// volumes are full when their keys are absent. ApplyLayout comes last because it works from the
// layout index settled just above it.
void OptionsHandler::LoadOptions() {
    movementKeyOffset = LimitedOffset(Preferences::GetInt(SaveKeys::movementKeyOffset));
    movementKeyOffsetY = LimitedOffset(Preferences::GetInt(SaveKeys::movementKeyOffsetY));
    actionKeyOffset = LimitedOffset(Preferences::GetInt(SaveKeys::actionKeyOffset));
    actionKeyOffsetY = LimitedOffset(Preferences::GetInt(SaveKeys::actionKeyOffsetY));
    musicVolume = Preferences::GetFloat(SaveKeys::musicVolume, 1);
    sfxVolume = Preferences::GetFloat(SaveKeys::sfxVolume, 1);
    useJoystick = Preferences::GetInt(SaveKeys::useJoystick);
    currentLayout = Preferences::GetInt(SaveKeys::touchLayout);
    // A save from elsewhere may hold any number: it must not pick a layout that is not there.
    if (currentLayout < 0 || currentLayout >= static_cast<int>(allLayouts.size())) currentLayout = 0;
    ApplyLayout();
}

// The volume methods add their step without a check and rely on the limit here: 1 plus a step is
// stored as 1, not 1.05. The limit must therefore stay ahead of the writes.
void OptionsHandler::SaveOptions() {
    musicVolume = std::clamp(musicVolume, 0.0f, 1.0f);
    sfxVolume = std::clamp(sfxVolume, 0.0f, 1.0f);
    Preferences::SetInt(SaveKeys::movementKeyOffset, movementKeyOffset);
    Preferences::SetInt(SaveKeys::movementKeyOffsetY, movementKeyOffsetY);
    Preferences::SetInt(SaveKeys::actionKeyOffset, actionKeyOffset);
    Preferences::SetInt(SaveKeys::actionKeyOffsetY, actionKeyOffsetY);
    Preferences::SetFloat(SaveKeys::musicVolume, musicVolume);
    Preferences::SetFloat(SaveKeys::sfxVolume, sfxVolume);
    Preferences::SetInt(SaveKeys::useJoystick, useJoystick);
    Preferences::SetInt(SaveKeys::touchLayout, currentLayout);
    ApplyLayout();
    Preferences::Save();
}

// The index is a public field, so it is limited again here: with three layouts, 5 picks the last
// one. The empty case has to leave first, because the upper bound would be -1, below the lower
// one, which std::clamp does not allow.
OptionsHandler::TouchLayouts OptionsHandler::Layout() const {
    if (allLayouts.empty()) return TouchLayouts::Standard;
    return allLayouts[std::clamp(currentLayout, 0, static_cast<int>(allLayouts.size()) - 1)];
}

void OptionsHandler::ApplyLayout() {
    if (standardLayout) {
        for (const Ref<SceneObject>& preview : {standardLayout, splitLayout, joystickLayout}) {
            if (preview) preview->SetActive(false);
        }
    }
    // The flag follows the layout: it is cleared here and set again only for FloatingStick,
    // whatever LoadOptions has just read.
    useJoystick = 0;
    const TouchLayouts layout = Layout();
    // Binds to one of the three members without copying it. A layout that is neither Standard nor
    // Split takes the joystick preview.
    const Ref<SceneObject>& preview = layout == TouchLayouts::Standard ? standardLayout
                                      : layout == TouchLayouts::Split  ? splitLayout
                                                                       : joystickLayout;
    if (preview) preview->SetActive(true);
    if (layout == TouchLayouts::FloatingStick) useJoystick = 1;
    const LayoutText text = TextOf(layout);
    if (layoutVisual) layoutVisual->text = text.title;
    if (layoutDescription) layoutDescription->text = text.description;
}

void OptionsHandler::UpdateTexts() {
    // Rounding hides the small float errors that repeated steps build up, so a volume a hair under
    // 0.35 still reads 35%.
    if (music) music->Print("{}%", RoundToInt(musicVolume * 100));
    if (sound) sound->Print("{}%", RoundToInt(sfxVolume * 100));
    if (hor) hor->Print("{}", movementKeyOffset);
    if (verm) verm->Print("{}", movementKeyOffsetY);
    // Despite its name, horY shows the action group's X offset and verY its Y offset; hor and verm
    // do the same for the movement group.
    if (horY) horY->Print("{}", actionKeyOffset);
    if (verY) verY->Print("{}", actionKeyOffsetY);
    if (joystickChecker) joystickChecker->sprite = useJoystick > 0 ? check : uncheck;
    musicVolume = std::clamp(musicVolume, 0.0f, 1.0f);
    sfxVolume = std::clamp(sfxVolume, 0.0f, 1.0f);
}

void OptionsHandler::IncreaseMusic(int i) {
    // Only the sign of the argument counts, and 0 counts as up: from 0.5, both 1 and 10 give 0.55,
    // and -1 gives 0.45.
    musicVolume += i >= 0 ? volumeStep : -volumeStep;
    SaveOptions();
}

void OptionsHandler::IncreaseSound(int i) {
    sfxVolume += i >= 0 ? volumeStep : -volumeStep;
    SaveOptions();
}

void OptionsHandler::IncreaseOffsetXMovement(int i) {
    // Unlike the volumes, the argument here is the whole distance, so -20 moves an offset of 50 to
    // 30.
    movementKeyOffset = LimitedOffset(int64_t{movementKeyOffset} + i);
    SaveOptions();
}

void OptionsHandler::IncreaseOffsetYMovement(int i) {
    movementKeyOffsetY = LimitedOffset(int64_t{movementKeyOffsetY} + i);
    SaveOptions();
}

void OptionsHandler::IncreaseOffsetXAction(int i) {
    actionKeyOffset = LimitedOffset(int64_t{actionKeyOffset} + i);
    SaveOptions();
}

void OptionsHandler::IncreaseOffsetYAction(int i) {
    actionKeyOffsetY = LimitedOffset(int64_t{actionKeyOffsetY} + i);
    SaveOptions();
}

void OptionsHandler::SwapLayout(int add_) {
    const int count = static_cast<int>(allLayouts.size());
    if (count == 0) return;
    // A step past either end lands on the opposite end, however large it is. With three layouts, 2
    // + 1 gives 0, and 0 - 1 gives 2.
    currentLayout += add_;
    if (currentLayout >= count) currentLayout = 0;
    if (currentLayout < 0) currentLayout = count - 1;
    SaveOptions();
}

void OptionsHandler::SetJoystick() {
    useJoystick = useJoystick > 0 ? 0 : 1;
    SaveOptions();
}

// Changes no option and saves nothing; a missing object is passed over.
void OptionsHandler::CloseObject(Ref<SceneObject> obj) {
    if (obj) obj->SetActive(false);
}
