/*
 * Registers the template resource kind at start-up and makes live copies of templates. Both
 * Instantiate overloads pass through InstantiateAt, which builds a detached hierarchy, renames its
 * root and attaches it. A null template or a failed build is logged and returns nullptr before
 * anything is attached.
 */
#include "engine/content/Template.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

const bool kRegistered = [] {
  Resources::RegisterKind(Template::kKind, [] { return std::make_shared<Template>(); });
  return true;
}();

SceneObject* InstantiateAt(const std::shared_ptr<Template>& t, SceneObject* parent, const Vector3* position,
                           const Quaternion* rotation) {
  if (!t) {
    Log::Error("Instantiate: no template given");
    return nullptr;
  }
  auto root = SceneLoader::BuildTemplate(*t);
  if (!root) {
    Log::Error("Instantiate: template \"" + t->path() + "\" could not be built");
    return nullptr;
  }
  // Renamed while still detached, so hooks run by the attaching see the final name: "Car" becomes
  // "Car(Clone)".
  root->SetName(t->name() + "(Clone)");
  return SceneObject::Attach(std::move(root), parent, position, rotation);
}

}  // namespace

bool Template::Parse(const nlohmann::json& data, std::string& error) {
  (void)kRegistered;
  // A missing kind is accepted. The contains test must come first, since indexing a const json
  // with an absent key is not allowed.
  if (data.contains("kind") && data["kind"] != kKind) {
    error = "a template cannot have the kind " + data["kind"].dump();
    return false;
  }
  return true;
}

SceneObject* Instantiate(const std::shared_ptr<Template>& t, SceneObject* parent) {
  return InstantiateAt(t, parent, nullptr, nullptr);
}

SceneObject* Instantiate(const std::shared_ptr<Template>& t, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
  return InstantiateAt(t, parent, &position, &rotation);
}

}  // namespace engine
