/*
 * Builds a GL program from the shared vertex shader and a material's fragment shader, and feeds it
 * uniforms for each batch. The constructor compiles, links and then sorts the active uniforms into
 * built-in ones, kept as locations, and the material's parameters, kept as a list. Use relies on
 * that sorting, and callers ask IsUsable first.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

using Message = std::array<char, 2048>;

}  // namespace

GlProgram::GlProgram(const Material& material, const CommonShaders& common)
    : material(material), program(glCreateProgram()) {
    // Messages then count lines within the material's own file, which they call source 1.
    const std::string fragment = common.prelude.text + "\n#line 1 1\n" + material.shader.text;
    // The first failure ends the chain, so Link runs only with both shaders compiled. The program
    // object exists either way, and the destructor deletes it.
    linked = Compile(GL_VERTEX_SHADER, common.vertex.path, common.vertex.text) &&
             Compile(GL_FRAGMENT_SHADER, material.shader.path, fragment) && Link();
    if (linked) FindUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(const DrawList::Pass& pass, Vec2 textureSize, const MaterialParameters* own) const {
    const Vec2 viewSize = pass.view.Size();
    const auto& [red, green, blue] = pass.grading.primaries;
    // GL reads matrices column by column, so each primary fills a column, and multiplying by a
    // colour gives r * red + g * green + b * blue. OpenGL ES 2 accepts only GL_FALSE for the
    // transpose argument.
    const float matrix[] = {red.r, red.g, red.b, green.r, green.g, green.b, blue.r, blue.g, blue.b};

    // The glUniform calls act on the program in use, so this must come first. Built-in uniforms
    // that the shader lacks keep location -1, which GL ignores.
    glUseProgram(program);
    glUniform4f(view, pass.view.min.x, pass.view.min.y, viewSize.x, viewSize.y);
    glUniform1f(flip, pass.drawsToWindow ? 1 : -1);
    glUniform2f(texelSize, 1 / textureSize.x, 1 / textureSize.y);
    glUniformMatrix3fv(grading, 1, GL_FALSE, matrix);
    glUniform1f(artPixel, pass.artPixel);
    glUniform1f(time, static_cast<float>(Time::Now()));
    glUniform1f(unscaledTime, static_cast<float>(Time::UnscaledNow()));
    glUniform1f(aspect, viewSize.x / viewSize.y);
    for (const Parameter& parameter : parameters) SetParameter(parameter, own);
}

bool GlProgram::Compile(GLenum stage, const std::string& path, const std::string& text) const {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes when the program does

    GLint compiled = GL_FALSE;
    // The shader can still be queried, because deletion waits for as long as it is attached.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("{} does not compile: {}", path, message.data());
    }
    return compiled;
}

bool GlProgram::Link() const {
    // Locations take effect only at the next link, so they are bound before it. Giving each
    // attribute its array index in all programs lets GlDevice enable and point the arrays without
    // asking which program is in use.
    for (GLuint i = 0; i < std::size(vertexAttributes); ++i)
        glBindAttribLocation(program, i, vertexAttributes[i].name);
    glLinkProgram(program);

    GLint succeeded = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (!succeeded) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Log::Error("{} does not link: {}", material.shader.path, message.data());
    }
    return succeeded;
}

void GlProgram::FindUniforms() {
    const std::map<std::string_view, GLint*> builtIn = {
        {"uView", &view},         {"uFlip", &flip}, {"uTexelSize", &texelSize},       {"uGrading", &grading},
        {"uArtPixel", &artPixel}, {"uTime", &time}, {"uUnscaledTime", &unscaledTime}, {"uAspect", &aspect},
    };
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        // Only names that the material has a value for enter the list, and SetParameter depends on
        // that. A 2D sampler needs no value: it starts at 0, which is texture unit 0.
        if (const auto known = builtIn.find(name.data()); known != builtIn.end()) {
            *known->second = location;
        } else if (material.parameters.Find(name.data())) {
            parameters.push_back({name.data(), location, type});
        } else if (type != GL_SAMPLER_2D) {
            Log::Error("{}: the material '{}' gives no value for {}", material.shader.path, material.name,
                       name.data());
        }
    }
}

// The drawable's own value wins over the shared one, and the shared one over the material's. If
// own sets only one parameter, the others still fall through to the later sources. The last lookup
// must succeed, since value is used without a test.
void GlProgram::SetParameter(const Parameter& parameter, const MaterialParameters* own) const {
    const MaterialParameters::Value* value = own ? own->Find(parameter.name) : nullptr;
    if (!value) value = SharedParameters(material).Find(parameter.name);
    if (!value) value = material.parameters.Find(parameter.name);
    switch (parameter.type) {
        case GL_FLOAT: return glUniform1fv(parameter.location, 1, value->data());
        case GL_FLOAT_VEC2: return glUniform2fv(parameter.location, 1, value->data());
        case GL_FLOAT_VEC3: return glUniform3fv(parameter.location, 1, value->data());
        default: return glUniform4fv(parameter.location, 1, value->data());
    }
}
