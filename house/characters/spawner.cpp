/*
 * Gives out the walking animations once at start, then drops a random copy of a character whenever
 * the timer runs out.
 */
#include "house/characters/spawner.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/random.h"
#include "platform/time/time.h"

void SPAWNER::Start() {
  const std::size_t n = characters.size();
  assigned_.assign(n, nullptr);
  const std::size_t half = n / 2;
  // With six characters half is 3: entries 0 to 2 get F_anim, 4 gets M_anim, 3 and 5 stay null.
  // Writing i + 1 < n rather than i < n - 1 keeps an empty list from wrapping the unsigned count.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (i < half) {
      assigned_[i] = F_anim;
    } else if (i > half) {
      assigned_[i] = M_anim;
    }
  }
}

std::shared_ptr<const AnimatorController> SPAWNER::ControllerOf(std::size_t i) const {
  return i < assigned_.size() ? assigned_[i] : nullptr;
}

void SPAWNER::Update() {
  if (timeCounter > randomTime) {
    SpawnOne();
    randomTime = static_cast<float>(eng::Random::Range(1, 4));
    timeCounter = 0.0f;
  }
  timeCounter += eng::Time::DeltaTime();
}

void SPAWNER::SpawnOne() {
  if (characters.size() < 2) return;
  // The integer range leaves out its upper bound, so three characters give index 0 or 1 and the
  // last is not drawn.
  const int index = eng::Random::Range(0, static_cast<int>(characters.size()) - 1);
  eng::Transform* me = GetTransform();
  const glm::vec3 at = me->GetPosition() + me->Right() * eng::Random::Range(-1.0f, 1.0f);
  const float turn = eng::Random::Range(-deviation, deviation);
  const glm::quat rotation =
      me->GetRotation() * glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f));
  eng::GameObject* copy = eng::Instantiate(characters[static_cast<std::size_t>(index)], at, rotation);
  if (!copy) return;
  if (const auto& controller = ControllerOf(static_cast<std::size_t>(index))) {
    if (auto* animator = copy->GetComponentInChildren<eng::Animator>(true)) controller->ApplyTo(*animator);
  }
  spawned_.emplace_back(copy);
}
