#pragma once

#include "engine/scene/Component.h"

class Enemy;
class Image;
class Label;

/// One of the two boss health bars, with a second fill that trails behind to show the latest damage.
class BossHPBar final : public Component {
public:
    static inline Ref<BossHPBar> instance;
    static inline Ref<BossHPBar> secondInstance;

    bool isFirst = true;
    bool isSecond = false;
    Ref<SceneObject> folder;
    Ref<Label> bossName;
    Ref<Image> hpForeground;
    Ref<Image> hpBackground;
    float backgroundDelay = 0.5f;  // seconds before the trailing fill follows
    float backgroundSpeed = 2;     // whole bars a second
    Ref<Enemy> enemy;              // the bar is free again once this is destroyed

    static void Describe(Schema<BossHPBar>& schema);

    /// For the first bar: gives the boss the first free one. A third boss goes without.
    void AssociateBar(Enemy& enem);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Take(Enemy& boss);
    void ShowHealth();
    void Trail();

    float delayTimer = 0;
};
