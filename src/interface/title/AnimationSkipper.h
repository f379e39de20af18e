#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// Lets a click or a touch jump a long animation on to its next stop.
class AnimationSkipper final : public Component {
public:
    Ref<Animator> animator;  // its own, unless set
    std::string animationName;
    std::vector<float> skipTimes;  // seconds into the clip

    static void Describe(Schema<AnimationSkipper>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    int currentIndex = 0;
    float animationLength = 0;  // seconds
};
