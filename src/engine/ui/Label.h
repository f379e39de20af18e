#pragma once

#include <fmt/core.h>

#include <iterator>

#include "engine/ui/Graphic.h"
#include "engine/ui/Measures.h"
#include "engine/ui/text/TextBlock.h"

/// UTF-8 text in a box, plain or marked up. White text takes the colour of its font.
class Label final : public Graphic {
public:
    enum class Edge { Outline, Shadow, None };

    std::string text;            // assign it freely: it is only set anew when it differs
    const Font* font = nullptr;  // null for the font called `text`
    int scale = 1;
    Spot align;
    int lineSpacing = 0;  // font pixels
    Edge edge = Edge::Outline;
    bool markup = true;
    bool wrap = true;
    bool bestFit = false;  // shrinks until it fits its box

    Label() { catchesPointers = false; }
    static void Describe(Schema<Label>& schema);

    /// Formats into `text`, in the room that it already has.
    template <class... Args>
    void Print(fmt::format_string<Args...> format, Args&&... args) {
        text.clear();
        fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
    }

    // Characters are counted as shown: spaces, line ends and icons are one each, and tags are none.

    int CharacterCount();
    /// Where its four vertices are, in the object's space. It has no size when it shows nothing.
    Rect CharacterArea(int index);
    /// Moves it from its proper place, until the text is next set anew.
    void SetCharacterOffset(int index, Vec2 offset);

    /// The room that the text takes in its box as it is now, which may be more than there is.
    Vec2 TextSize() { return Block().size; }

    Vec2 NaturalSize(Vec2 given) override { return BlockIn(given).size; }
    bool TakeChanges() override;
    void Paint(Brush& brush, const Rect& area) override;
    bool PaintsOnlyWhite() override;

private:
    Rect BoxArea() const;
    TextBlock& Block();
    TextBlock& BlockIn(Vec2 room);
    TextFormat Format() const;
    Rect Place(const TextBlock::Character& character, const Rect& area) const;
    void PaintEdges(const Brush& brush, const Rect& area) const;
    void PaintLetters(const Brush& brush, const Rect& area) const;
    void PaintIcons(const Brush& brush, const Rect& area) const;

    TextBlock block;
    std::string measuredText;
    TextFormat measuredFormat;
};
