/*
 * Chooses a sprite for a role and a cell, and reads the lists of sprites for each role from YAML.
 * Pick follows StandIn from role to role until one has sprites, then lets HashCell choose among
 * its variants.
 */
#include "engine/render/Tileset.h"

#include "engine/content/ReadValue.h"
#include "engine/render/Sprite.h"

namespace {

/// The role that stands in for one without sprites. Solid roles all lead into the ring fill, ledge, top.
TileRole StandIn(TileRole role) {
    using enum TileRole;
    switch (role) {
        case topLeft:
        case topRight:
        case ledge: return top;
        case bottomLeft:
        case bottomRight: return bottom;
        case ledgeLeft:
        case ledgeRight:
        case fill: return ledge;
        case above:
        case below: return role;
        default: return fill;
    }
}

// Negative coordinates wrap to unsigned values, so cells left of or below the origin hash as well
// as others.
uint32_t HashCell(int x, int y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1 ^ static_cast<uint32_t>(y) * 0x85ebca77;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6d;
    hash = (hash ^ hash >> 12) * 0x297a2d39;
    return hash ^ hash >> 15;
}

}  // namespace

const Sprite* Tileset::Pick(TileRole role, int x, int y) const {
    // The bound ends the walk when the whole ring is empty, and for above and below, which stand
    // in for themselves. With only top sprites, topLeft takes one step and left takes three: fill,
    // ledge, top.
    for (int tries = 0; tries < enumCount<TileRole>; ++tries, role = StandIn(role)) {
        const auto& sprites = variants[static_cast<size_t>(role)];
        if (!sprites.empty()) return sprites[HashCell(x, y) % sprites.size()];
    }
    return nullptr;
}

void ReadValue(Reader& reader, const YamlNode& node, Tileset& tileset) {
    if (!reader.Expect(node, YamlNode::Kind::Map)) return;
    for (const YamlNode& entry : node.children) {
        TileRole role = TileRole::fill;
        ReadValue(reader, entry.WithText(entry.key), role);
        ReadValue(reader, entry, tileset.variants[static_cast<size_t>(role)]);
    }
    for (const auto& sprites : tileset.variants) {
        // This comes before the test with Pick, which would take a null sprite for a missing one.
        if (std::ranges::count(sprites, nullptr) > 0) return reader.NoteGap();
    }
    if (!tileset.Pick(TileRole::fill, 0, 0))
        reader.Error(node.place, "a tileset needs fill, top or ledge tiles");
}
