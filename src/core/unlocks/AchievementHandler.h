#pragma once

#include <queue>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
struct Sprite;
struct UnlockableSO;

/// Grants unlocks, and announces them with one toast at a time.
class AchievementHandler final : public Component {
public:
    static inline Ref<AchievementHandler> instance;

    Ref<Label> aname;
    Ref<Label> adescr;
    Ref<Image> icon;
    Ref<Animator> anim;  // enabling it plays the toast

    const UnlockableSO* ratMask = nullptr;
    const UnlockableSO* lizardMask = nullptr;
    const UnlockableSO* octopusMask = nullptr;
    const UnlockableSO* hareMask = nullptr;
    const UnlockableSO* foxMask = nullptr;
    const UnlockableSO* widowMask = nullptr;
    const UnlockableSO* jellyfishMask = nullptr;
    const UnlockableSO* barbedOwl = nullptr;
    const UnlockableSO* cinderViper = nullptr;
    const UnlockableSO* wolf = nullptr;
    const UnlockableSO* ostrich = nullptr;
    const UnlockableSO* condor = nullptr;
    const UnlockableSO* squid = nullptr;
    const UnlockableSO* horse = nullptr;
    const UnlockableSO* shark = nullptr;
    const UnlockableSO* cat = nullptr;
    const UnlockableSO* dragon = nullptr;
    const UnlockableSO* hedgehog = nullptr;
    const UnlockableSO* vulture = nullptr;
    const UnlockableSO* turtle = nullptr;
    const UnlockableSO* owl = nullptr;
    const UnlockableSO* axolotl = nullptr;

    static void Describe(Schema<AchievementHandler>& schema);

    /// Does nothing for null or for what is already unlocked, so it may be called every frame.
    void CallAchievemetnUnlock(const UnlockableSO* unlockable);
    /// A toast that unlocks nothing, and does not wait its turn. The sprite may be null.
    void CallAchievemetnCustom(const Sprite* sprite, std::string_view title, std::string_view text);
    void StopAnimation();

private:
    void OnCreate() override { instance = this; }

    Sequence ShowQueue();

    std::queue<const UnlockableSO*> achievementQueue;
    bool isShowing = false;
};
