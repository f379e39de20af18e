#pragma once

#include "engine/scene/Component.h"

class Label;
class LineRenderer;
class SpriteRenderer;

// Small behaviours that make one thing show what another does, for shadows and glows.

/// Gives one sprite renderer the look and the sorting of another.
class CopySprite final : public Component {
public:
    Ref<SpriteRenderer> sourceSpriteRenderer;
    Ref<SpriteRenderer> targetSpriteRenderer;

    static void Describe(Schema<CopySprite>& schema);

private:
    void OnFrame() override;
};

/// Gives up to two labels the texts of two others.
class CopyText final : public Component {
public:
    Ref<Label> source;
    Ref<Label> target;
    Ref<Label> sourceRichText;
    Ref<Label> targetRichText;

    static void Describe(Schema<CopyText>& schema);

private:
    void OnFrame() override;
};

/// Gives one line the points of another.
class LineRendererPositionCopier final : public Component {
public:
    Ref<LineRenderer> sourceLineRenderer;
    Ref<LineRenderer> targetLineRenderer;

    static void Describe(Schema<LineRendererPositionCopier>& schema);

private:
    void OnFrame() override;
};
