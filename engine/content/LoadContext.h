#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

/// What field readers need from the loader: error reporting with the place named, references
/// resolved once every object of the file exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// Records an error; the loader adds the file, object path and field, and loads nothing.
  virtual void Error(const std::string& message) = 0;
  /// Runs `fixup` after every object of the file exists.
  virtual void Defer(std::function<void()> fixup) = 0;
  /// The object at a path from the file's root ("Canvas/Panels/Main"; "" is the file's root
  /// object of a template), or nullptr.
  virtual SceneObject* ResolveObject(std::string_view path) = 0;
};

}  // namespace engine
