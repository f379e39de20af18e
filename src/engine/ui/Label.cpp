/*
 * Sets a label's text through the shared typesetter and paints the result. What reads the
 * characters first calls `Block`, which hands the typesetter the current text, format and room and
 * leaves the outcome in `block`. `Place` then turns a character's position in font pixels into a
 * rectangle on the canvas, both for painting and for `CharacterArea`, so the two agree.
 */
#include "engine/ui/Label.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Box.h"
#include "engine/ui/Brush.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/text/Font.h"

namespace {

Typesetter& CurrentTypesetter() {
    return InterfaceSystem::Current().typesetter;
}

/// From the pen on the baseline, in font pixels. An icon sits in the middle of the line's height.
Rect ShapeOf(const TextBlock::Character& character, const Font& font) {
    if (character.glyph) return character.glyph->area;
    // NOLINTNEXTLINE(bugprone-integer-division): on a whole pixel, or the icon blurs
    const auto bottom = static_cast<float>(font.baseline - (font.height + character.icon->height) / 2);
    // With a font height of 10, a baseline of 8 and an icon 6 high, the bottom is 8 - 16 / 2 = 0.
    // The icon then spans 0 to 6 in a line that spans -2 to 8, and both have their middle at 3.
    return {{0, bottom}, Vec2{0, bottom} + Picture(character.icon).Size()};
}

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Include<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("font", &Label::font);
    schema.Field("scale", &Label::scale);
    schema.Field("align", &Label::align);
    schema.Field("lineSpacing", &Label::lineSpacing);
    schema.Field("edge", &Label::edge);
    schema.Field("markup", &Label::markup);
    schema.Field("wrap", &Label::wrap);
    schema.Field("bestFit", &Label::bestFit);
    schema.Check([](const Label& label, Problems& problems) {
        problems.Unless(label.scale > 0, "scale must be above 0");
    });
}

int Label::CharacterCount() {
    return static_cast<int>(Block().characters.size());
}

Rect Label::CharacterArea(int index) {
    // `CharacterCount` sets the text before `block` is indexed, so the order of the conditions
    // matters. An index out of range gives an empty rectangle.
    return index >= 0 && index < CharacterCount() ? Place(block.characters[index], BoxArea()) : Rect{};
}

void Label::SetCharacterOffset(int index, Vec2 offset) {
    // The offset is in canvas units and lives in `block`, not in the label's own fields. An index
    // out of range is ignored.
    if (index >= 0 && index < CharacterCount()) block.characters[index].offset = offset;
}

Rect Label::BoxArea() const {
    const Box* box = Get<Box>();
    return box ? box->Area() : Rect{};
}

TextBlock& Label::Block() {
    // A box that fits its content may not have caught up with a new text yet.
    const Box* box = Get<Box>();
    return BlockIn(box ? box->Area().Size() * box->FixedAxes() : Vec2{});
}

TextBlock& Label::BlockIn(Vec2 room) {
    CurrentTypesetter().Set(block, text, Format(), room);
    return block;
}

TextFormat Label::Format() const {
    // A scale of 2 makes one font pixel 2 * 4 = 8 canvas units.
    return {font, scale * canvasUnitsPerPixel, lineSpacing, markup, wrap, bestFit};
}

bool Label::TakeChanges() {
    const TextFormat format = Format();
    // Only what goes into the typesetter is compared. A new colour, edge or alignment changes how
    // the text is painted, not how it is set.
    if (text == measuredText && format == measuredFormat) return false;
    measuredText = text;
    measuredFormat = format;
    return true;
}

Rect Label::Place(const TextBlock::Character& character, const Rect& area) const {
    const auto pixelSize = static_cast<float>(block.pixelSize);
    // The room left over, in font pixels: across, beside this character's own line; down, beside
    // the whole block. It is negative where the text overflows.
    const Vec2 spare = area.Size() / pixelSize -
                       Vec2{static_cast<float>(block.lineWidths[character.line]), block.size.y / pixelSize};
    // Whole font pixels from the box's top left keep all the lines on one grid.
    const int baseline = character.line * block.LinePitch() + block.font->baseline;
    // In a box 100 wide with a pixel size of 4, a line of 18 font pixels leaves 25 - 18 = 7.
    // Centred, it starts at floor(3.5) = 3 font pixels, which is 12 units from the left. Down the
    // box, an `align.y` of 1 leaves no gap above the text and 0 puts all of it there.
    const Vec2 pen{std::floor(spare.x * align.x) + static_cast<float>(character.x),
                   -std::floor(spare.y * (1 - align.y)) - static_cast<float>(baseline)};
    const Vec2 origin = Vec2{area.min.x, area.max.y} + pen * pixelSize + character.offset;
    const Rect shape = ShapeOf(character, *block.font);
    return {origin + shape.min * pixelSize, origin + shape.max * pixelSize};
}

// In layers, so that no edge covers a neighbouring letter and the texture changes only once.
void Label::Paint(Brush& brush, const Rect& area) {
    // `NaturalSize` sets the same block for whatever room it is given, so it has to be set for the
    // real box again before the painters read it.
    Block();
    if (edge != Edge::None) PaintEdges(brush, area);
    PaintLetters(brush, area);
    PaintIcons(brush, area);
}

// Letters and their edges are white in the glyph sheet; icons are pictures of their own.
bool Label::PaintsOnlyWhite() {
    return std::ranges::none_of(Block().characters, &TextBlock::Character::icon);
}

void Label::PaintEdges(const Brush& brush, const Rect& area) const {
    // One font pixel to the right and down, as y points up. An outline has texels of its own and
    // stays in place.
    const Vec2 shift = edge == Edge::Shadow ? Vec2{1, -1} * static_cast<float>(block.pixelSize) : Vec2{};
    for (const TextBlock::Character& character : block.characters) {
        if (!character.glyph) continue;
        const Rect place = Place(character, area);
        // Of a character's own colour, the edge takes only the alpha, so marked-up text that is
        // translucent has an edge to match.
        brush.Paint(&CurrentTypesetter().Glyphs(), {place.min + shift, place.max + shift},
                    edge == Edge::Shadow ? character.glyph->texels : character.glyph->edgeTexels,
                    block.font->edgeColor * Color::white.WithAlpha(character.color ? character.color->a : 1));
    }
}

void Label::PaintLetters(const Brush& brush, const Rect& area) const {
    // Alpha is left out of the comparison, so translucent white still counts as white and takes
    // the font's colour. A character's own colour goes before either.
    const Color tint = color.WithAlpha(1);
    const Color plain = tint == Color::white ? block.font->color : tint;
    for (const TextBlock::Character& character : block.characters) {
        if (!character.glyph) continue;
        brush.Paint(&CurrentTypesetter().Glyphs(), Place(character, area), character.glyph->texels,
                    character.color.value_or(plain));
    }
}

// Painted in white, icons keep their own colours whatever the label or the markup says.
void Label::PaintIcons(const Brush& brush, const Rect& area) const {
    for (const TextBlock::Character& character : block.characters) {
        if (!character.icon) continue;
        const Picture picture(character.icon);
        brush.Paint(picture, Place(character, area), {{}, picture.Size()}, Color::white);
    }
}
