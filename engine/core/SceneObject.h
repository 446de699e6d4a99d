#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

/// An object of a scene: name, tag, layer, active flag, transform, components and children.
/// It owns its children and components; the scene (or its parent) owns it.
class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name = "SceneObject");
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active, and part of a loaded hierarchy.
  bool activeInHierarchy() const;
  /// Activating runs OnCreate (first time) and OnEnable of the subtree's components; deactivating
  /// runs OnDisable and stops their routines.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  /// Adds a component. On an object in an active loaded hierarchy it is created and enabled at
  /// once; otherwise that happens when the object is first activated.
  Component& AddComponent(std::unique_ptr<Component> component);
  /// How many components have joined any object so far: while it stands, no object gained one.
  static std::uint64_t componentsAdded() { return componentsAdded_; }
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// This object first, then descendants in pre-order; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// A component of the given registered class name (or a subclass of it).
  Component* GetComponentByClass(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const;
  /// The first direct child with this name.
  SceneObject* FindChild(std::string_view name) const;
  /// A descendant by a "A/B/C" path of child names, relative to this object.
  SceneObject* Find(std::string_view path) const;
  /// Visits this object and its descendants in pre-order (inactive ones included).
  template <class F>
  void ForEachInHierarchy(F&& f);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  SceneObject& root();
  bool IsChildOf(const SceneObject& other) const;
  /// Moves this object under `newParent` (nullptr: a root of its scene). With worldPositionStays
  /// the world position, rotation and scale are kept.
  void SetParent(SceneObject* newParent, bool worldPositionStays = true);

  /// Appends a child (taking ownership); in an active loaded hierarchy its components are
  /// created and enabled at once.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  /// Puts a freshly built hierarchy into the world under `parent` (or as a root of the active
  /// scene), at the given world pose if any, and runs its OnCreate and OnEnable.
  static SceneObject* Attach(std::unique_ptr<SceneObject> object, SceneObject* parent,
                             const Vector3* position = nullptr, const Quaternion* rotation = nullptr);

  /// The scene this object belongs to (the persistent one after MarkPersistent).
  Scene* scene() const;
  /// Kept across scene loads (only a root object can be; a child's root is moved).
  void MarkPersistent();
  bool destroyed() const { return destroyed_; }

  /// Finds an active object by name among the loaded scenes (roots first, then descendants).
  static SceneObject* FindByName(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class Transform;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  SceneObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  static inline std::uint64_t componentsAdded_ = 0;
};

/// Marks an object (or a component) destroyed: disabled and detached at once, freed at the end
/// of the frame; every Ref to it reads null from the call on.
void Destroy(SceneObject* object);
void Destroy(Component* component);
/// Copies a live object and its hierarchy ("(Clone)" appended to the name), under `parent` or as
/// a root of the active scene; its OnCreate and OnEnable run inside the call.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

template <class F>
void SceneObject::ForEachInHierarchy(F&& f) {
  f(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(f);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeSelf_) {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](const SceneObject& o, auto& self) -> void {
    if (!includeInactive && !o.activeSelf_) return;
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : o.children_) self(*child, self);
  };
  visit(*this, visit);
  return out;
}

}  // namespace engine
