/*
 * Stops game time, deals three cards and lets the player take one, then leads on to the route map.
 * Opening and rerolling both go through SetUp, which rolls the cards before it shows them.
 * Hovering, taking and rerolling work only while choosing is true, and taking a card clears it and
 * starts the portal clip. StopOpenShop moves on to the map, and time runs again only once EndClose
 * is reached, so whatever waits in between must count real seconds.
 */
#include "items/upgrades/MutationHandler.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/route/MapHandler.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "items/displays/ItemLayout.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationSelector.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float inputCooldown = 0.15f;  // real seconds
constexpr float mapDelay = 0.03f;
constexpr float viralChance = 0.4f;
constexpr int middleCard = 1;

constexpr std::string_view portalClip = "openPortal_MapMenu";
constexpr std::string_view mapClip = "openPortal_MapMenu_idle";

// An empty pull gives null, which a card shows as blank and Take ignores.
const ItemSO* PickFrom(const std::vector<const ItemSO*>& pull) {
    if (!pull.empty()) return Random::Pick(pull);
    Log::Warning("La pull è vuota o non definita!");
    return nullptr;
}

void CheckMenu(const MutationHandler& menu, Problems& problems) {
    // Without an animator there is nothing to look the clips up in, and the field is already
    // marked as required.
    if (!menu.anim) return;
    for (const Clip* clip : {menu.openClip, menu.idleClip, menu.closeClip})
        menu.anim->CheckClip(clip, problems);
    // These two are played by name rather than through a field, so a renamed clip would otherwise
    // go unnoticed until the portal opens.
    for (const std::string_view clip : {portalClip, mapClip})
        problems.Unless(menu.anim->FindClip(clip), fmt::format("anim needs the clip {}", clip));
}

}  // namespace

void MutationHandler::Describe(Schema<MutationHandler>& schema) {
    schema.Field("mutationPull", &MutationHandler::mutationPull);
    schema.Field("viralPull", &MutationHandler::viralPull);
    schema.Field("isWeaponPull", &MutationHandler::isWeaponPull);
    schema.Field("folder", &MutationHandler::folder).Required();
    schema.Field("selector_1", &MutationHandler::selector_1).Required();
    schema.Field("selector_2", &MutationHandler::selector_2).Required();
    schema.Field("selector_3", &MutationHandler::selector_3).Required();
    schema.Field("description", &MutationHandler::description).Required();
    schema.Field("mutationRerollButton", &MutationHandler::mutationRerollButton).Required();
    schema.Field("anim", &MutationHandler::anim).Required();
    schema.Field("openClip", &MutationHandler::openClip).Required();
    schema.Field("idleClip", &MutationHandler::idleClip).Required();
    schema.Field("closeClip", &MutationHandler::closeClip).Required();
    schema.Method("SelectButton", &MutationHandler::SelectButton);
    schema.Method("ForceReroll", &MutationHandler::ForceReroll);
    schema.Method("StopOpened", &MutationHandler::StopOpened);
    schema.Method("StopOpenShop", &MutationHandler::StopOpenShop);
    schema.Method("EndClose", &MutationHandler::EndClose);
    schema.Check(CheckMenu);
}

void MutationHandler::OnCreate() {
    // The first handler stays the instance; a later one removes its own object.
    if (instance) return Destroy(Object());
    instance = this;
}

std::array<MutationSelector*, 3> MutationHandler::Cards() const {
    return {selector_1.Get(), selector_2.Get(), selector_3.Get()};
}

void MutationHandler::OpenMutationMenu() {
    // Cleared before SetUp, whose ShowCards reads it: nothing is hovered yet and the prompt is
    // shown. currentSelector still starts in the middle, so the first move left lands on card 0
    // and the first move right on card 2.
    currentOverMutation = nullptr;
    currentSelector = middleCard;
    inputTimer = 0;
    SetUp();
    AllowReroll(Preferences::GetInt(SaveKeys::perpetualMutation) > 0);
}

void MutationHandler::ForceReroll() {
    // One reroll for each opening, and none once a card is taken. The hovered card stays hovered,
    // and its description changes with its new contents.
    if (!canReroll || !choosing) return;
    SetUp();
    AllowReroll(false);
}

void MutationHandler::AllowReroll(bool allowed) {
    canReroll = allowed;
    mutationRerollButton->SetActive(allowed);
}

void MutationHandler::SetUp() {
    playingCloseAnimation = false;
    choosing = true;
    folder->SetActive(true);
    anim->Restart(*openClip);
    RollCards();
    ShowCards();
    // Everything in this menu that is timed uses unscaled time, because scaled time stands still
    // from here until EndClose.
    Time::SetScale(0);
}

void MutationHandler::RollCards() {
    // Each card draws on its own, so two of them can carry the same upgrade.
    for (MutationSelector* card : Cards()) card->mutation = PickFrom(mutationPull);
    RollViralCard();
    DealGuns();
}

/// It never stays away twice running.
void MutationHandler::RollViralCard() {
    const ItemSO* viral = PickFrom(viralPull);
    // With viralShot above 0, a roll that follows one without a viral card has a chance of 1, and
    // any other has 0.4. The flag starts as true, so the very first roll has 0.4. A reroll counts
    // as a roll too.
    const float chance = generatedViralLast ? viralChance : 1;
    generatedViralLast = Preferences::GetInt(SaveKeys::viralShot) > 0 && Random::Value() <= chance;
    // Replaces what RollCards has just put on the middle card, so it has to come after that loop.
    if (generatedViralLast) selector_2->mutation = viral;
}

void MutationHandler::DealGuns() const {
    const auto& forms = Weapon::instance->weapon->possibleMutations;
    const auto cards = Cards();
    // With two forms, the first two cards get a gun and the third gets null. Writing the null
    // matters, as it clears a gun left from an earlier deal and lets the card's upgrade show.
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i]->weapon = isWeaponPull && i < forms.size() ? forms[i] : nullptr;
}

void MutationHandler::ShowCards() const {
    for (const MutationSelector* card : Cards()) card->Show(card == currentOverMutation.Get());
    description->text = currentOverMutation ? currentOverMutation->Description() : "CHOOSE A MUTATION.";
}

void MutationHandler::OnFrame() {
    if (!choosing || GamepadListSelector::IsUnderTopMenu(Object())) return;
    if (InputManager::Instance->CheckKeyDown(GameAction::Jump)) SelectButton();
    ReadMoves();
}

void MutationHandler::ReadMoves() {
    // Goes on falling while no key is held, so a fresh press acts at once and only a held one
    // waits 0.15 s between moves.
    inputTimer -= Time::UnscaledDelta();
    const bool left = InputManager::Instance->CheckMenuKeyHold(GameAction::MoveLeft);
    const bool right = InputManager::Instance->CheckMenuKeyHold(GameAction::MoveRight);
    if (inputTimer > 0 || !(left || right)) return;
    const auto cards = Cards();
    // Wraps round both ends: from card 0, left gives (0 + 3 - 1) % 3 = 2. If both directions are
    // held, left wins.
    SelectMutation(*cards[(currentSelector + std::ssize(cards) + (left ? -1 : 1)) % std::ssize(cards)]);
    inputTimer = inputCooldown;
}

void MutationHandler::SelectMutation(MutationSelector& card) {
    if (!choosing) return;
    const auto cards = Cards();
    // A card can also be selected through its own SelectMe, so the index is looked up again to let
    // the keys carry on from there.
    currentSelector = static_cast<int>(std::ranges::find(cards, &card) - cards.begin());
    currentOverMutation = &card;
    ShowCards();
    PlaySfx(PlaySoundGlobal::instance->select);
}

void MutationHandler::SelectButton() {
    if (!choosing || !currentOverMutation) return;
    // Cleared first, so that a second press cannot take another card.
    choosing = false;
    PlaySfx(PlaySoundGlobal::instance->bulletMutation);
    Take(*currentOverMutation);
    MapHandler::instance->Unfold();
    anim->Play(portalClip);
}

void MutationHandler::Take(const MutationSelector& card) {
    // The gun goes before the upgrade, in the same order as the card shows them. Only taking a gun
    // ends the weapon pull; after an upgrade the forms are dealt again.
    if (card.weapon) {
        Weapon::instance->weapon = card.weapon;
        isWeaponPull = false;
    } else if (card.mutation) {
        ItemSelection::instance->ApplyBulletEffects(*card.mutation);
        ItemLayout::instance->AddBullet(*card.mutation);
    }
}

void MutationHandler::StopOpened() {
    anim->Play(*idleClip);
}

void MutationHandler::StopOpenShop() {
    anim->Play(mapClip);
    Start(OpenMap());
}

Sequence MutationHandler::OpenMap() {
    // Real seconds, because game time is still stopped and a scaled wait would not end.
    co_await RealSeconds(mapDelay);
    MapHandler::instance->ForceSelect();
}

void MutationHandler::CloseMutationMenu() {
    playingCloseAnimation = true;
    anim->Play(*closeClip);
}

void MutationHandler::EndClose() {
    // Undoes the stop made in SetUp.
    Time::SetScale(1);
    folder->SetActive(false);
}
