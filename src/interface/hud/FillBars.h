#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

// Bars of a fixed length, filled as far as the player's numbers say.

/// The magazine, ruled into sections.
class AmmoBar_New final : public Component {
public:
    Ref<Image> fillImage;
    Ref<Image> sectionImage;  // its material draws the rules
    float x_offset = 0.68f;   // sections for each round

    static void Describe(Schema<AmmoBar_New>& schema);

private:
    void OnFrame() override;
};

/// Health, with its numbers.
class HealthBar_new final : public Component {
public:
    Ref<Image> bar;
    Ref<Label> hps;

    static void Describe(Schema<HealthBar_new>& schema);

private:
    void OnFrame() override;
};

/// The way to the next level, and the levels gained.
class XPBar final : public Component {
public:
    Ref<Image> xpBar;
    Ref<Label> level;

    static void Describe(Schema<XPBar>& schema);

private:
    void OnFrame() override;
};
