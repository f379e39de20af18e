/*
 * Turns a stored level from 0 to 3 into visibility, shader values and a label for the clouds.
 * Creation reads the level from the preferences, and the menu method steps it and stores it; both
 * end in Apply, which looks the level up in one table and pushes that row out. The level is
 * therefore settled before Apply runs.
 */
#include "interface/settings/CloudQualityManager.h"

#include <optional>

#include "core/presentation/SimpleGlobalColor.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"

namespace {

// Must stay the last index of the presets table below: four rows, so 3. The range checks and the
// wrap both rest on it.
constexpr int highestLevel = 3;

/// What the cloud shader is given at one level. Left empty, a value stays as the material has it.
struct CloudPreset {
    std::string_view label;
    bool shown;
    std::optional<Vec2> grid;
    std::optional<Vec2> sizeRange;
    float warpStrength;
    float morphSpeed;
    std::optional<float> sharpness;
    float ditherThreshold;
};

// Indexed by the quality level, so the order of rows is the meaning of the saved number. OFF
// leaves grid, size range and sharpness empty, so going from MAX to OFF keeps the grid at 8 by 4.
const CloudPreset presets[] = {
    {"OFF", false, {}, {}, 0, 0, {}, 1},
    {"MIN", true, Vec2{4, 2}, Vec2{0.4f, 0.6f}, 0.03f, 0.2f, 1.2f, 0.5f},
    {"MED", true, Vec2{6, 3}, Vec2{0.3f, 0.7f}, 0.06f, 0.5f, 1.8f, 0.4f},
    {"MAX", true, Vec2{8, 4}, Vec2{0.35f, 0.75f}, 0.08f, 1, 2, 0.35f},
};

}  // namespace

void CloudQualityManager::Describe(Schema<CloudQualityManager>& schema) {
    schema.Field("cloudMaterial", &CloudQualityManager::cloudMaterial);
    schema.Field("fog", &CloudQualityManager::fog);
    schema.Field("text", &CloudQualityManager::text);
    schema.Method("ChangeQuality", &CloudQualityManager::ChangeQuality);
}

void CloudQualityManager::OnCreate() {
    if (!Preferences::Has(SaveKeys::cloudQuality)) {
        Preferences::SetInt(SaveKeys::cloudQuality, 0);
        Preferences::Save();
    }
    qualityLevel = Preferences::GetInt(SaveKeys::cloudQuality);
    // A damaged save would otherwise leave the clouds as they were and the label blank.
    if (qualityLevel < 0 || qualityLevel > highestLevel) qualityLevel = 0;
    Apply();
}

void CloudQualityManager::ChangeQuality(int delta) {
    // Past either end the level jumps to the opposite end, whatever the size of the step: 3 + 1
    // gives 0, and 0 - 1 gives 3.
    qualityLevel += delta;
    if (qualityLevel < 0) qualityLevel = highestLevel;
    if (qualityLevel > highestLevel) qualityLevel = 0;
    Preferences::SetInt(SaveKeys::cloudQuality, qualityLevel);
    Preferences::Save();
    Apply();
}

SceneObject* CloudQualityManager::Fog() const {
    if (fog) return fog.Get();
    // The fog lives from the first scene that has it on; a reloaded scene's own copy is gone.
    const SimpleGlobalColor* global = SimpleGlobalColor::Instance.Get();
    return global && global->targetRenderer ? &global->targetRenderer->Object() : nullptr;
}

void CloudQualityManager::Apply() const {
    // The level is a public field, so it is checked again before it indexes the table. Without a
    // material nothing changes, not even the label.
    if (!cloudMaterial || qualityLevel < 0 || qualityLevel > highestLevel) return;
    const CloudPreset& preset = presets[qualityLevel];
    if (SceneObject* clouds = Fog()) clouds->SetActive(preset.shown);
    MaterialParameters& clouds = SharedParameters(*cloudMaterial);
    if (preset.grid) clouds.Set("_Grid", *preset.grid);
    if (preset.sizeRange) clouds.Set("_SizeRange", *preset.sizeRange);
    clouds.Set("_WarpStrength", preset.warpStrength);
    clouds.Set("_MorphSpeed", preset.morphSpeed);
    if (preset.sharpness) clouds.Set("_Sharpness", *preset.sharpness);
    clouds.Set("_DitherThreshold", preset.ditherThreshold);
    if (text) text->text = preset.label;
}
