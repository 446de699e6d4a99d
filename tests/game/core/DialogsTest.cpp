/*
 * Drives the game's dialogs on a garage scene and checks which panels show, what text they carry
 * and what the OK, Stay, Exit and rating answers do. The fixture's tests open a dialog, press a
 * button and compare the list of visible objects with the expected one. A button that changes the
 * panel only starts the switch, so Finish() has to run before the active panel is read. The last
 * test loads the shipped garage instead and checks its dialog texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Project.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/core/ShowGoldScene.h"
#include "game/vehicles/TempCustomize.h"
#include "tests/game/core/GarageShellScene.h"

namespace {

using game::Dialogs;
using game::SaveSystem;

class DialogsTest : public tarmac::test::GarageShellScene {
 protected:
  std::string MessageText() { return Find("DialogCanvas/Dialog")->GetComponent<engine::Text>()->text; }
  std::string CustomizeText() { return Find("DialogCanvas/Customize")->GetComponent<engine::Text>()->text; }
  /// Which of the dialogs' objects are shown, in a fixed order.
  std::string ShownDialogs() {
    // Goes by activeInHierarchy, so a panel still switched on under a hidden canvas is not listed.
    // An open message gives "DialogCanvas DialogCanvas/Dialog", the canvas counting as an entry of
    // its own.
    std::string out;
    for (const char* p : {"DialogCanvas", "DialogCanvas/Dialog", "DialogCanvas/Customize", "DialogCanvas/Rate",
                          "DialogCanvas/RateNo", "Loading"})
      if (Find(p)->activeInHierarchy()) out += (out.empty() ? "" : " ") + std::string(p);
    return out;
  }
  // Runs the engine until the panel switch has ended, with 3.0 as the limit. A failing ASSERT_TRUE
  // returns only from this helper, so the calling test carries on.
  void Finish() { ASSERT_TRUE(t.engine().RunUntil([this] { return !controller->loading; }, 3.0)); }
};

TEST_F(DialogsTest, TheSceneStartsWithNothingShownAndTheRunningApplicationsId) {
  EXPECT_EQ(ShownDialogs(), "");
  EXPECT_EQ(dialogs->appID, engine::Application::identifier());
}

TEST_F(DialogsTest, AMessageByNumberFillsBothTextsAndShowsOnlyItsPanel) {
  // The arguments are the text number, whether OK opens a panel, the number of that panel, and
  // whether the customise dialog is used in place of the message one.
  dialogs->ShowDialogs(2, false, 0, false);
  EXPECT_EQ(MessageText(), "no diesel");
  EXPECT_EQ(CustomizeText(), "no diesel");
  EXPECT_EQ(ShownDialogs(), "DialogCanvas DialogCanvas/Dialog");
  dialogs->ClickOK();
  EXPECT_EQ(ShownDialogs(), "");
  EXPECT_FALSE(controller->loading) << "a plain message opens no panel";
}

TEST_F(DialogsTest, ANumberWithoutATextIsLoggedAndShowsNothing) {
  // Leaves "no rims" behind as a known earlier message for the loop to compare with.
  dialogs->ShowDialogs(3, false, 0, false);
  dialogs->HideDialog();
  // A number that is too low must be caught like one that is too high, since both would index
  // outside the list of texts.
  for (int number : {-1, 7, 1000}) {
    SCOPED_TRACE(number);
    engine::LogCapture log;
    dialogs->ShowDialogs(number, false, 0, false);
    EXPECT_TRUE(log.Contains("there is no dialog text " + std::to_string(number)));
    EXPECT_EQ(ShownDialogs(), "");
    EXPECT_EQ(MessageText(), "no rims") << "the previous text stays";
  }
}

TEST_F(DialogsTest, NotEnoughMoneyAndNotEnoughGoldShowTheSameDialogThatOkOnlyCloses) {
  // Both methods run through a member pointer, so each pass starts from the same leftover OK
  // target, panel 2.
  for (auto show : {&game::ShowGoldScene::NotEnoughMoney, &game::ShowGoldScene::NotEnoughGold}) {
    dialogs->ShowDialogs(4, true, 2, true);  // a previous caller's OK target is not kept
    dialogs->HideDialog();
    (game::ShowGoldScene::instance.get()->*show)();
    EXPECT_EQ(MessageText(), "funds");
    EXPECT_EQ(ShownDialogs(), "DialogCanvas DialogCanvas/Dialog");
    dialogs->ClickOK();
    EXPECT_EQ(ShownDialogs(), "");
    // Had the earlier target been kept, OK would have started a switch to panel 2 here.
    EXPECT_FALSE(controller->loading);
  }
}

TEST_F(DialogsTest, APaymentTakesThePriceOnceWhenItIsHeldAndAFreeOneNeedsNoFunds) {
  struct Case {
    int price, held;
    bool gold, paid;
    int after;
  };
  // A price of nothing is paid even in debt (a race bet can leave the money below 0); a
  // negative price pays the player nothing.
  const Case cases[] = {{150, 150, false, true, 0}, {150, 149, false, false, 149}, {2, 1, true, false, 1},
                        {2, 5, true, true, 3},     {0, -100, false, true, -100}, {-5, 10, false, true, 10}};
  // The limit is price equal to held: 150 out of 150 is paid and leaves 0, while 149 is refused
  // and stays 149. A price of -5 leaves 10 as it is instead of raising it to 15.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + (c.gold ? " gold" : " money") + " with " + std::to_string(c.held));
    dialogs->HideDialog();
    // With true the call sets the balance instead of adding to it: the fifth case must end at -100
    // although the second left 149 in the same store.
    if (c.gold) SaveSystem::AddGold(c.held, true);
    else SaveSystem::AddMoney(c.held, true);
    engine::LogCapture log;
    EXPECT_EQ(game::ShowGoldScene::Pay(c.price, c.gold, "a test"), c.paid);
    EXPECT_EQ(c.gold ? SaveSystem::GetCurrentGold() : SaveSystem::GetCurrentMoney(), c.after);
    // Compares two conditions, so the dialog must show when the payment is refused and must stay
    // away when it is made.
    EXPECT_EQ(ShownDialogs() == "DialogCanvas DialogCanvas/Dialog", !c.paid);
    EXPECT_EQ(log.Contains("Not enough " + std::string(c.gold ? "gold" : "money") + " for a test"), !c.paid);
    // A price of 0 or less counts as paid but logs no payment, because no money moves.
    EXPECT_EQ(log.Contains("Paid "), c.paid && c.price > 0);
  }
}

TEST_F(DialogsTest, OkThatOpensAPanelRecordsTheBackPanel) {
  switcher->SwitchScene(1);
  Finish();
  dialogs->ShowDialogs(5, true, 2, false);
  dialogs->ClickOK();
  // Read before Finish(): the back panel is recorded at the click, while panel 1 is still the one
  // being left.
  EXPECT_EQ(controller->backButtonScene, 1);
  Finish();
  EXPECT_EQ(controller->activeScene, 2);
}

TEST_F(DialogsTest, LeavingCustomisationExitDropsTheWorkingCopyAndStayKeepsIt) {
  auto& working = *game::TempCustomize::instance;
  // Asks before it leaves: the customise dialog opens, and panel 2 is kept as the target for
  // ClickExit.
  conditions->SwitchSceneFromCustomize(2);
  EXPECT_EQ(ShownDialogs(), "DialogCanvas DialogCanvas/Customize");
  EXPECT_EQ(CustomizeText(), "leave?");

  working.modified = true;
  dialogs->ClickStay();
  EXPECT_EQ(ShownDialogs(), "");
  EXPECT_TRUE(working.modified);
  EXPECT_FALSE(controller->loading);

  // A marker value: unlike ClickOK with a target, ClickExit must not record a back panel.
  controller->backButtonScene = 1;
  conditions->SwitchSceneFromCustomize(2);
  dialogs->ClickExit();
  EXPECT_FALSE(working.modified);
  EXPECT_EQ(ShownDialogs(), "");
  Finish();
  EXPECT_EQ(controller->activeScene, 2);
  EXPECT_EQ(controller->backButtonScene, 1) << "Exit leaves the back panel alone";
}

TEST_F(DialogsTest, EachRateAnswerStoresItsEffect) {
  // ClickContact builds its mailto link from this setting.
  engine::Settings::Set("supportMail", "help@tarmac.test");
  struct Case {
    const char* name;
    std::function<void(Dialogs&)> answer;
    bool offeredAgain;
    std::string shownAfter;
    std::vector<std::string> opened;
  };
  const std::string store = "market://details?id=" + engine::Application::identifier();
  // "Not now" is the one answer after which the player can be asked again, and the one that opens
  // a further dialog. The other three end the offer, and of those only "rate" and "contact" open a
  // link.
  const std::vector<Case> cases = {
      {"rate", &Dialogs::ClickRate, false, "", {store}},
      {"not now", &Dialogs::ClickRateNo, true, "DialogCanvas DialogCanvas/RateNo", {}},
      {"don't ask", &Dialogs::ClickDontask, false, "", {}},
      {"contact", &Dialogs::ClickContact, false, "", {"mailto:help@tarmac.test?subject=&body="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.prefs().DeleteAll();  // a fresh store for each answer
    // Clears the list of opened links, so each case is compared with its own links only.
    engine::Application::Reset();
    Dialogs& d = *dialogs;
    d.HideDialog();
    EXPECT_TRUE(SaveSystem::CanShowRateDialog());
    d.ShowRateDialog();
    EXPECT_EQ(ShownDialogs(), "DialogCanvas DialogCanvas/Rate");
    c.answer(d);
    EXPECT_EQ(SaveSystem::CanShowRateDialog(), c.offeredAgain);
    EXPECT_EQ(ShownDialogs(), c.shownAfter);
    EXPECT_EQ(engine::Application::openedUrls(), c.opened);
  }
  engine::Settings::Set("supportMail", "");
}

TEST_F(DialogsTest, HideDialogAlsoTakesAwayTheLoadingOverlay) {
  // The overlay is an object outside DialogCanvas, so hiding the canvas alone would leave it on
  // the screen.
  dialogs->loadingGame->SetActive(true);
  dialogs->ShowDialogs(1, false, 0, false);
  dialogs->ClickOK();
  EXPECT_EQ(ShownDialogs(), "");
}

TEST_F(DialogsTest, HideDialogStopsAtAnUnsetReferenceWithTheLogLine) {
  dialogs->ShowRateDialog();
  dialogs->loadingGame->SetActive(true);
  // The overlay object stays on; only the reference to it is emptied, so HideDialog cannot reach
  // it. The checks below show the order of the hiding: canvas, overlay, then the panels.
  dialogs->loadingGame = engine::Ref<engine::SceneObject>();
  engine::LogCapture log;
  dialogs->HideDialog();
  EXPECT_TRUE(log.Contains("HideDialog() in Dialogs try/catch error"));
  EXPECT_FALSE(Shown("DialogCanvas")) << "the canvas goes first";
  EXPECT_TRUE(Shown("Loading"));
  // Shown() goes by the object's own flag here, as Rate counts as shown although its canvas is
  // off.
  EXPECT_TRUE(Shown("DialogCanvas/Rate")) << "the hiding stopped at the unset overlay";
}

// The shipped garage: every dialog number the game shows has a text of its own there.
TEST(DialogsContent, TheShippedGarageHasATextForEveryNumberTheGameShows) {
  tarmac::test::TestEngine t;
  ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
  ASSERT_TRUE(t.engine().LoadSceneNow("Garage"));
  t.Frames(1);
  ASSERT_TRUE(Dialogs::instance);
  Dialogs& d = *Dialogs::instance;
  // The highest number tried below is 18, which needs 19 entries counting from 0.
  EXPECT_GE(d.content.size(), 19u);
  for (int number : {0, 2, 3, 4, 6, 11, 12, 13, 14, 16, 17, 18}) {
    SCOPED_TRACE(number);
    engine::LogCapture log;
    // Number 4 is the one shown in the customise dialog, hence the last argument and the choice of
    // panel below.
    d.ShowDialogs(number, false, 0, number == 4);
    EXPECT_FALSE(log.Contains("there is no dialog text"));
    EXPECT_TRUE(d.dialogCanvas->activeInHierarchy());
    EXPECT_EQ((number == 4 ? d.customizeDialog : d.dialog)->activeInHierarchy(), true);
    EXPECT_FALSE(d.text->text.empty());
    EXPECT_EQ(d.customizeText->text, d.text->text);
    d.HideDialog();
  }
  // The loaded project and its settings are process-wide and would otherwise reach later tests.
  engine::Project::Reset();
  engine::Settings::Reset();
}

}  // namespace
