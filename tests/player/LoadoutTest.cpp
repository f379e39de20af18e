/*
 * Plays the menu in which the player picks a mask, then a gun, and then starts the run, using
 * keys, stick, pad and mouse. Most tests replace the lists of tiles with short ones, so the number
 * of steps they take depends on the order of those lists. What is picked shows in the live player
 * and weapon, and in the saved preferences from which a retry takes it up again.
 */
#include <set>

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/CoffinHandler.h"
#include "engine/base/Files.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "interface/SaveKeys.h"
#include "player/PlayerSO.h"
#include "player/loadout/MaskSelector.h"
#include "player/loadout/MaskUI.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

/// Short lists of its own: the random tile, the usual choice, another free one and a locked one.
constexpr std::string_view shortLists = R"(
records:
  mole: {extends: crow, maskName: MOLE, hp: 90}
  moth: {extends: crow, maskName: MOTH, needsToUnlock: unlock_wake_up}
  sling: {extends: revolver, weaponName: SLING}
  cannon: {extends: revolver, weaponName: CANNON, mustBeUnlockedInPile: true, antigemsPileCost: 30}
fragments:
  loadout_masks:
    children:
      any_mask: {extends: [mask_tile, random_tile]}
      crow: {extends: mask_tile, MaskUI: {mask: crow}}
      mole: {extends: mask_tile, MaskUI: {mask: mole}}
      moth: {extends: mask_tile, MaskUI: {mask: moth}}
  loadout_guns:
    children:
      any_gun: {extends: [gun_tile, random_tile]}
      revolver: {extends: gun_tile, MaskUI: {weapon: revolver}}
      sling: {extends: gun_tile, MaskUI: {weapon: sling}}
      cannon: {extends: gun_tile, MaskUI: {weapon: cannon}}
)";

/// The scene is given again, so that it is built from those lists.
std::string SceneWithShortLists() {
    return ReadFile(DataFolder() / "content/scenes/game.yaml").value().append(shortLists);
}

std::string Equipped() {
    return Player::instance->character->maskName + " " + Weapon::instance->weapon->weaponName;
}

void TapAndWait(TestGame& game, auto button) {
    game.Tap(button);
    game.RunSeconds(0.6f);
}

void ClickOn(TestGame& game, const SceneObject& element) {
    // The centre of the box goes from the element's own space to the canvas and then to the
    // screen, where the click is given.
    game.Click(Canvas::ToScreen(element.WorldPose().Apply(element.Get<Box>()->Area().Centre())));
    game.RunSeconds(0.6f);
}

TEST(Loadout, SteppingEquipsOnlyWhatIsUnlockedAndARetryRemembersIt) {
    TestGame game({.yaml = SceneWithShortLists()});
    game.AwaitWakeMenu();
    const MaskSelector& screen = *MaskSelector::instance;
    // Held for a second, the stick must move one tile, from crow to mole, whose record of 90 gives
    // 70 health.
    game.Tilt({1, 0});
    game.RunSeconds(1);
    game.Tilt({});
    EXPECT_EQ(Equipped(), "MOLE REVOLVER") << "a held stick steps once";
    EXPECT_EQ(Player::instance->hp, 70);

    TapAndWait(game, GamepadButton::DpadRight);
    EXPECT_TRUE(screen.description->text.ends_with("Requires: </color>Rise from the coffin."));
    TapAndWait(game, GamepadButton::South);
    // Two steps go past sling to the locked cannon. Confirming there starts the run with sling,
    // the last unlocked gun stepped on.
    TapAndWait(game, GamepadButton::DpadRight);
    TapAndWait(game, GamepadButton::DpadRight);
    TapAndWait(game, GamepadButton::South);
    EXPECT_FALSE(CoffinHandler::instance->waitingInput);
    EXPECT_EQ(Equipped(), "MOLE SLING");

    const auto retry = [&] {
        LoadScene("game");
        game.RunFrames();
        Preferences::SetInt(SaveKeys::restarting, 1);
        game.RunFrames(3);
        return Equipped();
    };
    EXPECT_EQ(retry(), "MOLE SLING");
    EXPECT_EQ(Player::instance->hp, 70);
    // No mask has this name, so the usual one comes back while the saved gun is kept.
    Preferences::SetString(SaveKeys::equippedMaskID, "NOBODY");
    EXPECT_EQ(retry(), "CROW SLING");
}

TEST(Loadout, TheRandomTileDrawsAmongTheUnlockedAndTheListWrapsPastIt) {
    TestGame game({.yaml = SceneWithShortLists()});
    game.AwaitWakeMenu();
    const MaskSelector& screen = *MaskSelector::instance;
    std::set<std::string_view> drawn;
    // If the draws are even, 40 of them miss one of the two masks about once in 2^39 runs.
    for (int draws = 0; draws < 40; ++draws) {
        screen.allMasks.front()->SelectMe();
        for (const Ref<MaskUI>& tile : screen.allMasks) {
            if (tile->selected) drawn.insert(tile->SavedName());
        }
    }
    EXPECT_EQ(drawn, (std::set<std::string_view>{"CROW", "MOLE"}));

    // A draw leaves the position on the random tile at index 0, so one step left wraps to the last
    // tile and one step right wraps back.
    TapAndWait(game, Key::A);
    EXPECT_TRUE(screen.allMasks.back()->selected);
    EXPECT_EQ(screen.scrollMask->content->Offset(), Vec2()) << "a list that fits stays put";
    game.Tap(Key::D);
    EXPECT_EQ(screen.currentMaskI, 0);
}

TEST(Loadout, AGunCostsExactlyItsPriceAndThePopUpHoldsAllOtherInput) {
    TestGame game({.preferences = {{SaveKeys::antiGems, 29}}, .yaml = SceneWithShortLists()});
    game.AwaitWakeMenu();
    const MaskSelector& screen = *MaskSelector::instance;
    TapAndWait(game, Key::Space);
    EXPECT_EQ(Preferences::GetString(SaveKeys::equippedWeapon1ID), "REVOLVER");
    ClickOn(game, screen.allWeapons.back()->Object());
    ClickOn(game, *screen.unlockButton);
    // With the pop-up open neither key may act: A must not step to another gun, nor Space start
    // the run.
    game.Tap(Key::A);
    game.Tap(Key::Space);
    EXPECT_EQ(screen.unlockNotifyText->text, "NOT ENOUGH CLOTS!");
    EXPECT_EQ(Equipped(), "CROW REVOLVER");
    TapAndWait(game, Key::R);
    ASSERT_TRUE(screen.folderWeapon->IsActive());

    // Now 30, the exact price. The keys come without a wait between them, and the extra ones must
    // neither start the run nor move off the gun. Paying once leaves 30 - 30 = 0.
    Stats::instance->antiGems += 1;
    for (const Key key : {Key::E, Key::Space, Key::Space, Key::A}) game.Tap(key);
    EXPECT_TRUE(CoffinHandler::instance->waitingInput);
    EXPECT_EQ(Preferences::GetString(SaveKeys::equippedWeapon1ID), "CANNON");
    EXPECT_EQ(Preferences::GetInt(SaveKeys::antiGems), 0);

    game.RunSeconds(0.6f);
    TapAndWait(game, Key::R);
    ClickOn(game, *screen.folder->Find("difficulty"));
    EXPECT_GT(GameManager::instance->difficulty, 1);
    TapAndWait(game, Key::Space);
    EXPECT_TRUE(screen.allWeapons.back()->unlocked && screen.allWeapons.back()->selected);
}

TEST(Loadout, EveryTileScrollsIntoView) {
    TestGame game;
    game.AwaitWakeMenu();
    const MaskSelector& screen = *MaskSelector::instance;
    for (const auto& [tiles, view] :
         {std::pair(screen.allMasks, screen.scrollMask), std::pair(screen.allWeapons, screen.scrollWeapon)}) {
        for (const Ref<MaskUI>& tile : tiles) {
            // Selecting this one selects another tile in its place, so there is no position to
            // check.
            if (tile->isRandom) continue;
            tile->SelectMe();
            game.RunSeconds(0.55f);
            EXPECT_TRUE(view->Get<Box>()->Contains(tile->Position())) << tile->SavedName();
        }
        // Moves on from the masks to the guns, so that the second list is on show when its tiles
        // are measured.
        TapAndWait(game, Key::Space);
    }
}

}  // namespace
