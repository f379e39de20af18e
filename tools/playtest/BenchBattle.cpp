/*
 * Measures what a frame of a crowded late fight costs. The command opens the game scene off
 * screen, enters the arena and grants the player the shop's items; then, before each simulated
 * frame, the battle refills enemies, bullets and health, so that the frames stay comparable.
 * Simulation is timed on the thread's own clock, and the time that the last drawn picture took to
 * build is added to it. The battle can be set up only in an opened scene, since it reaches into
 * the shop, the player and the wave handler there.
 */
#include <sys/resource.h>

#include <numeric>

#include "core/Spawn.h"
#include "core/run/LevelSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "items/ItemSO.h"
#include "items/shop/ItemEffects.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"
#include "playtest/Bench.h"
#include "playtest/Commands.h"
#include "playtest/ErrorCount.h"
#include "playtest/Pilot.h"
#include "playtest/Report.h"
#include "weapons/projectiles/Bullet.h"

namespace {

constexpr size_t enemyCount = 40;
constexpr size_t bulletCount = 300;
constexpr int framesPerPicture = 20;  // software drawing is slow, so the frames between count the last cost
constexpr float lateHealth = 5000;    // with less, so many items would fell the whole crowd in every frame
constexpr Vec2 arenaReach{7, 3.5f};

Vec2 AnyPoint() {
    return arenaReach * Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

void Grant(const ItemSO* item) {
    ApplyNamedEffect(*item);
    ApplyAdditiveFields(*item);
}

/// Keeps the fight at full strength, and the player in it.
class Battle {
public:
    explicit Battle(const Content& content) : shot(*content.Find<Template>("shot_tear")) {
        // The search takes in inactive objects, as the shop need not be open here.
        const ItemSelection& shop = *FindFirst<ItemSelection>(Inactive::Include);
        std::ranges::for_each(shop.epicPull, Grant);
        std::ranges::for_each(shop.extraItems, Grant);
    }

    // Must run before every frame, since whatever fell in the last one is replaced here.
    void Replenish() {
        constexpr float endlessHealth = 1000;
        Player::instance->hp = Player::instance->hpMax = endlessHealth;
        Player::instance->untouchable = true;  // each wound stops time, and stopped frames cost nothing
        const WaveHandler& waves = *WaveHandler::instance;
        // The size is read once, so 37 living enemies get exactly three more.
        for (size_t count = waves.enemies.size(); count < enemyCount; ++count) {
            Enemy& enemy = *Enemy::FromPool(*Random::Pick(waves.Level().enemiesSecondWave), AnyPoint());
            enemy.hp = enemy.hpMax = lateHealth;
        }
        // The references start out empty, so the first call spawns all 300 bullets, and later
        // calls replace only the spent ones.
        for (LifeRef<SceneObject>& bullet : bullets) {
            if (!bullet) bullet = &SpawnPooled(shot, AnyPoint(), Random::Range(0.0f, 360.0f));
        }
    }

private:
    const Template& shot;
    std::array<LifeRef<SceneObject>, bulletCount> bullets;
};

// The highest figure of the whole process so far, loading included; Linux gives it in kilobytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

int BenchBattleCommand(const Content& content, const BattleOptions&) {
    ErrorCount errors;
    EngineOptions options;
    options.display = EngineOptions::Display::Offscreen;
    options.width = 480;  // pixels cost only the driver
    options.height = 270;
    Engine engine(content, options);
    engine.Open("game");
    engine.RunFrame(1.0f / 60, Engine::Draw::No);
    Pilot(engine).EnterQuietArena();
    Battle battle(content);

    std::vector<double> frames;  // milliseconds
    int drawCalls = 0;
    // Negative frames are the warm-up. Pictures fall on the multiples of 20 from -120 to 580, so
    // frame 0 already has a fresh build cost.
    for (int frame = -warmUpFrames; frame < timedFrames; ++frame) {
        const double start = ThreadMilliseconds();
        battle.Replenish();
        engine.RunFrame(1.0f / 60, Engine::Draw::No);
        const double simulating = ThreadMilliseconds() - start;
        // Drawn apart, in a frame that takes no time, so that the driver stays out of the figure.
        if (frame % framesPerPicture == 0) engine.RunFrame(0, Engine::Draw::Yes);
        if (frame < 0) continue;
        frames.push_back(simulating + Rendering::LastFrame().buildSeconds * 1e3);
        drawCalls = std::max(drawCalls, Rendering::LastFrame().drawCalls);
    }

    // The percentile is read by position: 600 * 99 / 100 is 594, which leaves five frames above
    // it.
    std::ranges::sort(frames);
    return Report()
        .Number("ms_per_frame", std::reduce(frames.begin(), frames.end()) / timedFrames)
        .Number("ms_p99", frames[timedFrames * 99 / 100])
        .Number("draw_calls", drawCalls)
        .Number("rss_mb", PeakMegabytes())
        .Finish(errors.count == 0);
}
