/*
 * Reads the difficulty from GameManager every frame and sets the label and clip to match, so a
 * change needs no notice sent here.
 */
#include "interface/hud/DifficultyButton.h"

#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void DifficultyButton::Describe(Schema<DifficultyButton>& schema) {
    schema.Field("animator", &DifficultyButton::animator).Required();
    schema.Field("easy", &DifficultyButton::easy).Required();
    schema.Field("hard", &DifficultyButton::hard).Required();
    schema.Field("text", &DifficultyButton::text).Required();
    schema.Check([](const DifficultyButton& button, Problems& problems) {
        // Without an animator there is nothing to check the clips against.
        if (!button.animator) return;
        for (const Clip* clip : {button.easy, button.hard}) button.animator->CheckClip(clip, problems);
    });
}

void DifficultyButton::OnFrame() {
    // Difficulty 1 reads as normal and plays the easy clip; any other value reads as hard.
    const bool isNormal = GameManager::instance->difficulty == 1;
    text->text = isNormal ? "NORMAL" : "HARD";
    animator->Play(isNormal ? *easy : *hard);
}
