#pragma once
// Shaders by name. The renderer owns the programs; the model knows which names exist, the
// render queue each draws in, and the property defaults a material gets when it takes the
// shader (as a shader's declared defaults would). A lookup of an unknown name is logged and gives
// nullptr. A back end may register more names.
//
// The built-in shaders and what they read (property names in shader_properties.h):
//   "Lit"              main colour x main texture x vertex colour, lit by the scene's lights
//   "Unlit"            main colour x main texture x vertex colour, no lighting
//   "VertexColorBlend" per vertex: vertex red 0 shows "_TexA" x "_ColorA", red 1 shows "_TexB" x
//                      "_ColorB", blended in between; lit. The painted-surface look.
//   "Sprite"           sprite renderers: texture x colour, alpha blended
//   "Particle"         particle billboards: texture x particle colour, alpha blended
//   "Line"             line renderers: the line's colours x main colour
//   "Text"             3D text
//   "Custom/DissolveSurfaceShaderAdvance"  "Lit" plus the dissolve clip (dissolve.h)
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

// Render queues: lower draws first. Opaque geometry front to back, then transparent back to front.
namespace RenderQueue {
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

class Shader {
 public:
  explicit Shader(std::string name, int renderQueue = RenderQueue::kGeometry,
                  std::map<std::string, float, std::less<>> floats = {},
                  std::map<std::string, glm::vec4, std::less<>> vectors = {})
      : name_(std::move(name)),
        renderQueue_(renderQueue),
        floats_(std::move(floats)),
        vectors_(std::move(vectors)) {}
  const std::string& GetName() const { return name_; }
  int GetRenderQueue() const { return renderQueue_; }
  const std::map<std::string, float, std::less<>>& DefaultFloats() const { return floats_; }
  const std::map<std::string, glm::vec4, std::less<>>& DefaultVectors() const { return vectors_; }

  // The registered shader of that name; nullptr (logged) when there is none.
  static const Shader* Find(std::string_view name);
  // Registers a name (idempotent: an existing shader is returned unchanged).
  static const Shader* Register(std::string_view name, int renderQueue = RenderQueue::kGeometry,
                                std::map<std::string, float, std::less<>> floats = {},
                                std::map<std::string, glm::vec4, std::less<>> vectors = {});
  // "Lit": the shader new materials get.
  static const Shader* Default();
  static std::vector<std::string> RegisteredNames();

 private:
  std::string name_;
  int renderQueue_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
};

}  // namespace eng
