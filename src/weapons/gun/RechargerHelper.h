#pragma once

#include "engine/scene/Component.h"

class Animator;
class BulletSpawner;

/// Reloads the gun: a clip over the player's head, whose last event fills the magazine.
class RechargerHelper final : public Component {
public:
    static inline Ref<RechargerHelper> instance;

    Ref<SceneObject> rechargerObject;  // the widget
    Ref<Animator> anim;
    Ref<BulletSpawner> shellShakerBul;

    bool recharging = false;

    static void Describe(Schema<RechargerHelper>& schema);

    void StartRecharge();
    void RechargeFull();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReadReloadKey();
    void FireShellShaker() const;
    void RewardReload();
    Sequence FirerateBuff();
    void Hide();

    bool pressed = false;            // the key that started a reload is still held
    bool calledWhileLowAmm = false;  // this reload began with an empty magazine
    bool buffed = false;
};
