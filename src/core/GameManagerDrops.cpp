/*
 * Drops one blood sample as a pick-up, after a short delay and once no dialogue is running. The
 * sample's data travels on the new object's `PlayerPrefDropped`.
 */
#include "core/GameManager.h"
#include "core/unlocks/UnlockableSO.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"
#include "interface/unlocks/PlayerPrefDropped.h"

namespace {

constexpr float sampleDelay = 0.2f;
constexpr float dialogueRecheck = 0.1f;

}  // namespace

Sequence GameManager::TryDropBlood(const UnlockableSO* sample, Vec2 position) {
    co_await Seconds(sampleDelay);
    while (dialogueStarted) co_await Seconds(dialogueRecheck);
    // Tested after the waits, not before: of two calls waiting together, the first sets
    // `alreadyDroppedBloodSample` and the second then stops here.
    if (!sample || !bloodSampleOBJ || !CanDropSample(*sample)) co_return;
    Instantiate(*bloodSampleOBJ, position).Get<PlayerPrefDropped>()->Carry(*sample);
    alreadyDroppedBloodSample = true;
}

bool GameManager::CanDropSample(const UnlockableSO& sample) const {
    return Preferences::GetInt(SaveKeys::talkedAboutVaccine) > 0 &&
           Preferences::GetInt(sample.playerPrefUnlocked) <= 0 &&
           Preferences::GetInt(SaveKeys::theVaccineGot) <= 0 && !alreadyDroppedBloodSample;
}
