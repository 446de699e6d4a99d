#pragma once
#include <string>
#include <string_view>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Sends analytics records of player actions to the game server; the reply is ignored and
/// nothing is retried. One instance per process: a later copy destroys its own object.
class ServerAnalytics : public engine::Component {
  TARMAC_COMPONENT(ServerAnalytics)
 public:
  static inline engine::Ref<ServerAnalytics> instance;

  static void Describe(engine::ClassBuilder<ServerAnalytics>& c);
  void OnCreate() override;

  /// Sends one record of `action` with the player's name.
  void Record(std::string_view action, std::string_view package = "", int backButtonScene = -1);
  /// GET on the address; the outcome is dropped.
  void SendToServer(const std::string& url);

 private:
  engine::Routine Send(std::string url);
};

}  // namespace game
