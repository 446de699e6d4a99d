/*
 * Owns a scene's root objects and hands them in and out. Add inserts a root and, in a loaded
 * scene, activates it; Take gives ownership back and leaves a null in the list, which the next
 * Insert clears away. Find resolves a path's first name among the roots and leaves the rest to
 * that root.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object) {
  SceneObject& ref = *object;
  Insert(std::move(object));
  // Comes after Insert, so the object already has its scene set when activation runs.
  if (loaded_ && !closing_ && ref.activeSelf()) Engine::Current().ActivateHierarchy(ref);
  return ref;
}

SceneObject& Scene::CreateObject(std::string name) { return Add(std::make_unique<SceneObject>(std::move(name))); }

SceneObject* Scene::FindRoot(std::string_view name) const {
  for (auto& r : roots())
    if (r->name() == name) return r.get();
  return nullptr;
}

SceneObject* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  SceneObject* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

std::unique_ptr<SceneObject> Scene::Take(SceneObject* root) {
  auto it = std::find_if(roots_.begin() + static_cast<std::ptrdiff_t>(firstLive_), roots_.end(),
                         [&](auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  // The emptied entry stays in the list, so the other roots keep their positions until CloseHoles.
  ++holes_;
  while (firstLive_ < roots_.size() && !roots_[firstLive_]) ++firstLive_;
  owned->scene_ = nullptr;
  return owned;
}

void Scene::CloseHoles() const {
  std::erase(roots_, nullptr);
  holes_ = 0;
  firstLive_ = 0;
}

void Scene::Insert(std::unique_ptr<SceneObject> root, int index) {
  // Must come before the index is used, so that it counts positions without the nulls.
  if (holes_) CloseHoles();
  root->scene_ = this;
  root->parent_ = nullptr;
  root->transform().ParentChanged();
  if (index < 0 || index >= static_cast<int>(roots_.size())) roots_.push_back(std::move(root));
  else roots_.insert(roots_.begin() + index, std::move(root));
}

}  // namespace engine
