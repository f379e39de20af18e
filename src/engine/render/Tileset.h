#pragma once

#include <vector>

#include "engine/base/Names.h"
#include "engine/content/Asset.h"

class Reader;
struct Sprite;
struct YamlNode;

/// What a tile is for. Content uses these names as keys.
enum class TileRole {
    top,
    topLeft,
    topRight,
    left,
    right,
    bottom,
    bottomLeft,
    bottomRight,
    shallow,  // enclosed, just under a floor or at the foot of a wall
    fill,     // enclosed, deeper down
    ledge,    // open above and below
    ledgeLeft,
    ledgeRight,
    above,  // a trim in the empty cell over a floor
    below,  // a trim in the empty cell under a ceiling
};

/// The sprites of one kind of ground, several variants to a role.
struct Tileset final : Asset {
    static constexpr std::string_view section = "tilesets";

    std::array<std::vector<const Sprite*>, enumCount<TileRole>> variants;

    /// Always the same variant for the same cell. A role without sprites borrows from a plainer one; a trim
    /// without sprites gives null.
    const Sprite* Pick(TileRole role, int x, int y) const;
};

void ReadValue(Reader& reader, const YamlNode& node, Tileset& tileset);
