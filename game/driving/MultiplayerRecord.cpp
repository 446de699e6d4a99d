/*
 * Samples the vehicle's position during a race and posts the result as a form. The two recording
 * events drive it: the start event builds a fresh record with the driver, vehicle and map details,
 * physics steps append positions to it, and the stop event ends sampling and hands the record's
 * JSON to an upload routine. That routine waits for the reply without blocking the game, and the
 * outcome only reaches the log.
 */
#include "game/driving/MultiplayerRecord.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/WaitDone.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MultiplayerRecord, engine::Component)

void MultiplayerRecord::Describe(engine::ClassBuilder<MultiplayerRecord>& c) {
  c.Field("canRecord", &MultiplayerRecord::canRecord)
      .Field("threshold", &MultiplayerRecord::threshold)
      .Method("StartRecording", &MultiplayerRecord::StartRecording)
      .Method("StopRecording", &MultiplayerRecord::StopRecording)
      .Method("SendDataToServer", &MultiplayerRecord::SendDataToServer);
}

void MultiplayerRecord::OnEnable() {
  // Listening lasts only while the component is enabled; OnDisable removes the same pairs of
  // object and method, so an event cannot reach a disabled recorder.
  EventManager::StartListening("StartRecording", {this, &MultiplayerRecord::StartRecording});
  EventManager::StartListening("StopRecording", {this, &MultiplayerRecord::StopRecording});
}

void MultiplayerRecord::OnDisable() {
  EventManager::StopListening("StartRecording", {this, &MultiplayerRecord::StartRecording});
  EventManager::StopListening("StopRecording", {this, &MultiplayerRecord::StopRecording});
}

void MultiplayerRecord::OnStart() {
  std::string applicationVersion = engine::Application::version();
  if (!applicationVersion.empty()) version = std::move(applicationVersion);
}

void MultiplayerRecord::OnPhysicsStep() {
  if (!canRecord || !multiplayerData) return;
  // At or past the threshold rather than equal to it, so a threshold below 1 samples every
  // step instead of never.
  if (++counter < threshold) return;
  // With a threshold of 5, counts 1 to 4 return above and the fifth step takes a sample, so from a
  // zero count the first position is stored on the fifth step.
  counter = 0;
  multiplayerData->AddSample(transform().position());
}

void MultiplayerRecord::StartRecording() {
  // A new object rather than a cleared one, so samples of an earlier drive cannot mix into this
  // one.
  multiplayerData = std::make_shared<MultiplayerData>();
  multiplayerData->username = SaveSystem::GetUsername();
  multiplayerData->vehicle = Data::selectedVehicle;
  multiplayerData->map = GamePlayData::terrain;
  multiplayerData->bodyColor = SaveSystem::OwnedVehicleGetBodyColor(Data::selectedVehicle);
  multiplayerData->wrap = SaveSystem::OwnedVehicleGetCustomization(Data::selectedVehicle, "Wrap");
  canRecord = true;
  engine::Log::Debug("Start recording");
}

void MultiplayerRecord::StopRecording() {
  // Sampling is off before the record is turned into JSON, so the upload holds exactly what was
  // driven up to the stop.
  canRecord = false;
  SendDataToServer();
}

void MultiplayerRecord::SendDataToServer() {
  if (!multiplayerData) {
    engine::Log::Info("Race record: no recording was started, nothing to upload");
    return;
  }
  // The JSON is made here and handed over as text, so a recording started during the upload does
  // not alter what is sent.
  StartRoutine(Upload(multiplayerData->ToJson()));
}

// The text is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
engine::Routine MultiplayerRecord::Upload(std::string content) {
  auto request = engine::Http::PostForm(engine::Settings::Get("gameServer") + kUploadPath,
                                        {{"content", std::move(content)},
                                         {"username", SaveSystem::GetUsername()},
                                         {"map", std::to_string(GamePlayData::terrain)},
                                         {"vehicle", std::to_string(Data::selectedVehicle)},
                                         {"version", version}});
  co_await engine::WaitDone{request};
  // Only a request that got no reply at all failed; the reply's status is not looked at.
  if (request->failed() && request->responseCode() == 0)
    engine::Log::Info("Error While Sending: " + request->error());
  else
    engine::Log::Info("Received: " + engine::PrintableText::Escape(request->text(), kLoggedReplyBytes));
}

}  // namespace game
