/*
 * Runs a search for a race record as a routine that waits for an HTTP reply, checks it and then
 * loads the chosen map's scene. A click first drops the earlier search, then opens the panel and
 * starts a new routine. The members `search_` and `download_` always describe the current search,
 * and the routine compares its own request with `download_` to learn whether it still counts.
 */
#include "game/driving/MultiplayerCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WaitDone.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/driving/MultiplayerData.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerCanvas, engine::Component)

void MultiplayerCanvas::Describe(engine::ClassBuilder<MultiplayerCanvas>& c) {
  c.Field("multiplayerCanvas", &MultiplayerCanvas::multiplayerCanvas)
      .Field("textInfo", &MultiplayerCanvas::textInfo)
      .Method("ClickMap", &MultiplayerCanvas::ClickMap)
      .Method("ClickClose", &MultiplayerCanvas::ClickClose);
}

void MultiplayerCanvas::OnEnable() {
  if (multiplayerCanvas) multiplayerCanvas->SetActive(false);
  engine::Analytics::CustomEvent("showMapSelectionMultiplayer");
}

// The engine stops the routine itself; the request goes too, so no stale reply lingers.
void MultiplayerCanvas::OnDisable() { DropSearch(); }

void MultiplayerCanvas::OnStart() { version = engine::Application::version(); }

void MultiplayerCanvas::ClickMap(int map) {
  // Must come before the new routine starts, since it clears the handle and the request that the
  // new search will fill.
  DropSearch();
  mapIndex = map;
  if (multiplayerCanvas) multiplayerCanvas->SetActive(true);
  search_ = StartRoutine(DownloadData(map));
}

void MultiplayerCanvas::ClickClose() {
  DropSearch();
  if (multiplayerCanvas) multiplayerCanvas->SetActive(false);
}

void MultiplayerCanvas::DropSearch() {
  // Both members may already be empty here, so dropping twice or with no search under way is
  // harmless.
  if (search_) StopRoutine(search_);
  search_ = 0;
  if (download_) download_->Abort();
  download_.reset();
}

engine::Routine MultiplayerCanvas::DownloadData(int map) {
  // Map 3 gives a query with "map=3"; the version is escaped because it may hold characters that
  // have a meaning in a URL.
  auto request = engine::Http::Get(engine::Settings::Get("gameServer") + kDownloadPath + std::to_string(map) +
                                       "&version=" + engine::Http::Escape(version),
                                   engine::HttpOptions{kTimeoutSeconds});
  download_ = request;
  co_await engine::WaitDone{request};
  // The local pointer keeps this request alive for the comparison. Leaving here without touching
  // the members matters, because they may already belong to a newer search.
  if (download_ != request) co_return;  // replaced or dropped meanwhile
  download_.reset();
  // The handle is cleared while the routine still runs, so a later DropSearch does not try to stop
  // a search that has ended.
  search_ = 0;
  // The reply's status is not looked at: only a request without a reply failed. A reply over
  // the body cap fails without one.
  if (request->failed() && request->responseCode() == 0) {
    engine::Log::Info("Opponent search: download failed (" + request->error() + ")");
    SetInfo(kErrorText);
    co_return;
  }
  std::string why;
  std::shared_ptr<MultiplayerData> record = MultiplayerData::FromJson(request->text(), &why);
  // Both the parser and this check write their reason to `why`, so one branch below handles either
  // failure.
  if (record && !record->IsRaceable(&why)) record.reset();
  if (!record) {
    engine::Log::Info("Opponent search: the reply is no usable race record (" + why + ")");
    SetInfo(kErrorText);
    co_return;
  }
  // Has to be stored before the scene loads, as the ghost car reads it from there in its OnStart.
  GamePlayData::multiplayerData = std::move(record);
  SetInfo(kFoundText);
  if (Dialogs::instance && Dialogs::instance->loadingGame) Dialogs::instance->loadingGame->SetActive(true);
  engine::SceneManager::LoadScene("Map" + std::to_string(map));
}

void MultiplayerCanvas::SetInfo(const std::string& text) {
  if (textInfo) textInfo->text = text;
}

}  // namespace game
