#pragma once
// A task of the outside services: pending, then completed with a result or faulted with a message.
// Any thread may complete it (through its TaskCompletion); the main thread polls it once per frame.
// There are no continuations: whoever waits polls, so no callback ever runs on a worker thread.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace eng {

enum class TaskStatus { Pending, Completed, Faulted };

template <class T>
class TaskCompletion;

template <class T>
class Task {
 public:
  // A task that never completes (a default-made task, or a service that cannot answer).
  Task() : state_(std::make_shared<State>()) {}

  static Task FromResult(T value) {
    Task t;
    t.state_->Finish(TaskStatus::Completed, std::move(value), {});
    return t;
  }
  static Task FromError(std::string error) {
    Task t;
    t.state_->Finish(TaskStatus::Faulted, std::nullopt, std::move(error));
    return t;
  }

  TaskStatus Status() const { return state_->status.load(std::memory_order_acquire); }
  bool IsPending() const { return Status() == TaskStatus::Pending; }
  bool IsDone() const { return !IsPending(); }
  bool IsCompleted() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

  // The result once completed; empty while pending or when faulted.
  std::optional<T> Result() const {
    if (!IsCompleted()) return std::nullopt;
    std::lock_guard lock(state_->mutex);
    return state_->result;
  }
  // The fault's message once faulted; empty otherwise.
  std::string Error() const {
    if (!IsFaulted()) return {};
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }

 private:
  friend class TaskCompletion<T>;
  struct State {
    std::atomic<TaskStatus> status{TaskStatus::Pending};
    std::mutex mutex;
    std::optional<T> result;
    std::string error;

    bool Finish(TaskStatus to, std::optional<T> value, std::string message) {
      std::lock_guard lock(mutex);
      if (status.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
      result = std::move(value);
      error = std::move(message);
      status.store(to, std::memory_order_release);  // publishes result and error to pollers
      return true;
    }
  };
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// The writing side of a task. The first SetResult or SetError wins; later ones return false.
template <class T>
class TaskCompletion {
 public:
  TaskCompletion() : state_(std::make_shared<typename Task<T>::State>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }
  bool SetResult(T value) const { return state_->Finish(TaskStatus::Completed, std::move(value), {}); }
  bool SetError(std::string error) const {
    return state_->Finish(TaskStatus::Faulted, std::nullopt, std::move(error));
  }
  bool IsPending() const { return state_->status.load(std::memory_order_acquire) == TaskStatus::Pending; }

 private:
  std::shared_ptr<typename Task<T>::State> state_;
};

}  // namespace eng
