#pragma once
// The in-game log of test builds: the last lines of the engine log in a text over the game. Lines may
// be logged on any thread; they are kept under a lock and shown on the main thread.
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

class LogViewer : public eng::Component {
  DW_COMPONENT(LogViewer)

 public:
  static constexpr std::size_t kMaxLines = 14;
  static constexpr std::size_t kMaxLineLength = 160;

  eng::Ref<eng::Text> text;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Shared with the log sink, which may still run on another thread after the viewer is gone.
  struct Lines {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool changed = false;
  };
  std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
  int sink_ = 0;
};
