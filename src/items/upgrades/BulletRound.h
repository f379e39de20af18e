#pragma once

#include "engine/scene/Component.h"

class Animator;
class BulletShow;
class Image;
class Label;
struct Bullets;
struct Clip;

/// The bullet shop's view of the magazine, where the offer's property is put into a single round.
class BulletRound final : public Component {
public:
    static inline Ref<BulletRound> instance;

    Ref<SceneObject> openButton;  // in the shop
    std::vector<Ref<BulletShow>> bullets;
    Ref<BulletShow> shownTile;  // the one in line with the barrel
    Ref<SceneObject> selectionShow;
    Ref<Label> bulletName;
    Ref<Label> bulletDescription;
    Ref<Label> capacityText;
    Ref<Label> bulletsAmmoes;
    Ref<Image> currentApplyingBullet;
    Ref<Image> fillerCapacity;
    Ref<Animator> anim;
    const Clip* moveUp = nullptr;
    const Clip* moveDown = nullptr;
    const Clip* firstSpin = nullptr;

    int currentSlot = 0;  // the round on show

    static void Describe(Schema<BulletRound>& schema);

    /// As the menu appears.
    void SpinIn();
    void MoveRound(int add);
    /// At the price of a found bullet. It closes the shop.
    void ApplyCurrentBulletProperty();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnLateFrame() override;

    void Open();
    void Close();
    void Spin(const Clip& clip);
    void EndAnim();
    Bullets& Round() const;
    void Refresh() const;
};
