#pragma once
// Scene 0, loading: the loading component with its bar and texts (one surviving object), the loader,
// the home definitions, the advertisement manager and the inactive analytics and attribution hosts.
//
//   RegisterLoadingScene(engine.Scenes());   // build index 0, with the spinner template "Loading"
#include <string_view>

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr std::string_view kLoadingSceneName = "Loading";

void BuildLoadingScene(eng::Scene& scene);
void RegisterLoadingScene(eng::SceneManager& scenes);
