/*
 * Measures what each permanent upgrade changes by playing the same small scene twice, once with
 * its saved key at 0 and once at 1. The functions share one signature, so the upgrades table can
 * pair a key with a measure and with a check of the two results. Most set the key with Own once
 * the game is running; those whose effect is settled at the start put it into the game's first
 * preferences. Yes-or-no effects are returned as 0 or 1, and effects of chance as counts over many
 * tries. A last test compares the table's keys with what is on sale.
 */
#include "core/run/WaveHandler.h"
#include "enemies/ProceduralCorpse.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "interface/SaveKeys.h"
#include "interface/hud/Combo.h"
#include "interface/hud/PhoenixRespawnBar.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "items/drops/DropBehaviour.h"
#include "items/pickups/GemHandler.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/shop/ShopButtons.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"
#include "support/TargetRange.h"
#include "weapons/FiringRange.h"
#include "weapons/gun/RechargerHelper.h"
#include "weapons/projectiles/Bullet.h"

namespace {

// Each measure builds a game of its own, with the upgrade's key at 0 or 1, and reads what its reader changes.
// The player regenerates, so what touches health is compared with the same game without the upgrade.

void Own(std::string_view key, bool owned) {
    // Needs a running game, so call it after the TestGame or TargetRange has been built. Writing 0
    // for the unowned case leaves nothing to a default.
    Preferences::SetInt(key, owned ? 1 : 0);
}

float StartingHealth(std::string_view key, bool owned) {
    // The key goes in with the game's first preferences, because the maximum health is read right
    // after the start with no frame in between.
    const TestGame game({.preferences = {{key, owned ? 1 : 0}}});
    return Player::instance->hpMax;
}

float ChargedShotCharges(std::string_view key, bool owned) {
    TestGame game({.preferences = {{key, owned ? 1 : 0}}});
    game.RunFrames(2);
    return static_cast<float>(Weapon::instance->maxViralShots);
}

float Range(std::string_view key, bool owned) {
    const TargetRange range;
    Own(key, owned);
    return Weapon::instance->Range();
}

/// How far, on average, the shots of twenty volleys stray from the aim.
float Scatter(std::string_view key, bool owned) {
    FiringRange range;
    Own(key, owned);
    Weapon& gun = *Weapon::instance;
    // Keeps the gun from firing by itself, so that only the twenty volleys below are caught.
    gun.canShoot = false;
    gun.tripleShot = 1;
    float stray = 0;
    for (int volley = 0; volley < 20; ++volley) {
        gun.ShotBullet(false);
        for (const float angle : FiringRange::CatchAngles()) stray += std::abs(angle);
    }
    // The sum is returned undivided. Both runs fire the same volleys, so the number of shots
    // cancels in the ratio that the table checks.
    return stray;
}

float ReloadSpeed(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    // The animation's speed is read straight after this call, so no reload has to be played
    // through.
    RechargerHelper::instance->StartRecharge();
    return RechargerHelper::instance->anim->speed;
}

/// Of 200 enemy bullets that a blade swings through, those it cuts down.
float BulletsCut(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    DamageDealer& blade = range.Dealer();
    blade.isMelee = true;
    int cut = 0;
    for (int i = 0; i < 200; ++i) {
        // Spawned far from the player, and met by the blade only through the Trigger call below,
        // so each bullet gets exactly one chance of being cut.
        Bullet& bullet = *SpawnPooled(range.Find<Template>("shot_orb"), {0, 50}).Get<Bullet>();
        blade.Trigger(*bullet.Get<Collider>());
        cut += bullet.Object().IsActive() ? 0 : 1;
        // Handing each bullet back keeps the 200 from piling up in the scene.
        ReturnToPool(bullet.Object());
    }
    return static_cast<float>(cut);
}

// The burst falls straight down without spreading, so all 200 take the same path through the
// blade. Their life of 5 seconds and the swing's of 9 outlast the measurement, so nothing
// disappears from age.
constexpr std::string_view hailOverABlade = R"(
  hail:
    DamageDealer: {isEnemy: true, damage: 5}
    ParticleSystem: {sprites: [shot_orb_0], bursts: [{count: 200}], lifetime: 5, speed: 4, shape: {angle: -90, arc: 0}}
    ParticleColliderSimulator: {particleSystem: self, dmg: self, collisionLayer: [Ground, Player, PlayerShot]}
  swing: {extends: player_bullet, DamageDealer: {isMelee: true}, Bullet: {useRbSpeed: false, lifetime: 9}}
)";

/// Of 200 enemy particles that fall through a blade, those it cuts down before they reach the player.
float ParticlesCut(std::string_view key, bool owned) {
    FiringRange range(hailOverABlade);
    Own(key, owned);
    range.Shoot("swing", {0, 2});
    const SceneObject& hail = range.Spawn("hail", FiringRange::origin + Vec2{0, 3});
    // At speed 4 the particles fall about 1.6 units in this time, from 3 above the origin to about
    // 1.4. They are past the start of the swing but have not reached the origin, so a missing
    // particle is one that was cut.
    range.RunSeconds(0.4f);
    return 200 - static_cast<float>(hail.Get<ParticleSystem>()->Particles().size());
}

float HitOnMarked(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    Enemy& enemy = range.Target();
    // Marks the enemy directly, so no charged shot has to land first and take health of its own.
    enemy.status.viralCount = 1;
    return TargetRange::Strike(range.Dealer(), enemy);
}

/// What a charged-shot hit takes over the three seconds after it.
float Festering(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    Enemy& enemy = range.Target();
    DamageDealer& shot = range.Dealer();
    shot.isViral = true;
    TargetRange::Strike(shot, enemy);
    // Taken after the strike, so the hit itself is not counted as festering.
    const float after = enemy.hp;
    range.RunSeconds(3);
    return after - enemy.hp;
}

float ChargeWithoutHits(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    // With no shots there are no hits to fill the charge, and whatever has gathered after the
    // reset comes from time alone: 0.5 in 5 seconds is 0.1 a second.
    Weapon::instance->canShoot = false;
    Weapon::instance->viralShotRechargeTime = 0;
    game.RunSeconds(5);
    return Weapon::instance->viralShotRechargeTime;
}

float ChargesKept(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    Weapon::instance->myViralShots = 1;
    // Time enough for the game to take the charge away again when the upgrade is not owned.
    game.RunFrames(2);
    return static_cast<float>(Weapon::instance->myViralShots);
}

float ComboKept(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    Combo::instance->combo = 5;
    range.RunFrames(2);
    return Combo::instance->combo;
}

/// The gems that 200 kills drop at a combo of 100, which makes the combo's bonus certain.
float GemsAtFullCombo(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    int gems = 0;
    for (int i = 0; i < 200; ++i) {
        // Set again before every kill, so that no change in the combo between kills weakens the
        // bonus.
        Combo::instance->combo = 100;
        range.Target("drifter").Die(true);
        for (GemHandler& gem : FindAll<GemHandler>()) {
            // Adds up what the gems are worth, not how many objects lie there. Each is handed back
            // afterwards so that the next kill does not count it again.
            gems += gem.currencyCount;
            ReturnToPool(gem.Object());
        }
    }
    return static_cast<float>(gems);
}

float ViralCardOffered(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    MutationHandler& menu = *MutationHandler::instance;
    menu.OpenMutationMenu();
    // The second card is the one looked at; the result is 1 if its mutation comes from the viral
    // pool.
    return std::ranges::find(menu.viralPull, menu.selector_2->mutation) != menu.viralPull.end() ? 1 : 0;
}

float PhoenixBarShown(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    game.RunSeconds(0.2f);
    return FindFirst<PhoenixRespawnBar>()->imag->IsEnabled() ? 1 : 0;
}

/// Of 2000 offers of one item, those on sale.
float Discounts(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    ItemSelectable& slot = *ItemSelection::instance->itemSelectables.at(0);
    const auto items = game.content.All<ItemSO>();
    // Takes the first item that is not a bullet. The iterator is dereferenced unchecked, so the
    // content must hold at least one such item.
    slot.reference = *std::ranges::find_if(items, [](const ItemSO* item) { return !item->isBullet; });
    int discounted = 0;
    for (int i = 0; i < 2000; ++i) {
        // Rolls anew on every call, so one slot can serve for all 2000 offers.
        slot.PutOnSale();
        discounted += slot.discounted ? 1 : 0;
    }
    return static_cast<float>(discounted);
}

float LocksShown(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    ItemSelection::instance->OpenShop();
    game.RunSeconds(1);
    int shown = 0;
    for (const LockHandler& lock : FindAll<LockHandler>()) shown += lock.LOCK->IsEnabled() ? 1 : 0;
    return static_cast<float>(shown);
}

float MutationReroll(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    MutationHandler::instance->OpenMutationMenu();
    return MutationHandler::instance->canReroll ? 1 : 0;
}

/// Health, or the share of a full magazine, just after a wave ends from 10 health and 1 round.
float AfterAWave(std::string_view key, bool owned, bool health) {
    TestGame game;
    game.EnterWave();
    Own(key, owned);
    WaveHandler& director = *WaveHandler::instance;
    Player& player = *Player::instance;
    player.untouchable = true;
    Weapon::instance->canShoot = false;
    // An amount large enough to complete the wave's progress at once, so the test need not fight
    // through it.
    director.ApplyKill(1e6f);
    const auto hasEnded = [&] {
        // Must come before the resets below. Once the wave has ended the lambda returns here, so
        // the health and rounds just granted are not overwritten with 10 and 1.
        if (director.currentWave >= 1) return true;
        if (ItemSelection::instance->shopOpened) ItemSelection::instance->CloseShop(false);
        // Goes through a copy, because a death may remove the enemy from the director's list while
        // the loop is running.
        for (const Ref<Enemy>& enemy : std::vector(director.enemies)) enemy->Die(false);
        player.hp = 10;
        player.energy = 1;
        return false;
    };
    EXPECT_TRUE(game.RunUntil(hasEnded, 60)) << key;
    return health ? player.hp : static_cast<float>(player.energy) / static_cast<float>(player.energyMax);
}

float Resurrection(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    // Far more than the player has, so without the upgrade this is certain death, reported as 0.
    range.player.ChangeHP(-1000);
    range.RunFrames();
    return range.player.isDead ? 0 : range.player.hp;
}

/// Of 200 hits of 10 on the player, those halved.
float HitsHalved(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    DamageDealer& blow = range.Dealer();
    blow.isEnemy = true;
    HitReceiver& body = *range.player.Get<HitReceiver>();
    std::vector<float> taken;
    for (int i = 0; i < 200; ++i) {
        // Full health before each blow keeps the player alive, and clearing the flag below lets
        // the next blow land at once.
        range.player.hp = range.player.hpMax;
        body.invincible = false;
        taken.push_back(TargetRange::Strike(blow, range.player));
    }
    // The largest loss stands for an unhalved hit, so at least one of the 200 must land in full.
    // When all are equal the count is 0.
    const float most = std::ranges::max(taken);
    return static_cast<float>(std::ranges::count_if(taken, [&](float lost) { return lost < most; }));
}

/// The share of 10000 kills that drop a heart: enough kills that a share of 0.04 more stands out from chance.
float HeartsFromKills(std::string_view key, bool owned) {
    constexpr int kills = 10000;
    TargetRange range;
    Own(key, owned);
    int hearts = 0;
    for (int i = 0; i < kills; ++i) {
        range.Target().Die(false);
        for (DropBehaviour& drop : FindAll<DropBehaviour>()) {
            hearts += drop.isHeart ? 1 : 0;
            // Cleared after every kill, or hearts already counted would be counted again.
            ReturnToPool(drop.Object());
        }
    }
    return static_cast<float>(hearts) / kills;
}

/// Of 200 enemies, those that arrive below their full health.
float FragileArrivals(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    int fragile = 0;
    for (int i = 0; i < 200; ++i) {
        // Taken from the pool as the game does it and placed far off, so that nothing hurts the
        // enemy before its health is read.
        Enemy& enemy = *Enemy::FromPool(range.Find<Template>("target"), {0, 60});
        fragile += enemy.hp < enemy.hpMax ? 1 : 0;
        ReturnToPool(enemy.Object());
    }
    return static_cast<float>(fragile);
}

float GemsFromCorpses(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    const Sprite& body = range.Find<Sprite>("weeper_corpse");
    // Corpses are left and destroyed directly, without an enemy, so any gem found afterwards came
    // from a corpse and not from a kill.
    for (int i = 0; i < 200; ++i) ProceduralCorpse::Leave(body, {0, 60}, {1, 1}, {}).Die();
    int gems = 0;
    for ([[maybe_unused]] const GemHandler& gem : FindAll<GemHandler>()) ++gems;
    return static_cast<float>(gems);
}

float HealedByFestering(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    // Lowered first, since healing would not show on a player at full health.
    range.player.hp = 10;
    range.Target().StartViralDot();
    range.RunSeconds(3);
    return range.player.hp - 10;
}

float GemsOverTime(std::string_view key, bool owned) {
    TestGame game;
    game.EnterQuietArena();
    Own(key, owned);
    const int before = Stats::instance->gems;
    // Long enough for one gem and too short for a second. The count from before is subtracted, so
    // gems already held do not matter.
    game.RunSeconds(10.5f);
    return static_cast<float>(Stats::instance->gems - before);
}

float MarkDrain(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    Enemy& enemy = range.Target();
    // Only the mark is set and no festering is started, so the loss measured is the drain of the
    // mark itself: 0.2 in 2 seconds.
    enemy.status.viralCount = 1;
    range.RunSeconds(2);
    return TargetRange::targetHealth - enemy.hp;
}

float MarkHealing(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    range.player.hp = 10;
    range.Target().status.viralCount = 1;
    range.RunSeconds(2);
    return range.player.hp - 10;
}

float GemsAtLowHealth(std::string_view key, bool owned) {
    TargetRange range;
    Own(key, owned);
    // Takes four fifths of the present health, which leaves a fifth and the player alive.
    range.player.ChangeHP(-0.8f * range.player.hp);
    range.RunFrames(10);
    int spilt = 0;
    // Counts only gems that cannot be picked up yet, which is how freshly spilt ones are told from
    // others.
    for (const GemHandler& gem : FindAll<GemHandler>()) spilt += gem.canPickUp ? 0 : 1;
    return static_cast<float>(spilt);
}

// One check: the key to switch, the function that plays it out, and the verdict on the two
// results, always passed with the unowned one first.
struct Upgrade {
    std::string_view key;
    float (*measure)(std::string_view key, bool owned);
    void (*expect)(float without, float with);
};

// A key with two effects has two rows, so there are more rows than upgrades. Differences suit
// effects that add a fixed amount, and also cancel the player's regeneration; ratios suit those
// that multiply, as with steadyAim, where 0.95 / 1.05 is about 0.905.
const Upgrade upgrades[] = {
    {SaveKeys::lifeBoost1, StartingHealth, [](float a, float b) { EXPECT_EQ(b - a, 5); }},
    {SaveKeys::lifeBoost2, StartingHealth, [](float a, float b) { EXPECT_EQ(b - a, 5); }},
    {SaveKeys::awakening, StartingHealth, [](float a, float b) { EXPECT_EQ(b - a, 10); }},
    {SaveKeys::plagueReserve, ChargedShotCharges, [](float a, float b) { EXPECT_EQ(b - a, 1); }},
    {SaveKeys::extendedBarrel, Range, [](float a, float b) { EXPECT_NEAR(b - a, 2, 0.001f); }},
    {SaveKeys::steadyAim, Scatter, [](float a, float b) { EXPECT_NEAR(b / a, 0.95f / 1.05f, 0.01f); }},
    {SaveKeys::rapidReload, ReloadSpeed, [](float a, float b) { EXPECT_NEAR(b / a, 1.1f / 0.9f, 0.001f); }},
    {SaveKeys::bladeGuard, BulletsCut,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         // A chance of 0.2 over 200 bullets gives 40 on average with a standard deviation of about
         // 5.7, so 15 either way leaves room for luck.
         EXPECT_NEAR(b, 40, 15);
     }},
    // A pellet rolls its 0.2 on every frame that it spends in the swing, and so is cut far more often.
    {SaveKeys::bladeGuard, ParticlesCut,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_GT(b, 60);
         EXPECT_LT(b, 200);
     }},
    {SaveKeys::plagueWeakening, HitOnMarked, [](float a, float b) { EXPECT_NEAR(b / a, 1.25f, 0.001f); }},
    {SaveKeys::plagueWounds, Festering,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_GE(b, 4);
     }},
    {SaveKeys::endlessPlague, ChargeWithoutHits,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_NEAR(b, 0.5f, 0.02f);
     }},
    {SaveKeys::viralShot, ChargesKept,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 1);
     }},
    {SaveKeys::viralShot, ViralCardOffered,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 1);
     }},
    {SaveKeys::combo, ComboKept,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 5);
     }},
    {SaveKeys::combo, GemsAtFullCombo, [](float a, float b) { EXPECT_NEAR(b / a, 1.5f, 0.15f); }},
    {SaveKeys::discountBoost, Discounts,
     [](float a, float b) {
         // Of 2000 offers, 5% are 100 and 10% are 200. The margins are about three standard
         // deviations, and they do not overlap: at most 130 without the upgrade and at least 160
         // with it.
         EXPECT_NEAR(a, 100, 30);
         EXPECT_NEAR(b, 200, 40);
     }},
    {SaveKeys::lockedReroll, LocksShown,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_GT(b, 0);
     }},
    {SaveKeys::perpetualMutation, MutationReroll,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 1);
     }},
    {SaveKeys::restock, [](std::string_view key, bool owned) { return AfterAWave(key, owned, false); },
     [](float a, float b) { EXPECT_NEAR(b - a, 1 / 3.0f, 0.1f); }},
    {SaveKeys::waveOfRenewal, [](std::string_view key, bool owned) { return AfterAWave(key, owned, true); },
     [](float a, float b) { EXPECT_NEAR(b - a, 0.2f * 40, 0.01f); }},
    {SaveKeys::phoenixPact, Resurrection,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 20);
     }},
    {SaveKeys::phoenixPact, PhoenixBarShown,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 1);
     }},
    {SaveKeys::ironwill, HitsHalved,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_NEAR(b, 20, 10);
     }},
    {SaveKeys::heartseeker, HeartsFromKills, [](float a, float b) { EXPECT_NEAR(b - a, 0.04f, 0.01f); }},
    {SaveKeys::fragileSpawn, FragileArrivals,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_NEAR(b, 40, 15);
     }},
    {SaveKeys::remnants, GemsFromCorpses,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         // One corpse in ten on average. The lower limit of 10 still keeps the result well away
         // from the 0 expected without the upgrade.
         EXPECT_NEAR(b, 20, 10);
     }},
    {SaveKeys::plagueLeech, HealedByFestering, [](float a, float b) { EXPECT_GE(b - a, 4); }},
    {SaveKeys::plagueLevy, GemsOverTime, [](float a, float b) { EXPECT_EQ(b - a, 1); }},
    {SaveKeys::viralAmplification, MarkDrain,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_NEAR(b, 0.2f, 0.04f);
     }},
    {SaveKeys::viralRegen, MarkHealing, [](float a, float b) { EXPECT_NEAR(b - a, 0.2f, 0.04f); }},
    // At level 1: 5 gems for the level, and 1.
    {SaveKeys::lastOffering, GemsAtLowHealth,
     [](float a, float b) {
         EXPECT_EQ(a, 0);
         EXPECT_EQ(b, 6);
     }},
};

TEST(PermanentUpgrades, EachActsWhereItIsRead) {
    std::set<std::string_view> keys;
    for (const Upgrade& upgrade : upgrades) {
        SCOPED_TRACE(upgrade.key);
        keys.insert(upgrade.key);
        // The game of this first measure is gone before the second starts, since each function
        // holds its game as a local.
        const float without = upgrade.measure(upgrade.key, false);
        const float with = upgrade.measure(upgrade.key, true);
        upgrade.expect(without, with);
    }
    // The set merges the rows that share a key, so this counts upgrades and not checks. A new
    // upgrade has to raise it here and in the next test.
    EXPECT_EQ(keys.size(), 28u);
}

TEST(PermanentUpgrades, EachIsOnSaleInThePile) {
    std::set<std::string> sold;
    for (const PlayerPrefsSO* upgrade : GameContent().All<PlayerPrefsSO>())
        sold.insert(upgrade->playerPrefName);
    for (const Upgrade& upgrade : upgrades)
        EXPECT_TRUE(sold.contains(std::string(upgrade.key))) << upgrade.key;
    // With 28 distinct keys in the table, all of them found among those sold, an equal size means
    // that nothing is on sale without a check above.
    EXPECT_EQ(sold.size(), 28u);
}

}  // namespace
