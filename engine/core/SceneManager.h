#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Scene loading as the game sees it. A load is carried out at the end of the frame that asked
/// for it; the scenes of the build are numbered by their place in the build list.
class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static Scene* activeScene();
  /// Name and build index of the active scene ("" and -1 when none).
  static std::string activeSceneName();
  static int activeSceneIndex();
  static bool loadPending();

  static const std::vector<std::string>& buildScenes();
  static void SetBuildScenes(std::vector<std::string> names);
  /// Index of a scene in the build list, or -1.
  static int BuildIndexOf(std::string_view name);

  /// Builds a scene's objects (no hooks run); returns nullptr after logging why it cannot.
  using Loader = std::function<std::unique_ptr<Scene>(const std::string& name, int buildIndex)>;
  static void SetLoader(Loader loader);
  static const Loader& loader();
};

}  // namespace engine
