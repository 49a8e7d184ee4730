#pragma once
// A run-time link between records of the home definition (an element to its room, a version to its
// element). The records live in vectors and are copied whole when the live home list is copied; a copied
// link would point into the original, so a copy starts unlinked and the house build links it again.
template <class T>
class BackLink {
 public:
  BackLink() = default;
  BackLink(T* target) : target_(target) {}  // NOLINT(google-explicit-constructor)
  BackLink(const BackLink&) : target_(nullptr) {}
  BackLink& operator=(const BackLink&) {
    target_ = nullptr;
    return *this;
  }
  BackLink& operator=(T* target) {
    target_ = target;
    return *this;
  }

  T* Get() const { return target_; }
  T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }

 private:
  T* target_ = nullptr;
};
