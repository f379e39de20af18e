/*
 * Keeps one GL texture per source texture and uploads pixels again only when the source's revision
 * has changed. Bind and BindAsTarget both go through BindCopy, which finds or makes the copy,
 * while DropUnowned and the destructor free GL objects through Free.
 */
#include "engine/render/gl/GlTextures.h"

namespace {

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest value: channel 101 at alpha 128 is 50.7 and gives 51, where
    // plain division would give 50.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

GLuint CreateTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The shaders make linear filtering sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamping and
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GlTextures::~GlTextures() {
    for (const Copy& copy : copies) Free(copy);
}

Vec2 GlTextures::Bind(Ref<const Texture> texture) {
    return BindCopy(texture).size;
}

void GlTextures::BindAsTarget(Ref<const Texture> texture) {
    Copy& copy = BindCopy(texture);
    if (copy.framebuffer == 0) glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
}

void GlTextures::DropUnowned() {
    std::erase_if(copies, [](const Copy& copy) {
        if (!copy.source) Free(copy);
        return !copy.source;
    });
}

// The reference points into copies, so it holds only until the next call that adds or drops one.
GlTextures::Copy& GlTextures::BindCopy(Ref<const Texture> texture) {
    const auto found =
        std::ranges::find(copies, texture.GetHandle(), [](const Copy& c) { return c.source.GetHandle(); });
    Copy& copy = found != copies.end()
                     ? *found
                     : copies.emplace_back(Copy{.source = texture, .texture = CreateTexture()});
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // A new copy has no revision and so always uploads. While the revision stays the same, what
    // passes have drawn into the texture is kept.
    if (texture && copy.revision != texture->Revision()) {
        copy.revision = texture->Revision();
        Upload(texture->Pixels(), copy);
    }
    return copy;
}

void GlTextures::Upload(const Bitmap& bitmap, Copy& copy) {
    premultiplied.resize(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, premultiplied.begin(), Premultiply);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    copy.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

void GlTextures::Free(const Copy& copy) {
    // A copy that was never a target has framebuffer 0, which GL ignores here.
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.texture);
}
