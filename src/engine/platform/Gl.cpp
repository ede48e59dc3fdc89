/*
 * Carries out the OpenGL ES work behind the header's owners: it compiles shaders, gives textures
 * and renderbuffers their storage, uploads vertices and sets the state of a pass. The context's
 * bindings are shared by all of these, and most functions leave what they bound in place. To draw,
 * bind a `Target`, call `Begin`, then `Program::Use`, bind the textures and call
 * `Triangles::Draw`. A shader that does not build or a framebuffer that is not complete throws
 * `Error`.
 */
#include "engine/platform/Gl.h"

#include <algorithm>
#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "engine/core/Error.h"

namespace engine::gl {
namespace {

// GLSL ES wants the version directive before anything else, so this goes ahead of the pieces.
// `sampler2DShadow` has no default precision, and neither have floats in a fragment shader.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, Program::Source pieces) {
    std::string source(kPreamble);
    for (const std::string_view piece : pieces) source += piece;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on with the program, so the queries
    // below still work.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error("cannot compile a shader: {}", log.data());
}

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero asks for plain storage with exactly one sample, whereas a request for one may be
    // rounded up.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CheckTarget(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("cannot draw a picture of {}x{} pixels", size.x, size.y);
    }
}

struct AttributeFormat {
    int count;
    GLenum type;
    int bytes;
};

// The rows follow the order of `Triangles::Attribute`, which is the index; a new attribute needs
// its row in the same place.
AttributeFormat FormatOf(Triangles::Attribute attribute) {
    constexpr std::array<AttributeFormat, 5> kFormats{
        {{2, GL_FLOAT, 8}, {3, GL_FLOAT, 12}, {4, GL_FLOAT, 16}, {4, GL_UNSIGNED_BYTE, 4}, {4, GL_BYTE, 4}}};
    return kFormats[static_cast<std::size_t>(attribute)];
}

}  // namespace

// `Name` expects functions that fill or read an array of names, so two lambdas adapt the program
// calls. Since `name` is complete before the body runs, a throw from there still deletes the
// program.
Program::Program(Source vertex, Source fragment)
    : name([](int, unsigned* made) { *made = glCreateProgram(); },
           [](int, const unsigned* made) { glDeleteProgram(*made); }) {
    Attach(name, GL_VERTEX_SHADER, vertex);
    Attach(name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    throw Error("cannot link a shader: {}", log.data());
}

void Program::Use() const {
    glUseProgram(name);
}

// A name the linked program does not have gives location -1, which GL ignores without an error.
// The same holds for the other overloads.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(Format format, glm::ivec2 size) : name(glGenTextures, glDeleteTextures), size(size) {
    constexpr std::array<GLenum, 3> kStorage{GL_RGBA8, GL_RGBA16F, GL_DEPTH_COMPONENT16};
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, kStorage[static_cast<std::size_t>(format)], size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A `sampler2DShadow` needs this mode: a lookup then returns the outcome of a comparison, not
    // the stored depth.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

// `Bitmap` starts at its lowest row, as GL does, so nothing is flipped. The image must fit inside
// the texture at `corner`.
void Texture::Write(const Bitmap& image, glm::ivec2 corner) const {
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.Size().x, image.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Data());
}

// GL reads size.x * size.y elements from the pointer and never sees the span's length, so `whole`
// must hold at least that many. Float data suits `Format::Floats`.
void Texture::Write(std::span<const Vec4> whole) const {
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, whole.data());
}

// Leaves the new framebuffer bound, because the public constructors attach to whatever is bound.
Target::Target(glm::ivec2 size)
    : name(glGenFramebuffers, glDeleteFramebuffers),
      color(glGenRenderbuffers, glDeleteRenderbuffers),
      depth(glGenRenderbuffers, glDeleteRenderbuffers),
      size(size) {
    Bind();
}

Target::Target(glm::ivec2 size, int samples) : Target(size) {
    GLint mostSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // A device may offer fewer samples than asked for; storage above its limit would be an error.
    samples = std::min(samples, mostSamples);
    AttachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    CheckTarget(size);
}

Target::Target(const Texture& depthOnly) : Target(depthOnly.size) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthOnly.name, 0);
    CheckTarget(size);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    // The viewport belongs to the context, not to the framebuffer, so it has to follow each change
    // of target.
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(const Target& other) const {
    Copy(other.name);
}

void Target::CopyToWindow() const {
    Copy(0);
}

// Blitting from several samples to one also resolves them, which needs equal rectangles on both
// sides. Afterwards `destination` is the one drawn into, with the viewport unchanged, so call
// `Bind` before drawing on.
void Target::Copy(unsigned destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap image(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    return image;
}

Triangles::Triangles(std::initializer_list<Attribute> layout, int& drawCalls)
    : array(glGenVertexArrays, glDeleteVertexArrays),
      vertexBuffer(glGenBuffers, glDeleteBuffers),
      indexBuffer(glGenBuffers, glDeleteBuffers),
      drawCalls(drawCalls) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    int stride = 0;
    // Each attribute needs the stride of the whole vertex, so the sizes are summed first: {Float3,
    // Float2, Bytes} gives 12 + 8 + 4 = 24, with offsets 0, 12 and 20.
    for (const Attribute attribute : layout) stride += FormatOf(attribute).bytes;
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (const Attribute attribute : layout) {
        const AttributeFormat format = FormatOf(attribute);
        glEnableVertexAttribArray(location);
        // The position in `layout` is the shader's location. Types other than floats are
        // normalised, so an unsigned byte of 255 arrives as 1.0.
        glVertexAttribPointer(location++, format.count, format.type, format.type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        offset += format.bytes;
    }
}

// Replaces what was loaded before. Empty input uploads nothing and leaves `count` at 0, which
// makes `Draw` do nothing.
void Triangles::Load(std::span<const std::byte> bytes, std::size_t vertices,
                     std::span<const std::uint32_t> indices) {
    indexed = !indices.empty();
    count = static_cast<int>(indexed ? indices.size() : vertices);
    if (count == 0) return;
    // The vertex array remembers the index buffer but not the GL_ARRAY_BUFFER binding, so only the
    // latter is bound again.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    if (indexed)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
                     GL_STREAM_DRAW);
}

void Triangles::Draw(int copies) const {
    if (count == 0) return;
    // Counted after the check for emptiness, and once however many copies are drawn.
    ++drawCalls;
    glBindVertexArray(array);
    if (indexed) {
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, copies);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, 0, count, copies);
    }
}

// Sets every state a `Pass` describes, so nothing carries over from the pass before. GL writes no
// depth while the test is off, so `Any` with `writesDepth` keeps it on with GL_ALWAYS.
void Begin(const Pass& pass) {
    constexpr std::array<GLenum, 3> kTests{GL_LEQUAL, GL_GREATER, GL_ALWAYS};
    (pass.depth != Pass::Depth::Any || pass.writesDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(kTests[static_cast<std::size_t>(pass.depth)]);
    glDepthMask(pass.writesDepth);
    glColorMask(pass.writesColor, pass.writesColor, pass.writesColor, pass.writesColor);
    (pass.blends ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(const Color& color) {
    // `glClear` obeys the colour and depth masks, so a preceding pass that wrote no depth would
    // otherwise keep the old depth.
    Begin({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
