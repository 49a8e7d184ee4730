#pragma once
// Thin owners of OpenGL objects (programs, textures, vertex arrays). Each frees its object when it
// goes away; all of them need the GL context current, and the back end destroys them before the
// context.
#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backends/image_rgba.h"
#include "platform/backends/vertex_formats.h"

namespace eng {

// ---------------------------------------------------------------- programs

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; `defines` is inserted after the version line. False (with the compiler's
  // message in `error`) when either stage or the link fails.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines,
             std::string& error);
  bool Valid() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLuint Id() const { return id_; }

  // -1 when the program has no such uniform (setters then do nothing).
  GLint Location(const char* name);
  void Set(const char* name, int v);
  void Set(const char* name, float v);
  void Set(const char* name, const glm::vec2& v);
  void Set(const char* name, const glm::vec3& v);
  void Set(const char* name, const glm::vec4& v);
  void Set(const char* name, const glm::mat4& m);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

// ---------------------------------------------------------------- textures

class GlTexture {
 public:
  GlTexture() = default;
  ~GlTexture();
  GlTexture(GlTexture&& o) noexcept;
  GlTexture& operator=(GlTexture&& o) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // Uploads top-row-first pixels so that texture coordinate v = 0 is the bottom row.
  void Upload(const ImageRgba& image, bool smooth = true, bool repeat = false);
  bool Valid() const { return id_ != 0; }
  GLuint Id() const { return id_; }
  glm::ivec2 Size() const { return size_; }
  void Bind(int unit = 0) const;

 private:
  void Release();
  GLuint id_ = 0;
  glm::ivec2 size_{0};
};

// ---------------------------------------------------------------- geometry

// A vertex array with its vertex and index buffers, in one of the two vertex layouts.
class GlGeometry {
 public:
  enum class Layout { Mesh3D, Flat2D };

  explicit GlGeometry(Layout layout);
  ~GlGeometry();
  GlGeometry(const GlGeometry&) = delete;
  GlGeometry& operator=(const GlGeometry&) = delete;

  // Replaces the buffers' contents (growing them when needed).
  void Upload(const void* vertices, size_t vertexBytes, const std::vector<unsigned>& indices, bool dynamic);
  void Upload(const std::vector<Vertex3D>& v, const std::vector<unsigned>& indices, bool dynamic = false) {
    Upload(v.data(), v.size() * sizeof(Vertex3D), indices, dynamic);
  }
  void Upload(const std::vector<Vertex2D>& v, const std::vector<unsigned>& indices, bool dynamic = true) {
    Upload(v.data(), v.size() * sizeof(Vertex2D), indices, dynamic);
  }
  // Draws `count` indices from `first` as triangles.
  void Draw(size_t first, size_t count) const;
  size_t IndexCount() const { return indexCount_; }

 private:
  Layout layout_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t vboCapacity_ = 0, iboCapacity_ = 0, indexCount_ = 0;
};

// The GL error state as text ("" when none); clears it.
std::string TakeGlErrors();

}  // namespace eng
