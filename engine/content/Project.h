#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The build's project file (<contentDir>/project.json): the scene list, the layer and tag
/// names, the shaders with their property names and the default settings. Loading it also
/// points resources at <contentDir>/resources and installs the scene loader. Until a project is
/// loaded the usual first layers and tags are known, so tests can build objects without one.
class Project {
 public:
  /// Reads <contentDir>/project.json and makes it current; a bad file is logged and nothing
  /// changes (false).
  static bool Load(const std::string& contentDir);
  /// The folder of the current project (the build's content folder until one is loaded).
  static const std::string& contentDir();

  /// The layer number of a name, or -1 when no layer has it.
  static int LayerIndex(std::string_view name);
  /// The name of a layer number ("" when unused or out of range).
  static const std::string& LayerName(int index);
  static bool HasTag(std::string_view tag);
  /// The property names of a shader, or nullptr when it is unknown. The list stays valid until
  /// the next Load.
  static const std::vector<std::string>* ShaderProperties(std::string_view shader);

  /// Setting up without a project file (tests): a shader, a layer, a tag.
  static void DefineShader(std::string name, std::vector<std::string> properties);
  static void DefineLayer(int index, std::string name);
  static void DefineTag(std::string tag);
  /// Back to the state before any Load: default layers and tags, no shaders, no scenes, the
  /// build's content folder.
  static void Reset();

  static constexpr int kLayerCount = 32;
};

}  // namespace engine
