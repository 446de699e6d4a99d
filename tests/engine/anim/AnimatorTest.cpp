/*
 * Runs Animator and Animation against simulated time and checks which events arrive, how often,
 * and what state remains. The fixture builds a pop-up from JSON holding an Animator and an
 * EventLog; the Animator calls EventLog methods by the names in its states, and the tests read the
 * recorded calls after advancing the engine clock. Playback moves only when a test advances time,
 * so the order of Play, Seconds and the expectations matters. The last test swaps the Animator for
 * an Animation component that plays clips loaded from a temporary resource folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPaths.h"

namespace {

/// Receives animation events and writes down each call.
class EventLog : public engine::Component {
  TARMAC_COMPONENT(EventLog)
 public:
  std::vector<std::string> calls;
  std::string playOnEnd;  // a state to switch to from the end event
  // These names are what the "function" entries in the JSON refer to. A method left out here would
  // be reported as having no receiver, as happens on purpose with "Nobody".
  static void Describe(engine::ClassBuilder<EventLog>& c) {
    c.Method("AnimEndCoin", &EventLog::AnimEndCoin)
        .Method("Tick", &EventLog::Tick)
        .Method("Note", &EventLog::Note)
        .Method("Step", &EventLog::Step)
        .Method("Boom", &EventLog::Boom);
  }
  void AnimEndCoin() {
    calls.push_back("AnimEndCoin");
    // Calls back into the Animator while it is still delivering the end event, so a state change
    // in the middle of dispatch is covered.
    if (!playOnEnd.empty()) GetComponent<engine::Animator>()->Play(playOnEnd);
  }
  void Tick() { calls.push_back("Tick"); }
  // The text comes from the event's "stringParameter"; Step gets its number from "intParameter" in
  // the same way.
  void Note(const std::string& text) { calls.push_back("Note " + text); }
  void Step(int n) { calls.push_back("Step " + std::to_string(n)); }
  // Throws out of an event handler, so the Animator has to catch it and log the message.
  void Boom() { throw std::runtime_error("bad spring"); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};
// Registration is what lets the fixture's JSON create the component by its type name.
TARMAC_REGISTER_COMPONENT(EventLog, engine::Component)

/// A pop-up whose animator has a looping idle state and a one-shot reward state.
class AnimatorTest : public ::testing::Test {
 protected:
  // The reward state is listed first and its events are out of time order. The default state must
  // therefore win over list order, and events must fire by their time.
  void SetUp() override {
    auto built = engine::SceneLoader::BuildObject(R"({ "name": "Popup", "components": [
        { "type": "Animator", "defaultState": "idle", "states": [
          { "name": "coinReward", "length": 0.5, "events": [
            { "time": 0.5, "function": "AnimEndCoin" }, { "time": 0.25, "function": "Note", "stringParameter": "half" },
            { "time": 0.1, "function": "Step", "intParameter": 3 } ] },
          { "name": "idle", "length": 1, "loop": true, "events": [ { "time": 0, "function": "Tick" } ] },
          { "name": "broken", "length": 0.2, "events": [ { "time": 0.1, "function": "Boom" },
            { "time": 0.2, "function": "Nobody" } ] } ] },
        { "type": "EventLog" } ] })");
    ASSERT_NE(built, nullptr);
    // Attach takes over the built object; the three pointers kept by the fixture only borrow from
    // it.
    popup = engine::SceneObject::Attach(std::move(built), nullptr);
    animator = popup->GetComponent<engine::Animator>();
    events = popup->GetComponent<EventLog>();
  }

  tarmac::test::TestEngine t;
  engine::SceneObject* popup = nullptr;
  engine::Animator* animator = nullptr;
  EventLog* events = nullptr;
};

TEST_F(AnimatorTest, EndEventFiresOnceWhenTheClipEnds) {
  animator->Play("coinReward");
  t.Seconds(0.4);
  // At 0.4 s the events at 0.1 and 0.25 have fired, in that order although the file lists them the
  // other way round; the one at 0.5 is still to come.
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Step 3", "Note half"}));
  EXPECT_TRUE(animator->isPlaying());
  t.Seconds(2.0);
  // The event sits exactly at the clip's length, so it must be neither missed at the end nor
  // repeated during the 1.9 s that follow.
  EXPECT_EQ(events->Count("AnimEndCoin"), 1);
  EXPECT_FALSE(animator->isPlaying());
  // A finished one-shot stays the current state, with its normalized time held at 1, and does not
  // fall back to the default state.
  EXPECT_EQ(animator->currentState(), "coinReward");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);

  animator->Play("coinReward");
  t.Seconds(1.0);
  EXPECT_EQ(events->Count("AnimEndCoin"), 2) << "playing again fires again";
}

TEST_F(AnimatorTest, LoopsFireEachPassAndStatesSwitch) {
  EXPECT_EQ(animator->currentState(), "idle") << "entered when enabled";
  t.Seconds(2.5);
  EXPECT_EQ(events->Count("Tick"), 3) << "at 0, 1 and 2 s";
  // Normalized time of a looping state keeps counting whole passes: 2.5 s over a length of 1 gives
  // 2.5, not 0.5. The tolerance leaves room for frame steps.
  EXPECT_NEAR(animator->normalizedTime(), 2.5f, 0.05f);

  // An end event that switches state ends the old pass.
  events->calls.clear();
  // The end event at 0.5 s switches to idle, and idle's event at time 0 then fires once in the
  // remaining 0.2 s. A leftover of the old pass would show up as a second end event.
  events->playOnEnd = "idle";
  animator->Play("coinReward");
  t.Seconds(0.7);
  EXPECT_EQ(events->Count("AnimEndCoin"), 1);
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_EQ(events->Count("Tick"), 1);

  // Capturing has to begin before the call whose message is checked.
  engine::LogCapture log;
  animator->Play("Nowhere");
  EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
  // An unknown name is logged and leaves the running state alone.
  EXPECT_EQ(animator->currentState(), "idle");

  animator->Play("coinReward");
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentState(), "idle") << "re-enabling starts from the default state";
}

// Time must advance even where there is no event to wait for. No default state is given here, so
// the first one in the list, Walk, is entered.
TEST_F(AnimatorTest, AStateWithoutEventsCountsItsTimeAllTheSame) {
  auto built = engine::SceneLoader::BuildObject(R"({ "name": "Walker", "components": [
      { "type": "Animator", "states": [ { "name": "Walk", "length": 1, "loop": true },
                                        { "name": "Halt", "length": 0.5 } ] } ] })");
  ASSERT_NE(built, nullptr);
  auto* walk = engine::SceneObject::Attach(std::move(built), nullptr)->GetComponent<engine::Animator>();
  t.Seconds(2.5);
  EXPECT_NEAR(walk->normalizedTime(), 2.5f, 0.05f);
  EXPECT_TRUE(walk->isPlaying());
  walk->Play("Halt");
  t.Seconds(1.0);
  // Halt lasts 0.5 s, so after 1 s it has ended and the value is held at 1, where the looping Walk
  // went past it.
  EXPECT_FLOAT_EQ(walk->normalizedTime(), 1.0f);
  EXPECT_FALSE(walk->isPlaying());
}

TEST_F(AnimatorTest, ParametersAreRecordedAndFaultyEventsLogged) {
  animator->SetTrigger("Spin");
  animator->SetBool("Open", true);
  animator->SetFloat("Speed", 2.5f);
  animator->SetInteger("Prize", 4);
  EXPECT_TRUE(animator->IsTriggerSet("Spin"));
  animator->ResetTrigger("Spin");
  EXPECT_FALSE(animator->IsTriggerSet("Spin"));
  EXPECT_TRUE(animator->GetBool("Open"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->GetInteger("Prize"), 4);
  // A parameter that was never set reads as 0 and needs no declaration.
  EXPECT_EQ(animator->GetInteger("Unset"), 0);

  engine::LogCapture log;
  animator->Play("broken");
  // Long enough to pass both faulty events, at 0.1 and 0.2 s. Both messages are expected, so the
  // exception from the first must not stop the state from reaching the second.
  t.Seconds(0.5);
  EXPECT_TRUE(log.Contains("bad spring"));
  EXPECT_TRUE(log.Contains("\"Nobody\" on 'Popup' has no receiver"));
}

TEST_F(AnimatorTest, AnimationPlaysClipsByName) {
  tarmac::test::TempDir dir;
  // The resource root is shared by the whole process, so the old value is kept and put back at the
  // end.
  const std::string oldRoot = engine::Resources::root();
  engine::Resources::SetRoot(dir.path());
  std::filesystem::create_directories(dir.File("Anims"));
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir.File("Anims/SlideIn.json"))
      << R"({ "kind": "AnimationClip", "length": 0.5, "events": [ { "time": 0.5, "function": "Tick" } ] })";
  std::ofstream(dir.File("Anims/Spin.json")) << R"({ "kind": "AnimationClip", "length": 0.2, "loop": true })";
  std::ofstream(dir.File("Anims/Bad.json")) << R"({ "kind": "AnimationClip", "length": 1, "events": [ { "time": 1 } ] })";
  std::string error;
  // An event without a function makes the whole clip fail to load: the result is null and the
  // error names the missing key.
  EXPECT_EQ(engine::Resources::Load<engine::AnimationClip>("Anims/Bad", &error), nullptr);
  EXPECT_NE(error.find("function"), std::string::npos) << error;

  // Deactivated while the clips are assigned, because the component starts its clip on activation
  // and must find it already set.
  popup->SetActive(false);
  auto& anim = popup->AddComponent<engine::Animation>();
  anim.clip = engine::Resources::Load<engine::AnimationClip>("Anims/SlideIn");
  anim.clips = {anim.clip, engine::Resources::Load<engine::AnimationClip>("Anims/Spin")};
  ASSERT_NE(anim.clips[1], nullptr);
  // Switched off before any time passes; otherwise the idle state's own Tick would be added to the
  // count checked below.
  animator->SetEnabled(false);
  popup->SetActive(true);
  // The clip files contain no name, so the clip answers to the last part of its resource path.
  EXPECT_TRUE(anim.IsPlaying("SlideIn")) << "plays automatically";
  t.Seconds(1.0);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(events->Count("Tick"), 1);

  EXPECT_TRUE(anim.Play("Spin"));
  t.Seconds(1.0);
  // Five passes of the 0.2 s clip fit into the second, so only looping can keep it playing.
  EXPECT_TRUE(anim.IsPlaying("Spin"));
  anim.Stop();
  EXPECT_FALSE(anim.isPlaying());

  engine::LogCapture log;
  // An unknown clip is refused with false and a log line.
  EXPECT_FALSE(anim.Play("SlideOut"));
  EXPECT_TRUE(log.Contains("no clip \"SlideOut\""));
  engine::Resources::SetRoot(oldRoot);
}

}  // namespace
