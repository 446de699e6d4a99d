#pragma once
#include <memory>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/HttpRequest.h"
#include "engine/ui/Text.h"

namespace game {

/// The opponent search panel of the race screen: a map card opens it and it downloads a race
/// record for that map from the game server; a usable record is kept in `GamePlayData` and the
/// map scene loads, anything else shows the error text. Only the search of the card clicked
/// last can load a map: a new click or closing the panel drops the search under way.
class MultiplayerCanvas : public engine::Component {
  TARMAC_COMPONENT(MultiplayerCanvas)
 public:
  /// The search panel.
  engine::Ref<engine::SceneObject> multiplayerCanvas;
  /// Its status text.
  engine::Ref<engine::Text> textInfo;
  /// Map of the search under way.
  int mapIndex = 0;
  /// The application's version text sent with the download; empty when it has none.
  std::string version;

  static constexpr const char* kDownloadPath = "/ios/multiplayer_tq.php?action=read&map=";
  static constexpr const char* kErrorText = "ERROR. PLEASE, CHECK YOUR INTERNET CONNECTION.";
  static constexpr const char* kFoundText = "OPPONENT FOUND, LOADING GAMEPLAY.";
  /// Seconds a download may take before it counts as failed.
  static constexpr double kTimeoutSeconds = 10.0;

  static void Describe(engine::ClassBuilder<MultiplayerCanvas>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  /// Opens the panel and searches an opponent's record for the map, in place of any search under way.
  void ClickMap(int mapIndex);
  /// Closes the panel; the search under way ends without loading anything.
  void ClickClose();

 private:
  engine::Routine DownloadData(int map);
  /// Ends the search under way, if any, so that it can no longer load a map.
  void DropSearch();
  void SetInfo(const std::string& text);

  engine::RoutineHandle search_ = 0;
  std::shared_ptr<engine::HttpRequest> download_;
};

}  // namespace game
