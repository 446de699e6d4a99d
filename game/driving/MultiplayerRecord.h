#pragma once
#include <memory>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "game/driving/MultiplayerData.h"

namespace game {

/// Records the player's drive in a race: from "StartRecording" on it samples the world position
/// of its object every `threshold` physics steps into a new race record, and on "StopRecording"
/// uploads that record to the game server's race-record script. Sits on the player's vehicle.
class MultiplayerRecord : public engine::Component {
  TARMAC_COMPONENT(MultiplayerRecord)
 public:
  /// Sampling is on.
  bool canRecord = false;
  /// The record being built; a new one at each start, kept after the upload. Null until the first start.
  std::shared_ptr<MultiplayerData> multiplayerData;
  /// Physics steps since the last sample; carried over from one recording to the next.
  int counter = 0;
  /// Physics steps per sample.
  int threshold = 5;
  /// Version sent with the upload: the application's version text, or "1" when it has none.
  std::string version = "1";

  /// Path and query of the upload on the game server.
  static constexpr const char* kUploadPath = "/ios/multiplayer_tq.php?action=add";
  /// The most of the server's reply to an upload that goes to the log.
  static constexpr std::size_t kLoggedReplyBytes = 200;

  static void Describe(engine::ClassBuilder<MultiplayerRecord>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPhysicsStep() override;

  /// Starts a new record of the selected owned vehicle on the current map.
  void StartRecording();
  /// Stops sampling and uploads the record; with no record started nothing is sent.
  void StopRecording();
  /// Uploads the current record at once (nothing when there is none).
  void SendDataToServer();

 private:
  engine::Routine Upload(std::string content);
};

}  // namespace game
