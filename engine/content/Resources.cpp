/*
 * Loads JSON resources by path, turns each into the object its "kind" asks for, and shares it
 * through a cache. Root folder, cache and kind table are function-local statics used by all the
 * calls. LoadAny goes from cache to path check, file, field checks, maker and Parse, and stores
 * only what passed every step. A kind must be registered before its first file is loaded.
 */
#include "engine/content/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& Root() {
  static std::string root = std::string(TARMAC_CONTENT_DIR) + "/resources";
  return root;
}

std::map<std::string, std::shared_ptr<Resource>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Resource>, std::less<>> cache;
  return cache;
}

// Created on the first call, so kinds can register during start-up whatever order the source files
// are initialised in.
std::map<std::string, Resources::Maker, std::less<>>& Kinds() {
  static std::map<std::string, Resources::Maker, std::less<>> kinds;
  return kinds;
}

// Checks the path part by part: "Cars/Car1" passes, while "/Cars", "Cars//Car1" and "../Car1" do
// not.
bool SafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The test is <= so that a trailing slash is caught: for "Cars/" the last round starts at 5, the
  // length, and finds an empty part.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

}  // namespace

void Resources::SetRoot(std::string folder) {
  Root() = std::move(folder);
  // Cache keys are paths without the folder, so entries of the old root would answer for the new
  // one. Holders of a shared_ptr keep their resource.
  Cache().clear();
}

const std::string& Resources::root() { return Root(); }

bool Resources::Exists(std::string_view path) {
  return SafePath(path) && std::filesystem::is_regular_file(Root() + "/" + std::string(path) + ".json");
}

std::shared_ptr<Resource> Resources::LoadAny(std::string_view path, std::string* error) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto fail = [&](std::string why) -> std::shared_ptr<Resource> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // Paths come from content and downloaded records: they stay inside the resource folder.
  if (!SafePath(path)) return fail("resource path \"" + std::string(path) + "\" is not a plain relative path");
  const std::string file = Root() + "/" + std::string(path) + ".json";
  std::ifstream in(file);
  if (!in) return fail("missing resource \"" + std::string(path) + "\"");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, a syntax error comes back as a discarded value, tested on the
  // next line.
  nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
  if (data.is_discarded() || !data.is_object()) return fail(file + ": not a JSON object");
  // The record may come from a download: every field is checked before it is read.
  const auto kindField = data.find("kind");
  if (kindField != data.end() && !kindField->is_string()) return fail(file + ": \"kind\" must be a text");
  const auto nameField = data.find("name");
  if (nameField != data.end() && !nameField->is_string()) return fail(file + ": \"name\" must be a text");
  const std::string kind = kindField != data.end() ? kindField->get<std::string>() : "Template";
  auto maker = Kinds().find(kind);
  if (maker == Kinds().end()) return fail(file + ": unknown resource kind \"" + kind + "\"");
  auto resource = maker->second();
  resource->path_ = std::string(path);
  auto slash = resource->path_.rfind('/');
  // Without a "name", "PlayerVehicles/Car1" is called "Car1".
  resource->name_ = nameField != data.end()              ? nameField->get<std::string>()
                    : slash == std::string::npos ? resource->path_
                                                 : resource->path_.substr(slash + 1);
  std::string why;
  // data_ is still empty here, so a kind's Parse must read its argument and not data(); path() and
  // name() are already set.
  if (!resource->Parse(data, why)) return fail(file + ": " + why);
  resource->data_ = std::move(data);
  // Failures are not cached: the next request reads the file again.
  cache.emplace(std::string(path), resource);
  return resource;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> out;
  std::filesystem::path base(Root());
  std::filesystem::path start = folder.empty() ? base : base / std::string(folder);
  std::error_code ec;
  if (!std::filesystem::is_directory(start, ec)) return out;
  for (auto& entry : std::filesystem::recursive_directory_iterator(start, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // "Cars/Car1.json" is listed as "Cars/Car1" with forward slashes on every platform, the form
    // LoadAny takes.
    auto rel = std::filesystem::relative(entry.path(), base).replace_extension("").generic_string();
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::Clear() { Cache().clear(); }

// Registering a kind again replaces its maker.
void Resources::RegisterKind(std::string kind, Maker make) { Kinds()[std::move(kind)] = std::move(make); }

}  // namespace engine
