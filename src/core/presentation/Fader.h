#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct Material;

/// Dissolves the screen away and back, and shows the title card, which its object's animator plays.
class Fader final : public Component {
public:
    static inline Ref<Fader> instance;
    static inline bool WasLastFadeOut = false;  // so that a new scene starts as the last one ended

    Ref<Image> image;
    const Material* originalMaterial = nullptr;
    const Material* whiteFader = nullptr;
    float speed = 1.5f;  // of the threshold, a second
    Ref<Label> levelName;
    Ref<Label> stageName;
    Ref<SceneObject> loading;

    bool fadeInOut = false;  // the fade reveals
    bool canFade = false;    // a fade is running
    bool finalFade = false;  // slower
    bool useUnscaledTime = false;

    static void Describe(Schema<Fader>& schema);

    /// `fadeOut` takes the overlay out, revealing the scene; without it the screen is covered.
    /// The loading indicator comes with the tip, whatever `enableLoading` says.
    void StartFade(bool fadeOut, bool showTip = false, bool enableLoading = false, bool isWhiteFader = false);

    void ShowAnimation(std::string_view title, std::string_view subtitle);
    void HideAnimation();

    /// 0 when the screen is clear, and 1 when it is covered.
    float Cover() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetThreshold(float value);

    float threshold = 0;
};
