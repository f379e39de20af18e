/*
 * Plays a DrawList through OpenGL: passes choose a target, and their batches draw runs of textured
 * quads from one shared vertex buffer. The constructor compiles a program for each material and
 * sets the buffers, blending and scissor test that later calls rely on. Draw uploads the vertices
 * before Play walks the passes, while Photograph plays again from the vertices already uploaded.
 * The context must be current for the device's whole life, including its destruction.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace {

constexpr std::array<GLushort, 6> quadIndices{0, 1, 2, 0, 2, 3};

ShaderSource ReadCommonShader(std::string_view name) {
    const std::filesystem::path path = DataFolder() / "content/shaders" / name;
    const std::optional<std::string> text = ReadFile(path);
    if (!text) Log::Error("{} cannot be read", path.string());
    return {path.string(), text.value_or("")};
}

template <class T>
void FillBuffer(GLenum buffer, const std::vector<T>& values, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// One fixed index buffer serves all batches, each starting at index 0. Quad 1 yields 4, 5, 6, 4,
// 6, 7. The highest index, 4 * maxQuads - 1, must fit in 16 bits.
std::vector<GLushort> IndicesOfLargestBatch() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::Batch::maxQuads; ++quad) {
        for (const GLushort corner : quadIndices) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    return indices;
}

// Converts a rectangle in view coordinates to target pixels. Textures are drawn upside down
// compared with the window, so there y is measured from the other end: in a target 100 pixels
// high, a span of 20 to 50 becomes 50 to 80. Rounding edges instead of sizes lets adjoining clips
// share a border without gap or overlap.
void Clip(const DrawList::Pass& pass, const Rect& clip) {
    const Vec2 scale{pass.size.x / pass.view.Size().x, pass.size.y / pass.view.Size().y};
    const Vec2 min = (clip.min - pass.view.min) * scale;
    const Vec2 max = (clip.max - pass.view.min) * scale;
    const int left = RoundToInt(min.x);
    const int bottom = RoundToInt(pass.drawsToWindow ? min.y : pass.size.y - max.y);
    const int top = RoundToInt(pass.drawsToWindow ? max.y : pass.size.y - min.y);
    glScissor(left, bottom, RoundToInt(max.x) - left, top - bottom);
}

// OpenGL ES 2 cannot add a base vertex to the indices, so the attributes themselves are moved to
// the batch's first quad. The vertex buffer must be bound to GL_ARRAY_BUFFER, as the constructor
// leaves it.
void PointAtQuad(int quad) {
    constexpr size_t stride = sizeof(DrawList::Vertex);
    for (GLuint i = 0; i < std::size(vertexAttributes); ++i) {
        const size_t offset = stride * 4 * quad + vertexAttributes[i].offset;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer
        const void* start = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(i, vertexAttributes[i].floats, GL_FLOAT, GL_FALSE, stride, start);
    }
}

}  // namespace

GlDevice::GlDevice(const Content& content) : plainMaterial(content.Find<Material>(Material::plainName)) {
    if (!plainMaterial) throw std::runtime_error("the content has no material called 'sprite'");
    const CommonShaders common{ReadCommonShader("quad.vert"), ReadCommonShader("prelude.glsl")};
    for (const Material* material : content.All<Material>()) {
        // Programs are found by material index, whatever order the materials come in. Each program
        // keeps a reference to its material, so the content must outlive this device.
        programs.resize(std::max<size_t>(programs.size(), material->index + 1));
        programs[material->index] = std::make_unique<GlProgram>(*material, common);
    }

    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, IndicesOfLargestBatch(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < std::size(vertexAttributes); ++i) glEnableVertexAttribArray(i);

    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours are expected with alpha already multiplied in, as GlTextures uploads them and
    // BeginPass clears with them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlDevice::Draw(const DrawList& list) {
    textures.DropUnowned();
    FillBuffer(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    Play(list);
}

Bitmap GlDevice::Photograph(const DrawList& list) {
    if (list.passes.empty()) return {};
    Play(list);
    Bitmap photo(RoundToInt(list.passes.back().size.x), RoundToInt(list.passes.back().size.y));
    glReadPixels(0, 0, photo.width, photo.height, GL_RGBA, GL_UNSIGNED_BYTE, photo.pixels.data());
    // GL returns the bottom row first, so rows are swapped around the middle. With 5 rows, 0 and 4
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < photo.height / 2; ++y) {
        std::swap_ranges(&photo.At(0, y), &photo.At(0, y + 1), &photo.At(0, photo.height - 1 - y));
    }
    return photo;
}

void GlDevice::Play(const DrawList& list) {
    for (const DrawList::Pass& pass : list.passes) {
        BeginPass(pass);
        for (const DrawList::Batch& batch :
             std::span(list.batches).subspan(pass.firstBatch, pass.batchCount)) {
            DrawBatch(list, pass, batch);
        }
    }
}

void GlDevice::BeginPass(const DrawList::Pass& pass) {
    if (pass.drawsToWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        textures.BindAsTarget(pass.target);
    }
    glViewport(0, 0, RoundToInt(pass.size.x), RoundToInt(pass.size.y));
    if (pass.background) {
        const Color color = *pass.background;
        // The scissor also limits glClear, and would otherwise still hold the clip of the last
        // batch.
        Clip(pass, pass.view);
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlDevice::DrawBatch(const DrawList& list, const DrawList::Pass& pass, const DrawList::Batch& batch) {
    const GlProgram& program = *programs[(batch.material ? batch.material : plainMaterial)->index];
    if (!program.IsUsable()) return;
    const bool hasOwn = batch.parameters != DrawList::Batch::noParameters;
    program.Use(pass, textures.Bind(batch.texture), hasOwn ? &list.parameterSets[batch.parameters] : nullptr);
    Clip(pass, batch.clip);
    // The index buffer covers maxQuads quads, so quadCount must not exceed that.
    PointAtQuad(batch.firstQuad);
    glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(quadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}
