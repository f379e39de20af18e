/*
 * Records unlocks in the preferences and announces them through one shared set of labels, icon and
 * animator. An unlock is stored first and then queued, and a single sequence works through the
 * queue. The animator's enabled state links the parts: enabling it starts a toast, and
 * `StopAnimation` disabling it tells the waiting sequence to go on. A custom toast writes to the
 * same widgets directly, past the queue.
 */
#include "core/unlocks/AchievementHandler.h"

#include "core/unlocks/UnlockableSO.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float secondsBetweenToasts = 0.2f;

}  // namespace

void AchievementHandler::Describe(Schema<AchievementHandler>& schema) {
    schema.Field("aname", &AchievementHandler::aname).Required();
    schema.Field("adescr", &AchievementHandler::adescr).Required();
    schema.Field("icon", &AchievementHandler::icon).Required();
    schema.Field("anim", &AchievementHandler::anim).Required();
    schema.Field("ratMask", &AchievementHandler::ratMask).Required();
    schema.Field("lizardMask", &AchievementHandler::lizardMask).Required();
    schema.Field("octopusMask", &AchievementHandler::octopusMask).Required();
    schema.Field("hareMask", &AchievementHandler::hareMask).Required();
    schema.Field("foxMask", &AchievementHandler::foxMask).Required();
    schema.Field("widowMask", &AchievementHandler::widowMask).Required();
    schema.Field("jellyfishMask", &AchievementHandler::jellyfishMask).Required();
    schema.Field("barbedOwl", &AchievementHandler::barbedOwl).Required();
    schema.Field("cinderViper", &AchievementHandler::cinderViper).Required();
    schema.Field("wolf", &AchievementHandler::wolf).Required();
    schema.Field("ostrich", &AchievementHandler::ostrich).Required();
    schema.Field("condor", &AchievementHandler::condor).Required();
    schema.Field("squid", &AchievementHandler::squid).Required();
    schema.Field("horse", &AchievementHandler::horse).Required();
    schema.Field("shark", &AchievementHandler::shark).Required();
    schema.Field("cat", &AchievementHandler::cat).Required();
    schema.Field("dragon", &AchievementHandler::dragon).Required();
    schema.Field("hedgehog", &AchievementHandler::hedgehog).Required();
    schema.Field("vulture", &AchievementHandler::vulture).Required();
    schema.Field("turtle", &AchievementHandler::turtle).Required();
    schema.Field("owl", &AchievementHandler::owl).Required();
    schema.Field("axolotl", &AchievementHandler::axolotl).Required();
    schema.Method("StopAnimation", &AchievementHandler::StopAnimation);
}

void AchievementHandler::CallAchievemetnUnlock(const UnlockableSO* unlockable) {
    if (!unlockable || unlockable->IsUnlocked()) return;
    // Stored before the toast is shown, so a repeated call finds it unlocked and returns, and the
    // same unlock is not queued twice.
    Preferences::SetInt(unlockable->playerPrefUnlocked, 1);
    // The queue keeps bare pointers, so a record must outlive its wait and its toast.
    achievementQueue.push(unlockable);
    // While a sequence is running, its loop picks up the new entry; a second one would fight over
    // the same labels.
    if (!isShowing) Start(ShowQueue());
}

void AchievementHandler::CallAchievemetnCustom(const Sprite* sprite, std::string_view title,
                                               std::string_view text) {
    icon->sprite = sprite;
    // Without a sprite the image is hidden, and the next toast that has one turns it on again.
    icon->SetEnabled(sprite != nullptr);
    aname->text = title;
    adescr->text = text;
    // From its start, so that a toast which takes over from another is not cut short with it.
    StopAnimation();
    anim->SetEnabled(true);
}

void AchievementHandler::StopAnimation() {
    anim->SetEnabled(false);
}

Sequence AchievementHandler::ShowQueue() {
    isShowing = true;
    // The entry is popped only after its toast and the pause, and the queue is tested after that,
    // so an unlock that arrives during the pause is still shown. If a custom toast takes over
    // meanwhile, the wait lasts until that one ends too.
    for (; !achievementQueue.empty(); achievementQueue.pop()) {
        const UnlockableSO& unlockable = *achievementQueue.front();
        CallAchievemetnCustom(unlockable.icon, unlockable.achievementName, unlockable.smallDescription);
        // The clip's last event stops it, once the toast has left the screen.
        while (anim->IsEnabled()) co_await NextFrame();
        co_await Seconds(secondsBetweenToasts);
    }
    isShowing = false;
}
