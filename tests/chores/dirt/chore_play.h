#pragma once
// Plays a chore of the chores scene through the host with scripted pointer input.
//   ChorePlay<FridgeSystem> p(ChoresGameType::Chore_Refrigerator);
//   p.Hold(p.Screen(world));  ... p.RunUntilComplete();
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "chores/host/chores_game_handler.h"
#include "chores/host/chores_host_hooks.h"
#include "platform/input/input.h"
#include "platform/physics/world_pointer.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "scenes/chores/chores_scene.h"
#include "tests/support/engine_harness.h"

template <class Game>
class ChorePlay {
 public:
  explicit ChorePlay(ChoresGameType type, std::uint32_t seed = 12345) : h(Options(seed)) {
    eng::Prefs::SetCurrent(nullptr);
    ChoresHostHooks::Current() = {};
    ChoresHostHooks::Current().playHaptic = [this](int) { ++haptics; };
    auto& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "House", [](eng::Scene&) { eng::GameObject::Create("HouseThing"); });
    ChoresScene::Register(scenes);
    scenes.LoadSceneNow(0);
    eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
    ChoresGameHandlerEvents::LoadGame(type);
    h.RunUntil([&] { return (host = ChoresGameHandler::Live()) && host->game; }, 30);
    if (host) game = dynamic_cast<Game*>(host->game.Get());
    h.RunFrames(1);
  }

  static eng::test::HarnessOptions Options(std::uint32_t seed) {
    eng::test::HarnessOptions o;
    o.randomSeed = seed;
    return o;
  }

  bool Ready() const { return host && game; }

  // The pixel under a world point through a camera; `raised` takes off the touch ray's lift, so
  // the ray of that pixel goes through the point.
  static glm::vec2 Screen(const eng::Camera& cam, const glm::vec3& world, bool raised = false) {
    const glm::vec3 s = cam.WorldToScreenPoint(world);
    return {s.x, s.y - (raised ? 0.025f * static_cast<float>(eng::Screen::Height()) : 0.0f)};
  }

  // Holds the pointer down at `p` (a press the first time), for one frame.
  void Hold(glm::vec2 p) {
    if (!held_) {
      h.Press(p);
      held_ = true;
    } else {
      h.MoveTo(p);
    }
    h.RunFrames(1);
  }
  void Lift() {
    if (!held_) return;
    h.Release();
    held_ = false;
    h.RunFrames(1);
  }

  bool RunUntilComplete(int maxFrames = 300) {
    return h.RunUntil([&] { return host->isLevelCompleted; }, maxFrames);
  }

  eng::test::EngineHarness h;
  ChoresGameHandler* host = nullptr;
  Game* game = nullptr;
  int haptics = 0;

 private:
  bool held_ = false;
};
