#include <gtest/gtest.h>

#include "support/Yard.h"

namespace {

// The yard's walls, a board hung low over the player and a bank of peat to the side: the shapes of the fens
// that an enemy must not be kept from the player by.
constexpr std::string_view fen = R"(
templates:
  fen_yard:
    children:
      floor: {tag: Ground, layer: Ground, position: [0, -1], BoxCollider: {size: [30, 1]}}
      roof: {tag: Ground, layer: Ground, position: [0, 9], BoxCollider: {size: [30, 1]}}
      left: {tag: Ground, layer: Ground, position: [-10, 4], BoxCollider: {size: [1, 10]}}
      right: {tag: Ground, layer: Ground, position: [10, 4], BoxCollider: {size: [1, 10]}}
  board_overhead:
    children: {board: {tag: Ground, layer: Ground, position: [0, 3], BoxCollider: {size: [3, 0.5]}}}
  bank:
    children: {bank: {tag: Ground, layer: Ground, position: [3, 0], BoxCollider: {size: [1, 1]}}}
)";

class FensReach : public testing::Test {
protected:
    FensReach() {
        game.EnterQuietArena();
        WaveHandler::instance->thisStage->SetActive(false);
        game.Spawn("fen_yard", player.Position());
        Weapon::instance->SetEnabled(false);
    }

    void Lay(std::string_view piece) {
        game.Spawn(piece, player.Position());
        Navigation::Rescan();
    }

    /// Runs while the player stands still and cannot be hurt, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return game.RunUntil(
            [&] {
                player.hp = player.hpMax;
                return done();
            },
            seconds);
    }

    bool HasClearLine(const Enemy& enemy) const {
        const Vec2 towards = enemy.Position() - player.Position();
        return !Physics::Raycast(player.Position(), towards, towards.Length(), Layers::ground);
    }

    TestGame game{{.yaml = fen}};
    Player& player = *Player::instance;
};

// Hanging over a board that roofs the player, he would be out of reach for good; between his attacks he must
// come where a shot can find him, and not too far for a short gun.
TEST_F(FensReach, MiasmaComesOutFromAboveABoardOverThePlayer) {
    Lay("board_overhead");
    Enemy& miasma = game.SpawnEnemy("miasma", player.Position() + Vec2{0, 5.5f});
    const auto isInSight = [&] {
        miasma.hp = miasma.hpMax;
        return miasma.state == Enemy::State::Move && HasClearLine(miasma) &&
               Distance(miasma.Position(), player.Position()) < 4;
    };
    EXPECT_TRUE(RunUntil(isInSight, 40));
}

// She wades by sliding along, so a bank as high as a pit is deep would hold her at its foot.
TEST_F(FensReach, APeatKeeperGetsOverABankToThePlayer) {
    Lay("bank");
    Enemy& keeper = game.SpawnEnemy("fen_keeper", player.Position() + Vec2{6, 0.5f});
    const auto isOver = [&] {
        keeper.hp = keeper.hpMax;
        return keeper.Position().x < player.Position().x + 2.5f;
    };
    EXPECT_TRUE(RunUntil(isOver, 60));
}

}  // namespace
