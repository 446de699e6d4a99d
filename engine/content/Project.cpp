/*
 * Holds the one current project and answers layer, tag and shader lookups from it. Load fills a
 * separate ProjectData from project.json and swaps it in only after both the parsing and the
 * settings have succeeded; then it hands the scene list, the resource folder and the scene loader
 * to SceneManager and Resources. The Define calls edit the current data in place, so the next
 * successful Load or a Reset drops what they added.
 */
#include "engine/content/Project.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

/// What one project file says; built whole before it replaces the current one.
struct ProjectData {
  std::string contentDir = TARMAC_CONTENT_DIR;
  std::vector<std::string> scenes;
  // The index is the layer number and "" marks an unused one. Defaults and Parse both size it to
  // kLayerCount, which DefineLayer relies on when it indexes after checking only the number.
  std::vector<std::string> layers;
  std::set<std::string, std::less<>> tags;
  std::map<std::string, std::vector<std::string>, std::less<>> shaders;

  // The state without a project file. Load starts from an empty ProjectData instead, so these
  // names do not carry over: a file without "tags" leaves no tag known.
  static ProjectData Defaults() {
    ProjectData d;
    d.layers.assign(Project::kLayerCount, std::string());
    d.layers[0] = "Default";
    d.layers[1] = "TransparentFX";
    d.layers[2] = "Ignore Raycast";
    d.layers[4] = "Water";
    d.layers[5] = "UI";
    d.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    return d;
  }
};

ProjectData& Current() {
  // Built on first use, so a call made while other statics are still being set up finds it ready.
  static ProjectData data = ProjectData::Defaults();
  return data;
}

bool ReadNames(const nlohmann::json& j, const char* key, std::vector<std::string>& out, std::string& error) {
  // A missing key is no error and leaves `out` as it was, which makes each list optional.
  if (!j.contains(key)) return true;
  const auto& list = j[key];
  if (!list.is_array()) {
    error = std::string("\"") + key + "\" must be a list of names";
    return false;
  }
  for (const auto& e : list) {
    if (!e.is_string()) {
      error = std::string("\"") + key + "\" must hold only names";
      return false;
    }
    // Names ahead of a bad entry are already appended when the read fails, so a caller must drop
    // `out` on false.
    out.push_back(e.get<std::string>());
  }
  return true;
}

bool Parse(const nlohmann::json& j, ProjectData& d, std::string& error) {
  if (!j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  if (!ReadNames(j, "scenes", d.scenes, error)) return false;
  std::vector<std::string> layers;
  if (!ReadNames(j, "layers", layers, error)) return false;
  if (layers.size() > static_cast<std::size_t>(Project::kLayerCount)) {
    error = "\"layers\" has more than 32 entries";
    return false;
  }
  // Pads the list to full length: ["Default", "Road"] fills layers 0 and 1 and leaves 2..31 as "".
  d.layers.assign(Project::kLayerCount, std::string());
  for (std::size_t i = 0; i < layers.size(); ++i) d.layers[i] = layers[i];
  std::vector<std::string> tags;
  if (!ReadNames(j, "tags", tags, error)) return false;
  d.tags.insert(tags.begin(), tags.end());
  if (j.contains("shaders")) {
    const auto& shaders = j["shaders"];
    if (!shaders.is_object()) {
      error = "\"shaders\" must map shader names to lists of property names";
      return false;
    }
    for (auto it = shaders.begin(); it != shaders.end(); ++it) {
      std::vector<std::string> props;
      // The shaders object is read as if each shader name were a list key; the general message is
      // then replaced by one that names the shader.
      if (!ReadNames(shaders, it.key().c_str(), props, error)) {
        error = "shader \"" + it.key() + "\": property names must be a list of names";
        return false;
      }
      d.shaders.emplace(it.key(), std::move(props));
    }
  }
  return true;
}

}  // namespace

bool Project::Load(const std::string& contentDir) {
  const std::string file = contentDir + "/project.json";
  std::ifstream in(file);
  if (!in) {
    Log::Error("Project: cannot read " + file + "; the current project stays");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Project: " + file + " is not valid JSON (" + e.what() + "); the current project stays");
    return false;
  }
  ProjectData d;
  d.contentDir = contentDir;
  std::string error;
  if (!Parse(j, d, error)) {
    Log::Error("Project: " + file + ": " + error + "; the current project stays");
    return false;
  }
  // The last step that can fail. It comes before the swap so that a refusal leaves Current()
  // untouched.
  if (!Settings::Load(file)) {
    Log::Error("Project: the settings of " + file + " cannot be read; the current project stays");
    return false;
  }
  Current() = std::move(d);
  // Read from Current() because `d` has been moved from.
  SceneManager::SetBuildScenes(Current().scenes);
  // This also empties the resource cache, so a path loaded under the former folder is read again
  // from the new one.
  Resources::SetRoot(contentDir + "/resources");
  SceneManager::SetLoader([](const std::string& name, int buildIndex) { return SceneLoader::Load(name, buildIndex); });
  return true;
}

const std::string& Project::contentDir() { return Current().contentDir; }

int Project::LayerIndex(std::string_view name) {
  // Unused layers are stored as "", so an empty name would otherwise match the first unused
  // number, 3 with the default layers.
  if (name.empty()) return -1;
  const auto& layers = Current().layers;
  // When two layers share a name, the lowest number is returned.
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& Project::LayerName(int index) {
  // Static because the result is a reference that must outlive the call.
  static const std::string none;
  const auto& layers = Current().layers;
  if (index < 0 || index >= static_cast<int>(layers.size())) return none;
  return layers[static_cast<std::size_t>(index)];
}

bool Project::HasTag(std::string_view tag) { return Current().tags.find(tag) != Current().tags.end(); }

const std::vector<std::string>* Project::ShaderProperties(std::string_view shader) {
  const auto& shaders = Current().shaders;
  auto it = shaders.find(shader);
  return it == shaders.end() ? nullptr : &it->second;
}

void Project::DefineShader(std::string name, std::vector<std::string> properties) {
  // Replaces a known shader's whole list. The map entry stays in place, so a pointer from
  // ShaderProperties then shows the new names.
  Current().shaders[std::move(name)] = std::move(properties);
}

void Project::DefineLayer(int index, std::string name) {
  if (index < 0 || index >= kLayerCount) {
    Log::Error("Project: layer number " + std::to_string(index) + " is outside 0..31");
    return;
  }
  Current().layers[static_cast<std::size_t>(index)] = std::move(name);
}

void Project::DefineTag(std::string tag) { Current().tags.insert(std::move(tag)); }

void Project::Reset() {
  Current() = ProjectData::Defaults();
  SceneManager::SetBuildScenes({});
  Resources::SetRoot(std::string(TARMAC_CONTENT_DIR) + "/resources");
  SceneManager::SetLoader(nullptr);
}

}  // namespace engine
