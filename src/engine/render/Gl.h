#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

namespace engine::gl {

/// Owns one GL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &m_id); }
    ~Name() { Delete(1, &m_id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return m_id; }

private:
    GLuint m_id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// `defines` goes before both sources. Throws with the compiler's message.
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines);
    ~Program() { glDeleteProgram(m_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id = glCreateProgram();
};

/// GL takes an offset into the bound buffer in the place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): that is how GL takes an offset
    return reinterpret_cast<const void*>(bytes);
}

/// Binds the buffer and replaces its contents.
void Upload(GLenum target, const Buffer& buffer, std::span<const std::byte> bytes);

struct Attribute {
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};
/// Describes the bound buffer to the bound vertex array; locations count from 0.
void SetAttributes(GLsizei stride, std::initializer_list<Attribute> attributes);
/// Smooth filtering and no repeat, for the bound texture; a mipmapped one must have all its levels.
void SetFiltering(bool mipmapped);
void Switch(GLenum capability, bool on);

}  // namespace engine::gl
