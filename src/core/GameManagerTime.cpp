#include "core/GameManager.h"
#include "engine/base/Time.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "interface/pause/PauseHandler.h"
#include "items/drops/DropItemPickup.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "weapons/gun/Weapon.h"

namespace {

/// Something that keeps the game paused or slowed while it is open.
struct TimeHolder {
    bool (*isOpen)();
    float timeScale;
};

/// The first that is open decides how time goes on after a hit-stop.
constexpr TimeHolder timeHolders[] = {
    {[] { return ItemSelection::instance && ItemSelection::instance->shopOpened; }, 0},
    {PauseHandler::IsOpen, 0},
    {[] { return MutationHandler::instance && MutationHandler::instance->folder->IsActive(); }, 0},
    {[] { return DeathScreen::instance && DeathScreen::instance->folder->IsActive(); }, 0},
    {[] { return VicotryScreenHandler::instance && VicotryScreenHandler::instance->talking; }, 0.01f},
    {[] { return DropItemPickup::instance && DropItemPickup::instance->opened; }, DropItemPickup::timeScale},
};

}  // namespace

bool GameManager::IsHeldByMenu() {
    return std::ranges::any_of(timeHolders, [](const TimeHolder& holder) { return holder.isOpen(); });
}

std::optional<float> GameManager::HeldTimeScale() {
    for (const auto& [isOpen, timeScale] : timeHolders) {
        if (isOpen()) return timeScale;
    }
    return std::nullopt;
}

void GameManager::ResetTime() {
    Time::SetScale(1);
    Time::SetFixedStep(baseFixedDeltaTime);
}

void GameManager::Freeze(float seconds) {
    const bool isAiming = Weapon::instance && Weapon::instance->isAiming;
    if (seconds > 0 && !isFrozen && !isAiming) Start(HitStop(seconds));
}

Sequence GameManager::HitStop(float seconds) {
    isFrozen = true;
    Time::SetScale(0);
    Time::SetFixedStep(baseFixedDeltaTime);
    co_await RealSeconds(seconds);
    ResumeAfterHitStop();
    isFrozen = false;
}

void GameManager::ResumeAfterHitStop() {
    // The physics step stays as it is, because a screen that closes only puts the scale back.
    if (const std::optional<float> held = HeldTimeScale()) return Time::SetScale(*held);
    Time::SetScale(otimescale);
    Time::SetFixedStep(baseFixedDeltaTime * otimescale);
}
