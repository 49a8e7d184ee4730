/*
 * Lets scene tests check the order of lifecycle callbacks by collecting each one as a line such as
 * S0a.Awake.
 */
#pragma once
// A component that writes every callback it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace eng::test {

// An inline function has one static vector for the whole program, so lines outlast a test and must
// be cleared before the next one.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Component {
  DW_COMPONENT(Recorder)

 public:
  explicit Recorder(std::string tag = {}) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

  // Without a tag the object's name is used, so an object named S1a writes S1a.Start.
  std::string Who() const { return tag_.empty() ? GetName() : tag_; }

 private:
  void Note(const char* what) { Journal().push_back(Who() + "." + what); }
  std::string tag_;
};

}  // namespace eng::test
