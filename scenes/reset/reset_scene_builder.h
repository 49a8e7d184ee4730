#pragma once
// Scene 4, reset: a plain screen and the component that wipes the saved game and reloads the house.
#include <string_view>

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

inline constexpr int kResetSceneIndex = 4;
inline constexpr std::string_view kResetSceneName = "Reset";

void BuildResetScene(eng::Scene& scene);
void RegisterResetScene(eng::SceneManager& scenes);
