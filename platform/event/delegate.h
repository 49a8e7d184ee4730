#pragma once
// A callable with an identity, so that subscriptions can be removed again.
//   Delegate<int>(&FreeFunction)            identity = the function
//   Delegate<int>(this, &MyComponent::OnX)  identity = (object, method)
//   Delegate<int>::Keyed(this, 7, lambda)   identity = (object, caller-chosen key)
//   Delegate<int>(lambda)                   identity = this delegate and its copies only
// Keep a lambda delegate in a field when it must be removed later; a fresh lambda never
// equals an earlier one.
// A delegate bound to an object that exposes LifeToken() (scene objects and components) stops
// calling once that object is destroyed, so a forgotten subscription never reaches freed memory.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

namespace detail {
template <class T>
concept HasLifeToken = requires(const T* t) {
  t->LifeToken();
};

inline std::uint64_t NextDelegateId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}
}  // namespace detail

template <class... Args>
class Delegate {
 public:
  using Function = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // A plain function: equal to every delegate made from the same function.
  Delegate(void (*fn)(Args...)) {
    if (!fn) return;
    fn_ = fn;
    kind_ = Kind::Free;
    StoreKey(fn);
  }

  // An object's method: equal to every delegate of the same method on the same object.
  template <class T, class M>
  requires std::is_member_function_pointer_v<M> Delegate(T* obj, M method) {
    if (!obj || !method) return;
    fn_ = [obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); };
    kind_ = Kind::Member;
    target_ = static_cast<const void*>(obj);
    StoreKey(method);
    if constexpr (detail::HasLifeToken<T>) {
      guard_ = obj->LifeToken();
      guarded_ = true;
    }
  }

  // Any other callable: a fresh identity shared only by copies of this delegate.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
           std::is_invocable_v<F&, Args...>) Delegate(F&& f)
      : fn_(std::forward<F>(f)), kind_(Kind::Unique) {
    std::uint64_t id = detail::NextDelegateId();
    std::memcpy(key_, &id, sizeof id);
  }

  // A callable with a caller-chosen identity (owner, key).
  template <class F>
  static Delegate Keyed(const void* owner, std::uintptr_t key, F&& f) {
    Delegate d;
    d.fn_ = std::forward<F>(f);
    d.kind_ = Kind::Keyed;
    d.target_ = owner;
    std::memcpy(d.key_, &key, sizeof key);
    return d;
  }

  // Like Keyed, and stops calling once the owner (a scene object or component) is destroyed.
  template <class T, class F>
  requires detail::HasLifeToken<T>
  static Delegate Keyed(const T* owner, std::uintptr_t key, F&& f) {
    Delegate d = Keyed(static_cast<const void*>(owner), key, std::forward<F>(f));
    d.guard_ = owner->LifeToken();
    d.guarded_ = true;
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  // True while the bound object lives (always true when nothing is bound).
  bool IsAlive() const { return !guarded_ || !guard_.expired(); }

  void operator()(Args... args) const {
    if (!fn_ || !IsAlive()) return;
    fn_(std::forward<Args>(args)...);
  }

  const void* Target() const { return target_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.kind_ == b.kind_ && a.target_ == b.target_ && std::memcmp(a.key_, b.key_, sizeof a.key_) == 0;
  }

 private:
  enum class Kind : std::uint8_t { None, Free, Member, Keyed, Unique };

  template <class K>
  void StoreKey(const K& k) {
    static_assert(sizeof(K) <= sizeof(key_), "method pointer too large for a delegate key");
    std::memcpy(key_, &k, sizeof(K));
  }

  Function fn_;
  Kind kind_ = Kind::None;
  const void* target_ = nullptr;
  unsigned char key_[32] = {};
  std::weak_ptr<const void> guard_;
  bool guarded_ = false;
};

}  // namespace eng
