/*
 * Grades the scene's colours through the `ColorGrading` on one volume object, and runs the slow
 * drain that leads into the plague's ending. Level settings and single tints are written at once,
 * while drain and recovery both go through `Shift`, which moves saturation and time scale together
 * over real seconds. Both share `paralyseSequence`, so starting one stops the other. A volume
 * without grading is tolerated: colours are then skipped, but time still slows.
 */
#include "core/presentation/PostProcessingColorChanger.h"

#include "core/presentation/Fader.h"
#include "core/run/LevelSO.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/ColorGrading.h"
#include "interface/endings/VicotryScreenHandler.h"

namespace {

constexpr float greySaturation = -100;
constexpr float paralysedTimeScale = 0.05f;

// Real seconds.
constexpr float waitBeforeDraining = 3;
constexpr float waitBeforeFading = 3;
constexpr float waitBeforeEnding = 2;

}  // namespace

void PostProcessingColorChanger::Describe(Schema<PostProcessingColorChanger>& schema) {
    schema.Field("postProcessingVolume", &PostProcessingColorChanger::postProcessingVolume).Required();
    schema.Method("ChangeSceneColor", &PostProcessingColorChanger::ChangeSceneColor);
    schema.Method("ResetColor", &PostProcessingColorChanger::ResetColor);
    schema.Method("RestoreFromParalyse", &PostProcessingColorChanger::RestoreFromParalyse);
}

void PostProcessingColorChanger::OnFirstFrame() {
    if (!Grading()) return Log::Error("No Color Adjustments found in the volume profile.");
    Log::Info("Color Adjustments found!");
}

ColorGrading* PostProcessingColorChanger::Grading() const {
    return postProcessingVolume->Get<ColorGrading>();
}

void PostProcessingColorChanger::UpdateColorAdjustments(const LevelSO& level) {
    ColorGrading* grading = Grading();
    if (!grading) return Log::Error("Color Adjustments non inizializzati!");
    grading->exposure = level.exposure;
    grading->hueShift = level.hueShift;
    grading->saturation = level.saturation;
    grading->colorFilter = level.colorFilter;
}

void PostProcessingColorChanger::ChangeSceneColor(Color color) {
    if (ColorGrading* grading = Grading()) grading->colorFilter = color;
}

// The whole ending takes `duration` plus eight real seconds: three before the drain, three before
// the fade and two before the victory screen.
void PostProcessingColorChanger::ParalyseScreen(float duration) {
    paralyseSequence.Stop();
    paralyseSequence = Start(Paralyse(duration));
}

// Stopping first also cancels a fade or an ending that is still to come. The shift then starts
// from whatever saturation and time scale were reached.
void PostProcessingColorChanger::RestoreFromParalyse(float restoreTime) {
    paralyseSequence.Stop();
    paralyseSequence = Start(Shift(0, 1, restoreTime));
}

Sequence PostProcessingColorChanger::Paralyse(float seconds) {
    co_await RealSeconds(waitBeforeDraining);
    co_await Shift(greySaturation, paralysedTimeScale, seconds);

    // Time now runs at 0.05, so three scaled seconds would last a minute; hence the real ones.
    co_await RealSeconds(waitBeforeFading);
    Fader::instance->useUnscaledTime = true;
    Fader::instance->StartFade(false);
    Fader::instance->finalFade = true;

    co_await RealSeconds(waitBeforeEnding);
    VicotryScreenHandler::instance->StartAnimation(VicotryScreenHandler::Ending::ThePlague);
}

// Draining from saturation 20 over 4 seconds gives -10 after the first, with time at about 0.76.
// Zero or negative `seconds` skips the loop, and so the division, and sets the targets at once.
Sequence PostProcessingColorChanger::Shift(float saturation, float timeScale, float seconds) {
    const Ref<ColorGrading> grading = Grading();
    const float firstSaturation = grading ? grading->saturation : 0;
    const float firstTimeScale = Time::Scale();
    // Unscaled, because the loop itself changes the time scale and would otherwise slow its own
    // progress.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        if (grading) grading->saturation = Lerp(firstSaturation, saturation, elapsed / seconds);
        Time::SetScale(Lerp(firstTimeScale, timeScale, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, so the exact targets are set here.
    if (grading) grading->saturation = saturation;
    Time::SetScale(timeScale);
}
