/*
 * Turns scene, template and single-object JSON into SceneObject hierarchies. A Builder walks the
 * JSON and creates objects and components, while a FileContext per file tracks the place for error
 * lines and queues references until that file's objects exist. Templates are built through the
 * same Builder, each with its own FileContext, so their references resolve inside themselves. All
 * contexts of one load write into one Errors list, and reading goes on after most faults to gather
 * more of them. A single line in that list makes the public calls log it and return nullptr.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

using nlohmann::json;

/// Where in a file the loader is, for error lines.
struct Place {
  std::string object;
  std::string component;
  std::string field;
};

/// The errors of one load; any of them means nothing is returned.
struct Errors {
  std::vector<std::string> lines;
  /// Logs every line (the first ones, when a broken file gives many) and the outcome.
  void Report(const std::string& outcome) const {
    constexpr std::size_t kShown = 20;
    // With 23 errors, 20 are logged, then "... and 3 more errors", then the outcome.
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) Log::Error(lines[i]);
    if (lines.size() > kShown) Log::Error("... and " + std::to_string(lines.size() - kShown) + " more errors");
    Log::Error(outcome);
  }
};

/// The reading state of one file (a scene or a template): its name for error lines, how its
/// "@path" references resolve, and the reference fix-ups waiting for all its objects to exist.
class FileContext : public LoadContext {
 public:
  FileContext(Errors& errors, std::string file) : errors_(errors), file_(std::move(file)) {}

  // Adds the parts of the place that are set, as in: scenes/Town.json: object "Car/Lamp",
  // component Light, field "color": expected a colour.
  void Error(const std::string& message) override {
    std::string line = file_;
    if (!place.object.empty()) line += ": object \"" + place.object + "\"";
    if (!place.component.empty()) line += ", component " + place.component;
    if (!place.field.empty()) line += ", field \"" + place.field + "\"";
    errors_.lines.push_back(line + ": " + message);
  }

  // The place is copied along with the fix-up, since the context will have moved on to other
  // objects by the time it runs.
  void Defer(std::function<void()> fixup) override { fixups_.push_back({place, std::move(fixup)}); }

  /// A scene file's paths start with a root object's name; a template's are relative to its
  /// root object ("" or "." is the root itself).
  SceneObject* ResolveObject(std::string_view path) override {
    // Without a template root, the path is looked up among the scene's roots.
    if (templateRoot) {
      if (path == "." || path.empty()) return templateRoot;
      if (path.rfind("./", 0) == 0) path.remove_prefix(2);
      return templateRoot->Find(path);
    }
    if (!sceneRoots || path.empty()) return nullptr;
    auto slash = path.find('/');
    // "Canvas/Panels/Main" picks the root "Canvas" and looks for "Panels/Main" below it. With no
    // slash, substr takes the whole path. Of several roots with the same name, the first one
    // answers.
    std::string_view first = path.substr(0, slash);
    for (auto& root : *sceneRoots)
      if (root->name() == first)
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
  }

  void RunFixups() {
    for (std::size_t i = 0; i < fixups_.size(); ++i) {
      // Errors from the fix-up then name the field that wrote the reference.
      place = fixups_[i].place;
      fixups_[i].fixup();
    }
    fixups_.clear();
    place = {};
  }

  /// False (and an error) when a component's field is given a second time in this file: the
  /// second read would leave the first one's pending references dangling.
  bool FirstRead(const Component& c, const FieldInfo& f) {
    // The key is the component itself and not its class, so two components of one class may each
    // set the same field.
    if (read_.insert({&c, &f}).second) return true;
    Error("given more than once for this component");
    return false;
  }

  bool failed() const { return !errors_.lines.empty(); }

  Place place;
  // One of these two must be set before RunFixups: templateRoot for a template or a single object,
  // sceneRoots for a scene. With neither, no path resolves.
  SceneObject* templateRoot = nullptr;
  const std::vector<std::unique_ptr<SceneObject>>* sceneRoots = nullptr;

 private:
  struct Fixup {
    Place place;
    std::function<void()> fixup;
  };
  Errors& errors_;
  // Only used as the prefix of error lines; nothing is opened through it.
  std::string file_;
  std::vector<Fixup> fixups_;
  std::set<std::pair<const Component*, const FieldInfo*>> read_;
};

/// Puts the context's place back when a nested object is done.
class PlaceScope {
 public:
  // Object() changes the place freely and has several returns; restoring it in the destructor
  // covers them all.
  explicit PlaceScope(FileContext& ctx) : ctx_(ctx), saved_(ctx.place) {}
  ~PlaceScope() { ctx_.place = saved_; }
  PlaceScope(const PlaceScope&) = delete;
  PlaceScope& operator=(const PlaceScope&) = delete;

 private:
  FileContext& ctx_;
  Place saved_;
};

std::string TemplateFile(const Template& t) { return "resources/" + t.path() + ".json"; }

/// Builds detached object hierarchies from JSON, templates included.
class Builder {
 public:
  explicit Builder(Errors& errors) : errors_(errors) {}

  /// One object of a file. `defaultName` is used when it has no "name"; a template file's root
  /// passes its template's name and `fileRoot`.
  std::unique_ptr<SceneObject> Object(const json& j, FileContext& ctx, const std::string& parentPath,
                                      const std::string& defaultName = "SceneObject", bool fileRoot = false) {
    PlaceScope scope(ctx);
    ctx.place = {parentPath.empty() ? "(object)" : parentPath + "/(object)", "", ""};
    if (!j.is_object()) {
      ctx.Error("an object is written as { \"name\": ..., ... }, found " + detail::JsonKind(j));
      return nullptr;
    }
    std::string name = defaultName;
    const bool instance = j.contains("template");
    if (instance && j["template"].is_string()) {
      // Until the template is read, its path names the object in error lines.
      const std::string& t = j["template"].get_ref<const std::string&>();
      // "PlayerVehicles/Car1" gives "Car1".
      name = t.substr(t.rfind('/') == std::string::npos ? 0 : t.rfind('/') + 1);
    }
    if (j.contains("name")) {
      if (!j["name"].is_string()) {
        ctx.Error("\"name\" must be a text");
        return nullptr;
      }
      name = j["name"].get<std::string>();
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.place = {path, "", ""};

    static const std::set<std::string, std::less<>> kKeys = {"name",  "active",     "tag",      "layer",
                                                            "position", "rotation", "scale",    "components",
                                                            "children", "template", "overrides"};
    // Unknown keys are reported without stopping, so one load lists all of them. "kind" is let
    // through only at the root of a template file, where Resources reads it.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!kKeys.count(it.key()) && !(fileRoot && it.key() == "kind")) ctx.Error("unknown key \"" + it.key() + "\"");

    std::unique_ptr<SceneObject> obj;
    if (instance) {
      obj = Instance(j["template"], ctx);
      if (!obj) return nullptr;
      // An instance without its own "name" keeps the one its template's root was built with, and
      // the path is rebuilt from that.
      if (j.contains("name")) obj->SetName(name);
      else path = parentPath.empty() ? obj->name() : parentPath + "/" + obj->name();
    } else {
      if (j.contains("overrides")) ctx.Error("\"overrides\" needs a \"template\"");
      obj = std::make_unique<SceneObject>(name);
    }

    // The order matters. The instance's own keys come first, then overrides, then new children, so
    // override paths are looked up before this object's "children" are added and cannot reach
    // them.
    Apply(*obj, j, ctx, path, instance);
    if (instance && j.contains("overrides")) Overrides(*obj, j["overrides"], ctx, path);
    Children(*obj, j, ctx, path);
    return obj;
  }

  /// A fresh hierarchy of a template, its references resolved inside it.
  std::unique_ptr<SceneObject> Build(const Template& t, FileContext* user) {
    // stack_ holds the templates being built right now. If A uses B and B uses A, the stack is [A,
    // B] when A comes up again, and the message ends in "A -> B -> A".
    if (std::find(stack_.begin(), stack_.end(), t.path()) != stack_.end()) {
      std::string chain;
      for (const auto& p : stack_) chain += p + " -> ";
      std::string message = "templates use each other in a cycle: " + chain + t.path();
      if (user) user->Error(message);
      else errors_.lines.push_back(TemplateFile(t) + ": " + message);
      return nullptr;
    }
    stack_.push_back(t.path());
    // A separate context, so error lines name the template's file and its pending references do
    // not mix with the user's.
    FileContext ctx(errors_, TemplateFile(t));
    auto root = Object(t.data(), ctx, "", t.name(), true);
    if (root) {
      ctx.templateRoot = root.get();
      // References are bound before the hierarchy is handed out. An instance may rename objects
      // afterwards without breaking the paths written in the template.
      ctx.RunFixups();
    }
    // Only nesting counts as a cycle; the same template may be used again by a sibling.
    stack_.pop_back();
    return root;
  }

 private:
  std::unique_ptr<SceneObject> Instance(const json& ref, FileContext& ctx) {
    if (!ref.is_string() || ref.get<std::string>().empty()) {
      ctx.Error("\"template\" must be a resource path \"Path/Name\"");
      return nullptr;
    }
    std::string path = ref.get<std::string>();
    // The path is accepted with or without the "res:" prefix.
    if (path.rfind("res:", 0) == 0) path = path.substr(4);
    std::string why;
    auto t = Resources::Load<Template>(path, &why);
    if (!t) {
      ctx.Error("template \"" + path + "\": " + why);
      return nullptr;
    }
    const std::size_t before = errors_.lines.size();
    auto obj = Build(*t, &ctx);
    // A failed Build has normally said why; this general line is added only when the error count
    // did not grow.
    if (!obj && errors_.lines.size() == before) ctx.Error("template \"" + path + "\" could not be built");
    return obj;
  }

  /// The object keys other than children: on an instance (or an object an override reaches)
  /// components merge into the ones it has.
  void Apply(SceneObject& obj, const json& j, FileContext& ctx, const std::string& path, bool merge) {
    ctx.place = {path, "", ""};
    if (j.contains("tag")) {
      const json& tag = j["tag"];
      if (!tag.is_string()) ctx.Error("\"tag\" must be a text");
      else if (!Project::HasTag(tag.get<std::string>())) ctx.Error("unknown tag \"" + tag.get<std::string>() + "\"");
      else obj.SetTag(tag.get<std::string>());
    }
    if (j.contains("layer")) {
      const json& layer = j["layer"];
      if (layer.is_string()) {
        int index = Project::LayerIndex(layer.get<std::string>());
        if (index < 0) ctx.Error("unknown layer \"" + layer.get<std::string>() + "\"");
        else obj.SetLayer(index);
      } else if (layer.is_number_integer() && layer.get<long long>() >= 0 && layer.get<long long>() < Project::kLayerCount) {
        // The value has been checked as a long long against 0..31, so narrowing it to int loses
        // nothing.
        obj.SetLayer(layer.get<int>());
      } else {
        ctx.Error("\"layer\" must be a layer name or a number 0..31");
      }
    }
    if (j.contains("position")) {
      // Starts from the current value, because a failed read leaves `v` alone and the set below
      // then changes nothing. Rotation and scale work the same way.
      Vector3 v = obj.transform().localPosition();
      ctx.place.field = "position";
      FieldCodec<Vector3>::Read(v, j["position"], ctx);
      obj.transform().SetLocalPosition(v);
    }
    if (j.contains("rotation")) {
      Quaternion q = obj.transform().localRotation();
      ctx.place.field = "rotation";
      FieldCodec<Quaternion>::Read(q, j["rotation"], ctx);
      obj.transform().SetLocalRotation(q);
    }
    if (j.contains("scale")) {
      Vector3 v = obj.transform().localScale();
      ctx.place.field = "scale";
      FieldCodec<Vector3>::Read(v, j["scale"], ctx);
      obj.transform().SetLocalScale(v);
    }
    // Otherwise an error about "active" or the components list would name the last transform
    // field.
    ctx.place.field.clear();
    if (j.contains("active")) {
      // Detached while built, so this runs no hooks.
      if (j["active"].is_boolean()) obj.SetActive(j["active"].get<bool>());
      else ctx.Error("\"active\" must be true or false");
    }
    if (j.contains("components")) Components(obj, j["components"], ctx, merge);
    ctx.place = {path, "", ""};
  }

  void Components(SceneObject& obj, const json& list, FileContext& ctx, bool merge) {
    if (!list.is_array()) return ctx.Error("\"components\" must be a list");
    // The n-th entry of a class merges into the n-th component of exactly that class.
    std::vector<const ClassInfo*> seen;
    for (const json& entry : list) {
      // Cleared for each entry, so a malformed one is not reported under the previous component's
      // type.
      ctx.place.component.clear();
      ctx.place.field.clear();
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        ctx.Error("a component is written as { \"type\": \"ClassName\", ... }");
        continue;
      }
      const std::string type = entry["type"].get<std::string>();
      ctx.place.component = type;
      const ClassInfo* info = ClassInfo::Find(type);
      if (!info) {
        ctx.Error("unknown component type \"" + type + "\"");
        continue;
      }
      Component* target = nullptr;
      if (merge) {
        // Counts the earlier entries of this class. With two Light components on the object, the
        // first Light entry gets nth = 0, the second nth = 1, and a third finds no match and adds
        // a new one.
        const auto nth = std::count(seen.begin(), seen.end(), info);
        long long k = 0;
        for (auto& c : obj.components())
          if (&c->classInfo() == info && k++ == nth) {
            target = c.get();
            break;
          }
      }
      // Recorded whether or not a match was found. An added component joins the object's list too,
      // so the count and the list stay in step.
      seen.push_back(info);
      if (!target) {
        if (!info->create) {
          ctx.Error("\"" + type + "\" is abstract and cannot be created");
          continue;
        }
        // Created before its fields are read, since the fields are read straight into the
        // component the object now owns.
        target = &obj.AddComponent(info->create());
      }
      Fields(*target, *info, entry, ctx);
    }
    ctx.place.component.clear();
    ctx.place.field.clear();
  }

  void Fields(Component& c, const ClassInfo& info, const json& entry, FileContext& ctx) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() == "type") continue;
      ctx.place.field = it.key();
      // The class's own fields are looked up first, so a class that declares a field "enabled"
      // gets the value instead of the component's on/off switch.
      const FieldInfo* field = info.FindField(it.key());
      if (!field && it.key() == "enabled") {
        if (it.value().is_boolean()) c.SetEnabled(it.value().get<bool>());
        else ctx.Error("expected true or false");
        continue;
      }
      if (!field) {
        ctx.Error("unknown field of " + info.name);
        continue;
      }
      // A reference field may keep the address of its target for a fix-up, which is why a refused
      // second read must not run at all.
      if (ctx.FirstRead(c, *field)) field->read(c, it.value(), ctx);
    }
    ctx.place.field.clear();
  }

  void Overrides(SceneObject& obj, const json& overrides, FileContext& ctx, const std::string& path) {
    if (!overrides.is_object()) return ctx.Error("\"overrides\" maps \"Child/Path\" to object keys");
    // Find every target first, so an override that renames an object cannot hide another's.
    std::vector<std::pair<SceneObject*, const json*>> targets;
    std::vector<std::string> paths;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      // Paths are relative to the instance's root; "" and "." mean the root itself.
      SceneObject* target = (it.key().empty() || it.key() == ".") ? &obj : obj.Find(it.key());
      if (!target) {
        ctx.Error("override \"" + it.key() + "\": the template has no object there");
        continue;
      }
      if (!it.value().is_object()) {
        ctx.Error("override \"" + it.key() + "\" must be an object");
        continue;
      }
      static const std::set<std::string, std::less<>> kKeys = {"name",  "active", "tag",        "layer",   "position",
                                                              "rotation", "scale", "components", "children"};
      bool ok = true;
      for (auto k = it.value().begin(); k != it.value().end(); ++k)
        if (!kKeys.count(k.key())) {
          ctx.Error("override \"" + it.key() + "\": unknown key \"" + k.key() + "\"");
          ok = false;
        }
      // An override with an unknown key is skipped whole; the others are still applied so their
      // errors show up too.
      if (!ok) continue;
      // Points into the JSON document, which must stay alive and unchanged until the second loop
      // is done.
      targets.emplace_back(target, &it.value());
      // Keeps the key as written, so error lines match the file even after an override has renamed
      // the object.
      paths.push_back(path + "/" + it.key());
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      auto [target, keys] = targets[i];
      if (keys->contains("name")) {
        if ((*keys)["name"].is_string()) target->SetName((*keys)["name"].get<std::string>());
        else ctx.Error("\"name\" must be a text");
      }
      // Merging is on here because a target already has the components its template gave it.
      Apply(*target, *keys, ctx, paths[i], true);
      Children(*target, *keys, ctx, paths[i]);
    }
  }

  void Children(SceneObject& obj, const json& j, FileContext& ctx, const std::string& path) {
    // New children are added to those the object already has; nothing in this function removes or
    // replaces one.
    if (!j.contains("children")) return;
    ctx.place = {path, "", ""};
    const json& children = j["children"];
    if (!children.is_array()) return ctx.Error("\"children\" must be a list of objects");
    // A child that could not be built is left out, its error already noted. The move passes on
    // ownership only: the object stays at its address, so queued fix-ups that point into it remain
    // valid.
    for (const json& c : children)
      if (auto child = Object(c, ctx, path)) obj.AddChild(std::move(child));
  }

  Errors& errors_;
  // Resource paths of the templates under construction, outermost first. Build pushes and pops in
  // pairs.
  std::vector<std::string> stack_;
};

bool ParseText(std::string_view text, const std::string& file, json& out, Errors& errors) {
  try {
    // On a parse failure the assignment never happens, so `out` keeps its former value.
    out = json::parse(text);
    return true;
  } catch (const json::exception& e) {
    // Not only syntax: a number beyond a double (1e999) is refused with its own exception.
    errors.lines.push_back(file + ": malformed JSON (" + e.what() + ")");
    return false;
  }
}

/// The scene text parsed last and its document, or null when the text is not JSON: a lesson
/// played again, or the next one on the same terrain, loads the very same text, and parsing it
/// is the larger part of a load. Shared, so a load inside a load cannot take it from under one.
std::shared_ptr<const json> ParsedScene(std::string_view text, const std::string& file, Errors& errors) {
  static std::string lastText;
  static std::shared_ptr<const json> last;
  // The whole text is compared and not the file name, so an edited file is parsed anew and two
  // files with equal text share one document.
  if (last && text == lastText) return last;
  auto parsed = std::make_shared<json>();
  // A text that fails to parse leaves the remembered pair as it was.
  if (!ParseText(text, file, *parsed, errors)) return nullptr;
  lastText.assign(text);
  // Text and document are replaced together. A load still holding the former document keeps it
  // alive through its own shared_ptr.
  last = std::move(parsed);
  return last;
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::Load(const std::string& name, int buildIndex) {
  const std::string file = "scenes/" + name + ".json";
  std::ifstream in(Project::contentDir() + "/" + file);
  if (!in) {
    Log::Error("Scene \"" + name + "\": there is no scene file " + file);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), name, buildIndex, file);
}

std::unique_ptr<Scene> SceneLoader::LoadText(std::string_view text, const std::string& name, int buildIndex,
                                             const std::string& file) {
  Errors errors;
  std::vector<std::unique_ptr<SceneObject>> roots;
  if (const std::shared_ptr<const json> document = ParsedScene(text, file, errors)) {
    const json& j = *document;
    FileContext ctx(errors, file);
    // The context keeps a pointer to the vector, so it also sees the roots added below.
    ctx.sceneRoots = &roots;
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
      ctx.Error("a scene file is { \"objects\": [ ... ] }");
    } else {
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects") ctx.Error("unknown key \"" + it.key() + "\"");
      Builder builder(errors);
      for (const json& o : j["objects"])
        if (auto obj = builder.Object(o, ctx, "")) roots.push_back(std::move(obj));
      // Runs after the last root has been added, so an object may refer to one written further
      // down the file.
      ctx.RunFixups();
    }
  }
  // Objects may have been built despite errors; they are destroyed with `roots` on return.
  if (!errors.lines.empty()) {
    errors.Report("Scene \"" + name + "\" was not loaded");
    return nullptr;
  }
  // The Scene is created only for a load without errors, so a failed one never hands objects to
  // it.
  auto scene = std::make_unique<Scene>(name, buildIndex);
  for (auto& root : roots) scene->Add(std::move(root));
  return scene;
}

std::unique_ptr<SceneObject> SceneLoader::BuildTemplate(const Template& t) {
  Errors errors;
  Builder builder(errors);
  // With no user context, Build puts a cycle error straight into the list under the template's
  // file name.
  auto root = builder.Build(t, nullptr);
  if (!errors.lines.empty()) {
    errors.Report("Template \"" + t.path() + "\" was not built");
    return nullptr;
  }
  return root;
}

std::unique_ptr<SceneObject> SceneLoader::BuildObject(std::string_view text, const std::string& file) {
  Errors errors;
  json j;
  std::unique_ptr<SceneObject> root;
  if (ParseText(text, file, j, errors)) {
    FileContext ctx(errors, file);
    Builder builder(errors);
    // Read as an ordinary object: a missing "name" becomes "SceneObject", and "kind" is an unknown
    // key here.
    root = builder.Object(j, ctx, "");
    if (root) {
      // References resolve from the object itself, as in a template: "@Body" is its child "Body"
      // and "@." the object.
      ctx.templateRoot = root.get();
      ctx.RunFixups();
    }
  }
  if (!errors.lines.empty()) {
    errors.Report(file + ": the object was not built");
    return nullptr;
  }
  return root;
}

}  // namespace engine
