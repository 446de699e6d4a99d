#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Fetches the remote app settings from the game server once per process, before the splash
/// scene's first frame, and keeps them in statics. Whatever happens (a reply, an error, no
/// server set, 10 s of game time without an answer) the fetch ends and the launch goes on.
class ServerAppSettings : public engine::Component {
  TARMAC_COMPONENT(ServerAppSettings)
 public:
  /// Whether the double-reward button may be offered (not 0).
  static inline int showDoubleReward = 1;
  /// Fourth field of the reply; nothing reads it.
  static inline std::string skipType = "0";
  /// The address the more-games button opens.
  static inline std::string moreGamesLink;
  /// The fetch of this process has ended, with or without a reply.
  static inline bool fetchedFromServer = false;
  /// No reply has been parsed yet in this process.
  static inline bool firstRun = true;

  /// The application's version text sent with the request.
  std::string version;

  /// Seconds of game time after which an unanswered fetch is given up.
  static constexpr float kTimeoutSeconds = 10.0f;
  /// Separator of the reply's fields.
  static constexpr std::string_view kSeparator = "<->";

  static void Describe(engine::ClassBuilder<ServerAppSettings>& c);
  void OnStart() override;

  /// Applies a reply "a<->b<->showDoubleReward<->skipType<->moreGamesLink": fields that are
  /// missing keep their values, a third field that is not a whole number sets 0; then ends the fetch.
  void ParseData(std::string_view data);
  /// Ends the fetch (the splash gate then loads the garage).
  void LoadGarage();

  /// Back to the values of a fresh process (tests).
  static void ResetStatics();

 private:
  engine::Routine Fetch();
};

}  // namespace game
