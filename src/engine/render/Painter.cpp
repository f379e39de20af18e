#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

/// Its `min` lies beyond its `max` when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// How many pixels of the target one texel covers. Shaders cannot work this out on every device.
Vec2 Sharpness(const Quad& quad, float pixelSize) {
    // The diagonals span the quad even when two of its corners coincide.
    const Vec2 first = quad[2].position - quad[0].position;
    const Vec2 second = quad[3].position - quad[1].position;
    const Vec2 firstTexels = quad[2].texel - quad[0].texel;
    const Vec2 secondTexels = quad[3].texel - quad[1].texel;
    const float area = std::abs(Dot(first.Perpendicular(), second)) / pixelSize;
    const auto along = [&](float Vec2::*axis) {
        const float slope = (second * (firstTexels.*axis) - first * (secondTexels.*axis)).Length();
        return slope > 0 ? std::max(1.0f, area / slope) : 1.0f;
    };
    return {along(&Vec2::x), along(&Vec2::y)};
}

/// The point a share `along` of the way from `from` to `to`, which is exactly one of them at 0 or 1.
Vec2 Between(Vec2 from, Vec2 to, float along) {
    if (along == 0) return from;
    if (along == 1) return to;
    return from + (to - from) * along;
}

/// The shares of the way from `start` to `end` at which `wanted` begins and ends, within 0 to 1.
std::pair<float, float> Shares(float start, float end, float wantedMin, float wantedMax) {
    const float first = (wantedMin - start) / (end - start);
    const float last = (wantedMax - start) / (end - start);
    return {std::clamp(std::min(first, last), 0.0f, 1.0f), std::clamp(std::max(first, last), 0.0f, 1.0f)};
}

/// Whether a quad shows an upright rectangle of its picture, evenly, with one colour: then any part of it
/// shows just that part of the picture.
bool IsEvenCutOfPicture(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const bool upright = a.texel.x == d.texel.x && b.texel.x == c.texel.x && a.texel.y == b.texel.y &&
                         c.texel.y == d.texel.y && a.texel.x != b.texel.x && a.texel.y != d.texel.y;
    const Vec2 skew = a.position + c.position - b.position - d.position;
    const float reach = (c.position - a.position).Length() + (d.position - b.position).Length();
    constexpr float slack = 1e-5f;  // of its size: rotating a quad rounds its corners
    const bool parallelogram = std::abs(skew.x) + std::abs(skew.y) <= slack * reach;
    return upright && parallelogram && a.color == b.color && a.color == c.color && a.color == d.color;
}

bool IsPlain(const Material* material) {
    return !material || material->name == Material::plainName;
}

/// The part of a quad that shows `content`, in its picture's pixels; none when they do not meet.
std::optional<Quad> CutDown(const Quad& quad, const Rect& content) {
    const auto& [a, b, c, d] = quad;
    const auto [acrossFirst, acrossLast] = Shares(a.texel.x, b.texel.x, content.min.x, content.max.x);
    const auto [upFirst, upLast] = Shares(a.texel.y, d.texel.y, content.min.y, content.max.y);
    if (acrossFirst >= acrossLast || upFirst >= upLast) return std::nullopt;
    const auto at = [&](float across, float up) {
        const Vertex bottom{Between(a.position, b.position, across), Between(a.texel, b.texel, across),
                            a.color};
        const Vertex top{Between(d.position, c.position, across), Between(d.texel, c.texel, across), a.color};
        return Vertex{Between(bottom.position, top.position, up), Between(bottom.texel, top.texel, up),
                      a.color};
    };
    return Quad{at(acrossFirst, upFirst), at(acrossLast, upFirst), at(acrossLast, upLast),
                at(acrossFirst, upLast)};
}

}  // namespace

Vec2 Picture::Size() const {
    if (sprite) return {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    if (!texture) return {1, 1};
    return {static_cast<float>(texture->Pixels().width), static_cast<float>(texture->Pixels().height)};
}

Painter::Painter(DrawList& list)
    : list(list),
      view(list.passes.back().view),
      pixelSize(view.Size().y / list.passes.back().size.y),
      visible(view) {}

void Painter::SetMaterial(const Material* newMaterial, const MaterialParameters* newParameters) {
    material = newMaterial;
    if (!newParameters || newParameters->empty()) {
        parameters = DrawList::Batch::noParameters;
        return;
    }
    int& used = list.parameterSetsUsed;
    if (used == 0 || list.parameterSets[used - 1] != *newParameters) {
        if (used == std::ssize(list.parameterSets)) list.parameterSets.emplace_back();
        list.parameterSets[used++] = *newParameters;
    }
    parameters = used - 1;
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    visible = clip ? Intersection(view, *clip) : view;
}

void Painter::Draw(Picture picture, const Quad& quad) {
    if (!HasArea(Intersection(BoundsOf(quad), visible))) return;
    const auto [texture, corner, content] = list.sprites.Locate(picture);
    // A camera cannot see the picture that it is drawing.
    if (!texture || texture->Pixels().pixels.empty() || texture == list.passes.back().target.Get()) return;

    // Software drawing pays for every pixel covered, and clear margins add nothing with the plain material.
    std::optional<Quad> cut;
    if (content && IsPlain(material) && IsEvenCutOfPicture(quad)) {
        cut = CutDown(quad, *content);
        if (!cut) return;
    }

    AddToBatch(*texture);
    const Vec2 sharpness = Sharpness(quad, pixelSize);
    const Rect whole{corner, corner + picture.Size()};
    for (const Vertex& vertex : cut ? *cut : quad) {
        list.vertices.push_back({vertex.position, corner + vertex.texel, sharpness, whole, vertex.color});
    }
}

void Painter::Draw(const Sprite& sprite, const Pose& pose, Color color) {
    // Reaching into the clear margin lets an outline's outer edge be filtered like every other edge.
    const Vec2 reach = sprite.source.outline ? Vec2{0.5f, 0.5f} : Vec2{};
    const Rect bounds = sprite.Bounds();
    const Rect area{bounds.min - reach / pixelsPerUnit, bounds.max + reach / pixelsPerUnit};
    Draw(&sprite, PlaceQuad(MakeQuad(area, {-reach, Picture(&sprite).Size() + reach}, color), pose));
}

void Painter::DrawTiled(const Sprite& sprite, const Pose& pose, const Rect& area, Vec2 start, Color color) {
    const Vec2 size = sprite.Bounds().Size();
    const Rect seen = Intersection(area, ViewFrom(pose));
    if (!HasArea(seen)) return;

    // Neighbours get their shared edge from the same sum, so that no seam can open between them.
    const auto corner = [&](float column, float row) { return start + size * Vec2{column, row}; };
    const Vec2 first = seen.min - start;
    for (float row = std::floor(first.y / size.y); corner(0, row).y < seen.max.y; ++row) {
        for (float column = std::floor(first.x / size.x); corner(column, 0).x < seen.max.x; ++column) {
            const Rect tile{corner(column, row), corner(column + 1, row + 1)};
            const Rect part = Intersection(tile, area);
            const Rect texels{Vec2{part.min.x - tile.min.x, tile.max.y - part.max.y} * pixelsPerUnit,
                              Vec2{part.max.x - tile.min.x, tile.max.y - part.min.y} * pixelsPerUnit};
            Draw(&sprite, PlaceQuad(MakeQuad(part, texels, color), pose));
        }
    }
}

Rect Painter::ViewFrom(const Pose& pose) const {
    Quad corners = MakeQuad(view, {});
    for (Vertex& corner : corners) corner.position = pose.Unapply(corner.position);
    return BoundsOf(corners);
}

void Painter::AddToBatch(const Texture& texture) {
    DrawList::Pass& pass = list.passes.back();
    const auto canJoin = [&](const DrawList::Batch& batch) {
        return batch.texture.Get() == &texture && batch.material == material &&
               batch.parameters == parameters && batch.clip == visible &&
               batch.quadCount < DrawList::Batch::maxQuads;
    };
    if (pass.batchCount == 0 || !canJoin(list.batches.back())) {
        list.batches.push_back(
            {&texture, material, parameters, visible, static_cast<int>(list.vertices.size() / 4)});
        ++pass.batchCount;
    }
    ++list.batches.back().quadCount;
}
