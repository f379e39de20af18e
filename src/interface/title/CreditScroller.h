#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Image;

/// The credits: a cover fades in, the names roll up the screen, and the cover fades away again.
class CreditScroller final : public Component {
public:
    Ref<SceneObject> creditFolder;
    Ref<SceneObject> creditsContent;  // the panel that rolls
    float scrollSpeed = 50;           // canvas units a second
    Ref<SceneObject> hider;           // a cover over the whole screen
    float fadeDuration = 0.5f;        // seconds
    float maxY = 5927;                // the panel's height at which the credits end
    bool forceCall = false;           // set from outside to start them

    static void Describe(Schema<CreditScroller>& schema);

    /// Each does nothing while the credits are already showing, or already hiding.
    void ShowCredits();
    void HideCredits();
    bool IsScrolling() const { return scrolling; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Sequence Showing();
    Sequence Hiding();
    Sequence FadeHider(float to);

    Vec2 startPos;
    bool scrolling = false;
    bool shown = false;  // on their way in or in, rather than on their way out or out
    Ref<Image> hiderImage;
};
