#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

class Content;

/// Plays draw lists on the current OpenGL ES 2 context.
class GlDevice {
public:
    /// Compiles every material now, so that none stalls a frame or hides an error until it is first seen.
    explicit GlDevice(const Content& content);
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    void Draw(const DrawList& list);
    void WaitUntilDrawn() const { glFinish(); }
    /// A window forgets what it has shown, so this plays the list that was drawn last once more.
    Bitmap Photograph(const DrawList& list);

private:
    void Play(const DrawList& list);
    void BeginPass(const DrawList::Pass& pass);
    void DrawBatch(const DrawList& list, const DrawList::Pass& pass, const DrawList::Batch& batch);

    const Material* plainMaterial;
    std::vector<std::unique_ptr<GlProgram>> programs;  // by material index
    GlTextures textures;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};
