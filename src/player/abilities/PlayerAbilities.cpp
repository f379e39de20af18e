/*
 * Runs the worn mask's ability when the player presses for it. AbilityInput turns a held input
 * into a single press, and UseSkill looks the mask up in the table, calls the matching function,
 * tells the items and spends a charge. A new mask's ability needs a row in the table.
 */
#include "core/GameManager.h"
#include "engine/devices/Devices.h"
#include "input/InputManager.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/abilities/Abilities.h"
#include "player/abilities/Cooldown.h"
#include "player/items/PlayerItems.h"

namespace {

struct MaskAbility {
    std::string_view maskName;
    void (*use)(Player& player);
};

constexpr MaskAbility abilities[] = {
    {MaskNames::axolotl, Abilities::AxolotlDoubleShot},
    {MaskNames::barbedOwl, Abilities::BarbedFeather},
    {MaskNames::cat, Abilities::CatCut},
    {MaskNames::cinderViper, Abilities::SerpentineDash},
    {MaskNames::condor, Abilities::HurlDrops},
    {MaskNames::cow, Abilities::CowDash},
    {MaskNames::crow, Abilities::CrowFlap},
    {MaskNames::dragon, Abilities::DragonBreath},
    {MaskNames::fox, Abilities::RollDie},
    {MaskNames::hare, Abilities::HareCrush},
    {MaskNames::hedgehog, Abilities::TryParry},
    {MaskNames::horse, Abilities::HorseLeap},
    {MaskNames::jellyfish, Abilities::CreateCurrent},
    {MaskNames::king, Abilities::SummonSubjects},
    {MaskNames::lizard, Abilities::ShedTail},
    {MaskNames::octopus, Abilities::SmokeScreen},
    {MaskNames::original, Abilities::BloodTithe},
    {MaskNames::ostrich, Abilities::OstrichDash},
    {MaskNames::owl, Abilities::RedirectShots},
    {MaskNames::rat, Abilities::RatBite},
    {MaskNames::shark, Abilities::SharkBite},
    {MaskNames::sharkFullBelly, Abilities::SharkSpit},
    {MaskNames::squid, Abilities::LashOut},
    {MaskNames::turtle, Abilities::ShedShell},
    {MaskNames::vulture, Abilities::VultureSpit},
    {MaskNames::widow, Abilities::HatchSpiders},
    {MaskNames::wolf, Abilities::WolfDash},
};

}  // namespace

void Player::AbilityInput() {
    const bool isOn = abilityDown || InputManager::Instance->CheckKeyDown(GameAction::Ability) ||
                      Devices::Button(MouseButton::Right).held;
    // The old state is replaced even while a menu holds the game, so a button that was pressed
    // there and is still down does not fire when the menu closes.
    const bool wasOn = std::exchange(pressedAbility, isOn);
    if (isOn && !wasOn && !GameManager::IsHeldByMenu()) UseSkill();
}

void Player::UseSkill() {
    Cooldown& charges = *Cooldown::instance;
    if (charges.abilityCharges < 1) return;
    const MaskAbility* row = std::ranges::find(abilities, character->maskName, &MaskAbility::maskName);
    // A mask without a row skips the call but still reaches the items and pays the charge. The
    // ability may change the mask, as SharkSpit does, so what follows sees the new one.
    if (row != std::end(abilities)) row->use(*this);
    PlayerItems::instance->OnAbility();
    charges.UseSkill();
}
