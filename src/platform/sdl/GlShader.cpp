// The renderer's shader: texture times vertex colour, or texture plus vertex colour (blend bit
// 1), with fully transparent fragments discarded (the alpha test). The projection maps logical
// pixels, y down, onto the frame; GL's pixel centres at half-integers give the same pixel
// mapping as a half-pixel-shifted projection with centres on integers.
#include <cstdio>

#include "platform/sdl/GlDevice.h"

namespace platform::sdl {

namespace {

const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  // 0..800 -> -1..1 left to right, 0..600 -> 1..-1 top to bottom, z 0..1 -> -1..1.
  gl_Position = vec4(position.x / 400.0 - 1.0, 1.0 - position.y / 300.0,
                     position.z * 2.0 - 1.0, 1.0);
  vColour = colour;
  vTexCoord = texCoord;
}
)";

const char* const kFragmentSource = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D image;
uniform int addColour;
out vec4 fragment;
void main() {
  vec4 t = texture(image, vTexCoord);
  vec4 c = addColour != 0 ? vec4(min(t.rgb + vColour.rgb, vec3(1.0)), t.a * vColour.a)
                          : t * vColour;
  // Alpha test: an alpha byte of 0 draws nothing.
  if (c.a < 0.5 / 255.0) discard;
  fragment = c;
}
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "QDraw: shader compilation failed: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint BuildQuadProgram() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace platform::sdl
