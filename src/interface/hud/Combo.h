#pragma once

#include "engine/scene/Component.h"

class Label;

/// What floats over the player: the count of kills since the last wound, and the talk and pick-up prompts.
class Combo final : public Component {
public:
    static inline Ref<Combo> instance;

    float combo = 0;
    Ref<Label> comboText;

    Ref<SceneObject> allPopupPC;
    Ref<SceneObject> popupPickup;
    Ref<SceneObject> popupSpeak;
    Ref<SceneObject> buttonPickup;
    Ref<SceneObject> buttonSpeak;

    Ref<SceneObject> allPopupMOBILE;
    Ref<SceneObject> popupPickupMobile;
    Ref<SceneObject> popupSpeakMobile;

    bool showPopupPickup = false;
    bool showPopupSpeak = false;

    static void Describe(Schema<Combo>& schema);

private:
    void OnCreate() override;
    // Late, so that nothing is drawn mirrored in the frame that the player turns.
    void OnLateFrame() override;

    void ShowCombo();
    void ShowPrompts();

    Vec2 textScale;
};
