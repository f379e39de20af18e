/*
 * Mirrors the saved state of one unlockable in a cell. OnEnable reads the state into unlocked, and
 * OnFrame picks the icon from it on each frame. Choose hands the cell to the LogHelper above it,
 * while CallCheck answers for the cell itself: a deed writes its Description into tmp, and any
 * other cell invokes the callback for its state.
 */
#include "interface/unlocks/AchievemntShower.h"

#include "core/unlocks/UnlockableSO.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/unlocks/LogHandler.h"
#include "interface/unlocks/LogHelper.h"

namespace {

constexpr std::string_view toastPrefix = "Achievement unlocked: ";
constexpr std::string_view hidden = "???\n???";

std::string NameOf(const UnlockableSO& reference) {
    std::string name = reference.achievementName;
    // Only the first occurrence goes: "Achievement unlocked: Sleeper" becomes "Sleeper", and a
    // name without the prefix is kept whole.
    if (const size_t at = name.find(toastPrefix); at != std::string::npos) name.erase(at, toastPrefix.size());
    return name;
}

}  // namespace

void AchievemntShower::Describe(Schema<AchievemntShower>& schema) {
    schema.Field("reference", &AchievemntShower::reference).Required();
    schema.Field("unlockedCallback", &AchievemntShower::unlockedCallback);
    schema.Field("lockedCallback", &AchievemntShower::lockedCallback);
    schema.Field("icon", &AchievemntShower::icon).Required();
    schema.Field("lockedIcon", &AchievemntShower::lockedIcon).Required();
    schema.Field("isAchievement", &AchievemntShower::isAchievement);
    schema.Field("tmp", &AchievemntShower::tmp);
    schema.Field("hideWhileNotUnlocked", &AchievemntShower::hideWhileNotUnlocked);
    schema.Method("CallCheck", &AchievemntShower::CallCheck);
    schema.Method("Choose", &AchievemntShower::Choose);
}

void AchievemntShower::OnEnable() {
    const std::string_view key = reference->playerPrefUnlocked;
    // A key that was never saved is written as 0 and leaves unlocked as it was. The save is read
    // only here, so a change made to it while the cell is enabled shows after the next enabling.
    if (!Preferences::Has(key)) {
        Preferences::SetInt(key, 0);
    } else {
        unlocked = Preferences::GetInt(key) > 0;
    }
}

void AchievemntShower::OnFrame() {
    icon->sprite = unlocked ? reference->icon : lockedIcon;
}

std::string AchievemntShower::Description() const {
    if (unlocked) return "<color=red>" + NameOf(*reference) + "</color>\n" + reference->smallDescription;
    // Tested after unlocked, so an earned deed is never masked; a locked one shows either the
    // question marks or its name and requirement.
    if (hideWhileNotUnlocked) return std::string(hidden);
    return NameOf(*reference) + "\n" + reference->unlockableRequirement;
}

void AchievemntShower::CallCheck() {
    // A deed invokes unlockedCallback whether it is earned or not; only its description tells the
    // two apart.
    if (isAchievement) {
        if (LogHandler* cell = Object().Get<LogHandler>()) cell->HighlightMe();
        unlockedCallback.Invoke();
        if (tmp) tmp->text = Description();
    } else if (unlocked) {
        unlockedCallback.Invoke();
    } else {
        lockedCallback.Invoke();
    }
}

void AchievemntShower::Choose() {
    if (LogHelper* panel = Object().GetInParents<LogHelper>()) panel->SelectCell(Object());
}
