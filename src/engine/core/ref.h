#pragma once

#include <memory>
#include <stdexcept>

namespace waterlab {

// An object or component that was needed is not there. The engine catches this wherever it calls in: the
// handler or routine ends with one log line, and everything else goes on.
struct LookupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Base of everything that a Ref can point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { *alive_ = false; }

  bool alive() const { return *alive_; }

 protected:
  void expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A reference that may be unset or outlive its target. It then tests false, and using it is a LookupError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), alive_(target ? target->Referable::alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) throw LookupError("a reference is not set, or its object was destroyed");
    return *target_;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace waterlab
