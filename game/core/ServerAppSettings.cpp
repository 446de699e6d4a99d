#include "game/core/ServerAppSettings.h"

#include "engine/core/Log.h"
#include "engine/core/NextFrame.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/Helper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ServerAppSettings, engine::Component)

void ServerAppSettings::Describe(engine::ClassBuilder<ServerAppSettings>& c) {
  c.Method("LoadGarage", &ServerAppSettings::LoadGarage);
}

void ServerAppSettings::OnStart() { StartRoutine(Fetch()); }

engine::Routine ServerAppSettings::Fetch() {
  if (!firstRun) co_return;
  version = engine::Application::version();
  const std::string url = engine::Settings::Get("gameServer") + "/ios/app.php?id=" +
                          engine::Http::Escape(engine::Application::identifier()) +
                          "&v=" + engine::Http::Escape(version) + "&os=android";
  auto request = engine::Http::Get(url);
  float timer = 0.0f;
  while (!request->isDone()) {
    if (timer > kTimeoutSeconds) {
      request->Abort();
      engine::Log::Info("Remote settings: no answer within 10 s; the defaults stay");
      LoadGarage();
      co_return;
    }
    timer += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  if (request->failed()) {
    engine::Log::Info("Remote settings not fetched (" + request->error() + "); the defaults stay");
    LoadGarage();
    co_return;
  }
  ParseData(request->text());
}

void ServerAppSettings::ParseData(std::string_view data) {
  firstRun = false;
  const std::vector<std::string> fields = Helper::Explode(data, kSeparator);
  // Fields 1 and 2 are numbers the game does not use; whatever they hold changes nothing.
  if (fields.size() >= 3 && !Helper::TryParseInt(fields[2], showDoubleReward)) showDoubleReward = 0;
  if (fields.size() >= 4) skipType = fields[3];
  // The reply usually ends with a line end; the link is the address without it.
  if (fields.size() >= 5) moreGamesLink = std::string(Helper::Trim(fields[4]));
  LoadGarage();
}

void ServerAppSettings::LoadGarage() { fetchedFromServer = true; }

void ServerAppSettings::ResetStatics() {
  showDoubleReward = 1;
  // From a string, not a literal: GCC 12 at -O2 reads a literal's copy as overlapping (-Wrestrict).
  skipType = std::string("0");
  moreGamesLink.clear();
  fetchedFromServer = false;
  firstRun = true;
}

}  // namespace game
