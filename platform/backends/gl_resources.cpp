/*
 * Owns the OpenGL objects used for drawing: shader programs, 2D textures and indexed triangle
 * geometry. The code calls GL directly, so a context must be current whenever these objects are
 * created, used or destroyed. Programs and geometry agree on fixed attribute slots (0 position, 1
 * normal, 2 texture coordinates, 3 colour), which lets a vertex array work with any program built
 * here. A program has to be built before its uniforms can be found, and geometry has to be
 * uploaded before it is drawn.
 */
#include "platform/backends/gl_resources.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <utility>

namespace eng {

// ---------------------------------------------------------------- programs

namespace {

// Returns 0 on failure, with the driver's log in error and the shader object already deleted; on
// success error is left as it was and the caller owns the shader.
GLuint CompileStage(GLenum stage, std::string_view source, std::string_view defines, std::string& error) {
  // The version line has to stay first; the defines go right after it.
  std::string text(source);
  size_t eol = text.find('\n');
  // The #line directive resets the line count after the inserted defines, so the numbers in a
  // compile log follow the source text however many defines were added.
  text.insert(eol == std::string::npos ? text.size() : eol + 1, std::string(defines) + "\n#line 2\n");
  GLuint s = glCreateShader(stage);
  // With null lengths GL reads up to a terminating null, which a string_view does not promise; the
  // std::string copy has one.
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // The reported length includes the terminating null and can be 0 when the driver has no log.
    // The buffer then still has one character.
    std::string log(static_cast<size_t>(len > 1 ? len : 1), '\0');
    glGetShaderInfoLog(s, len, nullptr, log.data());
    error = (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// The new program is kept in a local until it has linked, so a failed build leaves the previous
// program and its cached locations in use. The same defines go into both stages.
bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                      std::string_view defines, std::string& error) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, defines, error);
  if (!vs) return false;
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Attribute slots take effect only at link time, so they must be bound before glLinkProgram. The
  // numbers have to match the ones GlGeometry enables.
  glBindAttribLocation(p, 0, "aPosition");
  glBindAttribLocation(p, 1, "aNormal");
  glBindAttribLocation(p, 2, "aUv");
  glBindAttribLocation(p, 3, "aColor");
  glLinkProgram(p);
  // GL keeps attached shaders alive until the program itself is deleted, so dropping them here, on
  // success and failure alike, leaves nothing to free later.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::string log(static_cast<size_t>(len > 1 ? len : 1), '\0');
    glGetProgramInfoLog(p, len, nullptr, log.data());
    error = "link: " + log;
    glDeleteProgram(p);
    return false;
  }
  if (id_) glDeleteProgram(id_);
  id_ = p;
  // Uniform locations belong to one linked program; old ones could point at other uniforms in the
  // new program.
  locations_.clear();
  return true;
}

// Caches misses as well, so a uniform the shader does not use is looked up once and then skipped
// by Set. A lookup before the first Build also stores -1, which stays until a successful Build
// clears the cache.
GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint loc = id_ ? glGetUniformLocation(id_, name) : -1;
  locations_.emplace(name, loc);
  return loc;
}

// The Set overloads write to the program that is current in GL, while the location comes from this
// one, so this program must be in use first. A name that is not found is ignored. The int version
// also serves samplers, whose value is a texture unit.
void GlProgram::Set(const char* name, int v) {
  if (GLint l = Location(name); l >= 0) glUniform1i(l, v);
}
void GlProgram::Set(const char* name, float v) {
  if (GLint l = Location(name); l >= 0) glUniform1f(l, v);
}
void GlProgram::Set(const char* name, const glm::vec2& v) {
  if (GLint l = Location(name); l >= 0) glUniform2fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, const glm::vec3& v) {
  if (GLint l = Location(name); l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, const glm::vec4& v) {
  if (GLint l = Location(name); l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
}
// GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
void GlProgram::Set(const char* name, const glm::mat4& m) {
  if (GLint l = Location(name); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

// ---------------------------------------------------------------- textures

GlTexture::~GlTexture() { Release(); }

// Leaves id 0 in the source, so only one object ever deletes the texture.
GlTexture::GlTexture(GlTexture&& o) noexcept : id_(std::exchange(o.id_, 0)), size_(o.size_) {}

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
  // Without this test, a self-assignment would delete the texture it is about to keep.
  if (this != &o) {
    Release();
    id_ = std::exchange(o.id_, 0);
    size_ = o.size_;
  }
  return *this;
}

// Setting the id to 0 makes a second call harmless and lets a later Upload create a new texture.
void GlTexture::Release() {
  if (id_) glDeleteTextures(1, &id_);
  id_ = 0;
}

void GlTexture::Upload(const ImageRgba& image, bool smooth, bool repeat) {
  if (!id_) glGenTextures(1, &id_);
  // GL takes the first row as the bottom of the texture, while the picture's rows start at the
  // top. The flip is done on a copy because the caller's image is const.
  ImageRgba flipped = image;
  flipped.FlipVertically();
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.width, flipped.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.pixels.data());
  // No mipmaps are uploaded, so the filter must be one that needs none. GL's default minifying
  // filter does use them and would leave the texture incomplete.
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  size_ = {image.width, image.height};
}

// The chosen unit stays active afterwards, so a later Upload binds its texture on that unit.
void GlTexture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

// ---------------------------------------------------------------- geometry

GlGeometry::GlGeometry(Layout layout) : layout_(layout) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array records the index buffer binding and, with each attribute pointer, the vertex
  // buffer bound at that moment. Both buffers therefore have to be bound before the pointers are
  // set.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  if (layout_ == Layout::Mesh3D) {
    const GLsizei stride = sizeof(Vertex3D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex3D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex3D, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex3D, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex3D, color)));
  } else {
    // Slot 1 is skipped rather than renumbered, so texture coordinates and colour keep slots 2 and
    // 3 in both layouts.
    const GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    // No normals in the flat layout: the shaders that use it do not read one.
    glDisableVertexAttribArray(1);
    // With array 1 off, a shader that does read aNormal gets this constant. The value is context
    // state and is not stored in the vertex array.
    glVertexAttrib3f(1, 0.0f, 0.0f, 1.0f);
  }
  glBindVertexArray(0);
}

GlGeometry::~GlGeometry() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Dynamic data reuses its storage while it fits: after 4000 bytes, an upload of 2400 overwrites
// the start and the capacity stays at 4000, while 6000 allocates anew. Static data is reallocated
// to its exact size on each call. Vertex and index buffers are sized independently.
void GlGeometry::Upload(const void* vertices, size_t vertexBytes, const std::vector<unsigned>& indices,
                        bool dynamic) {
  const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  // The index buffer target belongs to the bound vertex array, so this has to come before the
  // index upload. The vertex buffer target does not, which is why it is bound by hand.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  if (vertexBytes > vboCapacity_ || !dynamic) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, usage);
    vboCapacity_ = vertexBytes;
  } else if (vertexBytes > 0) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
  }
  const size_t indexBytes = indices.size() * sizeof(unsigned);
  if (indexBytes > iboCapacity_ || !dynamic) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices.data(), usage);
    iboCapacity_ = indexBytes;
  } else if (indexBytes > 0) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
  }
  indexCount_ = indices.size();
  glBindVertexArray(0);
}

// Both arguments count indices, not triangles or bytes: first = 6 starts at byte 24 with 4-byte
// indices. The range is not checked against the uploaded count, so the caller must stay within it.
void GlGeometry::Draw(size_t first, size_t count) const {
  if (count == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(first * sizeof(unsigned)));
  glBindVertexArray(0);
}

// GL may hold several error flags and returns one per call, so the loop runs until none is left,
// which also clears them for the next check. The codes are joined as decimal numbers, such as
// "1280, 1282"; an empty string means no error.
std::string TakeGlErrors() {
  std::string out;
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (!out.empty()) out += ", ";
    out += std::to_string(static_cast<unsigned>(e));
  }
  return out;
}

}  // namespace eng
