/*
 * Turns a player action into a query address and sends it from a routine that waits for the
 * request without reading its result.
 */
#include "game/core/ServerAnalytics.h"

#include "engine/core/WaitDone.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/ClaimInstance.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ServerAnalytics, engine::Component)

void ServerAnalytics::Describe(engine::ClassBuilder<ServerAnalytics>& /*c*/) {}

void ServerAnalytics::OnCreate() {
  ClaimInstance(instance, *this);
}

void ServerAnalytics::Record(std::string_view action, std::string_view package, int backButtonScene) {
  using engine::Http;
  // Values are escaped so that an & or = inside one cannot split the query.
  SendToServer(engine::Settings::Get("gameServer") + "/ios/kestrelspin.php?a=" + Http::Escape(action) +
               "&u=" + Http::Escape(SaveSystem::GetUsername()) + "&package=" + Http::Escape(package) +
               "&backButtonScene=" + Http::Escape(std::to_string(backButtonScene)));
}

void ServerAnalytics::SendToServer(const std::string& url) { StartRoutine(Send(url)); }

// Takes the address by value, because the routine can outlive the string that Record built.
engine::Routine ServerAnalytics::Send(std::string url) {
  auto request = engine::Http::Get(std::move(url));
  co_await engine::WaitDone{request};
}

}  // namespace game
