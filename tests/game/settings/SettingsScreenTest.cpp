/*
 * Runs the settings screen in a small scene and checks that its controls show what the store holds
 * and write each change back at once. A test usually prepares the preferences, calls Open to load
 * the scene over them, works the controls through the UI driver and then reads SaveSystem or the
 * raw preferences. Calling Open again builds the screen anew, so whatever it shows then has come
 * from the store. The music and touch sources in the same scene let the tests follow a setting or
 * a tap through to its sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiInput.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "tests/support/TestEngine.h"

namespace {

using game::SaveSystem;

/// The shipped settings screen on a canvas, with the garage's music and touch click.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
    "children": [ { "name": "Settings", "template": "UI/Settings/SettingsScreen" } ] },
  { "name": "Music", "components": [
      { "type": "AudioSource", "clip": "res:Sounds/GarageMusic", "loop": true }, { "type": "Music" } ] },
  { "name": "TouchSound", "components": [
      { "type": "AudioSource", "clip": "res:Sounds/Click", "playOnAwake": false }, { "type": "TouchSound" } ] } ] })";

class SettingsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR)); }
  void TearDown() override { engine::Project::Reset(); }

  /// Loads the screen over what the store holds now and runs its first frame.
  void Open() {
    auto previous = engine::SceneManager::loader();
    engine::SceneManager::SetLoader([](const std::string& name, int index) {
      return engine::SceneLoader::LoadText(kScene, name, index, "Settings.json");
    });
    const bool loaded = t.engine().LoadSceneNow("Settings");
    // The loader is static, and a failed ASSERT_TRUE returns at once, so it is put back before the
    // result is checked; otherwise this lambda would serve later tests too.
    engine::SceneManager::SetLoader(previous);
    ASSERT_TRUE(loaded);
    t.Frames(1);
  }
  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  // Looks the control up in the scene active now, so it stays right after another Open. The object
  // and its component must exist, as the results are dereferenced directly.
  static engine::Dropdown& Dropdown(const std::string& name) {
    return *Find("Canvas/Settings/" + name)->GetComponent<engine::Dropdown>();
  }
  static engine::AudioSource& Source(const std::string& object) {
    return *Find(object)->GetComponent<engine::AudioSource>();
  }

  tarmac::test::TestEngine t;
  engine::UiDriver ui;
};

// One dropdown: how to prepare the store, the option then shown, the one to pick, and how to read
// it back. An empty store function tests the default, such as option 1 for Speed. In each row
// picked differs from shown, so a control that ignores the pick fails.
struct DropdownCase {
  const char* control;
  std::function<void()> store;  // what an earlier run left
  int shown;
  int picked;
  std::function<int()> stored;
};

TEST_F(SettingsScreenTest, EachDropdownShowsTheStoredOptionAndStoresAPickAtOnce) {
  const DropdownCase cases[] = {
      {"Steering", [] { SaveSystem::SetSteering(2); }, 2, 1, [] { return SaveSystem::GetSteering(); }},
      {"Transmission", [] {}, 0, 1, [] { return SaveSystem::GetTransmission(); }},
      {"Gas", [] { SaveSystem::SetGas(1); }, 1, 0, [] { return SaveSystem::GetGas(); }},
      {"Speed", [] {}, 1, 0, [] { return SaveSystem::GetSpeedUnits(); }},
      {"Music", [] { SaveSystem::SetMusic(0); }, 0, 1, [] { return SaveSystem::IsMusicOn() ? 1 : 0; }},
      {"Sound", [] {}, 1, 0, [] { return SaveSystem::IsSoundOn() ? 1 : 0; }},
  };
  for (const DropdownCase& c : cases) {
    SCOPED_TRACE(c.control);
    // Cleared before the row's own values are stored, so that nothing an earlier row picked can
    // pass for a default.
    t.prefs().DeleteAll();
    c.store();
    Open();
    EXPECT_EQ(Dropdown(c.control).value(), c.shown);
    ASSERT_TRUE(ui.Choose(Dropdown(c.control), c.picked));
    EXPECT_EQ(Dropdown(c.control).value(), c.picked);
    EXPECT_EQ(c.stored(), c.picked);
  }
}

TEST_F(SettingsScreenTest, SoundSwitchesTheMasterVolumeAndAnOddStoredOptionTurnsIntoOff) {
  Open();
  EXPECT_EQ(engine::AudioListener::volume, 1.0f);
  ASSERT_TRUE(ui.Choose(Dropdown("Sound"), 0));
  EXPECT_EQ(engine::AudioListener::volume, 0.0f);
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(t.prefs().GetInt("sound_on", -1), 0);
  ASSERT_TRUE(ui.Choose(Dropdown("Sound"), 1));
  EXPECT_EQ(engine::AudioListener::volume, 1.0f);

  // An option the setting does not know reads as off: the dropdown goes back to 0, which stores 0.
  Dropdown("Sound").options.push_back("LOUD");
  // The added option has index 2, behind off (0) and on (1).
  ASSERT_TRUE(ui.Choose(Dropdown("Sound"), 2));
  EXPECT_EQ(Dropdown("Sound").value(), 0);
  EXPECT_EQ(t.prefs().GetInt("sound_on", -1), 0);
  EXPECT_EQ(engine::AudioListener::volume, 0.0f);

  // The same odd value, this time already in the store when the screen loads: 7 shows as option 0
  // and mutes the sound.
  SaveSystem::SetSound(7);
  Open();
  EXPECT_EQ(Dropdown("Sound").value(), 0);
  EXPECT_EQ(engine::AudioListener::volume, 0.0f);
}

TEST_F(SettingsScreenTest, MusicFollowsTheSettingThroughRefreshMusicAndAnOddOptionIsStoredAsOff) {
  Open();
  EXPECT_TRUE(Source("Music").enabled());
  EXPECT_TRUE(Source("Music").isPlaying());
  ASSERT_TRUE(ui.Choose(Dropdown("Music"), 0));
  EXPECT_FALSE(Source("Music").enabled());
  EXPECT_FALSE(Source("Music").isPlaying());

  Dropdown("Music").options.push_back("LOUD");
  ASSERT_TRUE(ui.Choose(Dropdown("Music"), 1));
  EXPECT_TRUE(Source("Music").enabled());
  // Music was switched on just before, so the source going off is the work of this pick.
  ASSERT_TRUE(ui.Choose(Dropdown("Music"), 2));
  // Music differs from Sound here: the odd number 2 stays in the store and on the dropdown, and
  // only IsMusicOn reads it as off.
  EXPECT_EQ(t.prefs().GetInt("music_on", -1), 2);
  EXPECT_FALSE(SaveSystem::IsMusicOn());
  EXPECT_FALSE(Source("Music").enabled());
  EXPECT_EQ(Dropdown("Music").value(), 2);

  // Off the screen the music stops listening: another garage's event leaves it alone.
  Find("Music")->SetActive(false);
  // The store now says on, so a Music component that still listened would enable its source at the
  // event. The check reads the source's own flag, which does not depend on the object being
  // inactive.
  SaveSystem::SetMusic(1);
  game::EventManager::Trigger("RefreshMusic");
  EXPECT_FALSE(Source("Music").enabled());
}

TEST_F(SettingsScreenTest, SensitivityShowsTheStoredValueOnEveryEnableAndStoresADrag) {
  SaveSystem::SetSensitivity(1.5f);
  Open();
  auto& slider = *Find("Canvas/Settings/Sensitivity")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);
  ASSERT_TRUE(ui.SetSlider(slider, 0.75f));
  EXPECT_FLOAT_EQ(SaveSystem::GetSensitivity(), 0.75f);

  Find("Canvas/Settings")->SetActive(false);
  // Puts 2.0 on the slider without storing it, while the store gets 0.5. Only a fresh read on
  // enabling can bring 0.5 back.
  slider.SetValueWithoutNotify(2.0f);
  SaveSystem::SetSensitivity(0.5f);
  Find("Canvas/Settings")->SetActive(true);
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(SettingsScreenTest, AnEmptiedNameShowsAMadeUpUserNameButKeepsTheStoredOne) {
  SaveSystem::SetUsername("player4242");
  Open();
  auto& field = *Find("Canvas/Settings/Username")->GetComponent<engine::InputField>();
  EXPECT_EQ(field.text(), "player4242");

  ASSERT_TRUE(ui.Type(field, "Rally Ace"));
  EXPECT_EQ(SaveSystem::GetUsername(), "Rally Ace");

  ASSERT_TRUE(ui.Type(field, ""));
  const std::string shown = field.text();
  // A search with rfind from position 0 can match only at the start, so this tests for the prefix.
  // The digits begin at index 4: "user4821" gives 4821.
  ASSERT_EQ(shown.rfind("user", 0), 0u) << shown;
  const int number = std::stoi(shown.substr(4));
  EXPECT_GE(number, 999);
  EXPECT_LT(number, 99999);
  EXPECT_EQ(SaveSystem::GetUsername(), "Rally Ace");

  // The made-up name was only displayed: after a reload the field shows the stored one again.
  Open();
  EXPECT_EQ(Find("Canvas/Settings/Username")->GetComponent<engine::InputField>()->text(), "Rally Ace");
}

TEST_F(SettingsScreenTest, TheClickPlaysForOneFingerOnlyAndNotOverItself) {
  Open();
  auto& click = Source("TouchSound");
  auto& input = engine::UiInput::Current();
  input.FingerDown(0, {10, 10});
  t.Frames(1);
  EXPECT_EQ(click.playCount(), 1);
  input.FingerUp(0);
  // Lifting the finger first makes this a new tap and not a held one; it adds no play because the
  // click is still sounding.
  input.FingerDown(0, {20, 20});
  t.Frames(1);
  EXPECT_EQ(click.playCount(), 1) << "the first click still plays";
  input.FingerUp(0);
  // Lets the first click finish, so that the second finger is the only reason left for silence.
  t.Seconds(0.5);
  input.FingerDown(0, {10, 10});
  // Both fingers go down before the frame runs, so that frame sees two touches at once.
  input.FingerDown(1, {300, 300});
  t.Frames(1);
  EXPECT_EQ(click.playCount(), 1) << "two fingers";
  input.FingerUp(1);
  input.FingerUp(0);
  // Frames without a touch, so the last tap starts from a clean state.
  t.Frames(2);
  input.FingerDown(0, {30, 30});
  t.Frames(1);
  EXPECT_EQ(click.playCount(), 2);
}

}  // namespace
