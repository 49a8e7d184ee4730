/*
 * Holds one program-wide table of shaders by name, filled with the built-in ones on first use.
 * Find, Register and RegisteredNames reach it through Shaders() and hold its mutex while they
 * touch the map. Entries are never replaced or removed, so the pointers handed out stay valid
 * until the table is destroyed at program exit.
 */
#include "platform/render/shader.h"

#include <mutex>

#include "platform/log/log.h"
#include "platform/render/dissolve.h"
#include "platform/render/shader_properties.h"

namespace eng {

namespace {

struct Registry {
  std::mutex mutex;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;

  // Takes no lock itself: Register already holds the mutex, which is not recursive. The first
  // registration wins; for a known name the queue and defaults passed in are dropped.
  const Shader* Add(std::string_view name, int queue, std::map<std::string, float, std::less<>> f,
                    std::map<std::string, glm::vec4, std::less<>> v) {
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second.get();
    auto s = std::make_unique<Shader>(std::string(name), queue, std::move(f), std::move(v));
    const Shader* raw = s.get();
    shaders.emplace(std::string(name), std::move(s));
    return raw;
  }

  Registry() {
    using namespace ShaderName;
    namespace P = ShaderProperty;
    const glm::vec4 white(1.0f);
    Add(kLit, RenderQueue::kGeometry, {}, {{P::kColor, white}});
    Add(kUnlit, RenderQueue::kGeometry, {}, {{P::kColor, white}});
    Add(kVertexColorBlend, RenderQueue::kGeometry, {},
        {{P::kColor, white}, {P::kColorA, white}, {P::kColorB, white}});
    Add(kSprite, RenderQueue::kTransparent, {}, {{P::kColor, white}});
    Add(kParticle, RenderQueue::kTransparent, {}, {{P::kColor, white}});
    Add(kLine, RenderQueue::kTransparent, {}, {{P::kColor, white}});
    Add(kText, RenderQueue::kTransparent, {}, {{P::kColor, white}});
    // Queue 2450 lies between 2000 and 3000, so dissolving surfaces draw after plain geometry and
    // before transparent ones.
    Add(kDissolve, RenderQueue::kAlphaTest,
        {{P::kCutoff, Dissolve::kDefaultCutoff},
         {P::kDissolveBand, Dissolve::kDefaultBand},
         {P::kDissolveScale, Dissolve::kDefaultScale},
         {P::kDissolveWorldSpace, 0.0f}},
        {{P::kColor, white},
         {P::kDissolveStart, Dissolve::kDefaultStart},
         {P::kDissolveEnd, Dissolve::kDefaultEnd},
         {P::kDissolveBandColor, Dissolve::kDefaultBandColor}});
  }
};

Registry& Shaders() {
  // Built on the first call, and the language makes that initialisation thread-safe, so the
  // constructor can call Add without the mutex.
  static Registry r;
  return r;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  Registry& r = Shaders();
  std::lock_guard lock(r.mutex);
  auto it = r.shaders.find(name);
  if (it == r.shaders.end()) {
    Log::Error("Shader \"{0}\" not found", name);
    return nullptr;
  }
  return it->second.get();
}

const Shader* Shader::Register(std::string_view name, int renderQueue,
                               std::map<std::string, float, std::less<>> floats,
                               std::map<std::string, glm::vec4, std::less<>> vectors) {
  Registry& r = Shaders();
  std::lock_guard lock(r.mutex);
  return r.Add(name, renderQueue, std::move(floats), std::move(vectors));
}

const Shader* Shader::Default() {
  // Looked up once and cached; the Registry constructor adds this name, so the lookup finds it.
  static const Shader* lit = Find(ShaderName::kLit);
  return lit;
}

std::vector<std::string> Shader::RegisteredNames() {
  Registry& r = Shaders();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> out;
  // Names are copied under the lock and come out in the map's sorted order.
  for (const auto& [k, v] : r.shaders) out.push_back(k);
  return out;
}

}  // namespace eng
