/*
 * Each frame the strip is shown or hidden by the wave handler's state, then its images are filled
 * and coloured from the current wave and its timer. Nothing is kept between frames.
 */
#include "interface/hud/WavesUI.h"

#include "core/run/DifficultyHandler.h"
#include "core/run/WaveHandler.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "interface/hud/Share.h"

void WavesUI::Describe(Schema<WavesUI>& schema) {
    schema.Field("folder", &WavesUI::folder).Required();
    schema.Field("fills", &WavesUI::fills).Required();
    schema.Field("currentColor", &WavesUI::currentColor);
    schema.Field("bossUI", &WavesUI::bossUI).Required();
    schema.Field("mini", &WavesUI::mini).Required();
    schema.Field("boss", &WavesUI::boss).Required();
}

void WavesUI::OnFrame() {
    const WaveHandler* waves = WaveHandler::instance.Get();
    folder->SetActive(waves && !waves->isInPile);
    // Past this line `waves` is not null, since the folder was switched on only if there was a
    // handler.
    if (!folder->IsActiveSelf()) return;
    ShowWaves(waves->currentWave, Share(waves->waveTimer, DifficultyHandler::instance->waveTimer));
    bossUI->sprite = waves->levelType == WaveHandler::LevelType::Boss ? boss : mini;
}

void WavesUI::ShowWaves(int currentWave, float progress) const {
    for (int wave = 0; const Ref<Image>& image : fills) {
        // The meter is emptied before the wave moves on, so a finished wave has to be filled again.
        image->fill = wave == currentWave ? progress : 1;
        // With currentWave at 2 and five images, 0 and 1 are white, 2 has currentColor, and 3 and
        // 4 are clear, so their full fill does not show.
        image->color = wave < currentWave ? Color::white : wave == currentWave ? currentColor : Color::clear;
        ++wave;
    }
}
