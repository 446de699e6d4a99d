#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiScreen.h"
#include "tests/game/garage/ShippedGarage.h"

namespace {

/// The shipped garage played across its screens and back, as a player moves through it.
class GarageAcrossVisitsTest : public tarmac::test::ShippedGarage {
 protected:
  /// Whether a usable control labelled `label` is on the screen now.
  static bool Offered(const std::string& label) {
    for (const auto& item : engine::UiScreen::Shown())
      if (item.kind != engine::UiScreen::Item::Kind::Text && item.text == label && item.usable) return true;
    return false;
  }
};

TEST_F(GarageAcrossVisitsTest, TheRimColourButtonIsOfferedOnTheRimsMenuOnly) {
  Open("Customize");
  const struct {
    const char* menu;
    bool offered;
  } cases[] = {{"BodyParts", false}, {"Rims", true},  {"Tires", false},
               {"Interior", false},  {"Paint", false}, {"Rims", true}, {"Wrap", false}};
  for (const auto& c : cases) {
    Tap(std::string("Canvas/Panels/Customize/Screen/Sidebar/") + c.menu);
    t().Frames(5);
    EXPECT_EQ(Offered("RIM COLOR"), c.offered) << c.menu;
  }
}

}  // namespace
