/*
 * Checks when the double-money button hides itself: in one game mode, after the doubling event,
 * without a ready video, or by a remote setting. The button sits on a child of an inactive screen,
 * so its checks start only when a test opens that screen. Some act on enabling and others in the
 * first frame, which is why the tests look both before and after a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/packages/RewardedVideoClient.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/ServerAppSettings.h"
#include "game/rewards/HideDoubleMoneyButton.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::RewardedVideoClient;
using game::GamePlayData;

/// A result screen built in code, hidden at first, with its double button on a child.
class HideDoubleMoneyButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RewardedVideoClient::Reset();
    RewardedVideoClient::Initialize("1234567", false);
    RewardedVideoClient::SetReady(true);
    screen = &t.engine().CreateObject("Result");
    // Inactive before the button joins it, so nothing is enabled until a test has set its mode and
    // switches.
    screen->SetActive(false);
    button = &t.engine().CreateObject("Double");
    button->SetParent(screen);
    button->AddComponent<game::HideDoubleMoneyButton>();
  }
  void TearDown() override {
    RewardedVideoClient::Reset();
    game::ServerAppSettings::ResetStatics();
    // The mode is static and would carry over into the next test.
    GamePlayData::mode = 0;
  }
  /// Opens the screen and runs its first frame.
  void Open() {
    screen->SetActive(true);
    t.Frames(1);
  }

  tarmac::test::TestEngine t;
  engine::SceneObject* screen = nullptr;
  engine::SceneObject* button = nullptr;
};

TEST_F(HideDoubleMoneyButtonTest, ATracksPracticeDriveNeverOffersTheDoubling) {
  struct Case {
    int mode;
    bool offered;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}}) {
    GamePlayData::mode = c.mode;
    // Mode 2 leaves the button itself inactive, and opening the parent would not bring it back for
    // mode 3. Closing the screen afterwards makes Open a fresh enabling.
    button->SetActive(true);
    screen->SetActive(false);
    Open();
    EXPECT_EQ(button->activeSelf(), c.offered) << "mode " << c.mode;
  }
}

TEST_F(HideDoubleMoneyButtonTest, AWatchedDoublingHidesItAndTheScreensNextEnablingChecksAgain) {
  Open();
  ASSERT_TRUE(button->activeSelf());
  game::EventManager::Trigger("RewardDoubled");
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(game::EventManager::HasEvent("RewardDoubled")) << "a hidden button stops listening";

  // Hidden for want of a video, it comes back when its screen enables it again with one ready.
  RewardedVideoClient::SetReady(false);
  button->SetActive(true);
  // The video check runs during enabling, so the button is inactive again by the time SetActive
  // returns.
  EXPECT_FALSE(button->activeSelf());
  RewardedVideoClient::SetReady(true);
  button->SetActive(true);
  t.Frames(1);
  EXPECT_TRUE(button->activeSelf());
}

TEST_F(HideDoubleMoneyButtonTest, TheRemoteSwitchHidesItBeforeItsFirstFrameEvenWithAVideoReady) {
  // Zero switches the offer off although SetUp has made a video ready.
  game::ServerAppSettings::showDoubleReward = 0;
  screen->SetActive(true);
  EXPECT_TRUE(button->activeSelf()) << "the remote setting is read before the first frame, not at enabling";
  t.Frames(1);
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
