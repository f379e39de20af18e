/*
 * Copies what one renderer, label or line shows onto another on every frame, so the copy follows
 * its source without being notified. The source is only read, and whatever else writes the copied
 * properties of the target is overwritten on the next frame. The references are plain fields
 * filled in from content and may be empty, so each frame tests them before copying.
 */
#include "core/behaviours/Copiers.h"

#include "engine/base/Log.h"
#include "engine/content/Schema.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"

void CopySprite::Describe(Schema<CopySprite>& schema) {
    schema.Field("sourceSpriteRenderer", &CopySprite::sourceSpriteRenderer);
    schema.Field("targetSpriteRenderer", &CopySprite::targetSpriteRenderer);
}

void CopySprite::OnFrame() {
    const SpriteRenderer* source = sourceSpriteRenderer.Get();
    SpriteRenderer* target = targetSpriteRenderer.Get();
    // Repeats on every frame for as long as either end is missing.
    if (!source || !target) return Log::Warning("Assicurati di aver assegnato entrambi i SpriteRenderer!");
    target->sprite = source->sprite;
    target->color = source->color;
    target->flipX = source->flipX;
    target->flipY = source->flipY;
    // The target takes over the layer and order of the source too, so a sorting set on the target
    // itself does not last. Its position is not touched.
    target->sortingLayer = source->sortingLayer;
    target->sortingOrder = source->sortingOrder;
}

void CopyText::Describe(Schema<CopyText>& schema) {
    schema.Field("source", &CopyText::source);
    schema.Field("target", &CopyText::target);
    schema.Field("sourceRichText", &CopyText::sourceRichText);
    schema.Field("targetRichText", &CopyText::targetRichText);
}

void CopyText::OnFrame() {
    // The two pairs are independent, and one with a missing end is skipped without a warning,
    // unlike in the other copiers.
    if (source && target) target->text = source->text;
    if (sourceRichText && targetRichText) targetRichText->text = sourceRichText->text;
}

void LineRendererPositionCopier::Describe(Schema<LineRendererPositionCopier>& schema) {
    schema.Field("sourceLineRenderer", &LineRendererPositionCopier::sourceLineRenderer);
    schema.Field("targetLineRenderer", &LineRendererPositionCopier::targetLineRenderer);
}

void LineRendererPositionCopier::OnFrame() {
    if (!sourceLineRenderer || !targetLineRenderer) {
        return Log::Warning("Assicurati di assegnare sia il LineRenderer sorgente che il target.");
    }
    // Replaces the whole list, so the target also gains or loses points along with the source.
    targetLineRenderer->points = sourceLineRenderer->points;
}
