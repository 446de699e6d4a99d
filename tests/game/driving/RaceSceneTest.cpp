/*
 * Plays map scenes in the test engine and checks what the player sees, pays and uploads, and how
 * the ghost and the lane traffic move. A test builds a RaceScene, loads a race or a solo drive,
 * and where it needs the start runs through the countdown first; the finish is then reached either
 * by placing the car on the line or by driving there. The outcome is read from the scene's
 * objects, the save, the event counters and the requests the test engine's HTTP has collected. A
 * fresh RaceScene per case sets the money and the counters back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MultiplayerData.h"
#include "game/driving/MultiplayerTrafficCar.h"
#include "game/vehicles/VehicleBuilder.h"
#include "tests/game/driving/RaceScene.h"

namespace tarmac::test {
namespace {

using game::SaveSystem;

// The path must lead to an object with a Text component, as neither lookup is checked.
std::string TextAt(const std::string& path) { return RaceScene::Find(path)->GetComponent<engine::Text>()->text; }

/// Whether the screen lists a text or control reading `text`.
bool OnScreen(const std::string& text) {
  for (const auto& item : engine::UiScreen::Shown())
    if (item.text == text) return true;
  return false;
}

/// Whether a tap at the control's centre reaches it.
bool Reachable(const std::string& path) {
  // The first two conditions make a missing or inactive control count as unreachable, before the
  // driver is asked about what covers it.
  engine::SceneObject* control = RaceScene::Find(path);
  return control && control->activeInHierarchy() && engine::UiDriver::Reaches(*control);
}

// The control must exist. The result tells whether the click got through, so a covered button
// gives false.
bool Tap(const std::string& path) { return engine::UiDriver().Click(*RaceScene::Find(path)); }

/// The names of the objects the player's vehicle collides with.
class HitLog : public engine::Component {
  TARMAC_COMPONENT(HitLog)
 public:
  std::vector<std::string> hits;
  static void Describe(engine::ClassBuilder<HitLog>&) {}
  // One entry per contact that begins, so a lasting contact does not fill the list.
  void OnCollisionEnter(engine::Collision& c) override { hits.push_back(c.gameObject()->name()); }
};
TARMAC_REGISTER_COMPONENT(HitLog, engine::Component)

TEST(RaceMap, ARaceTakesTheBetBeforeTheFirstFrameAndASoloDriveKeepsOnlyItsOwnObjects) {
  struct Case {
    bool race;
    int money;
    bool finish, ghost, solo, countdown;
  };
  // A race starts with 5000 - 1000 = 4000 in the save, a solo drive with the full 5000.
  for (const Case& c : {Case{true, RaceScene::kMoney - RaceScene::kBet, true, true, false, true},
                        Case{false, RaceScene::kMoney, false, false, true, false}}) {
    SCOPED_TRACE(c.race ? "race" : "solo drive");
    RaceScene s;
    s.Load(c.race, 1400, c.race ? RaceScene::Record(40) : nullptr);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.money);
    EXPECT_EQ(RaceScene::Find("FinishLine")->activeSelf(), c.finish);
    // Holds for the solo drive too: the line is moved to the distance even where it is inactive.
    EXPECT_FLOAT_EQ(RaceScene::Find("FinishLine")->transform().position().z, 1400.0f);
    EXPECT_EQ(RaceScene::Find("Ghost")->activeSelf(), c.ghost);
    EXPECT_EQ(RaceScene::Find("SoloDrive")->activeSelf(), c.solo);
    // A race gets ready for its countdown; a solo drive has none.
    EXPECT_EQ(RaceScene::Find("Canvas/ReadyPanel")->activeSelf(), c.countdown);
    EXPECT_EQ(s.countdowns, 0);
    EXPECT_EQ(s.recorder() != nullptr, c.race);
    // One group per whole 700 of the distance, so 1400 gives two.
    EXPECT_EQ(RaceScene::Roots("MultiplayerTrafficGroup(Clone)").size(), c.race ? 2u : 0u);
    EXPECT_FALSE(s.resultShown());
    // Leaving before the finish keeps the bet taken.
    s.Load(c.race, 1400, c.race ? RaceScene::Record(40) : nullptr);
    // The second load is a new race and takes a second bet: 5000 - 2 * 1000 = 3000.
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), c.race ? RaceScene::kMoney - 2 * RaceScene::kBet : RaceScene::kMoney);
  }
}

TEST(RaceMap, AGhostWithoutARaceableRecordStaysInactive) {
  auto oneSample = RaceScene::Record(1);
  auto ragged = RaceScene::Record(5);
  ragged->positionY.pop_back();
  // No record at all, one too short to give a direction, and one with five x and z values but four
  // y values.
  for (const auto& record : {std::shared_ptr<game::MultiplayerData>{}, oneSample, ragged}) {
    RaceScene s;
    engine::LogCapture log;
    s.Load(true, 1400, record);
    EXPECT_FALSE(RaceScene::Find("Ghost")->activeSelf());
    EXPECT_TRUE(log.Contains("the ghost car stays inactive"));
    // The race itself still starts without a ghost. The second that follows shows that the start
    // signal does not wake it.
    ASSERT_TRUE(s.RunToStart());
    s.t.Seconds(1.0);
    EXPECT_FALSE(s.ghost()->canStart);
  }
}

TEST(RaceMap, TheReadyPanelAndTheCountdownShowBeforeTheStartAndHoldTheCarOnTheLine) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  EXPECT_TRUE(OnScreen("READY?"));
  EXPECT_EQ(s.countdowns, 0);
  // A player who floors it before the start signal stays on the line.
  const engine::Vector3 line = s.player()->transform().position();
  // Full throttle with the handbrake released, so that only the countdown can be what holds the
  // car.
  s.car()->throttleInput = 1.0f;
  s.car()->handbrakeInput = 0.0f;
  // Brings the scene to about 1.6 s after the load. The rounds of the loop then look at it around
  // 1.6, 2.6 and 3.6 s, when 3, 2 and 1 are due.
  s.t.Seconds(1.6);
  EXPECT_EQ(s.countdowns, 1);
  EXPECT_FALSE(OnScreen("READY?"));
  for (const char* count : {"3", "2", "1"}) {
    SCOPED_TRACE(count);
    EXPECT_TRUE(OnScreen(count));
    // Until the countdown ends, the ghost waits at the origin and nothing is recorded.
    EXPECT_EQ(s.starts, 0);
    EXPECT_FALSE(s.ghost()->canStart);
    EXPECT_FALSE(s.recorder()->canRecord);
    EXPECT_EQ(s.ghost()->transform().position(), engine::Vector3{});
    // Measured from the position noted before the throttle was pressed, so slow creeping over
    // several rounds would add up and be noticed.
    EXPECT_LT(engine::Vector3::Distance(s.player()->transform().position(), line), 0.01f);
    s.t.Seconds(1.0);
  }
  ASSERT_TRUE(s.RunToStart());
  EXPECT_TRUE(OnScreen("GO!"));
  EXPECT_TRUE(s.ghost()->canStart);
  EXPECT_TRUE(s.recorder()->canRecord);
  // The start signal lets the car go.
  s.t.Seconds(2.0);
  // Two seconds on, the start has still been signalled just once.
  EXPECT_EQ(s.starts, 1);
  EXPECT_GT(s.player()->transform().position().z - line.z, 5.0f);
  EXPECT_FALSE(OnScreen("GO!"));
}

TEST(RaceMap, ARaceIsLeftBeforeTheFinishFromThePauseDialogAndTheBetStaysTaken) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  ASSERT_TRUE(s.RunToStart());
  s.car()->throttleInput = 1.0f;
  s.t.Seconds(3.0);
  ASSERT_TRUE(Tap("Canvas/PauseButton"));
  EXPECT_TRUE(RaceScene::Find("Dialogs/PauseDialog")->activeSelf());
  // The open dialog covers the button, so a second tap cannot reach it.
  EXPECT_FALSE(Reachable("Canvas/PauseButton"));
  ASSERT_TRUE(Tap("Dialogs/PauseDialog/Exit"));
  EXPECT_TRUE(RaceScene::Find("Loading")->activeSelf());
  // The garage comes in with a delay, during which the loading overlay is up; 2.1 s covers it.
  s.t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
  EXPECT_EQ(SaveSystem::GetCurrentMoney(), RaceScene::kMoney - RaceScene::kBet);
  // An abandoned race is no drive to race against.
  EXPECT_EQ(s.stops, 0);
  EXPECT_TRUE(s.t.http().requests().empty());
}

TEST(RaceMap, TheResultScreenCoversTheRaceAndItsGarageButtonLeavesBehindTheLoadingOverlay) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  ASSERT_TRUE(s.RunToStart());
  EXPECT_TRUE(Reachable("Canvas/PauseButton"));
  s.CrossFinish();
  ASSERT_TRUE(s.resultShown());
  EXPECT_FALSE(Reachable("Canvas/PauseButton"));
  // Goes beyond the query above by really clicking, and the dialog staying closed shows that the
  // click had no effect.
  EXPECT_FALSE(Tap("Canvas/PauseButton"));
  EXPECT_FALSE(RaceScene::Find("Dialogs/PauseDialog")->activeSelf());
  ASSERT_TRUE(Tap("Canvas/Result/Exit"));
  EXPECT_TRUE(RaceScene::Find("Loading")->activeSelf());
  s.t.Seconds(2.1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Garage");
}

TEST(RaceMap, TheGhostFollowsTheRecordOneSamplePerRecorderSample) {
  RaceScene s;
  auto record = RaceScene::Record(40);
  s.Load(true, 1400, record);
  // Sample 0 is not a target: the ghost waits at the origin and heads for sample 1 first.
  EXPECT_EQ(s.ghost()->nextPosition, record->Sample(1));
  ASSERT_TRUE(s.RunToStart());
  float lastZ = 0.0f;
  // 90 frames are 1.5 s, time for about 15 samples at one per 0.1 s.
  for (int frame = 0; frame < 90; ++frame) {
    s.t.Frames(1);
    game::MultiplayerCar& ghost = *s.ghost();
    // Both count the same physics steps from the same start: the ghost's target is always the
    // sample after the last one the recorder took.
    ASSERT_EQ(ghost.positionCounter, s.recorder()->multiplayerData->sampleCount() + 1);
    // The counter is the index of the sample being approached. With 4 samples recorded it is 5,
    // and the target is Sample(5) at z 13.75.
    ASSERT_EQ(ghost.nextPosition, record->Sample(ghost.positionCounter));
    const engine::Vector3 at = ghost.transform().position();
    ASSERT_GE(at.z, lastZ);
    // Strictly less: the target moves on before the ghost gets to it, so the ghost never stands
    // still on a sample.
    ASSERT_LT(at.z, ghost.nextPosition.z);
    lastZ = at.z;
    // The path covered from the origin, never shorter than the straight way there.
    ASSERT_GE(ghost.distance + 1e-3f, at.magnitude());
  }
  // Ten sample steps, 27.5 units, of the roughly 15 the time allows. This proves the ghost really
  // moved, which the checks in the loop alone would not.
  EXPECT_GT(lastZ, 2.75f * 10);
}

TEST(RaceMap, AGhostPastTheEndOfItsRecordKeepsDrivingAlongZ) {
  RaceScene s;
  // Three samples end at z 5.5 and last about 0.3 s, so after the second waited below the ghost is
  // well past them.
  s.Load(true, 1400, RaceScene::Record(3));
  ASSERT_TRUE(s.RunToStart());
  s.t.Seconds(1.0);
  game::MultiplayerCar& ghost = *s.ghost();
  int advances = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // Position and counter are taken before the frame, because the new target is measured from
    // where the ghost stood when it advanced.
    const engine::Vector3 before = ghost.transform().position();
    const int counted = ghost.positionCounter;
    s.t.Frames(1);
    if (ghost.positionCounter == counted) continue;
    // Each advance past the end sets the target 20 units ahead of where the ghost stood.
    ++advances;
    ASSERT_EQ(ghost.nextPosition, before + engine::Vector3(0.0f, 0.0f, 20.0f));
  }
  // 120 frames are 2 s, room for about 20 advances at one per 0.1 s. The lower bound also keeps
  // the loop from passing without having checked a single one.
  EXPECT_GE(advances, 15);
  s.t.Seconds(3.0);
  EXPECT_GT(ghost.transform().position().z, 100.0f);
}

TEST(RaceMap, TheGhostWearsTheRecordsColourAndWrapSeeThrough) {
  struct Case {
    const char* color;
    engine::Color expected;
  };
  // 33, 66 and CC in hex are 51, 102 and 204, which divided by 255 give 0.2, 0.4 and 0.8. A colour
  // name in place of a hex code ends up as all zeros, alpha included, and logs no error.
  for (const Case& c : {Case{"#3366CC", {0.2f, 0.4f, 0.8f, 1.0f}}, Case{"blue", {0.0f, 0.0f, 0.0f, 0.0f}}}) {
    SCOPED_TRACE(c.color);
    RaceScene s;
    auto record = RaceScene::Record(5);
    record->bodyColor = c.color;
    record->wrap = 1;
    engine::LogCapture log;
    s.Load(true, 1400, record);
    auto* builder = RaceScene::Find("Ghost")->GetComponent<game::VehicleBuilder>();
    ASSERT_TRUE(builder && builder->bodyColorMaterial);
    const engine::Color painted = builder->bodyColorMaterial->color();
    EXPECT_NEAR(painted.r, c.expected.r, 1e-3f);
    EXPECT_NEAR(painted.g, c.expected.g, 1e-3f);
    EXPECT_NEAR(painted.b, c.expected.b, 1e-3f);
    EXPECT_NEAR(painted.a, c.expected.a, 1e-3f);
    EXPECT_FALSE(log.Contains("MultiplayerCar bodycolor error"));
    EXPECT_FALSE(log.Contains("MultiplayerCar wrap error"));
  }
}

TEST(RaceMap, TheFinishPaysAWinAndShowsALossOnce) {
  struct Case {
    float ghostDistance;
    bool win;
  };
  // The ghost's covered distance is compared with the race's 1400: just short of it the player
  // wins, while a tie at exactly 1400 already counts as lost.
  for (const Case& c : {Case{1399.5f, true}, Case{1400.0f, false}, Case{1800.0f, false}}) {
    SCOPED_TRACE(c.ghostDistance);
    RaceScene s;
    s.Load(true, 1400, RaceScene::Record(40));
    ASSERT_TRUE(s.RunToStart());
    // A body on another layer crossing the line is no finish: only the player's vehicle counts.
    engine::SceneObject& stray = s.t.engine().CreateObject("Stray");
    // Without gravity the body stays at height 1 on the line during both frames instead of falling
    // away from it.
    stray.AddComponent<engine::Rigidbody>().useGravity = false;
    stray.AddComponent<engine::BoxCollider>();
    stray.transform().SetPosition({0.0f, 1.0f, 1400.0f});
    s.t.Frames(2);
    EXPECT_EQ(s.stops, 0);
    // Overwritten right before the crossing, so that what the ghost covered since the start does
    // not count and at most one more frame is added.
    s.ghost()->distance = c.ghostDistance;
    s.CrossFinish();
    EXPECT_EQ(s.stops, 1);
    EXPECT_TRUE(s.resultShown());
    EXPECT_EQ(RaceScene::Find("Canvas/Result/WinPanel")->activeSelf(), c.win);
    EXPECT_EQ(RaceScene::Find("Canvas/Result/LostPanel")->activeSelf(), !c.win);
    EXPECT_FALSE(RaceScene::Find("Canvas/Result/LeftTheRace")->activeSelf());
    if (c.win) {
      EXPECT_EQ(TextAt("Canvas/Result/WinPanel/Bet"), "1,000");
      EXPECT_EQ(TextAt("Canvas/Result/WinPanel/MoneyWon"), "2,000");
    } else {
      EXPECT_EQ(TextAt("Canvas/Result/LostPanel/Bet"), "1,000");
      EXPECT_EQ(TextAt("Canvas/Result/LostPanel/MoneyWon"), "-1,000");
    }
    // A win leaves 5000 - 1000 + 2000 = 6000. A loss leaves 4000, because the bet was already
    // taken at the load and is not charged again.
    const int money = RaceScene::kMoney - RaceScene::kBet + (c.win ? RaceScene::kPrize : 0);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), money);
    // Back out and across again: the race ended at the first crossing.
    s.player()->transform().SetPosition({0.0f, 0.0f, 1300.0f});
    s.t.Frames(2);
    s.CrossFinish();
    // A second stop would mean a second payout, so both the counter and the money must stand
    // still.
    EXPECT_EQ(s.stops, 1);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), money);
  }
}

TEST(RaceMap, CrossingTheFinishUploadsThePlayersOwnRecord) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  ASSERT_TRUE(s.RunToStart());
  // Driven rather than placed on the line, so the recorder collects samples along the whole road.
  s.DriveToFinish(150.0f);
  ASSERT_EQ(s.stops, 1);
  const auto& requests = s.t.http().requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, std::string("http://game.test") + game::MultiplayerRecord::kUploadPath);
  // Must hold before the first field is indexed below.
  ASSERT_FALSE(requests[0].fields.empty());
  EXPECT_EQ(requests[0].fields[0].first, "content");
  auto uploaded = game::MultiplayerData::FromJson(requests[0].fields[0].second);
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->ToJson(), s.recorder()->multiplayerData->ToJson());
  // About 1400 units at 150 km/h, one sample per 0.1 s, along the road from the origin.
  ASSERT_GT(uploaded->sampleCount(), 250);
  // 150 km/h is 41.67 units per second, so the first sample, taken after 0.1 s, lies near z 4.17
  // and not at 0.
  EXPECT_NEAR(uploaded->Sample(0).z, 150.0f / 3.6f * 0.1f, 1.0f);
  // At this speed samples are about 4.2 units apart, so the last one before the line at 1400 has
  // to be beyond 1390.
  EXPECT_GT(uploaded->Sample(uploaded->sampleCount() - 1).z, 1390.0f);
}

/// The (map, race length) of every card of the shipped race screen.
std::vector<std::pair<int, int>> RaceCards() {
  std::ifstream file(std::string(TARMAC_CONTENT_DIR) + "/resources/UI/MapSelection/MultiplayerMapSelection.json");
  std::vector<std::pair<int, int>> cards;
  // A std::function, since the lambda calls itself by name through the captured reference.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    // The check for an object has to come first: value() throws on arrays and plain values.
    if (node.is_object() && node.value("type", "") == "MapSelection")
      cards.emplace_back(node.value("mapIndex", 0), node.value("distance", 0));
    // Covers arrays and objects alike, and iterating an object gives its values. Plain values end
    // the recursion, and cards are found at whatever depth they are nested.
    if (node.is_structured())
      for (const auto& child : node) walk(child);
  };
  // Parsing throws if the file is missing or malformed, so the test fails instead of going on with
  // no cards.
  walk(nlohmann::json::parse(file));
  return cards;
}

// Each card's map scene is a whole race: its countdown, ghost and lane traffic, the road to a
// finish line at the card's length, the result and the upload of the player's record for it.
TEST(RaceMap, EveryCardsMapIsRacedFromTheCountdownToTheResult) {
  const auto cards = RaceCards();
  // Without this an empty list would skip the loop and pass.
  ASSERT_EQ(cards.size(), 3u);
  for (const auto& [map, distance] : cards) {
    SCOPED_TRACE("Map" + std::to_string(map));
    RaceScene s;
    s.Load(true, distance, RaceScene::Record(40), map);
    EXPECT_EQ(SaveSystem::GetCurrentMoney(), RaceScene::kMoney - RaceScene::kBet);
    EXPECT_TRUE(RaceScene::Find("Ghost")->activeSelf());
    EXPECT_FALSE(RaceScene::Find("SoloDrive")->activeSelf());
    // Integer division drops the remainder, so a distance of 1400 gives 2 groups.
    EXPECT_EQ(RaceScene::Roots("MultiplayerTrafficGroup(Clone)").size(), static_cast<std::size_t>(distance / 700));
    ASSERT_TRUE(s.RunToStart());
    EXPECT_EQ(s.countdowns, 1);
    s.DriveToFinish(150.0f);
    ASSERT_EQ(s.stops, 1);
    EXPECT_TRUE(s.resultShown());
    // Either panel will do, but exactly one: who wins depends on the card's length, and that is
    // not what is tested here.
    EXPECT_NE(RaceScene::Find("Canvas/Result/WinPanel")->activeSelf(), RaceScene::Find("Canvas/Result/LostPanel")->activeSelf());
    EXPECT_GT(s.player()->transform().position().z, static_cast<float>(distance) - 5.0f);
    ASSERT_EQ(s.t.http().requests().size(), 1u);
    auto uploaded = game::MultiplayerData::FromJson(s.t.http().requests()[0].fields[0].second);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->map, map);
  }
}

TEST(RaceTraffic, GroupsEvery350FromZ150OnePerWhole700OfTheRace) {
  struct Case {
    int distance;
    std::vector<float> groups;
  };
  // 699 is one short of a whole 700 and gets no group. 2800 / 700 = 4 groups stand at 150, 500,
  // 850 and 1200, each 350 after the one before.
  for (const Case& c : {Case{699, {}}, Case{700, {150.0f}}, Case{1400, {150.0f, 500.0f}},
                        Case{2800, {150.0f, 500.0f, 850.0f, 1200.0f}}}) {
    SCOPED_TRACE(c.distance);
    RaceScene s;
    s.Load(true, c.distance, RaceScene::Record(5));
    const auto groups = RaceScene::Roots("MultiplayerTrafficGroup(Clone)");
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      // Placed at the group's z before its cars had their first step.
      EXPECT_FLOAT_EQ(groups[i]->transform().position().z, c.groups[i]);
      for (const auto& car : groups[i]->children()) {
        // Lanes 1 and 3 are the slow ones at 22; the cars of the other lanes drive at 25.
        const bool slow = car->name().find("Lane1") != std::string::npos || car->name().find("Lane3") != std::string::npos;
        EXPECT_FLOAT_EQ(car->GetComponent<game::MultiplayerTrafficCar>()->speed, slow ? 22.0f : 25.0f) << car->name();
      }
    }
  }
}

TEST(RaceTraffic, CarsDriveTurnTheirWheelsAndGoOnceBehindTheCamera) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(5));
  // at() throws if there is no group, where plain indexing would be undefined.
  engine::SceneObject* group = RaceScene::Roots("MultiplayerTrafficGroup(Clone)").at(0);
  engine::SceneObject* lane1 = group->FindChild("Lane1Car");
  engine::SceneObject* lane2 = group->FindChild("Lane2Car");
  auto* car1 = lane1->GetComponent<game::MultiplayerTrafficCar>();
  const float z1 = lane1->transform().position().z;
  const float z2 = lane2->transform().position().z;
  s.t.Seconds(2.0);
  // 22 * 2 = 44 units here and 25 * 2 = 50 in the faster lane. The tolerance of 0.5 is about one
  // physics step of travel.
  EXPECT_NEAR(lane1->transform().position().z - z1, 22.0f * 2.0f, 0.5f);
  EXPECT_NEAR(lane2->transform().position().z - z2, 25.0f * 2.0f, 0.5f);
  // Four wheel models: 800 degrees per second in all, wrapped within a turn.
  ASSERT_EQ(car1->wheelModels.size(), 4u);
  // Rounded because 2.0 / 0.02 may come out just below 100, which a plain cast would cut to 99.
  const int steps = static_cast<int>(std::lround(2.0 / 0.02));
  // The four wheels share one angle, and each adds 200 * 0.02 = 4 degrees per step. 100 steps make
  // 1600 degrees, which wraps to 160.
  EXPECT_NEAR(car1->wheelRotation, std::fmod(steps * 4 * 200.0f * 0.02f, 360.0f), 0.1f);
  // The camera passes the first group's last car; the second group stays.
  RaceScene::Find("MainCamera")->transform().SetPosition({0.0f, 4.0f, 400.0f});
  // With the camera at z 400, the first group, placed at 150 and driven some 50 units on, is
  // behind it, while the second, placed at 500, is still ahead.
  s.t.Frames(1);
  for (const auto& car : group->children()) EXPECT_FALSE(car->activeSelf()) << car->name();
  for (const auto& car : RaceScene::Roots("MultiplayerTrafficGroup(Clone)").at(1)->children())
    EXPECT_TRUE(car->activeSelf()) << car->name();
  // Gone for good, even with the camera back.
  RaceScene::Find("MainCamera")->transform().SetPosition({0.0f, 4.0f, -10.0f});
  s.t.Frames(1);
  EXPECT_FALSE(lane1->activeSelf());
}

}  // namespace
}  // namespace tarmac::test

namespace tarmac::test {
namespace {

TEST(RaceTraffic, TheLaneCarsAreSolidAsTheCitysTraffic) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  // Added before the car is moved, so that the contact's beginning is not missed.
  auto& log = s.player()->AddComponent<HitLog>();
  engine::SceneObject* lane2 = RaceScene::Roots("MultiplayerTrafficGroup(Clone)").at(0)->FindChild("Lane2Car");
  s.player()->transform().SetPosition(lane2->transform().position());
  s.t.Frames(2);
  // The whole list is compared: one contact in two frames, and none with the road or another car.
  EXPECT_EQ(log.hits, (std::vector<std::string>{"Lane2Car"}));
}

TEST(RaceTraffic, TheCameraFollowsThePlayersCarSoTheCarsItPassesAreRetired) {
  RaceScene s;
  s.Load(true, 1400, RaceScene::Record(40));
  ASSERT_TRUE(s.RunToStart());
  engine::SceneObject* camera = RaceScene::Find("MainCamera");
  float furthestGap = 0.0f;
  // 200 km/h is 55.6 units per second, so the race takes about 25 s. A fast car of the second
  // group, placed around 500, gets some 630 units further in that time, to about 1130, and is
  // overtaken before the finish at 1400.
  s.DriveToFinish(200.0f, [&] {
    const engine::Vector3 car = s.player()->transform().position();
    // Keeps the largest deviation from 10 units behind the car over the whole drive, so a single
    // frame in which the camera lags would show.
    furthestGap = std::max(furthestGap, std::fabs(camera->transform().position().z - (car.z - 10.0f)));
  });
  ASSERT_EQ(s.stops, 1);
  EXPECT_LT(furthestGap, 0.5f);
  // The player overtook every car: each has been retired once behind the camera.
  int cars = 0;
  for (engine::SceneObject* group : RaceScene::Roots("MultiplayerTrafficGroup(Clone)"))
    for (const auto& car : group->children()) {
      ++cars;
      EXPECT_FALSE(car->activeSelf()) << group->transform().position().z << " " << car->name();
    }
  // Both groups together have eight cars. The count also makes sure the loop above had something
  // to check.
  EXPECT_EQ(cars, 8);
}

}  // namespace
}  // namespace tarmac::test
