#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/Project.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/AnalyticsClient.h"
#include "engine/packages/SocialClient.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/Data.h"
#include "game/garage/OwnedVehiclesController.h"
#include "game/vehicles/Price.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// The shipped garage from a fresh store (the first run's three trucks), played with the UI
/// driver as a player would.
class ShippedGarage : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  /// A fresh engine and store (for each case of a table), in the garage's main menu.
  void Restart() {
    TearDown();
    engine_.reset();
    engine_.emplace();
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    ASSERT_TRUE(engine::Project::Load(TARMAC_CONTENT_DIR));
    ASSERT_TRUE(t().engine().LoadSceneNow("Garage"));
    t().Frames(2);
  }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
    engine::SocialClient::Reset();
    engine::AnalyticsClient::Reset();
    game::Data::selectedVehicle = -1;
  }
  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  static engine::SceneObject& Must(const std::string& path) {
    engine::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void Tap(const std::string& path) {
    ASSERT_NE(Find(path), nullptr) << path;
    ASSERT_TRUE(ui.Click(*Find(path))) << path;
  }
  /// The text of the object at `path`, or of its "Label" child (a button's caption).
  static std::string TextOf(const std::string& path) {
    engine::SceneObject& o = Must(path);
    if (const auto* text = o.GetComponent<engine::Text>()) return text->text;
    const auto* label = o.GetComponentInChildren<engine::Text>(true);
    return label ? label->text : "";
  }
  /// A main-menu button, then the panel switch to its end.
  void Open(const std::string& menuButton) {
    Tap("Canvas/Panels/MainMenu/" + menuButton);
    t().Seconds(1.5);
  }
  /// The showroom's next vehicle `count` times, each once the row has settled.
  void Next(int count) {
    for (int i = 0; i < count; ++i) {
      Tap("Canvas/Panels/MainMenu/Showroom/Next");
      for (int frame = 0; frame < 600 && !game::OwnedVehiclesController::instance->canListVehicles; ++frame) t().Frames(1);
    }
  }
  TestEngine& t() { return *engine_; }
  /// The designers' price on a variant of a vehicle part (a rim, a tyre, a body part), 0 when it has none.
  static int PriceOf(const engine::SceneObject& variant) {
    const auto* price = variant.GetComponent<game::Price>();
    EXPECT_NE(price, nullptr) << variant.name() << " has no price";
    return price ? price->price : 0;
  }
  /// The dialog's text when it is up, else "".
  std::string Dialog() {
    return Must("DialogCanvas/Dialog").activeInHierarchy() ? TextOf("DialogCanvas/Dialog/Text") : "";
  }

  engine::UiDriver ui;

 private:
  std::optional<TestEngine> engine_;
};

}  // namespace tarmac::test
