/*
 * Checks how a tile map reads its neighbours, tracks edits and reports faulty content. The first
 * two tests load one small map from YAML: one asks for the role of chosen cells, the other edits
 * cells and watches the revision number. The last needs no world and compares the errors that
 * broken YAML yields with the expected text.
 */
#include "engine/render/Sprite.h"
#include "engine/render/TileMap.h"
#include "engine/render/Tileset.h"
#include "support/TestWorld.h"

namespace {

constexpr std::string_view scene = R"(
scenes:
  test:
    map:
      TileMap:
        legend: {x: hub, "=": pier}
        rows: |
          .........
          .xxx.===.
          .xxx.....
          .xxx.....
          .xxx...xx
          .......xx
)";

TEST(TileMap, PicksTilesFromTheirNeighbours) {
    using enum TileRole;
    const TestWorld world(scene);
    const TileMap& map = world.Get<TileMap>("map");
    // Cells count from the bottom left, so y = 4 is the second row of text and y = 0 the last.
    // Cell (2, 3) has a tile above it but lies just under the surface, which makes it shallow,
    // while (2, 2) one deeper is fill. The pier has nothing beneath it and gets ledge roles.
    const std::tuple<int, int, TileRole> cases[] = {
        {1, 4, topLeft},    {2, 4, top},         {3, 4, topRight},  {1, 3, left},
        {2, 3, shallow},    {3, 3, right},       {2, 2, fill},      {2, 1, bottom},
        {1, 1, bottomLeft}, {3, 1, bottomRight}, {5, 4, ledgeLeft}, {6, 4, ledge},
        {7, 4, ledgeRight}, {8, 1, top},         {7, 0, left},  // beyond the edge counts as solid
    };
    for (const auto& [x, y, role] : cases)
        EXPECT_EQ(EnumName(RoleOfSolid(map, x, y)), EnumName(role)) << x << ", " << y;
    // Asked for a bottom corner, the pier tileset answers with one of its ledge sprites.
    EXPECT_THAT(world.Find<Tileset>("pier").Pick(bottomLeft, 0, 0)->name, testing::StartsWith("pier_ledge"));
}

TEST(TileMap, CountsChangesToItsCells) {
    const TestWorld world(scene);
    TileMap& map = world.Get<TileMap>("map");
    const uint32_t revision = map.Revision();
    // Writing the tile that is already there, or writing past the ninth column, is no change and
    // must leave the revision alone. IsSolid calls the outside empty, although the roles treat it
    // as solid.
    map.SetCell(8, 0, 'x');
    map.SetCell(9, 0, 'x');
    EXPECT_EQ(map.Revision(), revision);
    EXPECT_FALSE(map.IsSolid(9, 0));

    map.SetCell(8, 0, TileMap::emptyCell);
    EXPECT_NE(map.Revision(), revision);
    EXPECT_FALSE(map.IsSolid(8, 0));
}

TEST(TileMap, RejectsBrokenContent) {
    // The first case also pins down the place in the error: the short row is the seventh line of
    // the YAML.
    const std::pair<const char*, const char*> cases[] = {
        {"templates:\n  t:\n    TileMap:\n      legend: {x: hub}\n      rows: |\n        xx\n        x\n",
         "7: this row has 1"},
        {"templates: {t: {TileMap: {legend: {x: hub}, rows: xy}}}", "'y' is not in the legend"},
        {"tilesets: {t: {above: [hub_above_0]}}", "needs fill, top or ledge"},
    };
    for (const auto& [yaml, error] : cases)
        EXPECT_THAT(ContentErrors(yaml), testing::ElementsAre(testing::HasSubstr(error)));
}

}  // namespace
