/*
 * Implements the object tree of a scene: ownership, activation, moving, searching and copying.
 * Only a root carries the scene pointer, so scene, root and activity are found by walking up
 * parent_. Methods that change the tree or a flag finish the change first, then let
 * activeInHierarchy decide whether Engine must activate or deactivate the subtree. Instantiate
 * builds a detached copy, redirects its inner references, and only then attaches it to the world.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Children first, then components, so nothing outlives what it sits on.
  children_.clear();
  // Clearing here, in the body, means name_, transform_ and the other members still exist while
  // the components are destroyed.
  components_.clear();
}

// The loop tests each object below the root, and the last line tests the root, which alone knows
// the scene. An object whose root has no scene is therefore inactive, which lets a hierarchy be
// assembled without activating anything.
bool SceneObject::activeInHierarchy() const {
  const SceneObject* o = this;
  for (; o->parent_; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return o->activeSelf_ && !o->destroyed_ && o->scene_ && o->scene_->loaded_;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Under an inactive parent both values are false: the flag changes, but the engine is called
  // only when the parent chain becomes active.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was == now) return;
  if (now) Engine::Current().ActivateHierarchy(*this);
  else Engine::Current().DeactivateHierarchy(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Counted before activation, so hooks run by Activate already see the new total.
  ++componentsAdded_;
  if (activeInHierarchy()) {
    std::vector<Component*> added{&c};
    Engine::Current().Activate(added);
  }
  return c;
}

Component* SceneObject::GetComponentByClass(std::string_view className) const {
  const ClassInfo* wanted = ClassInfo::Find(className);
  if (!wanted) return nullptr;
  for (auto& c : components_)
    if (c->classInfo().IsA(*wanted)) return c.get();
  return nullptr;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Empty parts are skipped, so "/A//B/" finds the same object as "A/B", and an empty path returns
// this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at->FindChild(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

int SceneObject::GetSiblingIndex() const {
  // An object with neither parent nor scene has no sibling list; its own children_ stands in, it
  // is not found there, and the result is 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ && scene_) scene_->roots();  // closes its holes
  // The root list is used directly here, so its holes must be closed already for positions to
  // agree with GetSiblingIndex.
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int current = GetSiblingIndex();
  // The list holds at least this object, so the upper bound is never below 0. With four siblings,
  // -5 becomes 0 and 9 becomes 3.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (index == current) return;
  auto owned = std::move((*list)[static_cast<std::size_t>(current)]);
  // The index is the final position, counted after the removal: moving A to 2 in [A, B, C, D]
  // leaves [B, C, D], then gives [B, C, A, D].
  list->erase(list->begin() + current);
  list->insert(list->begin() + index, std::move(owned));
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// An object counts as its own child here, so SetParent also refuses to put an object under itself.
bool SceneObject::IsChildOf(const SceneObject& other) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  // A loose object asked to become a root passes this test on purpose of the second condition and
  // ends in the error below.
  if (newParent == parent_ && (newParent || scene_)) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
    return;
  }
  // The world pose depends on the old parent, so it is read before any link changes.
  const Vector3 worldPos = transform_.position();
  const Quaternion worldRot = transform_.rotation();
  const Vector3 worldScale = transform_.lossyScale();
  const bool was = activeInHierarchy();

  std::unique_ptr<SceneObject> owned;
  // Also read before parent_ is cleared: a child's own scene_ is null, and afterwards its former
  // root could not be reached.
  Scene* formerScene = scene();
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Ownership moves to the local first, so erasing the emptied slot does not destroy this
    // object.
    owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_.ParentChanged();
  } else if (scene_) {
    owned = scene_->Take(this);
  } else {
    Log::Error("SetParent: '" + name_ + "' is not part of a scene");
    return;
  }

  if (newParent) {
    parent_ = newParent;
    transform_.ParentChanged();
    newParent->children_.push_back(std::move(owned));
  } else {
    // A child that becomes a root stays in the scene of its former root; the active scene is used
    // only if that tree had none.
    Scene* target = formerScene ? formerScene : SceneManager::activeScene();
    target->Insert(std::move(owned));
  }

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 2 gives 3.
    // An axis where the parent's scale is 0 gets 0 instead of a division by zero.
    Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    transform_.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
  }

  // Compared after the move and the pose, so hooks see the final place. Moving between two active
  // parents calls neither branch.
  const bool now = activeInHierarchy();
  if (was && !now) Engine::Current().DeactivateHierarchy(*this);
  else if (!was && now) Engine::Current().ActivateHierarchy(*this);
}

Scene* SceneObject::scene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void SceneObject::MarkPersistent() { Engine::Current().MakePersistent(root()); }

namespace {

template <class Pred>
void CollectMatching(SceneObject& o, Pred& pred, std::vector<SceneObject*>& out, bool firstOnly) {
  // An inactive object hides its whole subtree. The search is depth first, so a match below the
  // first root comes before the second root itself.
  if (!o.activeSelf() || (firstOnly && !out.empty())) return;
  if (pred(o)) out.push_back(&o);
  for (auto& c : o.children()) CollectMatching(*c, pred, out, firstOnly);
}

template <class Pred>
std::vector<SceneObject*> SearchLoaded(Pred pred, bool firstOnly) {
  std::vector<SceneObject*> out;
  if (!Engine::HasCurrent()) return out;
  // The active scene is searched first, so its match wins over one of the same name in the
  // persistent scene.
  Scene* scenes[2] = {Engine::Current().activeScene(), &Engine::Current().persistentScene()};
  for (Scene* s : scenes) {
    if (!s) continue;
    for (auto& r : s->roots()) CollectMatching(*r, pred, out, firstOnly);
  }
  return out;
}

}  // namespace

SceneObject* SceneObject::FindByName(std::string_view name) {
  auto found = SearchLoaded([&](SceneObject& o) { return o.name() == name; }, true);
  return found.empty() ? nullptr : found.front();
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  auto found = SearchLoaded([&](SceneObject& o) { return o.tag() == tag; }, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  return SearchLoaded([&](SceneObject& o) { return o.tag() == tag; }, false);
}

void Destroy(SceneObject* object) {
  if (object) Engine::Current().DestroyObject(*object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().DestroyComponent(*component);
}

namespace {

// Copies one object and, recursively, its children, inactive ones included. The copy has no scene
// yet, so SetActive, AddComponent and AddChild activate nothing here. `map` pairs each original
// with its copy for the later remapping.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, std::unordered_map<const Object*, Object*>& map,
                                       std::vector<Component*>& clones) {
  auto copy = std::make_unique<SceneObject>(original.name());
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->SetActive(original.activeSelf());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  map[&original] = copy.get();
  map[&original.transform()] = &copy->transform();
  for (auto& c : original.components()) {
    const ClassInfo& info = c->classInfo();
    if (!info.clone) {
      // A component left out gets no map entry, so copied references to it keep pointing at the
      // original.
      Log::Error("Instantiate: " + info.name + " cannot be copied; left out of the copy of '" + original.name() + "'");
      continue;
    }
    auto cc = info.clone(*c);
    map[c.get()] = cc.get();
    clones.push_back(cc.get());
    copy->AddComponent(std::move(cc));
  }
  for (auto& child : original.children()) copy->AddChild(CloneTree(*child, map, clones));
  return copy;
}

SceneObject* InstantiateWithPose(const SceneObject& original, SceneObject* parent, const Vector3* position, const Quaternion* rotation) {
  std::unordered_map<const Object*, Object*> map;
  std::vector<Component*> clones;
  auto copy = CloneTree(original, map, clones);
  copy->SetName(original.name() + "(Clone)");
  // References into the copied hierarchy point at the copies, as the designers meant them.
  auto remap = [&map](Object* o) -> Object* {
    auto it = map.find(o);
    // Objects outside the copied hierarchy, and null, are not in the map and are returned
    // unchanged.
    return it == map.end() ? o : it->second;
  };
  // Runs once the whole tree exists, since a field may refer to an object copied later than its
  // holder. The walk over base classes reaches the fields listed there too.
  for (Component* c : clones)
    for (const ClassInfo* info = &c->classInfo(); info; info = info->base)
      for (const FieldInfo& f : info->fields)
        if (f.remap) f.remap(*c, remap);
  return SceneObject::Attach(std::move(copy), parent, position, rotation);
}

}  // namespace

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
  return InstantiateWithPose(original, parent, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation, SceneObject* parent) {
  return InstantiateWithPose(original, parent, &position, &rotation);
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  SceneObject& ref = *child;
  child->parent_ = this;
  child->transform().ParentChanged();
  // Only roots hold a scene pointer; the child now finds its scene through its parent.
  child->scene_ = nullptr;
  children_.push_back(std::move(child));
  if (ref.activeInHierarchy()) Engine::Current().ActivateHierarchy(ref);
  return ref;
}

SceneObject* SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, const Vector3* position,
                                 const Quaternion* rotation) {
  SceneObject& ref = *object;
  if (parent && parent->destroyed_) {
    Log::Warning("Instantiate: the parent of '" + ref.name_ + "' was destroyed; the copy is a root instead");
    parent = nullptr;
  }
  if (parent) {
    ref.parent_ = parent;
    ref.transform().ParentChanged();
    parent->children_.push_back(std::move(object));
  } else {
    Scene* scene = SceneManager::activeScene();
    if (!scene || scene->closing_) {
      Log::Error("Instantiate: no scene is active to hold '" + ref.name_ + "'; nothing was made");
      // `object` still owns the hierarchy here, so returning frees it.
      return nullptr;
    }
    scene->Insert(std::move(object));
  }
  // The pose is in world space, so it is set after linking to the parent, and before activation so
  // that OnCreate sees it. Without one, the local pose stays as built.
  if (position) ref.transform_.SetPosition(*position);
  if (rotation) ref.transform_.SetRotation(*rotation);
  if (ref.activeInHierarchy()) Engine::Current().ActivateHierarchy(ref);
  return &ref;
}

}  // namespace engine
