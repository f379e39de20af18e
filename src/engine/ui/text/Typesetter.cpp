#include "engine/ui/text/Typesetter.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Measures.h"
#include "engine/ui/text/Font.h"

namespace {

/// Places characters one after another, and carries a word that runs over the limit to the next line. A
/// number keeps the word after it ("0.1 s."), and an aside in brackets keeps the word before it, unless
/// together they fill a whole line.
class LineBreaker {
public:
    /// `limit` is in font pixels; 0 is none.
    LineBreaker(TextBlock& block, float limit) : block(block), limit(limit) {
        block.characters.clear();
        block.lineWidths.assign(1, 0);
        block.splitsWord = false;
    }

    void Add(char32_t code, const TextBlock::Character& character, int advance) {
        const bool isGap = code == ' ' || code == '\t' || code == '\n';
        if (!isGap) TakeGap(code);
        while (!isGap && limit > 0 && pen > 0 && static_cast<float>(pen + advance) > limit) Wrap();

        block.characters.push_back(character);
        block.characters.back().x = pen;
        block.characters.back().line = static_cast<int>(block.lineWidths.size()) - 1;
        pen += advance;
        if (code == '\n') {
            StartLine(block.characters.size(), pen);
        } else if (isGap) {
            gap = {.first = block.characters.size(), .x = pen, .widthBefore = block.lineWidths.back()};
        } else {
            block.lineWidths.back() = pen;
            lastCode = code;
        }
    }

private:
    struct Word {
        size_t first = 0;
        int x = 0;
        int widthBefore = 0;  // of the line, without the gap
    };

    /// The gap before this character becomes a place to break, unless it binds its neighbours.
    void TakeGap(char32_t code) {
        if (!gap) return;
        const bool binds = (lastCode >= '0' && lastCode <= '9') || code == '(';
        if (!binds) word = *gap;
        bound = *gap;
        gap.reset();
    }

    void Wrap() {
        block.cramped = true;
        if (word.x == 0) word = bound;
        const bool fillsTheLine = word.x == 0;
        block.splitsWord |= fillsTheLine;
        if (fillsTheLine) return StartLine(block.characters.size(), pen);
        block.lineWidths.back() = word.widthBefore;
        // A bound gap that is carried along stays a place to break for a group that fills the new line.
        const Word carried =
            bound.first > word.first
                ? Word{.first = bound.first, .x = bound.x - word.x, .widthBefore = bound.widthBefore - word.x}
                : Word{};
        StartLine(word.first, word.x);
        bound = carried;
    }

    void StartLine(size_t first, int x) {
        for (TextBlock::Character& carried : std::span(block.characters).subspan(first)) {
            carried.x -= x;
            ++carried.line;
        }
        pen -= x;
        block.lineWidths.push_back(pen);
        word = bound = {};
        gap.reset();
    }

    TextBlock& block;
    float limit;
    int pen = 0;
    Word word;                // where the line may break
    Word bound;               // the last gap, even one that binds, for a bound group that fills a line
    std::optional<Word> gap;  // the gap just passed, until the character after it shows whether it binds
    char32_t lastCode = 0;    // of the last character that is not a gap
};

/// Layout measures a text in some room and then gives it a box of the size it asked for; neither must
/// undo the other.
bool SuitsRoom(const TextBlock& block, Vec2 room) {
    const auto suits = [&](float Vec2::*axis) {
        return room.*axis == block.room.*axis || (block.room.*axis <= 0 && room.*axis == block.size.*axis);
    };
    return (suits(&Vec2::x) && suits(&Vec2::y)) || (!block.cramped && block.FitsIn(room));
}

/// One step down: to a lower scale, then to a smaller font, and only then to pixels finer than the art's.
bool Shrink(TextBlock& block) {
    constexpr int finestPixel = 2;
    if (block.pixelSize > canvasUnitsPerPixel) {
        block.pixelSize -= canvasUnitsPerPixel;
    } else if (block.font->smaller) {
        block.font = block.font->smaller;
    } else if (block.pixelSize > finestPixel) {
        --block.pixelSize;
    } else {
        return false;
    }
    return true;
}

char32_t InTitleCase(char32_t code, char32_t previous) {
    const auto isCapital = [](char32_t letter) { return letter >= 'A' && letter <= 'Z'; };
    const bool isInsideWord = isCapital(previous) || previous == '\'' || previous == U'’';
    return isCapital(code) && isInsideWord ? code - 'A' + 'a' : code;
}

}  // namespace

int TextBlock::LinePitch() const {
    return font->height + font->lineGap + format.lineSpacing;
}

Typesetter::Typesetter(const Content& content)
    : defaultFont(content.Find<Font>(Font::defaultName)), parser(content) {}

void Typesetter::Set(TextBlock& block, std::string_view text, const TextFormat& format, Vec2 room) {
    if (!format.bestFit) room = {format.wrap ? room.x : 0, 0};
    if (block.format == format && block.text == text && SuitsRoom(block, room)) return;

    block.text = text;
    block.format = format;
    block.room = room;
    block.font = format.font ? format.font : defaultFont;
    block.pixelSize = format.pixelSize;
    block.cramped = false;
    if (!block.font) Log::Fatal("the content has no default font");

    const auto& marked =
        parser.Parse(text, format.markup ? MarkupParser::Tags::Read : MarkupParser::Tags::Show);
    SetLines(block, marked);
    while (format.bestFit && (block.splitsWord || !block.FitsIn(room)) && Shrink(block)) {
        block.cramped = true;
        SetLines(block, marked);
    }
}

void Typesetter::SetLines(TextBlock& block, const std::vector<MarkedCharacter>& marked) {
    const auto pixelSize = static_cast<float>(block.pixelSize);
    LineBreaker breaker(block, block.format.wrap ? block.room.x / pixelSize : 0);
    char32_t previous = 0;
    for (const MarkedCharacter& character : marked) {
        const char32_t code = block.font->titleCase ? InTitleCase(character.code, previous) : character.code;
        previous = character.code;
        const Glyph* glyph = character.icon ? nullptr : &sheet.Find(*block.font, code, character.style);
        breaker.Add(character.code, {.glyph = glyph, .icon = character.icon, .color = character.color},
                    glyph ? glyph->advance : character.icon->width);
    }

    const int furtherLines = static_cast<int>(block.lineWidths.size()) - 1;
    block.size = Vec2{static_cast<float>(std::ranges::max(block.lineWidths)),
                      static_cast<float>(block.font->height + furtherLines * block.LinePitch())} *
                 pixelSize;
}
