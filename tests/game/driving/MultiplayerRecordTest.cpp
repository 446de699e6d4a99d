/*
 * Checks the recorder that samples a car's position during a race and uploads the result.
 * StartRecording creates a record from the saved player and vehicle data, physics steps fill it,
 * and StopRecording ends the sampling and posts it as a form. The tests raise these events through
 * EventManager, move the car by hand or through the engine loop, and read the requests from the
 * scripted transport. Frames must run after a stop before the request and its logged outcome can
 * be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Settings.h"
#include "game/core/Data.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MultiplayerRecord.h"
#include "tests/support/TestEngine.h"

namespace {

using game::EventManager;
using game::MultiplayerRecord;
using game::SaveSystem;

/// A vehicle with a recorder in an empty scene, the selected slot dressed in the store, and
/// uploads going to the scripted transport.
class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings outlive the test, so the old values are saved before the first one is overwritten,
    // and TearDown writes them back.
    for (const char* name : {"gameServer", "version"}) saved_.push_back({name, engine::Settings::Get(name)});
    engine::Settings::Set("gameServer", "http://game.test");
    engine::Settings::Set("version", "2.0 beta");
    // Slot 3 is also the slot that gets the colour and the wrap below, so the record must take
    // both from the selected vehicle.
    game::Data::selectedVehicle = 3;
    game::GamePlayData::terrain = 2;
    // The ampersand matters in a form and the quotes in JSON, so one name tests both kinds of
    // escaping.
    SaveSystem::SetUsername("ann & \"bo\"");
    SaveSystem::OwnedVehicleSetBodyColor(3, "#FF8800");
    SaveSystem::OwnedVehicleSetCustomization(3, "Wrap", 7);
    t.http().Reply("http://game.test/ios/multiplayer_tq.php", 200, "OK");
    car = &t.engine().CreateObject("Car");
    recorder = &car->AddComponent<MultiplayerRecord>();
    // The recorder takes over the application version in its first frame, so the setting has to be
    // in place by now.
    t.Frames(1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) engine::Settings::Set(name, value);
  }

  /// One physics step with the car at z.
  void StepAt(float z) {
    car->transform().SetPosition({1.0f, 0.5f, z});
    // Calling the step directly runs no engine frame, so a test knows the exact number of steps.
    // Just z changes between them and tells the samples apart.
    recorder->OnPhysicsStep();
  }

  tarmac::test::TestEngine t;
  engine::SceneObject* car = nullptr;
  MultiplayerRecord* recorder = nullptr;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(Recorder, SamplesEveryFifthPhysicsStepIntoANewRecordOfTheSelectedSlot) {
  engine::LogCapture log;
  EventManager::Trigger("StartRecording");
  EXPECT_TRUE(recorder->canRecord);
  EXPECT_EQ(log.Count("Start recording"), 1);
  auto first = recorder->multiplayerData;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->username, "ann & \"bo\"");
  EXPECT_EQ(first->vehicle, 3);
  EXPECT_EQ(first->map, 2);
  EXPECT_EQ(first->bodyColor, "#FF8800");
  EXPECT_EQ(first->wrap, 7);

  for (int step = 1; step <= 12; ++step) StepAt(static_cast<float>(step));
  // Twelve steps give samples at 5 and 10, and the last two steps remain in the counter.
  EXPECT_EQ(first->positionZ, (std::vector<float>{5.0f, 10.0f}));
  EXPECT_EQ(first->positionX, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(first->positionY, (std::vector<float>{0.5f, 0.5f}));

  // A new start makes a new record; the count of steps goes on from the last one (2).
  EventManager::Trigger("StartRecording");
  ASSERT_NE(recorder->multiplayerData, first);
  // The counter goes on through 3 and 4 to 5, so the sample falls on step 15. Had the new start
  // reset it, three steps would give none.
  for (int step = 13; step <= 15; ++step) StepAt(static_cast<float>(step));
  EXPECT_EQ(recorder->multiplayerData->positionZ, (std::vector<float>{15.0f}));
  EXPECT_EQ(first->sampleCount(), 2) << "the old record is left alone";

  // Through the engine's own loop: one second of game time is 50 physics steps, 10 samples.
  recorder->counter = 0;
  EventManager::Trigger("StartRecording");
  t.Seconds(1.0);
  EXPECT_EQ(recorder->multiplayerData->sampleCount(), 10);
}

TEST_F(Recorder, StopUploadsTheRecordAsAFormOfFiveFieldsEveryTime) {
  engine::LogCapture log;
  EventManager::Trigger("StartRecording");
  for (int step = 1; step <= 10; ++step) StepAt(static_cast<float>(step) * 0.5f);
  EventManager::Trigger("StopRecording");
  EXPECT_FALSE(recorder->canRecord);
  // The ten steps before the stop end on a sample, so these five make up a full interval and would
  // add a third one if recording went on.
  StepAt(99.0f);
  StepAt(99.0f);
  StepAt(99.0f);
  StepAt(99.0f);
  StepAt(99.0f);
  EXPECT_EQ(recorder->multiplayerData->sampleCount(), 2) << "no sample after the stop";
  // The frames let the upload go out and its reply arrive before the next stop.
  t.Frames(2);
  EventManager::Trigger("StopRecording");
  t.Frames(2);

  const auto& requests = t.http().requests();
  ASSERT_EQ(requests.size(), 2u) << "each stop uploads the same record again";
  for (const auto& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://game.test/ios/multiplayer_tq.php?action=add");
    // The content can be rebuilt from the record here because nothing was sampled after the stop.
    // The comparison also fixes the order of the fields, and the username field holds the raw
    // name.
    const engine::HttpFormFields expected = {{"content", recorder->multiplayerData->ToJson()},
                                             {"username", "ann & \"bo\""},
                                             {"map", "2"},
                                             {"vehicle", "3"},
                                             {"version", "2.0 beta"}};
    EXPECT_EQ(request.fields, expected);
  }
  EXPECT_NE(requests[0].fields[0].second.find(R"("username":"ann & \"bo\"")"), std::string::npos)
      << "the name is escaped inside the JSON";
  EXPECT_EQ(log.Count("Received: OK"), 2);
}

TEST_F(Recorder, AStopWithoutAStartedRecordingSendsNothing) {
  engine::LogCapture log;
  EventManager::Trigger("StopRecording");
  // The direct call takes the same path without the event and must also find that there is no
  // record.
  recorder->SendDataToServer();
  t.Frames(2);
  EXPECT_TRUE(t.http().requests().empty());
  EXPECT_TRUE(log.Contains("nothing to upload"));

  // Disabled, it hears neither event.
  car->SetActive(false);
  EventManager::Trigger("StartRecording");
  // The record is still null because no start was heard in this test, neither before nor after the
  // object was disabled.
  EXPECT_FALSE(recorder->multiplayerData);
}

TEST_F(Recorder, UploadOutcomesAreOnlyLogged) {
  struct Row {
    const char* what;
    int status;  // 0: the transport fails
    const char* line;
  };
  const Row rows[] = {
      {"a server error is still a reply", 500, "Received: oops"},
      {"no reply", 0, "Error While Sending: connection refused"},
  };
  // One recording serves all the rows, since each further stop uploads the same record again.
  EventManager::Trigger("StartRecording");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A status of 0 selects the failing transport. A reply with status 500 is logged just like a
    // successful one, and only a missing reply counts as an error.
    if (row.status) t.http().Reply("http://game.test/ios/multiplayer_tq.php", row.status, "oops");
    else t.http().Fail("http://game.test/ios/multiplayer_tq.php", "connection refused");
    // A new capture for each row lets its count start at zero.
    engine::LogCapture log;
    EventManager::Trigger("StopRecording");
    t.Frames(2);
    EXPECT_EQ(log.Count(row.line), 1);
  }

  // A server that never answers: the upload gives up after 10 s.
  t.http().Silence("http://game.test/ios/multiplayer_tq.php");
  engine::LogCapture log;
  EventManager::Trigger("StopRecording");
  // The upload must still be waiting at 9.9 s and must have given up by 10.2 s, which encloses the
  // limit and leaves room for whole frames.
  t.Seconds(9.9);
  EXPECT_FALSE(log.Contains("Error While Sending"));
  t.Seconds(0.3);
  EXPECT_EQ(log.Count("Error While Sending: timed out"), 1);
}

TEST(RecorderVersion, TheApplicationVersionReplacesOneUnlessThereIsNone) {
  // No fixture looks after the setting here, so the test saves it and restores it at the end.
  const std::string saved = engine::Settings::Get("version");
  for (const char* version : {"3.1.4", ""}) {
    SCOPED_TRACE(version);
    // Each round gets its own engine and recorder, so the version taken in one round cannot show
    // up in the next.
    tarmac::test::TestEngine t;
    engine::Settings::Set("version", version);
    auto& recorder = t.engine().CreateObject("Car").AddComponent<MultiplayerRecord>();
    EXPECT_EQ(recorder.version, "1");
    t.Frames(1);
    // The test on *version is false for a text without characters, and then the default must
    // survive the first frame.
    EXPECT_EQ(recorder.version, *version ? version : "1");
  }
  engine::Settings::Set("version", saved);
}

}  // namespace
