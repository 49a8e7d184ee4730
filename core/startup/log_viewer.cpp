/*
 * Collects log lines through a sink and rebuilds the text at most once per frame, only after a
 * change.
 */
#include "core/startup/log_viewer.h"

#include "platform/log/log.h"

void LogViewer::Awake() {
  // Captures the shared buffer, not the viewer, so a late call never touches a destroyed
  // component.
  sink_ = eng::Log::AddSink([lines = lines_](const eng::LogEntry& entry) {
    std::string line = entry.message.substr(0, kMaxLineLength);
    std::lock_guard lock(lines->mutex);
    lines->lines.push_back(std::move(line));
    while (lines->lines.size() > kMaxLines) lines->lines.pop_front();
    lines->changed = true;
  });
}

void LogViewer::LateUpdate() {
  std::string shown;
  {
    std::lock_guard lock(lines_->mutex);
    if (!lines_->changed) return;
    lines_->changed = false;
    for (const std::string& line : lines_->lines) shown += line + "\n";
  }
  // Set outside the lock, so logging from here cannot deadlock.
  if (eng::Text* t = text.Get()) t->SetText(std::move(shown));
}

void LogViewer::OnDestroy() {
  if (sink_) eng::Log::RemoveSink(sink_);
  sink_ = 0;
}
