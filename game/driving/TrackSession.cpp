/*
 * Takes one track run through Waiting, Running and Ended. OnStart settles the mode and holds the
 * car, OnFrame starts the run and counts time, OnPhysicsStep scores drifting, and OnTriggerEnter
 * catches the finish. The time limit, the finish and a battle win all lead to End, which leaves
 * Running first, so a run ends only once. Targets, awards and the time limit come from
 * GamePlayData; the car is looked up through VehicleSpawner at each use, and a missing one is
 * tolerated.
 */
#include "game/driving/TrackSession.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/packages/CarController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MultiplayerFinish.h"
#include "game/driving/VehicleSpawner.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

std::string Points(int points) { return Helper::FormatN0(points) + " POINTS"; }

const char* PlaceTitle(int place) {
  switch (place) {
    case 1: return "1ST PLACE!";
    case 2: return "2ND PLACE";
    case 3: return "3RD PLACE";
    default: return "NO PLACE";
  }
}

int AwardOf(int place) {
  switch (place) {
    case 1: return GamePlayData::firstPlaceAward;
    case 2: return GamePlayData::secondPlaceAward;
    case 3: return GamePlayData::thirdPlaceAward;
    default: return 0;
  }
}

}  // namespace

TARMAC_REGISTER_COMPONENT(TrackSession, engine::Component)

void TrackSession::Describe(engine::ClassBuilder<TrackSession>& c) {
  c.Field("loadingCard", &TrackSession::loadingCard)
      .Field("hud", &TrackSession::hud)
      .Field("timerText", &TrackSession::timerText)
      .Field("pointsText", &TrackSession::pointsText)
      .Field("result", &TrackSession::result)
      .Field("resultTitle", &TrackSession::resultTitle)
      .Field("resultScore", &TrackSession::resultScore)
      .Field("resultAward", &TrackSession::resultAward)
      .Field("resultBest", &TrackSession::resultBest)
      .Field("driftMinSpeed", &TrackSession::driftMinSpeed)
      .Field("driftMinSteer", &TrackSession::driftMinSteer)
      .Field("driftPointsRate", &TrackSession::driftPointsRate)
      // After the spawner has brought the player's vehicle in, and before the vehicle's own
      // physics step, so the hold is in place whenever the vehicle moves.
      .Order(-10);
}

int TrackSession::PlaceOfTime(float seconds) {
  const float targets[] = {GamePlayData::firstPlaceTime, GamePlayData::secondPlaceTime, GamePlayData::thirdPlaceTime};
  // Targets are tried from first place down, so the best match wins, and a target of 0 or less is
  // skipped. With targets 60, 70 and 80, a run of 65 seconds misses 60, meets 70 and returns 2;
  // exactly 60 returns 1.
  for (int k = 0; k < 3; ++k)
    if (targets[k] > 0.0f && seconds <= targets[k]) return k + 1;
  return 0;
}

int TrackSession::PlaceOfPoints(int score) {
  const int targets[] = {GamePlayData::firstPlacePoints, GamePlayData::secondPlacePoints, GamePlayData::thirdPlacePoints};
  // Works like PlaceOfTime with the comparison reversed: targets 3000, 2000 and 1000 give 2500
  // points place 2. Without the test for a positive target, a score of 0 would take first place
  // when no target is set.
  for (int k = 0; k < 3; ++k)
    if (targets[k] > 0 && score >= targets[k]) return k + 1;
  return 0;
}

bool TrackSession::HasGoal() const { return mode_ == kDrift || mode_ == kTimeAttack || mode_ == kBattle; }

float TrackSession::TimeLimit() const {
  return GamePlayData::timeLimit > 0.0f ? GamePlayData::timeLimit : kDefaultTimeLimit;
}

void TrackSession::OnStart() {
  mode_ = GamePlayData::mode;
  // One range test is enough because the modes are numbered 0 to 3 without gaps. Training is the
  // fallback since it needs no targets and never reaches End.
  if (mode_ < kDrift || mode_ > kBattle) {
    engine::Log::Warning("Track: mode " + std::to_string(mode_) + " is no track mode; the track is driven as training");
    mode_ = kTraining;
  }
  if (result) result->SetActive(false);
  if (hud) hud->SetActive(false);
  if (pointsText) pointsText->gameObject().SetActive(mode_ == kDrift || mode_ == kBattle);
  if (GamePlayData::timeLimit <= 0.0f && HasGoal())
    engine::Log::Warning("Track: the card gave no time limit; the run has " + Helper::FormatSeconds(kDefaultTimeLimit));
  Hold(true);
}

void TrackSession::Hold(bool held) const {
  engine::CarController* car = VehicleSpawner::instance ? VehicleSpawner::instance->carController.get() : nullptr;
  // Only the handbrake input is written; speed, pedals and engine are left alone, unlike in
  // TPC_Bridge::HoldVehicle.
  if (car) car->handbrakeInput = held ? 1.0f : 0.0f;
}

void TrackSession::ShowHud() const {
  // Time attack counts up and the other goals count down: 45 seconds into a limit of 120, the
  // first shows 45 and the others 75.
  if (mode_ == kTimeAttack) SetText(timerText, Helper::FormatSeconds(elapsed));
  else SetText(timerText, Helper::FormatSeconds(engine::Mathf::Max(0.0f, TimeLimit() - elapsed)));
  SetText(pointsText, Points(static_cast<int>(points)));
}

void TrackSession::OnFrame() {
  if (state == State::Waiting) {
    // A missing card counts as hidden, so the run then starts on the first frame. Testing the
    // hierarchy also covers a card hidden through its parent.
    if (loadingCard && loadingCard->activeInHierarchy()) return;
    state = State::Running;
    Hold(false);
    if (hud) hud->SetActive(HasGoal());
    if (HasGoal()) ShowHud();
    // Returning before the time is added keeps elapsed at 0 on the starting frame, so none of the
    // loading time counts.
    return;
  }
  if (state != State::Running || !HasGoal()) return;
  elapsed += engine::Time::deltaTime();
  if (elapsed >= TimeLimit()) {
    // Cuts off the last frame's overshoot, so elapsed ends at 120 and not at 120.02, for example.
    elapsed = TimeLimit();
    End(false);
    return;
  }
  ShowHud();
}

void TrackSession::OnPhysicsStep() {
  if (state == State::Waiting) {
    // Each step: a pedal pressed under the loading card must not take the car away.
    Hold(true);
    return;
  }
  if (state != State::Running || (mode_ != kDrift && mode_ != kBattle)) return;
  const engine::CarController* car = VehicleSpawner::instance ? VehicleSpawner::instance->carController.get() : nullptr;
  if (!car) return;
  // The sign is dropped so that left and right turns score alike, and the clamp keeps an input
  // beyond full lock from scoring extra.
  const float steer = std::fabs(engine::Mathf::Clamp(car->steerInput, -1.0f, 1.0f));
  // Both thresholds must be met. With the default settings, 60 km/h at half steering earns 60 *
  // 0.5 * 10 = 300 points a second, while 29 km/h or a steering of 0.1 earns nothing.
  if (car->speed() >= driftMinSpeed && steer >= driftMinSteer)
    points += car->speed() * steer * driftPointsRate * engine::Time::deltaTime();
  // Points are cut to a whole number just as in End, so a run stopped here also gets place 1
  // there. Without a first-place target this never fires and the time limit ends the battle.
  if (mode_ == kBattle && PlaceOfPoints(static_cast<int>(points)) == 1) End(false);
}

void TrackSession::OnTriggerEnter(engine::Collider& other) {
  // A crossing before the start or after the end is ignored, as is one in any other mode.
  if (state != State::Running || mode_ != kTimeAttack) return;
  if (other.gameObject().layer() != engine::LayerMask::NameToLayer(MultiplayerFinish::kPlayerLayer)) return;
  End(true);
}

void TrackSession::End(bool crossedFinish) {
  state = State::Ended;
  const int track = GamePlayData::terrain;
  const bool reverse = GamePlayData::reverseTrack;
  const int score = static_cast<int>(points);
  std::string title, shown, best;
  if (mode_ == kTimeAttack) {
    // Running out of time takes no place, even when the limit lies within a target: with a limit
    // of 60 and a third-place time of 90, PlaceOfTime alone would give a place.
    place = crossedFinish ? PlaceOfTime(elapsed) : 0;
    title = crossedFinish ? PlaceTitle(place) : "TIME IS UP";
    shown = crossedFinish ? "TIME " + Helper::FormatSeconds(elapsed) : "NOT FINISHED";
    if (crossedFinish) SaveSystem::SetBestTime(elapsed, track, reverse);
    // Read after the save, so the screen shows what is stored once this run has been handed in. A
    // value of 0 or less leaves the line empty.
    const float now = SaveSystem::GetBestTime(track, reverse);
    if (now > 0.0f) best = "BEST " + Helper::FormatSeconds(now);
  } else {
    place = PlaceOfPoints(score);
    title = PlaceTitle(place);
    shown = Points(score);
    if (mode_ == kDrift) {
      SaveSystem::SetBestDrift(score, track, reverse);
      best = "BEST " + Points(SaveSystem::GetBestDrift(track, reverse));
    } else {
      // Only first place wins a battle; second and third can still pay an award.
      GamePlayData::isPlayerWinner = place == 1;
    }
  }
  // Place 0 yields an award of 0: no money is added, but the result screen still shows the figure.
  award = AwardOf(place);
  if (award > 0) SaveSystem::AddMoney(award, false);
  engine::Log::Info("Track: " + title + ", " + shown + ", award " + Helper::FormatN0(award));

  if (hud) hud->SetActive(false);
  SetText(resultTitle, title);
  SetText(resultScore, shown);
  SetText(resultAward, Helper::FormatN0(award));
  SetText(resultBest, best);
  if (result) result->SetActive(true);
  // The result holds the game as the lesson dialogs do; the car stands.
  Hold(true);
  // The audio pause and the time scale act on the whole game, not just on this component, and
  // nothing in this class sets them back.
  engine::AudioListener::pause = true;
  engine::Time::SetTimeScale(GamePlayData::kHeldTimeScale);
}

}  // namespace game
