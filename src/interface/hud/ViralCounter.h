#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class TouchDetector;

/// The charged shot's meter and button. It keeps the gun empty until the upgrade is owned.
class ViralCounter final : public Component {
public:
    Ref<Image> bar;
    Ref<Label> counter;
    Ref<SceneObject> folder;
    Ref<Image> viralShotButton;    // on screen, for phones
    Ref<Image> viralShotButtonPC;  // the action works the `TouchDetector` of both

    static void Describe(Schema<ViralCounter>& schema);

private:
    void OnFrame() override;

    void ShowButtons(bool isOwned) const;
    void ForwardAction();
    const TouchDetector* ForwardedButton() const;

    bool pressedDown = false;
};
