/*
 * Fills the whole display at once and takes a single picture of it. Saved flags are written before
 * the arena is entered, then two bosses are spawned and given time to arrive, and only then are
 * the chips added and the numbers overwritten. What fades or changes soonest comes last, so that
 * little time passes between setting it and the picture.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "interface/SaveKeys.h"
#include "interface/hud/Combo.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/DamageIndicator.h"
#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

void AddEveryChip() {
    CooldownShow& chips = *CooldownShow::instance;
    float seconds = 1;
    for (const Sprite* icon :
         {chips.wanderingSoulsImage, chips.jewerlyBombCooldown, chips.powerImplant, chips.sterileBlade,
          chips.perfectedSerum, chips.critAlabard, chips.healAxe, chips.harpoons, chips.execution,
          chips.thunders, chips.drone, chips.pulmonaryBlossom, chips.deadKingCrown, chips.ruinousSingularity,
          chips.earthSplitter, chips.etherealDisplacement}) {
        // The sum grows before it is passed, so the sixteen chips get 1.25, 1.5 and so on up to 5
        // seconds, and no two read alike. The picture comes 1 second later (0.8 and 0.2), while
        // even the shortest still has time left.
        chips.AddCustomCooldown(icon, seconds += 0.25f, "");
    }
}

void ShowEveryNumber(Vec2 around) {
    using Kind = DamageIndicator::Kind;
    // Each number is shown at the origin and then moved through the object that Show returns, to
    // its own offset from the player, so that they do not cover one another.
    DamageIndicator::Show(Kind::Hit, 6, {}).Object().SetPosition(around + Vec2{3, 1});
    DamageIndicator::Show(Kind::Critical, 14, {}).Object().SetPosition(around + Vec2{5, 1});
    DamageIndicator::Show(Kind::Hurt, 8, {}).Object().SetPosition(around + Vec2{-2, 0});
    DamageIndicator::Show(Kind::Heal, 5, {}).Object().SetPosition(around + Vec2{-4, 1});
    GameManager::instance->ShowCustomText("RELOADED!", around + Vec2{2, -1});
}

}  // namespace

/// The display with more on it than any run will show at once.
void PhotographHud(const Studio& studio) {
    PhotoShoot shoot(studio);
    Preferences::SetInt(SaveKeys::combo, 1);
    Preferences::SetInt(SaveKeys::phoenixPact, 1);
    shoot.EnterQuietArena();
    Player& player = *Player::instance;
    // Keeps the player alive beside two bosses while the seconds run.
    player.untouchable = true;
    shoot.Tap(Key::A);

    const Template& boss = *studio.content.Find<Template>("lamento");
    // Only this boss is kept by reference, because only its health is lowered later; the second is
    // left as it spawns.
    Enemy& first = *Instantiate(boss, player.Position() + Vec2{5, 4}).Get<Enemy>();
    Instantiate(boss, player.Position() + Vec2{-6, 4});
    shoot.RunSeconds(3);
    AddEveryChip();
    shoot.RunSeconds(0.8f);

    // Written straight into the fields after the long waits, so that play has just 0.2 seconds to
    // alter them. The health is a share of the maximum: 500 would become 300. Experience of 20 out
    // of 50 gives a bar that is 40 percent full.
    first.hp = first.hpMax * 0.6f;
    player.hp = 29;
    player.level = 13;
    player.exp = 20;
    player.expToLevelUp = 50;
    Stats::instance->ammoBoost = 40;
    Stats::instance->gems = 1280;
    Stats::instance->antiGems = 12345;
    WaveHandler::instance->currentWave = WaveHandler::bossWave;
    WaveHandler::instance->waveTimer = 12;
    Combo::instance->combo = 17;
    GameManager::instance->canTalk = true;
    ShowEveryNumber(player.Position());
    shoot.RunSeconds(0.2f);
    shoot.Take("hud_crowded");
}
