/*
 * Checks that analytics records go out as one GET-style address each, built from the server
 * setting, the user name and the arguments, and that the first component stays the shared instance
 * while a later one destroys its own object.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "game/core/SaveSystem.h"
#include "game/core/ServerAnalytics.h"
#include "tests/support/TestEngine.h"

namespace {

using game::ServerAnalytics;

TEST(ServerAnalytics, RecordSendsOneEncodedRequestAndKeepsTheFirstInstance) {
  tarmac::test::TestEngine t;
  const std::string savedServer = engine::Settings::Get("gameServer");
  engine::Settings::Set("gameServer", "http://game.test");
  t.http().Reply("http://game.test/ios/kestrelspin.php", 500, "");
  game::SaveSystem::SetUsername("player 99&co");

  auto& first = t.engine().CreateObject("Analytics").AddComponent<ServerAnalytics>();
  EXPECT_EQ(ServerAnalytics::instance.get(), &first);
  auto& copy = t.engine().CreateObject("Analytics copy").AddComponent<ServerAnalytics>();
  EXPECT_EQ(ServerAnalytics::instance.get(), &first);
  EXPECT_TRUE(copy.gameObject().destroyed()) << "a later copy destroys its own object";

  // The name's ampersand must arrive as %26, or the server would read "co" as a separate
  // parameter. The shorter call below shows the defaults: an empty package and -1.
  ServerAnalytics::instance->Record("Open Shop", "pkg/x", 3);
  ServerAnalytics::instance->Record("Back");
  t.Frames(3);  // a failed reply is dropped without a trace
  ASSERT_EQ(t.http().requests().size(), 2u);
  EXPECT_EQ(t.http().requests()[0].url,
            "http://game.test/ios/kestrelspin.php?a=Open%20Shop&u=player%2099%26co&package=pkg%2Fx&backButtonScene=3");
  EXPECT_EQ(t.http().requests()[1].url,
            "http://game.test/ios/kestrelspin.php?a=Back&u=player%2099%26co&package=&backButtonScene=-1");
  EXPECT_EQ(t.engine().routineCount(), 0u);
  engine::Settings::Set("gameServer", savedServer);
}

}  // namespace
