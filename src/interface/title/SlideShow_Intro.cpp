/*
 * Plays the slides one after another as a chain of sequences started on the first frame, then
 * fades the background and sets the title's canTouch. Each slide goes through FadeIn, Hold and, in
 * some cases, FadeOut, with the alpha of the one canvasGroup carrying the fades. The steps are
 * linked by skipRequested: Hold sets it, and PlaySlide reads it to choose how the slide ends.
 */
#include "interface/title/SlideShow_Intro.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "input/InputManager.h"
#include "interface/title/MainTitleHandler.h"

namespace {

constexpr float backgroundFadeSeconds = 1;
constexpr float skippedFadeShare = 1.0f / 3;  // of a slide's fade-out

// Progress from 0 to 1. The clamp stops a long last frame from overshooting, so 1.2 seconds of 1
// still give 1, and a length of zero counts as finished instead of being divided by.
float Share(float elapsed, float seconds) {
    return seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
}

bool HasTouchBegun() {
    return std::ranges::any_of(
        Devices::Touches(), [](const TouchPoint& touch) { return touch.phase == TouchPoint::Phase::Began; });
}

}  // namespace

void SlideShow_Intro::SlideData::Describe(Schema<SlideData>& schema) {
    schema.Field("content", &SlideData::content).Required();
    schema.Field("skippable", &SlideData::skippable);
    schema.Field("fadeInTime", &SlideData::fadeInTime);
    schema.Field("holdTime", &SlideData::holdTime);
    schema.Field("fadeOutTime", &SlideData::fadeOutTime);
    schema.Field("videoPlayer", &SlideData::videoPlayer);
}

void SlideShow_Intro::Describe(Schema<SlideShow_Intro>& schema) {
    schema.Field("slides", &SlideShow_Intro::slides);
    schema.Field("canvasGroup", &SlideShow_Intro::canvasGroup).Required();
    schema.Field("skipKeys", &SlideShow_Intro::skipKeys);
    schema.Field("anyInputSkips", &SlideShow_Intro::anyInputSkips);
    schema.Field("_Background", &SlideShow_Intro::background);
    schema.Field("minAlphaToStartVideo", &SlideShow_Intro::minAlphaToStartVideo);
    schema.Field("mainTitle", &SlideShow_Intro::mainTitle).Required();
    schema.Field("useStillImages", &SlideShow_Intro::useStillImages);
}

void SlideShow_Intro::OnFirstFrame() {
    if (background) background->color.a = 1;
    if (!slides.empty()) Start(PlaySlides());
}

Sequence SlideShow_Intro::PlaySlides() {
    for (currentIndex = 0; currentIndex < std::ssize(slides); ++currentIndex) {
        skipRequested = false;
        // The sequences keep a reference into slides across their waits, so the list must not grow
        // or shrink while the intro runs.
        co_await PlaySlide(slides[currentIndex]);
    }
    // Awaited before canTouch is set, so that the menu stays out until the background has gone.
    if (background) co_await FadeOutGraphic(Ref<Graphic>(background.Get()), backgroundFadeSeconds);
    mainTitle->canTouch = true;
}

Sequence SlideShow_Intro::PlaySlide(const SlideData& slide) {
    ShowOnly(slide);
    TextureView* rawImage = slide.content->GetInChildren<TextureView>();
    if (VideoPlayer* video = slide.videoPlayer.Get()) {
        video->Object().SetActive(true);
        video->Stop();
        if (rawImage) {
            // Nothing left in the view from earlier may show during the fade-in; it stays clear
            // until StartVideo hands it the video's texture and turns it white.
            rawImage->texture = {};
            rawImage->color = Color{0, 0, 0, 0};
        }
        // The player goes off again and its view is disabled, which leaves the slide's other
        // content to be seen. FadeIn makes the same test and then has no video to start.
        if (useStillImages) {
            video->Object().SetActive(false);
            if (rawImage) {
                rawImage->SetEnabled(false);
                rawImage->color = Color::white;
            }
        } else {
            // The fade-in waits for this, so that the video is ready to play when the alpha
            // reaches its threshold.
            video->Prepare();
            while (!video->IsPrepared()) co_await NextFrame();
        }
    }
    co_await FadeIn(slide, rawImage);
    co_await Hold(slide);
    // A skippable slide that ran its full time stays at full alpha, without a fade-out. One that
    // was skipped, or that cannot be skipped, goes on to fade.
    if (slide.skippable && !skipRequested) co_return;  // the next slide hides it
    // A skip cuts the fade to a third: a fadeOutTime of 1.5 seconds then takes 0.5.
    const float fadeSeconds = skipRequested ? slide.fadeOutTime * skippedFadeShare : slide.fadeOutTime;
    co_await FadeOut(slide, rawImage, fadeSeconds);
}

void SlideShow_Intro::ShowOnly(const SlideData& slide) {
    // All are hidden before the one is shown, so that an object shared by several slides still
    // ends up visible.
    for (const SlideData& each : slides) each.content->SetActive(false);
    slide.content->SetActive(true);
}

Sequence SlideShow_Intro::FadeIn(const SlideData& slide, TextureView* rawImage) {
    VideoPlayer* video = useStillImages ? nullptr : slide.videoPlayer.Get();
    bool hasVideoStarted = false;
    // Asked for on each frame past the threshold and once more after the loop, so the flag keeps
    // it to one start. With a fade-in of 2 seconds and a threshold of 0.95, the video starts at
    // about 1.9 seconds. The last call serves a fade-in of zero, which never enters the loop.
    const auto startVideo = [&] {
        if (!video || hasVideoStarted) return;
        hasVideoStarted = true;
        StartVideo(slide, rawImage);
    };
    canvasGroup->alpha = 0;
    for (float elapsed = 0; elapsed < slide.fadeInTime; co_await NextFrame()) {
        elapsed += Time::Delta();
        canvasGroup->alpha = Share(elapsed, slide.fadeInTime);
        if (canvasGroup->alpha >= minAlphaToStartVideo) startVideo();
    }
    startVideo();
    canvasGroup->alpha = 1;
}

void SlideShow_Intro::StartVideo(const SlideData& slide, TextureView* rawImage) {
    VideoPlayer& video = *slide.videoPlayer;
    video.Play();
    if (!rawImage) return;
    rawImage->texture = Ref<const Texture>(&video.GetTexture());
    rawImage->color = Color::white;
}

/// A skip counts only from the hold's first frame, so that the press that skipped one slide cannot skip the
/// next.
Sequence SlideShow_Intro::Hold(const SlideData& slide) {
    skipRequested = false;
    for (float elapsed = 0; elapsed < slide.holdTime; co_await NextFrame()) {
        elapsed += Time::Delta();
        // A slide that is not skippable never sets the flag, so it holds for its whole time and
        // fades at full length.
        if (slide.skippable && IsSkipPressed()) {
            skipRequested = true;
            co_return;
        }
    }
}

bool SlideShow_Intro::IsSkipPressed() const {
    // Any button or new touch is enough here. Failing that, the listed actions are asked for, and
    // without an input manager none of them counts.
    if (anyInputSkips && (Devices::AnyButtonPressed() || HasTouchBegun())) return true;
    const InputManager* input = InputManager::Instance.Get();
    return input &&
           std::ranges::any_of(skipKeys, [&](GameAction action) { return input->CheckKeyDown(action); });
}

Sequence SlideShow_Intro::FadeOut(const SlideData& slide, TextureView* rawImage, float seconds) {
    co_await FadeOutGroup(seconds);
    if (useStillImages && rawImage) co_await FadeOutGraphic(Ref<Graphic>(rawImage), seconds);
    slide.content->SetActive(false);
}

Sequence SlideShow_Intro::FadeOutGroup(float seconds) {
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        canvasGroup->alpha = 1 - Share(elapsed, seconds);
    }
    // Set outright, since a fade of zero seconds never enters the loop.
    canvasGroup->alpha = 0;
}

// Counts down from an alpha of 1, not from the present one, which suits the background because
// OnFirstFrame made it opaque. The graphic is tested again after each wait, so the fade ends
// quietly if it has gone.
Sequence SlideShow_Intro::FadeOutGraphic(Ref<Graphic> graphic, float seconds) {
    for (float elapsed = 0; elapsed < seconds && graphic; co_await NextFrame()) {
        elapsed += Time::Delta();
        graphic->color.a = 1 - Share(elapsed, seconds);
    }
    if (graphic) graphic->color.a = 0;
}
