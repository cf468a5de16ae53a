// The GL device's drawing: RGBA8 textures with linear filtering and no mipmaps, the streamed
// quad batch over the shared index buffer, the particle meshes, and the blend state.
#include "platform/sdl/GlDevice.h"

#include <algorithm>

namespace platform::sdl {

namespace {
// Creates and fills OpenGL textures and meshes and draws from them. DrawQuads streams vertices in
// batches through one ring buffer and the shared index buffer, while each mesh has buffers of its
// own; both kinds of draw set texture and blending through ApplyState. Mesh methods that bind a
// mesh's vertex array bind vao_ again before they finish. A batch holds at most 1000 quads, so the
// shared index buffer has to cover 6000 indices, however many quads a call draws.
constexpr int kBatchQuads = 1000;
}

TextureHandle GlDevice::CreateTexture(int w, int h, const uint32_t* argb, const std::string&) {
  if (!context_ || w <= 0 || h <= 0 || w > kMaxTextureSide || h > kMaxTextureSide ||
      w > maxTextureSize_ || h > maxTextureSize_)
    return 0;
  // Declared outside the branch because argb may point into it until glTexImage2D has read the
  // pixels. Without data GL would leave the contents undefined; zeros make them transparent.
  std::vector<uint32_t> blank;
  if (!argb) {
    blank.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    argb = blank.data();
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // This format pair reads each 32-bit value as 0xAARRGGBB on any byte order: 0xFF102030 is alpha
  // FF, red 10, green 20, blue 30.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // GL reports a failed allocation only through its error flag, so the name is released and 0
  // returned.
  if (glGetError() != GL_NO_ERROR || name == 0) {
    glDeleteTextures(1, &name);
    return 0;
  }
  // The GL name doubles as the handle, which is why the other texture methods pass handles
  // straight to GL.
  textures_[name] = Texture{w, h};
  return name;
}

bool GlDevice::UpdateTexture(TextureHandle texture, const uint32_t* argb) {
  auto it = textures_.find(texture);
  if (!context_ || it == textures_.end() || !argb) return false;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, it->second.width, it->second.height, GL_BGRA,
                  GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  return glGetError() == GL_NO_ERROR;
}

void GlDevice::DestroyTexture(TextureHandle texture) {
  // white_ must outlive other textures because ApplyState falls back to it. An unknown or already
  // destroyed handle erases nothing and ends here.
  if (!context_ || texture == white_ || !textures_.erase(texture)) return;
  const GLuint name = texture;
  glDeleteTextures(1, &name);
}

void GlDevice::ApplyState(TextureHandle texture, int blend) {
  // Without a known texture the white one is bound, so the draw does not pick up whatever was
  // bound before.
  const bool known = texture != 0 && textures_.count(texture) != 0;
  glBindTexture(GL_TEXTURE_2D, known ? texture : white_);
  // Bit 2 picks mixing over adding to the target; bit 1 separately tells the shader to add the
  // vertex colour. The uniform is set on the program in use, so the quad program must be current.
  if (blend & 2) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  }
  glUniform1i(addColourUniform_, (blend & 1) ? 1 : 0);
}

void GlDevice::DrawQuads(const DrawVertex* vertices, int quadCount, TextureHandle texture,
                         int blend) {
  if (!context_ || quadCount <= 0) return;
  glBindVertexArray(vao_);
  // The vertex array does not remember this binding, and CreateMesh and UpdateMesh can leave a
  // mesh's buffer bound, so it is set again before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  ApplyState(texture, blend);
  for (int first = 0; first < quadCount; first += kBatchQuads) {
    // A call with 2500 quads becomes batches of 1000, 1000 and 500. With nextQuad_ at 31500, a
    // batch of 1000 would end at 32500, past the 32000 limit, so it goes to the front.
    const int count = std::min(kBatchQuads, quadCount - first);
    // Batches are packed one after the other by their size; at the end of the buffer the
    // next one starts again at the front, by then long drawn. The buffer keeps its storage:
    // nothing is allocated or cleared while drawing.
    if (nextQuad_ + count > kRingQuads) nextQuad_ = 0;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(nextQuad_) * 4 * static_cast<GLintptr>(sizeof(DrawVertex)),
                    static_cast<GLsizeiptr>(count) * 4 * static_cast<GLsizeiptr>(sizeof(DrawVertex)),
                    vertices + static_cast<size_t>(first) * 4);
    // Each batch uses the index buffer from its start, and GL adds the base vertex afterwards.
    // That lets 16-bit indices reach all 128000 vertices of the ring.
    glDrawElementsBaseVertex(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr, nextQuad_ * 4);
    nextQuad_ += count;
  }
}

MeshHandle GlDevice::CreateMesh(int vertexCount, int indexCount) {
  if (!context_ || vertexCount <= 0 || indexCount <= 0 || vertexCount > 65536) return 0;
  Mesh mesh;
  mesh.vertexCount = vertexCount;
  mesh.indexCount = indexCount;
  glGenVertexArrays(1, &mesh.vao);
  // Bound first because the vertex array records the index buffer and the vertex layout set below.
  // The layout in turn refers to the array buffer bound at that moment, so mesh.vbo must be bound
  // before SetVertexLayout.
  glBindVertexArray(mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  // Null data only reserves storage; the contents are undefined until UpdateMesh fills them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * sizeof(DrawVertex), nullptr,
               GL_DYNAMIC_DRAW);
  SetVertexLayout();
  glGenBuffers(1, &mesh.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * sizeof(uint16_t),
               nullptr, GL_DYNAMIC_DRAW);
  // Restored before the error check, so success and failure both leave the batch's vertex array
  // bound.
  glBindVertexArray(vao_);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    glDeleteVertexArrays(1, &mesh.vao);
    return 0;
  }
  const MeshHandle handle = nextMesh_++;
  meshes_[handle] = mesh;
  return handle;
}

bool GlDevice::UpdateMesh(MeshHandle mesh, const DrawVertex* vertices, int vertexCount,
                          const uint16_t* indices, int indexCount) {
  auto it = meshes_.find(mesh);
  if (!context_ || it == meshes_.end() || vertexCount < 0 || indexCount < 0 ||
      vertexCount > it->second.vertexCount || indexCount > it->second.indexCount)
    return false;
  glBindVertexArray(it->second.vao);
  if (vertices && vertexCount > 0) {
    glBindBuffer(GL_ARRAY_BUFFER, it->second.vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount) * sizeof(DrawVertex),
                    vertices);
  }
  if (indices && indexCount > 0) {
    // No index buffer is bound here because binding the mesh's vertex array already selected it.
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(indexCount) * sizeof(uint16_t), indices);
  }
  glBindVertexArray(vao_);
  return glGetError() == GL_NO_ERROR;
}

void GlDevice::DrawMesh(MeshHandle mesh, int firstIndex, int indexCount, TextureHandle texture,
                        int blend) {
  auto it = meshes_.find(mesh);
  if (!context_ || it == meshes_.end() || firstIndex < 0 || indexCount <= 0 ||
      firstIndex + indexCount > it->second.indexCount)
    return;
  glBindVertexArray(it->second.vao);
  ApplyState(texture, blend);
  // The count is cut to whole triangles, so 8 becomes 6. The last argument is a byte offset into
  // the mesh's index buffer: firstIndex 6 becomes 12.
  glDrawElements(
      GL_TRIANGLES, indexCount / 3 * 3, GL_UNSIGNED_SHORT,
      reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint16_t)));
  // Back to the quad batch's buffers.
  glBindVertexArray(vao_);
}

void GlDevice::DestroyMesh(MeshHandle mesh) {
  auto it = meshes_.find(mesh);
  if (!context_ || it == meshes_.end()) return;
  // The GL objects go first, since the map entry holds their names.
  glDeleteBuffers(1, &it->second.vbo);
  glDeleteBuffers(1, &it->second.ibo);
  glDeleteVertexArrays(1, &it->second.vao);
  meshes_.erase(it);
}

}  // namespace platform::sdl
