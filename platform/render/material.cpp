/*
 * Holds a shader with its named floats, vectors, textures and keywords. Setters raise version_ so
 * that a reader can compare it with a remembered value to notice changes, while id_ tells
 * materials apart. Getters return a neutral value for a name that isn't set.
 */
#include "platform/render/material.h"

#include <atomic>

#include "platform/log/log.h"

namespace eng {

namespace {
// Atomic, so materials made on different threads still get distinct ids.
std::atomic<std::uint64_t> gNextMaterialId{1};
}  // namespace

// A null shader is replaced by the default one, because ApplyShaderDefaults dereferences shader_.
Material::Material(const Shader* shader)
    : id_(gNextMaterialId++), shader_(shader ? shader : Shader::Default()) {
  ApplyShaderDefaults();
}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

// A copy is a separate material with a fresh id, and it doesn't take over the source's version_.
Material::Material(const Material& o)
    : name(o.name),
      id_(gNextMaterialId++),
      shader_(o.shader_),
      renderQueue_(o.renderQueue_),
      destroyed_(o.destroyed_),
      floats_(o.floats_),
      vectors_(o.vectors_),
      textures_(o.textures_),
      keywords_(o.keywords_) {}

// Assignment keeps this material's id_ and raises its own version_; assigning to itself changes
// nothing.
Material& Material::operator=(const Material& o) {
  if (this == &o) return *this;
  name = o.name;
  shader_ = o.shader_;
  renderQueue_ = o.renderQueue_;
  destroyed_ = o.destroyed_;
  floats_ = o.floats_;
  vectors_ = o.vectors_;
  textures_ = o.textures_;
  keywords_ = o.keywords_;
  ++version_;
  return *this;
}

// emplace leaves existing names alone, so a float already set to 0.3 stays 0.3 when a new shader's
// default is 1. Properties of the previous shader stay as well.
void Material::ApplyShaderDefaults() {
  for (const auto& [k, v] : shader_->DefaultFloats()) floats_.emplace(k, v);
  for (const auto& [k, v] : shader_->DefaultVectors()) vectors_.emplace(k, v);
}

void Material::SetShader(const Shader* shader) {
  if (!shader) {
    Log::Error("Material \"{0}\": no shader given; keeps \"{1}\"", name, shader_->GetName());
    return;
  }
  shader_ = shader;
  ApplyShaderDefaults();
  ++version_;
}

void Material::SetFloat(std::string_view n, float value) {
  auto it = floats_.find(n);
  if (it == floats_.end())
    floats_.emplace(std::string(n), value);
  else
    it->second = value;
  ++version_;
}

float Material::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetVector(std::string_view n, const glm::vec4& value) {
  auto it = vectors_.find(n);
  if (it == vectors_.end())
    vectors_.emplace(std::string(n), value);
  else
    it->second = value;
  ++version_;
}

glm::vec4 Material::GetVector(std::string_view n) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

// Creates the slot on first use, so setting just a scale already makes HasProperty true. Only
// setters should call this, since it raises version_ each time.
TextureSlot& Material::Slot(std::string_view n) {
  auto it = textures_.find(n);
  if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
  ++version_;
  return it->second;
}

void Material::SetTexture(std::string_view n, std::string texture) { Slot(n).texture = std::move(texture); }
void Material::SetTextureScale(std::string_view n, const glm::vec2& s) { Slot(n).scale = s; }
void Material::SetTextureOffset(std::string_view n, const glm::vec2& o) { Slot(n).offset = o; }

std::string Material::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? std::string() : it->second.texture;
}
glm::vec2 Material::GetTextureScale(std::string_view n) const {
  auto it = textures_.find(n);
  // An unset texture has scale 1 and offset 0, which leaves coordinates unchanged.
  return it == textures_.end() ? glm::vec2(1.0f) : it->second.scale;
}
glm::vec2 Material::GetTextureOffset(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? glm::vec2(0.0f) : it->second.offset;
}

bool Material::HasProperty(std::string_view n) const {
  return floats_.count(n) || vectors_.count(n) || textures_.count(n);
}

void Material::EnableKeyword(std::string_view k) {
  // The version rises only if the keyword was absent, unlike SetFloat, which raises it even for an
  // equal value.
  if (keywords_.emplace(std::string(k)).second) ++version_;
}
void Material::DisableKeyword(std::string_view k) {
  auto it = keywords_.find(k);
  if (it != keywords_.end()) {
    keywords_.erase(it);
    ++version_;
  }
}
bool Material::IsKeywordEnabled(std::string_view k) const { return keywords_.count(k) > 0; }

// Replaces the maps whole rather than merging: a property missing in o disappears here too. Name,
// shader, id and the destroyed flag stay.
void Material::CopyPropertiesFrom(const Material& o) {
  floats_ = o.floats_;
  vectors_ = o.vectors_;
  textures_ = o.textures_;
  keywords_ = o.keywords_;
  renderQueue_ = o.renderQueue_;
  ++version_;
}

// Only marks the material; its properties remain readable, and copies made afterwards carry the
// flag.
void Material::Destroy() {
  destroyed_ = true;
  ++version_;
}

}  // namespace eng
