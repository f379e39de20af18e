#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;

/// A word of advice on the screen that covers the way from one place to the next.
class Tip final : public Component {
public:
    static inline Ref<Tip> instance;

    Ref<Animator> anim;  // plays "showTip" and "hideTip"
    std::vector<std::string> tips;
    Ref<Label> myTip;
    Ref<SceneObject> folder;

    static void Describe(Schema<Tip>& schema);

    void ShowTip();
    void HideTip();
    void GenerateTip();
    /// An event of its clips: the banner stays where the clip left it.
    void StopSpeed();

private:
    void OnCreate() override;

    void HideFolder();
};
