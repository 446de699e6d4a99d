#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

/// One loaded scene: a name, its build index and the root objects it owns.
class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  /// Adds a root object; in a loaded scene its components are created and enabled at once.
  SceneObject& Add(std::unique_ptr<SceneObject> object);
  /// A new empty root object (created and enabled at once in a loaded scene).
  SceneObject& CreateObject(std::string name);
  /// The root objects in order.
  const std::vector<std::unique_ptr<SceneObject>>& roots() const {
    if (holes_) CloseHoles();
    return roots_;
  }
  SceneObject* FindRoot(std::string_view name) const;
  /// An object by "Root/Child/..." path (inactive ones too).
  SceneObject* Find(std::string_view path) const;
  /// True while the scene is part of the running world.
  bool loaded() const { return loaded_; }

 private:
  friend class Engine;
  friend class SceneObject;
  std::unique_ptr<SceneObject> Take(SceneObject* root);
  void Insert(std::unique_ptr<SceneObject> root, int index = -1);

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  /// Set in the last round of a teardown that kept making objects: new ones are not created.
  bool closing_ = false;
  void CloseHoles() const;

  // A root taken out leaves a hole that the next read closes, so taking every root out in
  // order (an unload) costs O(n); reads close the holes, hence mutable.
  mutable std::vector<std::unique_ptr<SceneObject>> roots_;
  mutable std::size_t holes_ = 0;
  /// Everything before this index is a hole.
  mutable std::size_t firstLive_ = 0;
};

}  // namespace engine
