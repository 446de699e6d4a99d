/*
 * Replays an opponent's recorded drive on a vehicle. OnStart validates the record and sets the
 * first target, and the start event raises `canStart`. From then on the physics steps choose the
 * target position while the frames move the car towards it, so the two share `nextPosition`. The
 * travelled distance is summed from the positions the car really takes, not from the samples.
 */
#include "game/driving/MultiplayerCar.h"

#include <cctype>
#include <string_view>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/core/ClaimInstance.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/driving/MultiplayerData.h"
#include "game/vehicles/VehicleBuilder.h"

namespace game {
namespace {

/// The colour of an HTML colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA"); any other text
/// gives a colour of all zeros, which is what the body is painted with then.
engine::Color HtmlColor(std::string_view text) {
  // Only lengths 4, 5, 7 and 9 pass: "#FFF" is accepted, "#FFFFF" with its six characters is not.
  // The length is tested first, so an empty text never reaches text[0].
  const bool wellFormed = text.size() >= 4 && text.size() <= 9 && text.size() != 6 && text.size() != 8 &&
                          text[0] == '#' && [&] {
                            // The cast is needed because isxdigit is undefined for negative char
                            // values.
                            for (char ch : text.substr(1))
                              if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
                            return true;
                          }();
  return wellFormed ? Helper::StringToColor(text) : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace

TARMAC_REGISTER_COMPONENT(MultiplayerCar, engine::Component)

void MultiplayerCar::Describe(engine::ClassBuilder<MultiplayerCar>& c) {
  c.Field("threshold", &MultiplayerCar::threshold)
      .Method("Started", &MultiplayerCar::Started)
      // After the vehicle's own builder has dressed it, so the see-through body stays.
      .Order(10);
}

void MultiplayerCar::OnCreate() {
  ClaimInstance(instance, *this);
}

void MultiplayerCar::OnEnable() { EventManager::StartListening("StartRecording", {this, &MultiplayerCar::Started}); }

void MultiplayerCar::OnDisable() {
  EventManager::StopListening("StartRecording", {this, &MultiplayerCar::Started});
  // With the flag down OnFrame places the car at `tempPosition`, so a re-enabled ghost waits there
  // for the next start event.
  canStart = false;
}

void MultiplayerCar::OnStart() {
  if (GamePlayData::singlePlayer) {
    gameObject().SetActive(false);
    return;
  }
  std::string why;
  if (!GamePlayData::multiplayerData) why = "there is no opponent's record";
  else if (!GamePlayData::multiplayerData->IsRaceable(&why)) why = "the opponent's record cannot be raced: " + why;
  // The reason doubles as the result: it stays empty only when a record exists and can be raced.
  if (!why.empty()) {
    engine::Log::Warning("MultiplayerCar: " + why + "; the ghost car stays inactive");
    gameObject().SetActive(false);
    return;
  }
  record_ = GamePlayData::multiplayerData;
  vehicleBuilder = GetComponent<VehicleBuilder>();
  if (vehicleBuilder) vehicleBuilder->SetTransparentBody(kBodyOpacity);
  // Sample 1 exists because IsRaceable demands at least two samples.
  nextPosition = record_->Sample(1);
}

void MultiplayerCar::ApplyLook() {
  if (vehicleBuilder && vehicleBuilder->bodyColorMaterial)
    vehicleBuilder->bodyColorMaterial->SetColor(HtmlColor(record_->bodyColor));
  else
    engine::Log::Error("MultiplayerCar bodycolor error");
  if (vehicleBuilder)
    vehicleBuilder->SetWrap(record_->wrap, "#FFFFFF", 1.0f, 1.0f, 0.0f, 0.0f);
  else
    engine::Log::Error("MultiplayerCar wrap error");
}

void MultiplayerCar::OnFrame() {
  // ApplyLook dereferences `record_`, so it must not run before OnStart has filled it.
  if (!called) {
    called = true;
    ApplyLook();
  }
  engine::Transform& t = transform();
  // With a rate of 3 and a frame of 0.02 s the car covers 0.06 of the remaining way: 0.6 units
  // when the target is 10 away.
  const engine::Vector3 position =
      canStart ? engine::Vector3::Lerp(t.position(), nextPosition, kFollowRate * engine::Time::deltaTime())
               : tempPosition;
  t.SetPosition(position);
  // Has to be added before `previousPosition` is overwritten, or every step would measure zero.
  distance += engine::Vector3::Distance(previousPosition, position);
  previousPosition = position;
}

void MultiplayerCar::OnPhysicsStep() {
  if (!canStart) return;
  // At or past the threshold, as the recorder counts, so a threshold below 1 still advances.
  if (++counter < threshold) return;
  counter = 0;
  ++positionCounter;
  // With three samples the first advance targets sample 2. The next makes the index 3, so the
  // target becomes a point ahead of the car's current position and is renewed at each later
  // advance.
  if (positionCounter < record_->sampleCount())
    nextPosition = record_->Sample(positionCounter);
  else
    nextPosition = transform().position() + engine::Vector3{0.0f, 0.0f, kPastEndStep};
}

void MultiplayerCar::Started() { canStart = true; }

}  // namespace game
