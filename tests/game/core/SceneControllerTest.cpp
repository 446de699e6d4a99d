/*
 * Drives the garage's panel switching in a test scene and checks its state frame by frame. A
 * switch raises SlideOut, waits, fades an overlay in, swaps the panel, fades out, and only then
 * updates activeScene and clears loading; presses made meanwhile are dropped. The tests enter at
 * three levels: the controller itself, the switcher, which also records a back panel, and the
 * condition buttons, some of which refuse while no vehicle is selected. Because loading falls
 * last, the final state is read after Finish or after counted frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/SaveSystem.h"
#include "tests/game/core/GarageShellScene.h"

namespace {

using game::Data;
using game::EventManager;
using game::SaveSystem;

/// Counts "SlideOut" while it lives.
struct SlideOutCounter {
  int count = 0;
  void Hit() { ++count; }
  // The listener is the pair of this object and its method, so the destructor must pass the same
  // pair; a listener left behind would point at a dead stack object.
  SlideOutCounter() { EventManager::StartListening("SlideOut", {this, &SlideOutCounter::Hit}); }
  ~SlideOutCounter() { EventManager::StopListening("SlideOut", {this, &SlideOutCounter::Hit}); }
};

// Finish fails with a fatal assertion, but that leaves only Finish: the test body goes on, so a
// switch that never ends also shows up in the checks after it.
class PanelSwitchTest : public tarmac::test::GarageShellScene {
 protected:
  /// Runs frames until the running switch has ended.
  void Finish() { ASSERT_TRUE(t.engine().RunUntil([this] { return !controller->loading; }, 3.0)); }
  float FadeAlpha() { return Find("Fade")->GetComponent<engine::Image>()->color.a; }
};

TEST_F(PanelSwitchTest, OneSwitchWaitsFadesInSwapsOnThe31stFrameAndEndsOnThe61st) {
  SlideOutCounter slideOut;
  EXPECT_EQ(ShownPanels(), "P0");
  EXPECT_FALSE(Shown("Fade"));

  controller->SwitchScene(2);
  EXPECT_EQ(slideOut.count, 1);
  EXPECT_TRUE(controller->loading);
  t.Frames(5);
  controller->SwitchScene(1);  // during the wait: ignored whole
  EXPECT_EQ(slideOut.count, 1);

  int waitFrames = 5;
  // The limit of 100 keeps a fade that never appears from hanging the test; the count check below
  // then fails instead. Counting starts at 5 for the frames already run, and 0.35 * 60 gives 21.
  while (!Shown("Fade") && waitFrames < 100) {
    t.Frames(1);
    ++waitFrames;
  }
  EXPECT_NEAR(waitFrames, 21, 1) << "0.35 s of game time at 60 frames a second";
  EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
  EXPECT_EQ(controller->nextScene, 2);

  for (int frame = 1; frame <= 30; ++frame) {
    t.Frames(1);
    // Each frame adds 0.01 / 0.3, a thirtieth, so frame 15 reads 0.5 and frame 30 reads 1. The
    // step is per frame, not per elapsed time.
    ASSERT_NEAR(FadeAlpha(), frame * 0.01f / 0.3f, 1e-4f) << "fade-in frame " << frame;
  }
  EXPECT_EQ(ShownPanels(), "P0") << "opaque after 30 frames, not yet swapped";

  t.Frames(1);  // the 31st
  EXPECT_EQ(ShownPanels(), "P2");
  EXPECT_EQ(controller->activeScene, 0) << "the active number changes only at the end";
  EXPECT_TRUE(controller->loading);
  EXPECT_NEAR(FadeAlpha(), 1.0f - 0.01f / 0.3f, 1e-4f) << "the fade-out takes its first step in the swap frame";

  t.Frames(9);
  controller->SwitchScene(1);  // during the fade: ignored
  controller->ClickBack();
  EXPECT_EQ(slideOut.count, 1);

  // 31 + 9 + 20 makes 60. Fading out from frame 31 at a thirtieth a frame takes thirty steps, up
  // to this frame; closing the overlay and clearing loading take one more.
  t.Frames(20);  // the 60th
  EXPECT_TRUE(controller->loading);
  EXPECT_TRUE(Shown("Fade"));
  t.Frames(1);  // the 61st
  EXPECT_FALSE(controller->loading);
  EXPECT_EQ(controller->activeScene, 2);
  EXPECT_FALSE(Shown("Fade"));
  EXPECT_EQ(ShownPanels(), "P2");
  EXPECT_EQ(slideOut.count, 1);
}

TEST_F(PanelSwitchTest, BackReturnsToTheRecordedPanelAndThenToTheMainMenu) {
  switcher->SwitchScene(1);
  Finish();
  // Pressed on panel 1, so the switcher records 1 as the way back. The controller's own
  // SwitchScene, used further down, leaves the record alone.
  switcher->SwitchScene(2);
  EXPECT_EQ(controller->backButtonScene, 1);
  Finish();

  controller->ClickBack();
  // Read before Finish: the click uses up the record at once, which is why the second click goes
  // to panel 0.
  EXPECT_EQ(controller->backButtonScene, 0);
  Finish();
  EXPECT_EQ(controller->activeScene, 1);
  controller->ClickBack();
  Finish();
  EXPECT_EQ(controller->activeScene, 0);

  // A switch that recorded no back panel: back opens the main menu.
  controller->SwitchScene(2);
  Finish();
  controller->ClickBack();
  Finish();
  EXPECT_EQ(controller->activeScene, 0);
  EXPECT_EQ(ShownPanels(), "P0");
}

TEST_F(PanelSwitchTest, PressesDuringASwitchNeitherSwitchNorMoveTheBackPanel) {
  switcher->SwitchScene(1);
  Finish();
  // Set to a value other than the active panel 1, so that a refused press that still recorded its
  // panel would show as 1.
  controller->backButtonScene = 0;
  controller->SwitchScene(2);
  switcher->SwitchScene(0);
  controller->ClickBack();
  EXPECT_EQ(controller->backButtonScene, 0);
  Finish();
  EXPECT_EQ(controller->activeScene, 2);
}

TEST_F(PanelSwitchTest, APanelNumberOutsideThePanelsIsLoggedAndIgnored) {
  SlideOutCounter slideOut;
  // The nearest numbers on either side of the valid panels 0 to 2. A refused number must not raise
  // SlideOut either, hence the count of 0 after the loop.
  for (int panel : {-1, 3}) {
    engine::LogCapture log;
    controller->SwitchScene(panel);
    EXPECT_TRUE(log.Contains("there is no panel " + std::to_string(panel)));
    EXPECT_FALSE(controller->loading);
  }
  EXPECT_EQ(slideOut.count, 0);
  EXPECT_EQ(ShownPanels(), "P0");
}

TEST_F(PanelSwitchTest, EnvironmentsAndTheGarageSetFollowThePanelAtTheEndOfEachSwitch) {
  auto position = [](const char* name) { return Find(name)->transform().position(); };
  EXPECT_TRUE(Shown("Env0"));
  EXPECT_FALSE(Shown("Env1"));
  EXPECT_TRUE(Shown("GarageSet"));

  controller->SwitchScene(1);
  t.Frames(1);
  EXPECT_FALSE(Shown("Env0")) << "hidden while the switch runs";
  EXPECT_FALSE(Shown("Env1"));
  Finish();
  t.Frames(1);
  EXPECT_TRUE(Shown("Env1"));
  EXPECT_FALSE(Shown("Env0"));
  EXPECT_FLOAT_EQ(position("Env1").x, 0.0f) << "off the main menu the environment stands at the origin";
  EXPECT_FLOAT_EQ(position("Env1").z, 0.0f);
  EXPECT_TRUE(Shown("GarageSet"));

  // Panel 2 has no environment of its own here: Env1 serves panels 1 and 2, and what sets panel 2
  // apart is the hidden GarageSet.
  controller->SwitchScene(2);
  Finish();
  t.Frames(1);
  EXPECT_TRUE(Shown("Env1"));
  EXPECT_FALSE(Shown("GarageSet"));

  controller->SwitchScene(0);
  Finish();
  t.Frames(1);
  EXPECT_TRUE(Shown("Env0"));
  EXPECT_FLOAT_EQ(position("Env0").x, 7.0f) << "the main menu's environment stays where the showroom put it";
  EXPECT_TRUE(Shown("GarageSet"));
}

TEST_F(PanelSwitchTest, ASwitchToThePanelAlreadyShownShowsItsEnvironmentAgainAtItsEnd) {
  const struct {
    int panel;
    const char* environment;
  } cases[] = {{0, "Env0"}, {1, "Env1"}};
  for (const auto& c : cases) {
    // Only the second case needs this: the scene starts on panel 0, so panel 1 must first be
    // reached by an ordinary switch before it can be switched to again.
    if (controller->activeScene != c.panel) {
      controller->SwitchScene(c.panel);
      Finish();
      t.Frames(1);
    }
    // Taken before the switch because the expected place differs by panel: a switch to the same
    // panel must leave its environment where it was.
    const float x = Find(c.environment)->transform().position().x;
    controller->SwitchScene(c.panel);
    t.Frames(1);
    EXPECT_FALSE(Shown(c.environment)) << "hidden while the switch runs";
    Finish();
    t.Frames(1);
    EXPECT_TRUE(Shown(c.environment)) << "panel " << c.panel;
    EXPECT_FLOAT_EQ(Find(c.environment)->transform().position().x, x) << "panel " << c.panel;
  }
}

TEST_F(PanelSwitchTest, ButtonsThatNeedAVehicleShowDialog6WhileNoneIsSelected) {
  using game::ConditionSceneClick;
  struct Case {
    const char* name;
    // Holds a pointer to a member function; calling it with *conditions and a number runs that
    // method on the conditions object.
    std::function<void(ConditionSceneClick&, int)> handler;
    bool storesSelection;
    bool multiPlayer;
  };
  const std::vector<Case> cases = {
      {"SwitchSceneHaveVehicle", &ConditionSceneClick::SwitchSceneHaveVehicle, false, false},
      {"SwitchSceneHaveVehiclePlusTrailer", &ConditionSceneClick::SwitchSceneHaveVehiclePlusTrailer, false, false},
      {"ClickSinglePlayer", &ConditionSceneClick::ClickSinglePlayer, true, false},
      {"ClickMultiPlayer", &ConditionSceneClick::ClickMultiPlayer, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the same state, since the rows before it change it: ClickSinglePlayer
    // leaves 2 as the saved vehicle, and ClickMultiPlayer turns singlePlayer off.
    SaveSystem::SetSelectedVehicle(-1);
    game::GamePlayData::singlePlayer = true;
    Data::selectedVehicle = -1;
    c.handler(*conditions, 1);
    EXPECT_FALSE(controller->loading);
    EXPECT_TRUE(Shown("DialogCanvas") && Shown("DialogCanvas/Dialog"));
    EXPECT_EQ(Find("DialogCanvas/Dialog")->GetComponent<engine::Text>()->text, "no vehicle");
    // A refused press must leave no trace: neither the saved vehicle nor the mode may change
    // before the vehicle check has passed.
    EXPECT_EQ(SaveSystem::GetSelectedVehicle(), -1);
    EXPECT_TRUE(game::GamePlayData::singlePlayer);
    dialogs->ClickOK();
    EXPECT_FALSE(Shown("DialogCanvas"));

    Data::selectedVehicle = 2;
    c.handler(*conditions, 1);
    EXPECT_TRUE(controller->loading);
    Finish();
    EXPECT_EQ(controller->activeScene, 1);
    // With vehicle 2 selected, the two SwitchScene handlers still leave the save at -1; only the
    // two play buttons write it.
    EXPECT_EQ(SaveSystem::GetSelectedVehicle(), c.storesSelection ? 2 : -1);
    EXPECT_EQ(game::GamePlayData::singlePlayer, !c.multiPlayer);
    // Back to panel 0, so that activeScene being 1 in the next row proves that row's own switch.
    controller->SwitchScene(0);
    Finish();
  }
}

TEST_F(PanelSwitchTest, UnconditionedButtonsSwitchWithoutAVehicleAndTheModePanelHidesWhenEnabled) {
  using game::ConditionSceneClick;
  struct Case {
    const char* name;
    std::function<void(ConditionSceneClick&, int)> handler;
  };
  const std::vector<Case> cases = {
      {"SwitchSceneAxles", &ConditionSceneClick::SwitchSceneAxles},
      {"SwitchSceneVehicleType", &ConditionSceneClick::SwitchSceneVehicleType},
      {"SwitchSceneWheelType", &ConditionSceneClick::SwitchSceneWheelType},
      {"SwitchSceneTrailerInstalled", &ConditionSceneClick::SwitchSceneTrailerInstalled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data::selectedVehicle = -1;
    c.handler(*conditions, 2);
    Finish();
    EXPECT_EQ(controller->activeScene, 2);
    EXPECT_FALSE(Shown("DialogCanvas"));
    controller->SwitchScene(0);
    Finish();
  }

  // P0 takes ownership of the new object and modePanel only refers to it, so the panel lives as
  // long as its parent.
  conditions->modePanel = &Find("Canvas/P0")->AddChild(std::make_unique<engine::SceneObject>("Modes"));
  conditions->ShowModePanel();
  EXPECT_TRUE(Shown("Canvas/P0/Modes"));
  conditions->HideModePanel();
  EXPECT_FALSE(Shown("Canvas/P0/Modes"));
  conditions->ShowModePanel();
  // Shown once more just before, then switched off and on: the panel can only be hidden at the end
  // if toggling the menu did it.
  conditions->SetEnabled(false);
  conditions->SetEnabled(true);
  EXPECT_FALSE(Shown("Canvas/P0/Modes")) << "enabling the menu hides its mode panel";
}

}  // namespace
