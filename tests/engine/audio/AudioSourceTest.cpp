/*
 * Checks that an AudioSource keeps track of playback by game time, without listening to any sound.
 * The fixture writes small clip files that hold little more than a length, loads them as resources
 * and hands out sources that play them. The tests then advance the engine clock and ask whether
 * the source still plays. Time scale, listener pause and resource root are global, so TearDown
 * puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

/// Two clips in a resource folder of its own: "Sounds/Second" (1 s) and "Sounds/Click" (0.25 s).
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = engine::Resources::root();
    engine::Resources::SetRoot(dir_.path());
    std::filesystem::create_directories(dir_.File("Sounds"));
    std::ofstream(dir_.File("Sounds/Second.json")) << R"({ "kind": "AudioClip", "length": 1.0 })";
    std::ofstream(dir_.File("Sounds/Click.json")) << R"({ "kind": "AudioClip", "length": 0.25 })";
    // A negative length, which loading must refuse with an error that names the field.
    std::ofstream(dir_.File("Sounds/Bad.json")) << R"({ "kind": "AudioClip", "length": -2 })";
    second_ = engine::Resources::Load<AudioClip>("Sounds/Second");
    click_ = engine::Resources::Load<AudioClip>("Sounds/Click");
  }
  // Runs before the fixture's members are destroyed, so the resource root stops pointing at the
  // temporary folder while that folder's object still exists.
  void TearDown() override {
    engine::Resources::SetRoot(oldRoot_);
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::Reset();
  }
  // The object is inactive while the source is set up, so play-on-awake takes effect on
  // activation, when the clip and the flag are already in place.
  AudioSource& MakeSource(bool playOnAwake = false) {
    auto& object = t.engine().CreateObject("Speaker");
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = second_;
    source.playOnAwake = playOnAwake;
    object.SetActive(true);
    return source;
  }

  tarmac::test::TestEngine t;
  tarmac::test::TempDir dir_;
  std::string oldRoot_;
  std::shared_ptr<AudioClip> second_, click_;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInGameTime) {
  ASSERT_NE(second_, nullptr);
  std::string error;
  EXPECT_EQ(engine::Resources::Load<AudioClip>("Sounds/Bad", &error), nullptr);
  EXPECT_NE(error.find("length"), std::string::npos) << error;

  struct Case {
    float timeScale, pitch;
    bool loop;
    double seconds;
    bool playing;
  };
  // Progress is seconds * time scale * pitch against a clip of 1 s. At scale 0.5, 1.9 s give 0.95
  // and still play, while 2.1 s give 1.05 and have ended; pitch 2 ends between 0.45 and 0.55 s. At
  // scale 0 the clip never advances, and a looping clip does not end.
  for (const Case& c : {Case{1.0f, 1.0f, false, 0.95, true}, Case{1.0f, 1.0f, false, 1.05, false},
                        Case{0.5f, 1.0f, false, 1.9, true}, Case{0.5f, 1.0f, false, 2.1, false},
                        Case{0.0f, 1.0f, false, 5.0, true}, Case{1.0f, 2.0f, false, 0.45, true},
                        Case{1.0f, 2.0f, false, 0.55, false}, Case{1.0f, 1.0f, true, 3.5, true}}) {
    AudioSource& source = MakeSource();
    source.pitch = c.pitch;
    source.loop = c.loop;
    source.Play();
    engine::Time::SetTimeScale(c.timeScale);
    t.Seconds(c.seconds);
    EXPECT_EQ(source.isPlaying(), c.playing) << "scale " << c.timeScale << " pitch " << c.pitch << " loop " << c.loop
                                             << " after " << c.seconds << " s";
    // Back to normal speed before the next case creates and starts its source.
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(AudioSourceTest, PauseStopOneShotsAndAwake) {
  AudioSource& source = MakeSource(true);
  EXPECT_TRUE(source.isPlaying()) << "play on awake";
  t.Seconds(0.5);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  t.Seconds(2.0);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying()) << "a paused clip holds its place";
  // The 2 s spent paused are not counted; only the 0.5 s before them are.
  EXPECT_NEAR(source.time(), 0.5f, 0.02f);

  // Pausing the listener freezes progress, yet the source still reports that it is playing, unlike
  // after its own Pause.
  engine::AudioListener::pause = true;
  t.Seconds(2.0);
  EXPECT_TRUE(source.isPlaying());
  engine::AudioListener::pause = false;
  // 0.5 s were played before, so 0.6 s more pass the end at 1 s.
  t.Seconds(0.6);
  EXPECT_FALSE(source.isPlaying());
  // UnPause resumes the same playback and does not count as another play.
  EXPECT_EQ(source.playCount(), 1);

  source.PlayOneShot(click_);
  // The main clip has ended, so a one-shot alone is enough for the source to count as playing,
  // here for the 0.25 s of the click.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip, second_) << "a one-shot leaves the clip alone";
  EXPECT_EQ(source.lastOneShot(), click_);
  t.Seconds(0.3);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying()) << "disabling stops the sound";

  engine::LogCapture log;
  source.clip = nullptr;
  source.SetEnabled(true);
  // Without a clip the call logs a message and the source stays silent.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("Play without a clip"));
}

}  // namespace
