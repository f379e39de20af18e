#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"

/// A picture made while the game runs: a page of glyphs, a video frame, what a camera sees. It holds nothing
/// of a device; the renderer copies it when it is next drawn after a change.
class Texture final : public Referable {
public:
    /// Colours are not multiplied by their opacity.
    const Bitmap& Pixels() const { return bitmap; }

    /// Ask again for every change. The bitmap may also be replaced by one of another size.
    Bitmap& Edit() {
        ++revision;
        return bitmap;
    }

    uint32_t Revision() const { return revision; }

private:
    Bitmap bitmap;
    uint32_t revision = 0;
};
