#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ClassInfo;
class Collider;
class Collision;
class Collider2D;
class Collision2D;
class PointerEventData;

/// Declares the reflection hooks of a component class; pair it with TARMAC_REGISTER_COMPONENT in
/// the class's source file and a `static void Describe(engine::ClassBuilder<Class>&)`.
#define TARMAC_COMPONENT(Class)                        \
 public:                                               \
  static const ::engine::ClassInfo& StaticClass();     \
  const ::engine::ClassInfo& classInfo() const override; \
                                                       \
 private:

/// Behaviour attached to a scene object. The engine calls the hooks below; all are empty by
/// default. A hook never runs on a component that was destroyed.
class Component : public Object {
 public:
  Component() = default;
  /// Copies the designers' state for Instantiate; identity and lifecycle state start fresh.
  Component(const Component& other) : Object(), enabled_(other.enabled_) {}
  ~Component() override;

  virtual const ClassInfo& classInfo() const = 0;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  const std::string& name() const { return owner_->name(); }
  const std::string& tag() const { return owner_->tag(); }
  bool CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

  bool enabled() const { return enabled_; }
  /// Enabling a component of an active object runs its OnEnable; disabling runs OnDisable and
  /// stops its routines.
  void SetEnabled(bool enabled);
  /// Enabled, on an active object, and its OnEnable has run.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const { return owner_->GetComponentInChildren<T>(includeInactive); }
  template <class T>
  T* GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

  /// Starts a routine owned by this component; it runs at once up to its first co_await.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Calls the named method (registered in the class's ClassInfo) after `delay` seconds of game time.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float period);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  /// When the component is created (its object first active in a loaded hierarchy).
  virtual void OnCreate() {}
  /// Each time it becomes enabled on an active object.
  virtual void OnEnable() {}
  /// Before its first physics step, frame or late frame.
  virtual void OnStart() {}
  /// Each frame.
  virtual void OnFrame() {}
  /// Each frame after routines and timers.
  virtual void OnLateFrame() {}
  /// Each fixed physics step.
  virtual void OnPhysicsStep() {}
  /// Each time it stops being enabled (also before it is destroyed).
  virtual void OnDisable() {}
  /// When it is freed at the end of the frame it was destroyed in (only if it was created).
  virtual void OnDestroy() {}
  /// A collider entered, stays in or left a trigger volume of this object (or its rigidbody).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
  /// The same in the 2D world.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  /// Pointer events routed by the UI to the object under the pointer.
  virtual void OnPointerDown(PointerEventData& /*event*/) {}
  virtual void OnPointerUp(PointerEventData& /*event*/) {}
  virtual void OnPointerClick(PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(PointerEventData& /*event*/) {}
  virtual void OnDrag(PointerEventData& /*event*/) {}
  virtual void OnEndDrag(PointerEventData& /*event*/) {}

  /// True once OnCreate has run.
  bool created() const { return created_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int loopIndex_[3] = {-1, -1, -1};
};

}  // namespace engine
