/*
 * Puts each listed enemy through the same bout: it is spawned by template name, runs through its
 * attacks without entering the ground, and is then shot down. A warning in the game's log fails
 * the test as well.
 */
#include <gtest/gtest.h>

#include "support/Yard.h"

namespace {

class Bestiary : public testing::TestWithParam<const char*> {};

TEST_P(Bestiary, AttacksHurtsAndDies) {
    YardGame game;
    // The bout works on `game`, which is therefore declared first and destroyed last. The attacks
    // must come before ShootDown, since that ends the foe.
    Bout bout{game, game.SpawnFoe(game.Find<Template>(GetParam()))};
    bout.RunThroughItsAttacks();
    EXPECT_FALSE(bout.enteredGround);
    bout.ShootDown();
    EXPECT_EQ(game.log.warnings, std::vector<std::string>{});
}

// The last argument names each test after its enemy. GoogleTest accepts only letters, digits and
// underscores there and no repeats within one group, so template names added to these lists have
// to keep to that.
INSTANTIATE_TEST_SUITE_P(FirstLevel, Bestiary,
                         testing::Values("weeper", "gull", "skullcrab", "bloat", "drifter", "mudskip",
                                         "lamento", "carcassa"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Hospice, Bestiary,
                         testing::Values("leech", "gurney", "sister", "fumigator", "matron", "drainworm",
                                         "tesk10_drone", "rovina", "tesk10"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(KingsSeat, Bestiary,
                         testing::Values("court_rat", "palace_guard", "jester", "chaplain", "herald",
                                         "kennel_hound", "king"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(BlackFens, Bestiary,
                         testing::Values("fen_eel", "bog_toad", "toadlet", "fen_censer", "fen_keeper",
                                         "toller", "gibbet", "straggler", "miasma", "folla"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(HollowParish, Bestiary,
                         testing::Values("sexton", "knell", "veiled", "chorister", "thurible", "doorwarden",
                                         "rimpianto", "fatica"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
