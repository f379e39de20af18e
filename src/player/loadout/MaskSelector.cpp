/*
 * Runs the loadout screen, which first shows the masks and then the guns, and puts an unlocked
 * choice on the player at once. Enabling it schedules ShowMasks; Continue then leads to
 * ShowWeapons and at last to Close, which lets the coffin's opening go on. Clicks and key steps
 * both work on the tile lists gathered in OnCreate, and each choice ends in Highlight, which marks
 * the tile and scrolls to it. While openedPopup is set, choosing, stepping and moving on are
 * refused. The equipped pair is saved whenever an unlocked gun is chosen.
 */
#include "player/loadout/MaskSelector.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/CoffinHandler.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Box.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "input/GamepadListSelector.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskUI.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

using Tiles = MaskSelector::Tiles;

constexpr float secondsBeforeMasks = 1;  // the scene is still being revealed
constexpr float secondsBetweenLists = 0.35f;
constexpr int fullMagazine = 100;  // cut to the magazine's size in the next frame
constexpr float scrollSeconds = 0.5f;
constexpr float scrollOffset = 200;  // canvas units from the view's pivot to where the chosen tile settles

// The tiles come in the order of the view's children, and stepping follows that order.
Tiles TilesIn(const ScrollView& view) {
    Tiles tiles;
    view.Object().ForEachInChildren<MaskUI>([&](MaskUI& tile) { tiles.emplace_back(&tile); });
    return tiles;
}

int IndexOf(const Tiles& tiles, MaskUI& tile) {
    return static_cast<int>(std::ranges::find(tiles, Ref<MaskUI>(&tile)) - tiles.begin());
}

MaskUI* FindTile(const Tiles& tiles, std::string_view name) {
    const auto found = std::ranges::find(tiles, name, [](const auto& tile) { return tile->SavedName(); });
    // An empty name finds nothing, so a missing preference can't match a tile that has no name of
    // its own.
    return name.empty() || found == tiles.end() ? nullptr : found->Get();
}

/// The tile that a list opens on: last time's choice if that is to be had, or else what is equipped.
MaskUI* OpeningTile(const Tiles& tiles, std::string_view savedKey, std::string_view equipped) {
    MaskUI* saved = FindTile(tiles, Preferences::GetString(savedKey));
    // A saved tile that is locked is passed over for the equipped one, which may itself be absent,
    // and then the result is null.
    return saved && saved->unlocked ? saved : FindTile(tiles, equipped);
}

// Takes the list by value, since it strikes out tiles that the caller still needs. Random tiles go
// too, so a draw always ends on a real choice.
MaskUI* DrawUnlocked(Tiles tiles) {
    std::erase_if(tiles, [](const auto& tile) { return tile->isRandom || !tile->unlocked; });
    return tiles.empty() ? nullptr : Random::Pick(tiles).Get();
}

void Step(const Tiles& tiles, int from, int step) {
    const int count = static_cast<int>(tiles.size());
    // Adding count before the second remainder wraps steps to the left, as % keeps the sign: with
    // five tiles, going from 0 by -1 gives (-1 + 5) % 5 = 4. Locked tiles are stepped onto as
    // well.
    if (count > 0) tiles[((from + step) % count + count) % count]->SelectMe();
}

// The character is set before ApplyStats, so the stats are applied with the new mask in place.
void Wear(const PlayerSO& mask) {
    Player::instance->character = &mask;
    Player::instance->ApplyStats();
}

void Wield(const WeaponSO& gun) {
    Weapon& hand = *Weapon::instance;
    hand.weapon = hand.originalWeapon = &gun;
    Player::instance->energy = fullMagazine;
}

}  // namespace

// Each field is Required because the screen's methods use these references without a null check.
void MaskSelector::Describe(Schema<MaskSelector>& schema) {
    schema.Field("screen", &MaskSelector::screen).Required();
    schema.Field("folder", &MaskSelector::folder).Required();
    schema.Field("folderWeapon", &MaskSelector::folderWeapon).Required();
    schema.Field("folderText", &MaskSelector::folderText).Required();
    schema.Field("scrollMask", &MaskSelector::scrollMask).Required();
    schema.Field("scrollWeapon", &MaskSelector::scrollWeapon).Required();
    schema.Field("tname", &MaskSelector::tname).Required();
    schema.Field("description", &MaskSelector::description).Required();
    schema.Field("statBlock", &MaskSelector::statBlock).Required();
    schema.Field("statNotes", &MaskSelector::statNotes).Required();
    schema.Field("portrait", &MaskSelector::portrait).Required();
    schema.Field("titleCard", &MaskSelector::titleCard).Required();
    schema.Field("clots", &MaskSelector::clots).Required();
    schema.Field("lockedMask", &MaskSelector::lockedMask).Required();
    schema.Field("lockedWeapon", &MaskSelector::lockedWeapon).Required();
    schema.Field("unlockButton", &MaskSelector::unlockButton).Required();
    schema.Field("unlockButtonText", &MaskSelector::unlockButtonText).Required();
    schema.Field("unlockWeaponPopup", &MaskSelector::unlockWeaponPopup).Required();
    schema.Field("unlockQuestion", &MaskSelector::unlockQuestion).Required();
    schema.Field("unlockNotify", &MaskSelector::unlockNotify).Required();
    schema.Field("unlockNotifyText", &MaskSelector::unlockNotifyText).Required();
    schema.Field("selectSound", &MaskSelector::selectSound).Required();
    schema.Field("purchaseSound", &MaskSelector::purchaseSound).Required();
    schema.Field("denySound", &MaskSelector::denySound).Required();
    schema.Method("Continue", &MaskSelector::Continue);
    schema.Method("Reopen", &MaskSelector::Reopen);
    schema.Method("OpenUnlockPopup", &MaskSelector::OpenUnlockPopup);
    schema.Method("UnlockCurrentWeapon", &MaskSelector::UnlockCurrentWeapon);
    schema.Method("WaitInput", &MaskSelector::WaitInput);
}

void MaskSelector::OnCreate() {
    instance = this;
    allMasks = TilesIn(*scrollMask);
    allWeapons = TilesIn(*scrollWeapon);
}

void MaskSelector::OnEnable() {
    // The handle is kept so that ShowMasks can cancel this call when Reopen shows the list sooner.
    nextList = CallAfter(secondsBeforeMasks, &MaskSelector::ShowMasks);
}

void MaskSelector::OnFrame() {
    clots->Print("{}", Stats::instance->antiGems);
    // The portrait fades in as the card fades out: a card alpha of 0.3 leaves the portrait at 0.7.
    // Without an active card it is fully opaque.
    portrait->color.a = titleCard->Object().IsActive() ? 1 - titleCard->alpha : 1;

    if (GamepadListSelector::IsUnderTopMenu(Object())) return;
    const InputManager& input = *InputManager::Instance;
    // Left and right pressed together cancel out to 0.
    const int step =
        input.CheckMenuKeyDown(GameAction::MoveRight) - input.CheckMenuKeyDown(GameAction::MoveLeft);
    if (step == 0 || openedPopup) return;
    // Both are called, but each acts only while its own list is showing, and the two lists never
    // show together. In the pause between them neither does anything.
    AddSelection(step);
    AddSelectionWeapon(step);
}

void MaskSelector::AddSelection(int step) {
    if (folder->IsActive()) Step(allMasks, currentMaskI, step);
}

void MaskSelector::AddSelectionWeapon(int step) {
    if (folderWeapon->IsActive()) Step(allWeapons, currentWeaponI, step);
}

void MaskSelector::ShowMasks() {
    // Drops whatever list was still due. On Reopen, OnEnable has just scheduled a second
    // ShowMasks, which would otherwise select the opening tile again a second later.
    nextList.Stop();
    folderWeapon->SetActive(false);
    folder->SetActive(true);
    screen->SetActive(true);
    const std::string_view worn = Player::instance->character->maskName;
    if (MaskUI* tile = OpeningTile(allMasks, SaveKeys::equippedMaskID, worn)) Select(*tile);
}

void MaskSelector::ShowWeapons() {
    folderWeapon->SetActive(true);
    const std::string_view held = Weapon::instance->weapon->weaponName;
    // ForceSelect and not SelectWeapon, so the list opens on a tile whatever openedPopup says.
    if (MaskUI* tile = OpeningTile(allWeapons, SaveKeys::equippedWeapon1ID, held)) ForceSelect(*tile);
}

void MaskSelector::Select(MaskUI& tile) {
    if (openedPopup || !Object().IsActive()) return;
    // Keeps the place of the tile that was picked, not of the one drawn for it, so stepping on
    // from the random tile goes to its neighbours.
    currentMaskI = IndexOf(allMasks, tile);
    MaskUI* chosen = tile.isRandom ? DrawUnlocked(allMasks) : &tile;
    if (!chosen) return Log::Warning("Nessuna maschera sbloccata disponibile per la selezione casuale.");
    // The mask is worn but not saved here. It reaches the preferences with the next unlocked gun,
    // through ForceSelect.
    if (chosen->unlocked) Wear(*chosen->mask);
    DescribeMask(*chosen);
    Highlight(allMasks, *chosen, *scrollMask);
}

void MaskSelector::SelectWeapon(MaskUI& tile) {
    if (!openedPopup) ForceSelect(tile);
}

// Does the work of SelectWeapon without its check, for callers that must choose while input is
// held, such as a purchase.
void MaskSelector::ForceSelect(MaskUI& tile) {
    currentWeaponI = IndexOf(allWeapons, tile);
    MaskUI* chosen = tile.isRandom ? DrawUnlocked(allWeapons) : &tile;
    if (!chosen) return Log::Warning("No unlocked weapons available for random selection.");
    // Set for a locked gun too, since that is the one a purchase is about.
    lastHighlighted = chosen;
    if (chosen->unlocked) {
        Wield(*chosen->weapon);
        // Must follow Wield, because saving reads the gun from the player's hand and not from the
        // tile.
        SaveEquippedLoadout();
    }
    DescribeWeapon(*chosen);
    Highlight(allWeapons, *chosen, *scrollWeapon);
}

void MaskSelector::Highlight(const Tiles& tiles, MaskUI& tile, ScrollView& view) {
    // Goes through the whole list, so the tile marked before loses its mark.
    for (const Ref<MaskUI>& other : tiles) other->selected = other.Get() == &tile;
    portrait->sprite = tile.Picture();
    folderText->SetActive(true);
    PlaySfx(selectSound);

    // The content is refreshed before the range and the tile's position are read from it.
    view.content->Refresh();
    // Stops the scroll still under way, or two of them would pull the view to different places.
    scrollRoutine.Stop();
    const float range = view.Range().x;
    // Nothing to scroll, and the division below would fail.
    if (range <= 0) return;
    const float distance = tile.Position().x - view.Position().x - scrollOffset;
    // Distance becomes a share of the range: a tile 500 units right of the view, less the offset
    // of 200, is 300, which in a range of 1000 moves progress from 0.2 to 0.5.
    scrollRoutine = Start(Scroll(&view, Clamp01(view.Progress().x + distance / range)));
}

Sequence MaskSelector::Scroll(Ref<ScrollView> view, float target) {
    const float from = view->Progress().x;
    for (float left = 1; left > 0;) {
        co_await NextFrame();
        // Unscaled time keeps the list moving when the game's time is slowed or stopped. Stopping
        // at 0 makes the last pass land exactly on the target.
        left = std::max(0.0f, left - Time::UnscaledDelta() / scrollSeconds);
        // The cube makes it start fast and settle gently: at half time only an eighth of the way
        // is left.
        view->SetProgress({Lerp(target, from, left * left * left), 0});
    }
}

void MaskSelector::Continue() {
    if (openedPopup) return;
    // In the pause between the lists neither folder is active, so a second press then does
    // nothing.
    if (folder->IsActive()) {
        folder->SetActive(false);
        folderText->SetActive(false);
        nextList = CallAfter(secondsBetweenLists, &MaskSelector::ShowWeapons);
    } else if (folderWeapon->IsActive()) {
        Close();
    }
}

void MaskSelector::Reopen() {
    if (openedPopup) return;
    // Raised before WaitSpawnDelayer is started, and lowered again by Close.
    CoffinHandler::instance->waitingInput = true;
    Object().SetActive(true);
    ShowMasks();
    CoffinHandler::instance->WaitSpawnDelayer();
}

void MaskSelector::Close() {
    // The notice is hidden too, as it could still be up from a purchase just made.
    for (const Ref<SceneObject>& part : {folder, folderWeapon, folderText, unlockNotify, screen})
        part->SetActive(false);
    Object().SetActive(false);
    CoffinHandler::instance->waitingInput = false;
}

// Writes what the player has on now, both halves at once, so a mask chosen earlier is stored along
// with the gun.
void MaskSelector::SaveEquippedLoadout() const {
    Preferences::SetString(SaveKeys::equippedMaskID, Player::instance->character->maskName);
    Preferences::SetString(SaveKeys::equippedWeapon1ID, Weapon::instance->weapon->weaponName);
    Preferences::Save();
}

// Needs the lists that OnCreate gathers. It equips directly, without describing or highlighting a
// tile.
void MaskSelector::LoadEquippedLoadout() const {
    if (const MaskUI* tile = FindTile(allMasks, Preferences::GetString(SaveKeys::equippedMaskID)))
        Wear(*tile->mask);
    if (const MaskUI* tile = FindTile(allWeapons, Preferences::GetString(SaveKeys::equippedWeapon1ID)))
        Wield(*tile->weapon);
}
