#pragma once

#include "engine/render/ColorMatrix.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteTextures.h"

/// One frame as plain data: what painters write and the graphics device plays.
struct DrawList {
    /// As the vertex shader takes it.
    struct Vertex {
        Vec2 position;
        Vec2 texel;      // in the texture
        Vec2 sharpness;  // pixels of the target to a texel, across and down
        Rect picture;    // the whole picture in the texture
        Color color;
    };

    /// The quads of one draw call.
    struct Batch {
        static constexpr int maxQuads = 16384;  // what 16-bit indices can reach
        static constexpr int noParameters = -1;

        Ref<const Texture> texture;
        const Material* material = nullptr;
        int parameters = noParameters;  // an index into `parameterSets`
        Rect clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// One view of a surface, drawn into one target.
    struct Pass {
        Ref<const Texture> target;
        bool drawsToWindow = true;
        Vec2 size;  // of the target, in pixels
        Rect view;
        float artPixel = 1;  // the size of a pixel of the art, in the surface's units
        std::optional<Color> background;
        ColorMatrix grading;
        size_t firstBatch = 0;
        size_t batchCount = 0;
    };

    explicit DrawList(SpriteTextures& sprites) : sprites(sprites) {}

    /// Keeps all memory for the next frame.
    void Clear() {
        passes.clear();
        batches.clear();
        vertices.clear();
        parameterSetsUsed = 0;
    }

    SpriteTextures& sprites;
    std::vector<Pass> passes;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;  // four to a quad
    std::vector<MaterialParameters> parameterSets;
    int parameterSetsUsed = 0;
};
