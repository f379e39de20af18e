#pragma once

#include "engine/scene/Component.h"

class Image;

/// One chamber of the round menu's drum, with a mark for each slot of its round.
class BulletShow final : public Component {
public:
    Ref<Image> placeHolder;  // the first mark, of which the others are copies
    Ref<Image> bulletShow;
    bool clickable = false;  // otherwise it is a grey, empty chamber
    int currentAppliedSlots = 0;

    static void Describe(Schema<BulletShow>& schema);

    void HighlightMe();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ShowMarks(int maxSlots) const;

    std::vector<Ref<Image>> allSlotShow;
    Vec2 originalSize{1, 1};
    float timer = 0.36f;  // real seconds until the marks first show
};
