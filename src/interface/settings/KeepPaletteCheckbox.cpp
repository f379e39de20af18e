#include "interface/settings/KeepPaletteCheckbox.h"

#include "core/presentation/PostProcessingColorChanger.h"
#include "core/run/WaveHandler.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void KeepPaletteCheckbox::Describe(Schema<KeepPaletteCheckbox>& schema) {
    schema.Field("checkBox", &KeepPaletteCheckbox::checkBox);
    schema.Field("ticked", &KeepPaletteCheckbox::ticked);
    schema.Field("untickedS", &KeepPaletteCheckbox::untickedS);
    schema.Field("tickedS", &KeepPaletteCheckbox::tickedS);
    schema.Method("CheckUncheck", &KeepPaletteCheckbox::CheckUncheck);
}

void KeepPaletteCheckbox::OnCreate() {
    CheckUncheck();
}

/// Either way the level being played keeps its own colours now; the box only says whether the next
/// level brings its own.
void KeepPaletteCheckbox::CheckUncheck() {
    ticked = !ticked;
    if (checkBox) checkBox->sprite = ticked ? tickedS : untickedS;
    WaveHandler* waves = WaveHandler::instance.Get();
    if (!waves) return;
    waves->canUpdatePalette = ticked;
    if (PostProcessingColorChanger::instance && !waves->isInPile && !waves->levels.empty())
        PostProcessingColorChanger::instance->UpdateColorAdjustments(waves->Level());
}
