/*
 * Drives the player's car along a line of ground points by turning its distance along that line
 * into steering, throttle and brake inputs, one frame at a time. Prepare builds the line and a
 * list of rule marks from the lesson's layout, while PrepareRoute builds it from given points with
 * a single end mark; one of them has to succeed before Drive is called. Drive projects the car
 * onto the line, lets the open marks lower a wanted speed, then steers and picks a pedal. Actions,
 * messages and mistakes gather as lines until TakeNews hands them over.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/driving/BlinkerArea.h"
#include "game/driving/CheckpointManager.h"
#include "game/driving/FinalCheckpoint.h"
#include "game/driving/LevelsManager.h"
#include "game/driving/MessageDialog.h"
#include "game/driving/ParkingZone.h"
#include "game/driving/SemaphoreArea.h"
#include "game/driving/SemaphoreManager.h"
#include "game/driving/SpeedLimit.h"
#include "game/driving/StaticHelper.h"
#include "game/driving/StopSignArea.h"
#include "game/driving/TPC_Bridge.h"
#include "game/driving/VehicleSpawner.h"
#include "game/driving/WaitPoint.h"

namespace app {
namespace {

using engine::Vector3;

/// Comfortable braking, in m/s², well inside the car's own brakes.
constexpr float kBraking = 2.0f;
/// Speeds in km/h: the careful driver's top speed, its margin under a limit, its speed into the
/// parking box, and the reckless driver's speed.
constexpr float kTopSpeed = 40.0f;
constexpr float kLimitMargin = 5.0f;
constexpr float kParkingApproach = 8.0f;
constexpr float kRecklessSpeed = 70.0f;
/// How far ahead on the route the steering aims, in metres.
constexpr float kLookAhead = 6.0f;
/// A fresh green: the careful driver sets off only this long after the light turned green, and
/// commits to crossing only this close to the stop line, so it clears the crossing in time.
constexpr float kFreshGreen = 2.0f;
constexpr float kCommitDistance = 10.0f;
/// Half the car's length and a margin: where the car's centre stops before a stop line.
constexpr float kStopLineGap = 3.5f;
/// The blinker goes on this many metres before a blinker zone.
constexpr float kSignalDistance = 12.0f;

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}

/// Every object of the active scene, depth first.
void Visit(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& f) {
  f(object);
  for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), f);
}

// The first match in depth-first order wins; the walk still goes on to the end, and the `found`
// test keeps later matches from replacing it.
game::LevelsManager* FindLevels() {
  engine::Scene* scene = engine::SceneManager::activeScene();
  if (!scene) return nullptr;
  game::LevelsManager* found = nullptr;
  for (const auto& root : scene->roots())
    Visit(*root, [&](engine::SceneObject& o) {
      if (!found) found = o.GetComponent<game::LevelsManager>();
    });
  return found;
}

}  // namespace

// The handlers are bound to this object and nothing sets the two flags back, so a pilot tells the
// outcome of one lesson; the next needs a new pilot.
Autopilot::Autopilot(bool reckless) : reckless_(reckless) {
  game::EventManager::StartListening("SuccessfulParking", {this, &Autopilot::OnParked});
  game::EventManager::StartListening("LevelFailed", {this, &Autopilot::OnFailed});
}

// Has to name the same event and handler pairs as the constructor; a pair left behind would call
// into a destroyed object.
Autopilot::~Autopilot() {
  game::EventManager::StopListening("SuccessfulParking", {this, &Autopilot::OnParked});
  game::EventManager::StopListening("LevelFailed", {this, &Autopilot::OnFailed});
}

bool Autopilot::Prepare(std::string& why) {
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  if (!spawner || !spawner->carController) {
    why = "the scene has no player's vehicle";
    return false;
  }
  car_ = spawner->carController;
  game::LevelsManager* levels = FindLevels();
  engine::SceneObject* layout = levels ? levels->gameObject().GetChild(game::GamePlayData::level) : nullptr;
  if (!layout) {
    why = "the scene has no layout for level " + std::to_string(game::GamePlayData::level);
    return false;
  }
  auto* route = layout->GetComponentInChildren<game::CheckpointManager>(true);
  if (!route) {
    why = "layout \"" + layout->name() + "\" has no route";
    return false;
  }

  // The car's own position opens the line. The line and its lengths must be complete before the
  // marks are made, because AddMark and PointAt read both.
  route_ = {Flat(car_->transform().position())};
  for (const auto& checkpoint : route->_checkpoints)
    if (checkpoint) route_.push_back(Flat(checkpoint->transform().position()));
  engine::SceneObject* parking = route->_finalCheckpoint.get();
  if (!parking) {
    why = "the route of \"" + layout->name() + "\" has no parking box";
    return false;
  }
  Vector3 bay = parking->transform().position();
  if (auto* box = parking->GetComponent<game::FinalCheckpoint>(); box && box->_frontZone && box->_rearZone)
    bay = (box->_frontZone->transform().position() + box->_rearZone->transform().position()) * 0.5f;
  route_.push_back(Flat(bay));
  // Running totals with one entry per point: legs of 10 m and 15 m give 0, 10, 25. Lookups index
  // both vectors together, so their sizes must match.
  lengths_ = {0.0f};
  for (std::size_t i = 1; i < route_.size(); ++i)
    lengths_.push_back(lengths_.back() + Vector3::Distance(route_[i - 1], route_[i]));

  marks_.clear();
  for (auto* zone : layout->GetComponentsInChildren<game::Curbside::StopSignArea>(true))
    AddMark(Mark::Kind::StopSign, zone->gameObject());
  for (auto* point : layout->GetComponentsInChildren<game::WaitPoint>(true))
    AddMark(Mark::Kind::WaitPoint, point->gameObject());
  for (auto* zone : layout->GetComponentsInChildren<game::BlinkerArea>(true)) {
    // The reference points into `marks_` and is valid until the next mark is added, so the fields
    // are filled in right here.
    Mark& m = AddMark(Mark::Kind::Blinker, zone->gameObject());
    m.side = zone->_blinkerType == game::BlinkerType::RightBlinker ? engine::IndicatorState::Right
                                                                     : engine::IndicatorState::Left;
  }
  for (auto* sign : layout->GetComponentsInChildren<game::SpeedLimit>(true))
    AddMark(Mark::Kind::SpeedSign, sign->gameObject()).limit = sign->speedLimit;
  const auto groups = layout->GetComponentsInChildren<game::SemaphoreManager>(true);
  for (auto* crossing : layout->GetComponentsInChildren<game::SemaphoreArea>(true)) {
    Mark& m = AddMark(Mark::Kind::Light, crossing->gameObject());
    // The crossing's lights are the nearest group; its red-light collider on the route's lane is
    // the one nearest the route.
    float nearest = 1e9f;
    for (auto* group : groups) {
      const float d = Vector3::Distance(Flat(group->transform().position()), Flat(crossing->transform().position()));
      if (d < nearest) nearest = d, m.lights = group;
    }
    if (!m.lights) continue;
    float closest = 1e9f;
    for (const auto& collider : m.lights->colliders) {
      if (!collider) continue;
      const Vector3 p = Flat(collider->transform().position());
      // Measures how far the collider lies beside the route: one 2 m off the lane beats one 6 m
      // away across the road.
      const float off = Vector3::Distance(p, PointAt(Project(p)));
      if (off < closest) closest = off, m.redCollider = collider;
    }
    // Starting from the present state keeps a light that is already green from looking like a
    // change to green in the first Drive.
    if (m.redCollider) m.wasRed = m.redCollider->activeSelf();
  }
  // AddMark measured the box object itself, but the car has to stop at the line's last point, so
  // the distance is overwritten.
  AddMark(Mark::Kind::Parking, *parking).s = lengths_.back();
  std::sort(marks_.begin(), marks_.end(), [](const Mark& a, const Mark& b) { return a.entry < b.entry; });
  shownMistakes_ = game::GamePlayData::infractions;
  // The start and the bay are not checkpoints and the parking mark is no rule zone: five
  // checkpoints make a route of seven points.
  News(std::string(reckless_ ? "reckless autopilot" : "autopilot") + " drives \"" + layout->name() + "\": " +
       std::to_string(route_.size() - 2) + " checkpoints, " + std::to_string(marks_.size() - 1) + " rule zones");
  return GetIn(why);
}

// True also when there is nothing to do: with no bridge, no character or an inactive one, the
// driver counts as seated.
bool Autopilot::GetIn(std::string& why) {
  game::TPC_Bridge* bridge = game::TPC_Bridge::instance.get();
  if (!bridge || !bridge->TPCObject || !bridge->TPCObject->activeInHierarchy()) return true;
  // On foot beside the car, as the lesson starts: the character's controls have the way in.
  engine::SceneObject* button = nullptr;
  for (auto* candidate : bridge->TPCObject->GetComponentsInChildren<engine::Button>())
    for (const auto& binding : candidate->onClick.bindings)
      if (binding.method == "GetInCar") button = &candidate->gameObject();
  if (!button || !engine::UiDriver().Click(*button)) {
    why = "the driver is on foot and no button gets into the car";
    return false;
  }
  News("got into the car");
  return true;
}

// With no points the route holds just the car's position, and Drive then returns without touching
// the inputs.
bool Autopilot::PrepareRoute(const std::vector<Vector3>& points, float cruiseKmh, std::string& why) {
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  if (!spawner || !spawner->carController) {
    why = "the scene has no player's vehicle";
    return false;
  }
  car_ = spawner->carController;
  cruise_ = cruiseKmh;
  route_ = {Flat(car_->transform().position())};
  for (const Vector3& p : points) route_.push_back(Flat(p));
  lengths_ = {0.0f};
  for (std::size_t i = 1; i < route_.size(); ++i)
    lengths_.push_back(lengths_.back() + Vector3::Distance(route_[i - 1], route_[i]));
  marks_.clear();
  Mark end;
  end.kind = Mark::Kind::End;
  end.s = end.entry = end.exit = lengths_.back();
  marks_.push_back(end);
  return GetIn(why);
}

// Turns negative past the end, since Project runs on along the last segment: 27 m on a 25 m route
// gives -2. Zero without a car or a route.
float Autopilot::remaining() const {
  if (!car_ || lengths_.empty()) return 0.0f;
  return lengths_.back() - Project(car_->transform().position());
}

Autopilot::Mark& Autopilot::AddMark(Mark::Kind kind, engine::SceneObject& object) {
  Mark m;
  m.kind = kind;
  m.object = &object;
  const Vector3 centre = Flat(object.transform().position());
  m.s = Project(centre);
  m.entry = m.exit = m.s;
  if (auto* collider = object.GetComponent<engine::Collider>()) {
    const engine::Bounds b = collider->bounds();
    const Vector3 dir = DirectionAt(m.s);
    // Half the box's reach along the route: extents of 4 in x and 2 in z on a direction of (0.6,
    // 0.8) give 2.4 + 1.6 = 4 m on either side of the centre.
    const float half = std::fabs(dir.x) * b.extents.x + std::fabs(dir.z) * b.extents.z;
    m.s = Project(Flat(b.center));
    m.entry = m.s - half;
    m.exit = m.s + half;
  }
  marks_.push_back(m);
  return marks_.back();
}

float Autopilot::Project(const Vector3& p) const {
  float best = 0.0f;
  float bestDistance = 1e30f;
  for (std::size_t i = 1; i < route_.size(); ++i) {
    const Vector3 a = route_[i - 1];
    const Vector3 ab = route_[i] - a;
    const float length = lengths_[i] - lengths_[i - 1];
    // Two equal points in a row make a segment of no length, which would divide by zero below.
    if (length <= 0.0f) continue;
    float t = Vector3::Dot(Flat(p) - a, ab) / (length * length);
    // The first segment reaches back and the last one on, so points beyond the ends project too.
    if (i > 1) t = std::max(t, 0.0f);
    if (i + 1 < route_.size()) t = std::min(t, 1.0f);
    const float d = Vector3::Distance(Flat(p), a + ab * t);
    if (d < bestDistance) bestDistance = d, best = lengths_[i - 1] + t * length;
  }
  return best;
}

Vector3 Autopilot::PointAt(float s) const {
  if (route_.size() < 2) return route_.empty() ? Vector3() : route_.front();
  // Stops at the first segment whose end reaches `s`, or at the last one. With lengths 0, 10, 25
  // and s = 16 that is the second, at (16 - 10) / 15 = 0.4; past the end the fraction exceeds 1
  // and the point runs on straight.
  std::size_t i = 1;
  while (i + 1 < route_.size() && s > lengths_[i]) ++i;
  const float length = lengths_[i] - lengths_[i - 1];
  const float t = length > 0.0f ? (s - lengths_[i - 1]) / length : 0.0f;
  return route_[i - 1] + (route_[i] - route_[i - 1]) * t;
}

Vector3 Autopilot::DirectionAt(float s) const {
  if (route_.size() < 2) return Vector3::forward();
  std::size_t i = 1;
  while (i + 1 < route_.size() && s > lengths_[i]) ++i;
  return (route_[i] - route_[i - 1]).normalized();
}

// From v² = 2 · braking · distance: 9 m ahead allows 6 m/s, about 22 km/h. Within 0.1 m of the
// point, or past it, the answer is 0, which makes Drive hold the car.
float Autopilot::StopSpeed(float distance) { return distance <= 0.1f ? 0.0f : std::sqrt(2.0f * kBraking * distance); }

void Autopilot::Signal(engine::IndicatorState side) {
  // What the HUD's blinker buttons do: switch the package's indicator, then the spawner's handler.
  game::VehicleSpawner* spawner = game::VehicleSpawner::instance.get();
  if (!spawner || !car_) return;
  // A toggle: the same side again switches off, the other side switches over. Drive relies on this
  // to end a signal.
  car_->indicatorsOn = car_->indicatorsOn == side ? engine::IndicatorState::Off : side;
  if (side == engine::IndicatorState::Left) spawner->ClickLeftBlinker();
  else spawner->ClickRightBlinker();
}

void Autopilot::News(std::string line) { news_.push_back(std::move(line)); }

std::vector<std::string> Autopilot::TakeNews() {
  WatchFeed();
  std::vector<std::string> out;
  out.swap(news_);
  return out;
}

void Autopilot::WatchFeed() {
  if (auto* feed = game::MessageDialog::instance.get(); feed && feed->text) {
    const std::string& shown = feed->text->text;
    // Blank text is remembered though not reported, so the same message shown again after a blank
    // counts as new.
    if (shown != shownMessage_) {
      shownMessage_ = shown;
      if (!shown.empty()) News("message: " + shown);
    }
  }
  if (game::GamePlayData::infractions != shownMistakes_) {
    shownMistakes_ = game::GamePlayData::infractions;
    News("mistakes: " + std::to_string(shownMistakes_) + "/" + std::to_string(game::GamePlayData::maxInfractions));
  }
}

void Autopilot::Drive() {
  WatchFeed();
  engine::CarController* car = car_.get();
  if (!car || route_.size() < 2) return;
  const Vector3 position = Flat(car->transform().position());
  const float s = Project(position);
  const float now = engine::Time::time();
  const float speed = car->speed() / 3.6f;  // m/s

  float limit = static_cast<float>(game::StaticHelper::instance ? game::StaticHelper::instance->currentSpeedLimit : 30);
  // A ceiling in m/s that the marks below can lower but not raise, so the strictest one decides. A
  // limit of 30 gives 25 km/h, one of 60 gives the top speed of 40.
  float wanted =
      (reckless_ ? kRecklessSpeed : cruise_ > 0.0f ? cruise_ : std::min(kTopSpeed, limit - kLimitMargin)) / 3.6f;

  for (Mark& m : marks_) {
    // The reckless driver skips the parking and end marks too, so no mark brings it to a stand at
    // the end of the route.
    if (m.done || reckless_) continue;
    const bool gone = !m.object || !m.object->activeInHierarchy();
    switch (m.kind) {
      case Mark::Kind::StopSign:
        // The zone going inactive ends the stop; until then the car is held at the zone's centre.
        // The entry test keeps a zone that is inactive from afar from being reported early.
        if (gone && s > m.entry) {
          m.done = true;
          News("stopped at the stop sign");
          break;
        }
        wanted = std::min(wanted, StopSpeed(m.s - s));
        break;
      case Mark::Kind::WaitPoint:
        if (gone && s > m.entry) {
          m.done = true;
          News("waited at the wait point");
          break;
        }
        wanted = std::min(wanted, StopSpeed(m.s - s));
        break;
      case Mark::Kind::SpeedSign: {
        if (s > m.entry) {
          m.done = true;
          break;
        }
        const float sign = std::max(0.0f, static_cast<float>(m.limit) - kLimitMargin) / 3.6f;
        // The speed from which braking still reaches the sign's speed 3.5 m before its near edge:
        // for a sign of 30 (25 km/h, 6.9 m/s) with 9 m to go, √(48 + 36) is about 9.2 m/s, or 33
        // km/h.
        wanted = std::min(wanted, std::sqrt(sign * sign + 2.0f * kBraking * std::max(0.0f, m.entry - kStopLineGap - s)));
        break;
      }
      case Mark::Kind::Blinker:
        if (!m.signalled && s >= m.entry - kSignalDistance) {
          m.signalled = true;
          Signal(m.side);
          News(std::string("blinker ") + (m.side == engine::IndicatorState::Left ? "left" : "right"));
        }
        if (m.signalled && gone) {
          m.done = true;
          Signal(m.side);  // off again
        }
        break;
      case Mark::Kind::Light: {
        if (s > m.exit) {
          m.done = true;
          break;
        }
        if (!m.redCollider || !m.lights) break;
        const bool red = m.redCollider->activeSelf();
        if (m.wasRed && !red) m.greenSince = now;
        m.wasRed = red;
        // Once committed the car keeps going even if the light changes, so it does not stop inside
        // the crossing.
        if (m.committed) break;
        const float line = m.entry - kStopLineGap;
        // Green alone is not enough: the change must have been seen within the last 2 s, with no
        // SetSemaphore call pending. A light that turned green at 50 s allows a start at 51.5 s
        // but not at 52.5 s, when the car holds for the next change.
        const bool fresh = !red && !m.lights->IsInvoking("SetSemaphore") && now - m.greenSince <= kFreshGreen;
        if (fresh && line - s <= kCommitDistance) {
          m.committed = true;
          News("green light: crossing");
          break;
        }
        wanted = std::min(wanted, StopSpeed(line - s));
        break;
      }
      case Mark::Kind::Parking:
        // The 8 km/h cap (2.2 m/s) governs from 20 m down to about 1.2 m, where the braking curve
        // falls below it. The mark stays open, so the car is then held.
        if (m.s - s < 20.0f) wanted = std::min(wanted, kParkingApproach / 3.6f);
        wanted = std::min(wanted, StopSpeed(m.s - s));
        break;
      case Mark::Kind::End:
        wanted = std::min(wanted, StopSpeed(m.s - s));
        break;
    }
  }

  // Steering: aim at the route a few metres ahead (pure pursuit on the car's own geometry).
  const Vector3 target = PointAt(s + kLookAhead);
  const Vector3 local = car->transform().InverseTransformDirection(target - position);
  const float alpha = std::atan2(local.x, local.z);
  const float distance = std::max(1.0f, std::sqrt(local.x * local.x + local.z * local.z));
  // With a wheelbase of 2.6 m, a target 6 m off at 10° needs atan(5.2 · 0.174 / 6), about 8.6°;
  // against a maximum of 30° that is an input of 0.29.
  const float wheel = std::atan(2.0f * car->wheelbase * std::sin(alpha) / distance) * engine::Mathf::Rad2Deg;
  car->steerInput = car->maxSteerAngle > 0.0f ? engine::Mathf::Clamp(wheel / car->maxSteerAngle, -1.0f, 1.0f) : 0.0f;

  // Speed: hold `wanted` with throttle, brake above it, and the handbrake to stand still (the
  // brake pedal at a standstill would reverse).
  const float error = (wanted - speed) * 3.6f;  // km/h
  // The throttle that makes up for coasting: a coast deceleration of 1 against an acceleration of
  // 4 gives 0.25, and being 1.5 km/h too slow adds 0.5 to it.
  const float hold = car->acceleration() > 0.0f ? car->coastDeceleration / car->acceleration() : 0.0f;
  car->throttleInput = 0.0f;
  car->brakeInput = 0.0f;
  car->handbrakeInput = 0.0f;
  if (wanted <= 0.0f) {
    if (car->speed() > 2.0f) car->brakeInput = engine::Mathf::Clamp(car->speed() / 10.0f, 0.2f, 1.0f);
    else car->handbrakeInput = 1.0f;
  } else if (error < -1.5f && car->speed() > 2.0f) {
    // The 1.5 km/h of slack in the test keeps throttle and brake from alternating around the
    // wanted speed. Being 5 km/h too fast brakes at 0.5.
    car->brakeInput = engine::Mathf::Clamp(-error / 10.0f, 0.05f, 1.0f);
  } else {
    car->throttleInput = engine::Mathf::Clamp(hold + error / 3.0f, 0.0f, 1.0f);
  }
}

}  // namespace app
