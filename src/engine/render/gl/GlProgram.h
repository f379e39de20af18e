#pragma once

#include <GLES2/gl2.h>

#include "engine/render/DrawList.h"

/// An input of the vertex shader. Its location is its place in `vertexAttributes`.
struct VertexAttribute {
    const char* name;
    int floats;
    size_t offset;
};

inline constexpr VertexAttribute vertexAttributes[] = {
    {"aPosition", 2, offsetof(DrawList::Vertex, position)},
    {"aTexel", 2, offsetof(DrawList::Vertex, texel)},
    {"aSharpness", 2, offsetof(DrawList::Vertex, sharpness)},
    {"aPicture", 4, offsetof(DrawList::Vertex, picture)},
    {"aColor", 4, offsetof(DrawList::Vertex, color)},
};

/// The sources that all materials share.
struct CommonShaders {
    ShaderSource vertex;
    ShaderSource prelude;
};

/// A material, compiled. What is wrong with it is logged as errors, and it then draws nothing.
class GlProgram {
public:
    GlProgram(const Material& material, const CommonShaders& common);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    bool IsUsable() const { return linked; }
    /// `own` are a drawable's parameters, or null.
    void Use(const DrawList::Pass& pass, Vec2 textureSize, const MaterialParameters* own) const;

private:
    /// A uniform that the material's own file declares.
    struct Parameter {
        std::string name;
        GLint location;
        GLenum type;
    };

    bool Compile(GLenum stage, const std::string& path, const std::string& text) const;
    bool Link() const;
    void FindUniforms();
    void SetParameter(const Parameter& parameter, const MaterialParameters* own) const;

    const Material& material;
    GLuint program;
    bool linked = false;
    GLint view = -1, flip = -1, texelSize = -1, grading = -1, artPixel = -1, time = -1, unscaledTime = -1,
          aspect = -1;
    std::vector<Parameter> parameters;
};
