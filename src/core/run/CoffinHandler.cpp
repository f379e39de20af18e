/*
 * Plays the start of a run, in which the player stays hidden in the coffin until it opens and then
 * rises out of it. `OnFirstFrame` hides the player at once, and after a short delay `Opening` runs
 * the remaining steps in order. It can pause midway for as long as `waitingInput` is set. Without
 * that pause the player is free about 4.15 seconds after the first frame.
 */
#include "core/run/CoffinHandler.h"

#include "core/presentation/Fader.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/render/CameraRig.h"
#include "input/touch/Buttons.h"
#include "interface/Achievements.h"
#include "player/Player.h"

namespace {

constexpr float startDelay = 0.15f;  // seconds
constexpr float settlingSeconds = 2;
constexpr float openingSeconds = 2;
constexpr Vec2 risingVelocity{0, 5};

}  // namespace

void CoffinHandler::Describe(Schema<CoffinHandler>& schema) {
    schema.Field("anim", &CoffinHandler::anim).Required();
    schema.Field("shootingBar", &CoffinHandler::shootingBar).Required();
    schema.Field("confiner", &CoffinHandler::confiner).Required();
    schema.Field("runConfiner", &CoffinHandler::runConfiner).Required();
    schema.Field("newConfiner", &CoffinHandler::newConfiner).Required();
    schema.Field("maskUIToEnable", &CoffinHandler::maskUIToEnable).Required();
    schema.Method("EnableShootingBar", &CoffinHandler::EnableShootingBar);
}

void CoffinHandler::OnFirstFrame() {
    HoldPlayer();
    CallAfter(startDelay, &CoffinHandler::WaitSpawnDelayer);
}

void CoffinHandler::OnFrame() {
    // The exchange clears the request as it reads it, so each one restarts the opening once.
    if (!std::exchange(DEBUG_ForceReset, false)) return;
    StartOpening(TitleCard::Skip);
    maskUIToEnable->SetActive(true);
    // Setting this after the start is early enough, because the opening first settles for two
    // seconds before it looks at the flag.
    waitingInput = true;
}

void CoffinHandler::WaitSpawnDelayer() {
    StartOpening(TitleCard::Show);
}

void CoffinHandler::EnableShootingBar() {
    shootingBar->SetActive(true);
}

void CoffinHandler::StartOpening(TitleCard titleCard) {
    // An earlier opening left running would release the player while the new one still holds them.
    last.Stop();
    last = Start(Opening(titleCard));
}

Sequence CoffinHandler::Opening(TitleCard titleCard) {
    Buttons::ShowAll(false);
    confiner->bounds = newConfiner;
    HoldPlayer();
    co_await Seconds(settlingSeconds);

    while (waitingInput) {
        // Repeated every frame, so nothing that moves or shows the player meanwhile has a lasting
        // effect.
        HoldPlayer();
        anim->SetEnabled(false);
        co_await NextFrame();
    }
    // Not before: the loadout fills the middle of the screen while it waits.
    if (titleCard == TitleCard::Show) Fader::instance->ShowAnimation("FOUNDATIONS", "THE PILE");
    // Undoes the pause above, and also one left behind by an opening that was stopped while
    // waiting.
    anim->SetEnabled(true);
    co_await Seconds(openingSeconds);
    Buttons::ShowAll(true);
    ReleasePlayer();
}

void CoffinHandler::HoldPlayer() const {
    Player& player = *Player::instance;
    player.graphic->SetActive(false);
    player.stopAllMovement = true;
    player.PlaceAt(Position());
}

void CoffinHandler::ReleasePlayer() const {
    Player& player = *Player::instance;
    // Placed before being shown, so the player appears at the coffin, already moving upward.
    player.PlaceAt(Position(), risingVelocity);
    player.graphic->SetActive(true);
    player.stopAllMovement = false;
    AchievementHandler::instance->CallAchievemetnUnlock(Achievements::instance->wakeUp);
}
