/*
 * Runs a dissolve by moving one threshold between covered and clear, and separately shows a title
 * card through the animator. `StartFade` puts the threshold at the opposite end and raises
 * `canFade`; each frame then moves it until it reaches its goal, which ends the fade. The
 * direction of the last finished fade is kept in a static, from which the next scene takes its
 * starting state.
 */
#include "core/presentation/Fader.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/tutorial/Tip.h"

namespace {

// The ends of the dissolve's `_Threshold`.
constexpr float covered = 0;
constexpr float clear = 1.5f;

constexpr float finalFadeSpeed = 0.66f;

}  // namespace

void Fader::Describe(Schema<Fader>& schema) {
    schema.Field("image", &Fader::image).Required();
    schema.Field("originalMaterial", &Fader::originalMaterial).Required();
    schema.Field("whiteFader", &Fader::whiteFader).Required();
    schema.Field("speed", &Fader::speed);
    schema.Field("levelName", &Fader::levelName).Required();
    schema.Field("stageName", &Fader::stageName).Required();
    schema.Field("loading", &Fader::loading).Required();
    schema.Field("useUnscaledTime", &Fader::useUnscaledTime);
    schema.Method("HideAnimation", &Fader::HideAnimation);
    schema.Check([](const Fader& fader, Problems& problems) {
        problems.Unless(fader.Get<Animator>(), "needs an Animator for the title card");
    });
}

void Fader::OnCreate() {
    instance = this;
    image->material = originalMaterial;
    // Picks up where the last finished fade ended, so the screen does not jump between scenes.
    SetThreshold(WasLastFadeOut ? clear : covered);
    HideAnimation();
}

void Fader::StartFade(bool fadeOut, bool showTip, bool /*enableLoading*/, bool isWhiteFader) {
    image->material = isWhiteFader ? whiteFader : originalMaterial;
    fadeInOut = fadeOut;
    canFade = true;
    // Starts from the far end even if another fade is still under way, whose progress is dropped.
    SetThreshold(fadeOut ? covered : clear);
    // A tip goes only with a fade that covers the screen; one that reveals it hides the tip and
    // the loading indicator.
    const bool withTip = !fadeOut && showTip;
    loading->SetActive(withTip);
    if (!Tip::instance) return;
    if (withTip) {
        Tip::instance->ShowTip();
    } else {
        Tip::instance->HideTip();
    }
}

void Fader::OnFrame() {
    if (!canFade) return;
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // At the default speed of 1.5 the full range of 1.5 takes one second, and a final fade about
    // one and a half.
    const float step = seconds * speed * (finalFade ? finalFadeSpeed : 1);
    SetThreshold(std::clamp(threshold + (fadeInOut ? step : -step), covered, clear));
    // The exact comparison is reliable, because the clamp returns the bound itself once the
    // threshold reaches or passes it.
    if (threshold != (fadeInOut ? clear : covered)) return;
    // Recorded only on arrival, so a fade that was cut short does not count.
    WasLastFadeOut = fadeInOut;
    canFade = false;
}

// Changes to the threshold go through here, which keeps the field, the shader and the enabled
// state in agreement.
void Fader::SetThreshold(float value) {
    threshold = value;
    image->parameters.Set("_Threshold", threshold);
    image->SetEnabled(threshold < clear);  // a clear overlay would still be shaded over the whole screen
}

float Fader::Cover() const {
    // A threshold of 0.75 is halfway and gives 0.5.
    return 1 - threshold / clear;
}

void Fader::ShowAnimation(std::string_view title, std::string_view subtitle) {
    levelName->text = title;
    stageName->text = subtitle;
    // From its start, also when the last card is still up.
    HideAnimation();
    Get<Animator>()->SetEnabled(true);
}

void Fader::HideAnimation() {
    Get<Animator>()->SetEnabled(false);
}
