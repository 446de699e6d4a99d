#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Resource.h"

namespace engine {

/// Loads resources by path from the content folder and keeps them for the process. Each file
/// names its "kind" ("Texture", "Sprite", "AudioClip", ...); a file without one is a template.
class Resources {
 public:
  /// The folder holding the resource files (default: the build's content/resources).
  static void SetRoot(std::string folder);
  static const std::string& root();

  /// The resource at `path` if it is of kind T; nullptr (and the reason in `error`) otherwise.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, std::string* error = nullptr) {
    std::string why;
    auto any = LoadAny(path, &why);
    if (!any) {
      if (error) *error = why;
      return nullptr;
    }
    auto typed = std::dynamic_pointer_cast<T>(any);
    if (!typed && error) *error = "resource \"" + std::string(path) + "\" is not a " + T::kKind;
    return typed;
  }
  static std::shared_ptr<Resource> LoadAny(std::string_view path, std::string* error = nullptr);
  /// Whether a resource file exists at that path.
  static bool Exists(std::string_view path);
  /// Every resource path below a folder ("" for all), sorted; used by the content check.
  static std::vector<std::string> List(std::string_view folder = "");
  static void Clear();

  using Maker = std::function<std::shared_ptr<Resource>()>;
  /// Tells how to make a resource of a kind; kinds register themselves at start-up.
  static void RegisterKind(std::string kind, Maker make);
};

}  // namespace engine
