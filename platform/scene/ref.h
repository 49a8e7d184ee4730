#pragma once
// Checked handles to scene objects and components.
//
// Every GameObject, Component and Scene holds a shared LifeState; a Ref<T> keeps the raw pointer
// and a weak_ptr to that state. The state is freed together with the object (at the end-of-frame
// destruction flush, or when its scene unloads), so from then on the Ref reads as empty and Get()
// returns nullptr. Between Destroy() and the flush the object still exists and the Ref still
// reads as set; ask IsDestroying() on the object when that matters.
//
// Store Ref<T> in fields and captures; raw pointers are only for use within one call.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

struct LifeState {
  bool destroying = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = p->LifeToken();
  }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o) : ptr_(o.Get()) {
    if (ptr_) life_ = o.Life();
  }

  // nullptr once the object is gone.
  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // Set, and its object not yet asked to go away.
  bool IsUsable() const {
    auto s = life_.lock();
    return s && !s->destroying;
  }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Checked down-cast; empty when the object is gone or of another type.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  const std::weak_ptr<const LifeState>& Life() const { return life_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const LifeState> life_;
};

// True when the handle is empty: the engine's notion of a "missing" object.
template <class T>
bool IsMissing(const Ref<T>& r) {
  return !r;
}

}  // namespace eng
