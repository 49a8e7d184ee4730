#pragma once
// A material: a shader and its named properties (floats, 4-vectors/colours, textures by name with
// scale and offset), a render queue and keywords. Shared by std::shared_ptr between renderers;
// Renderer::GetMaterial() gives a renderer its own copy before it is written.
//
// Colours and vectors share one table (a colour is a vector), as shaders see them. Reading a
// property that was never set gives 0 (a zero vector, no texture), except the defaults the
// shader supplies when the material takes it (shader.h).
//
// Destroy() marks the material gone: renderers holding it draw their default look instead and
// GetSharedMaterial() reads nullptr, but nothing dangles.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/shader.h"

namespace eng {

struct TextureSlot {
  std::string texture;  // texture name ("" for none)
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};
};

class Material {
 public:
  // A null shader takes the default one.
  explicit Material(const Shader* shader = nullptr);
  // By shader name; an unknown name is logged and the default shader used.
  explicit Material(std::string_view shaderName);
  // A copy has its own Id and version count; the name is kept.
  Material(const Material& other);
  Material& operator=(const Material& other);

  std::string name;

  std::uint64_t Id() const { return id_; }
  std::uint64_t Version() const { return version_; }

  const Shader* GetShader() const { return shader_; }
  const std::string& GetShaderName() const { return shader_->GetName(); }
  // Adds the new shader's defaults for properties not set yet; a null shader is refused.
  void SetShader(const Shader* shader);

  // ------------------------------------------------------------ properties
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(std::string_view name, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view name) const;
  void SetColor(std::string_view name, const glm::vec4& value) { SetVector(name, value); }
  glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
  void SetTexture(std::string_view name, std::string texture);
  std::string GetTexture(std::string_view name) const;
  void SetTextureScale(std::string_view name, const glm::vec2& scale);
  glm::vec2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const glm::vec2& offset);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  // The main colour ("_Color") and main texture ("_MainTex").
  glm::vec4 GetColor() const { return GetVector("_Color"); }
  void SetColor(const glm::vec4& c) { SetVector("_Color", c); }
  std::string GetMainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }
  glm::vec2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const glm::vec2& s) { SetTextureScale("_MainTex", s); }
  glm::vec2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const glm::vec2& o) { SetTextureOffset("_MainTex", o); }

  // The shader's queue unless set; SetRenderQueue(-1) goes back to the shader's.
  int GetRenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->GetRenderQueue(); }
  void SetRenderQueue(int queue) {
    renderQueue_ = queue;
    ++version_;
  }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // Takes every property, keyword and the render queue of `other` (not its shader or name).
  void CopyPropertiesFrom(const Material& other);

  // For the renderer.
  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
  const std::map<std::string, glm::vec4, std::less<>>& Vectors() const { return vectors_; }
  const std::map<std::string, TextureSlot, std::less<>>& Textures() const { return textures_; }
  const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  void ApplyShaderDefaults();
  TextureSlot& Slot(std::string_view name);

  std::uint64_t id_;
  std::uint64_t version_ = 1;
  const Shader* shader_;
  int renderQueue_ = -1;
  bool destroyed_ = false;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace eng
