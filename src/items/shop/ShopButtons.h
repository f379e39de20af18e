#pragma once

#include "engine/scene/Component.h"

class Image;
class ItemSelectable;
class Label;
struct Sound;
struct Sprite;

/// Sells a new draw, at a price that rises with each one and with each wave.
class RerollHandler final : public Component {
public:
    static inline Ref<RerollHandler> instance;

    Ref<Label> text;
    float startingRoll = 7;
    float increasePercentage = 1.3f;  // of the starting price, for each reroll

    int rerollCount = 0;  // in this visit

    static void Describe(Schema<RerollHandler>& schema);

    int FinalValue() const;
    void Roll();

private:
    void OnCreate() override { instance = this; }
    void OnLateFrame() override;
};

/// Leaves the shop. In the bullet shop it trades a found bullet for gems on the way out.
class ShopContinueHandler final : public Component {
public:
    static inline Ref<ShopContinueHandler> instance;

    Ref<Label> text;

    static void Describe(Schema<ShopContinueHandler>& schema);

    void Click();

private:
    void OnCreate() override { instance = this; }
    void OnLateFrame() override;
};

/// Words the buy button for the highlighted offer, and counts the found bullets that upgrades cost.
class ButtonShopHandler final : public Component {
public:
    Ref<Label> buy;
    Ref<Label> foundBullets;

    static void Describe(Schema<ButtonShopHandler>& schema);

private:
    void OnLateFrame() override;
};

/// A slot's padlock, for players who have bought the right to keep an offer.
class LockHandler final : public Component {
public:
    Ref<Image> LOCK;
    const Sprite* unlockedSp = nullptr;
    const Sprite* lockedSp = nullptr;
    const Sound* sound = nullptr;

    static void Describe(Schema<LockHandler>& schema);

    void LockMe();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<ItemSelectable> myItem;
};
