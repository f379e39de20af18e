#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "input/GameAction.h"

class FadeGroup;
class Graphic;
class Image;
class MainTitleHandler;
class TextureView;
class VideoPlayer;

/// The intro before the title: slides of pictures and video that fade in, hold and fade out, and may be
/// skipped.
class SlideShow_Intro final : public Component {
public:
    struct SlideData {
        Ref<SceneObject> content;  // shown for the slide
        bool skippable = true;
        float fadeInTime = 1;          // seconds
        float holdTime = 2;            // seconds
        float fadeOutTime = 1;         // seconds
        Ref<VideoPlayer> videoPlayer;  // its picture goes to the first texture view in `content`

        static void Describe(Schema<SlideData>& schema);
    };

    std::vector<SlideData> slides;
    Ref<FadeGroup> canvasGroup;  // the slides fade through it
    std::vector<GameAction> skipKeys;
    bool anyInputSkips = true;
    Ref<Image> background;  // behind the slides
    float minAlphaToStartVideo = 0.95f;
    Ref<MainTitleHandler> mainTitle;
    bool useStillImages = false;  // video slides show only the rest of their content

    static void Describe(Schema<SlideShow_Intro>& schema);

    int CurrentIndex() const { return currentIndex; }

private:
    void OnFirstFrame() override;

    Sequence PlaySlides();
    Sequence PlaySlide(const SlideData& slide);
    void ShowOnly(const SlideData& slide);
    void StartVideo(const SlideData& slide, TextureView* rawImage);
    bool IsSkipPressed() const;
    Sequence FadeIn(const SlideData& slide, TextureView* rawImage);
    Sequence Hold(const SlideData& slide);
    Sequence FadeOut(const SlideData& slide, TextureView* rawImage, float seconds);
    Sequence FadeOutGroup(float seconds);
    static Sequence FadeOutGraphic(Ref<Graphic> graphic, float seconds);

    int currentIndex = 0;
    bool skipRequested = false;
};
