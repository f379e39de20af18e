/*
 * Photographs passing effects over a quiet arena: the title card with an achievement toast, three
 * fog colours, the wipe and the two fades. Each is started by a direct call and caught after a
 * wait fitted to it, since most are gone soon after. They share one PhotoShoot, so the fog and the
 * cloud quality are put back before the wipe.
 */
#include "core/presentation/CrossFaderHelper.h"
#include "core/presentation/Fader.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/scene/Scene.h"
#include "interface/settings/CloudQualityManager.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

constexpr int mediumClouds = 2;  // of the options' OFF, MIN, MED and MAX

// Pointers to members, not colours: the value is read from the live instance when the loop reaches
// it, so the pictures follow whatever colours the scene holds.
constexpr std::pair<const char*, Color SimpleGlobalColor::*> fogs[] = {
    {"fog_red", &SimpleGlobalColor::redFog},
    {"fog_clear", &SimpleGlobalColor::clearFog},
    {"fog_boss", &SimpleGlobalColor::bossFightColor},
};

}  // namespace

void PhotographTransitions(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.EnterQuietArena();
    shoot.RunSeconds(5);

    Fader::instance->ShowAnimation("DRIED BEACH", "LOW TIDE");
    AchievementHandler::instance->CallAchievemetnUnlock(AchievementHandler::instance->cinderViper);
    shoot.RunSeconds(1.5f);
    shoot.Take("title_card_and_toast");

    // The clouds that carry the fog are off unless the player turns them up, so turn them up to see it.
    CloudQualityManager* clouds = nullptr;
    // Leaves the last manager found, or null when there is none; the cloud steps are then skipped
    // and the fogs are still photographed.
    for (CloudQualityManager& manager : FindAll<CloudQualityManager>()) clouds = &manager;
    const int cloudsWere = clouds ? clouds->qualityLevel : 0;
    // The argument is a step from the current level, not a level. From 0 the step is 2 and the way
    // back -2; from 3 they are -1 and 1.
    if (clouds) clouds->ChangeQuality(mediumClouds - cloudsWere);
    for (const auto& [name, color] : fogs) {
        SimpleGlobalColor::Tween(*SimpleGlobalColor::Instance.*color);
        shoot.RunSeconds(3);
        shoot.Take(name);
    }
    SimpleGlobalColor::ResetStandard();
    if (clouds) clouds->ChangeQuality(cloudsWere - mediumClouds);

    CrossFaderHelper::instance->CallFaderAnimator(0, Player::instance->Position(), 0, false);
    shoot.RunSeconds(0.35f);
    shoot.Take("wipe");
    // Lets the wipe run on before a fade is laid over the same screen.
    shoot.RunSeconds(1);

    for (const bool isWhite : {false, true}) {
        // The second flag is the opposite of the last, so ink passes true and false, and white
        // passes false and true.
        Fader::instance->StartFade(false, !isWhite, true, isWhite);
        shoot.RunSeconds(0.55f);
        shoot.Take(isWhite ? "fade_white" : "fade_ink");
    }
}
