/*
 * Blends each frame's unscaled time into a running average and prints the rate that average stands
 * for.
 */
#include "interface/diagnostics/FPSCounterText.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

namespace {

constexpr float smoothing = 0.1f;  // of each new frame time

}  // namespace

void FPSCounterText::Describe(Schema<FPSCounterText>& schema) {
    schema.Field("fpsText", &FPSCounterText::fpsText).Required();
}

int FPSCounterText::FramesPerSecond(float frameSeconds) {
    // Negated so that NaN also gives 0, as zero and negative times do.
    if (!(frameSeconds > 0)) return 0;
    return static_cast<int>(std::ceil(1 / frameSeconds));
}

void FPSCounterText::OnFrame() {
    deltaTime += (Time::UnscaledDelta() - deltaTime) * smoothing;
    fpsText->Print("FPS: {}", FramesPerSecond(deltaTime));
}
