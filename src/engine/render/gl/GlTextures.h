#pragma once

#include <GLES2/gl2.h>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

/// The device's copies of textures, made and brought up to date as they are used.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// Binds it for sampling, and gives its size in pixels.
    Vec2 Bind(Ref<const Texture> texture);
    /// Makes it what is drawn into.
    void BindAsTarget(Ref<const Texture> texture);
    /// Frees the copies of textures that are gone. Until then, a frame that used them can be played again.
    void DropUnowned();

private:
    struct Copy {
        Ref<const Texture> source;
        std::optional<uint32_t> revision;
        Vec2 size;
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };

    Copy& BindCopy(Ref<const Texture> texture);
    void Upload(const Bitmap& bitmap, Copy& copy);
    static void Free(const Copy& copy);

    std::vector<Copy> copies;
    std::vector<Pixel> premultiplied;
};
