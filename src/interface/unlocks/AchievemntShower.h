#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

class Image;
class Label;
struct Sprite;
struct UnlockableSO;

/// A cell of the cabinet for one unlockable: its icon once earned, and what it is or how to earn it.
class AchievemntShower final : public Component {
public:
    const UnlockableSO* reference = nullptr;
    EventList unlockedCallback;
    EventList lockedCallback;
    Ref<Image> icon;
    const Sprite* lockedIcon = nullptr;
    bool unlocked = false;
    bool isAchievement = false;
    Ref<Label> tmp;  // a deed's description
    bool hideWhileNotUnlocked = false;

    static void Describe(Schema<AchievemntShower>& schema);

    /// Shows this cell as the chosen one.
    void CallCheck();
    /// For a pointer: it becomes its panel's chosen cell.
    void Choose();

    /// What a deed's cell says.
    std::string Description() const;

private:
    void OnEnable() override;
    void OnFrame() override;
};
