/*
 * Wraps the OpenGL ES calls that the render passes share. A Program compiles and links two sources
 * under the same defines, and the free functions set up buffers, attributes and textures.
 * SetAttributes and SetFiltering act on whatever is bound, so the caller binds first.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>

namespace engine::gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line before anything else, so the defines come second.
    const std::array<const char*, 3> pieces{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away with its program, so its name need not
    // be kept.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    AttachShader(m_id, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(m_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(m_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("A shader program does not link");
}

void Upload(GLenum target, const Buffer& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
}

void SetAttributes(GLsizei stride, std::initializer_list<Attribute> attributes) {
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // The place in the list is the location, so the order must match the shader's layout
        // lines. GL ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, stride,
                              BufferOffset(attribute.offset));
    }
}

void SetFiltering(bool mipmapped) {
    // GL's default filter expects mipmaps; a texture with only its first level would count as
    // incomplete and not show its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace engine::gl
