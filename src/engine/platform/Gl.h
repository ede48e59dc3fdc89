#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Bitmap.h"

/// Owners of OpenGL ES objects. They need the context of a `Window` for as long as they live.
namespace engine::gl {

/// The number of one GL object, which is deleted with it.
class Name {
public:
    using Create = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    Name(Create create, Delete destroy) : destroy(destroy) { create(1, &value); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { destroy(1, &value); }

    operator unsigned() const { return value; }

private:
    unsigned value = 0;
    Delete destroy;
};

class Program {
public:
    /// Each shader is put together from pieces of source, without a version line.
    using Source = std::initializer_list<std::string_view>;
    Program(Source vertex, Source fragment);

    void Use() const;
    /// These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Color& value) const { Set(uniform, Vec3(Channels(value))); }
    void Set(const char* uniform, const Mat4& value) const;

private:
    Name name;
};

/// Filtered, and clamped at its edges.
class Texture {
public:
    enum class Format { Bytes, Floats, Depth };
    Texture(Format format, glm::ivec2 size);

    void Bind(int unit) const;
    void Write(const Bitmap& image, glm::ivec2 corner = {0, 0}) const;
    void Write(std::span<const Vec4> whole) const;

private:
    friend class Target;
    Name name;
    glm::ivec2 size;
};

/// Something to draw into.
class Target {
public:
    /// Colour and depth; more than one sample smooths the edges.
    Target(glm::ivec2 size, int samples);
    explicit Target(const Texture& depthOnly);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    void CopyTo(const Target& other) const;
    void CopyToWindow() const;
    /// Only of a target with one sample.
    Bitmap Read() const;

private:
    explicit Target(glm::ivec2 size);
    void Copy(unsigned destination) const;

    Name name;
    Name color;
    Name depth;
    glm::ivec2 size;
};

/// Triangles on their way to the shaders.
class Triangles {
public:
    /// The members of a vertex, in order and without gaps. Bytes come in fours, and are read as fractions.
    enum class Attribute { Float2, Float3, Float4, Bytes, SignedBytes };
    /// `drawCalls` counts every `Draw`.
    Triangles(std::initializer_list<Attribute> layout, int& drawCalls);

    /// Draws the vertices three by three, or in the order of `indices` when there are any.
    template <class Vertex>
    void Load(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices = {}) {
        Load(std::as_bytes(std::span(vertices)), vertices.size(), indices);
    }
    void Draw(int copies = 1) const;

private:
    void Load(std::span<const std::byte> bytes, std::size_t vertices, std::span<const std::uint32_t> indices);

    Name array;
    Name vertexBuffer;
    Name indexBuffer;
    int count = 0;
    bool indexed = false;
    int& drawCalls;
};

/// How a pass meets what is drawn already.
struct Pass {
    enum class Depth { Nearer, Farther, Any };
    Depth depth = Depth::Nearer;
    bool writesDepth = true;
    bool writesColor = true;
    /// With premultiplied alpha.
    bool blends = false;
};
void Begin(const Pass& pass);
/// Clears the bound target's colour and depth.
void Clear(const Color& color);

}  // namespace engine::gl
