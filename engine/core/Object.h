#pragma once
#include <cstdint>

namespace engine {

/// Base of everything a Ref can point at (scene objects, transforms, components). Each live
/// object holds a slot in the ObjectRegistry; destroying it bumps the slot's generation so every
/// Ref to it reads null from that moment, even before its memory is freed.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  /// False once Destroy was called (or the object went away).
  bool alive() const;

  /// Makes every Ref to this object read null; the object itself stays usable until freed.
  void Invalidate();

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace engine
