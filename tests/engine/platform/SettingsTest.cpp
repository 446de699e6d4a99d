/*
 * Tests how settings are layered: the project file first, then the file named by TARMAC_SETTINGS,
 * then values set by code. The settings and the environment variable are shared by the whole
 * process, so the fixture clears both before and after each test. Each Load starts again from the
 * files and drops what Set changed, but a project file that fails to load leaves the earlier
 * values alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    unsetenv("TARMAC_SETTINGS");
    Write("project.json", R"({
      "scenes": ["Splash", "Garage"], "layers": ["Default"], "shaders": {},
      "settings": { "gameServer": "http://game.test", "leaderboardPrivateCode": "SECRETCODE",
                    "version": "1.0", "webSite": "", "retries": 3, "offline": false }
    })");
  }
  void TearDown() override {
    unsetenv("TARMAC_SETTINGS");
    Settings::Reset();
  }

  // Returns the full path, so a file can be written and handed to setenv or Load in one
  // expression.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name)) << text;
    return dir.File(name);
  }
  std::string project() const { return dir.File("project.json"); }

  tarmac::test::TempDir dir;
};

TEST_F(SettingsTest, ProjectFileThenOverrideFileThenSet) {
  // Replaces one project value and adds a new one; keys it does not mention, such as the version,
  // keep the project's value.
  setenv("TARMAC_SETTINGS", Write("local.json", R"({"gameServer": "http://127.0.0.1:9000", "analyticsKey": "K1"})").c_str(), 1);
  ASSERT_TRUE(Settings::Load(project()));
  EXPECT_EQ(Settings::Get("gameServer"), "http://127.0.0.1:9000");
  EXPECT_EQ(Settings::Get("analyticsKey"), "K1");
  EXPECT_EQ(Settings::Get("version"), "1.0");
  EXPECT_EQ(Settings::GetInt("retries"), 3);
  // JSON numbers and booleans are readable as text too, in the spelling they have in JSON.
  EXPECT_EQ(Settings::Get("offline"), "false");
  EXPECT_EQ(Settings::Get("unknown"), "");
  EXPECT_TRUE(Settings::Has("gameServer"));
  // The project does list this key, but with an empty text, which counts as not having it.
  EXPECT_FALSE(Settings::Has("webSite"));
  EXPECT_FALSE(Settings::Has("unknown"));

  Settings::Set("version", "2.0");
  Settings::Set("webSite", "https://site.test");
  EXPECT_EQ(Settings::Get("version"), "2.0");
  EXPECT_TRUE(Settings::Has("webSite"));

  // A project-shaped override file is read through its "settings" member.
  setenv("TARMAC_SETTINGS", Write("copy.json", R"({"scenes": [], "settings": {"version": "3.0"}})").c_str(), 1);
  ASSERT_TRUE(Settings::Load(project()));
  EXPECT_EQ(Settings::Get("version"), "3.0");
  // The address set by code is gone: the new Load went back to the project's empty text.
  EXPECT_EQ(Settings::Get("webSite"), "");
}

TEST_F(SettingsTest, BadFilesAreLoggedAndKeepThePreviousValues) {
  ASSERT_TRUE(Settings::Load(project()));
  Settings::Set("version", "2.0");
  const std::pair<const char*, const char*> bad[] = {
      {"broken.json", "{ \"settings\": { \"version\": "},
      {"array.json", "[1, 2]"},
      {"scalar-settings.json", R"({"settings": 3})"},
      {"missing.json", nullptr},
  };
  for (const auto& [name, text] : bad) {
    SCOPED_TRACE(name);
    // A null text means the file is not written, which makes the case of a missing file.
    std::string path = text != nullptr ? Write(name, text) : dir.File(name);
    engine::LogCapture log;
    // No override is set at this point, so the failure comes from the project file itself.
    EXPECT_FALSE(Settings::Load(path));
    EXPECT_TRUE(log.Contains(name));
    EXPECT_EQ(Settings::Get("version"), "2.0");
    EXPECT_EQ(Settings::Get("gameServer"), "http://game.test");

    // The same file as the override: the project's values apply without it.
    setenv("TARMAC_SETTINGS", path.c_str(), 1);
    log.Clear();
    // A bad override is logged but does not fail the Load, which still replaces the 2.0 with the
    // project's 1.0.
    EXPECT_TRUE(Settings::Load(project()));
    EXPECT_TRUE(log.Contains(name));
    EXPECT_EQ(Settings::Get("version"), "1.0");
    unsetenv("TARMAC_SETTINGS");
    // Puts back the value that the next round expects to survive its failed Load.
    Settings::Set("version", "2.0");
  }
}

TEST_F(SettingsTest, ValuesNeverReachTheLog) {
  engine::LogCapture log;
  // An object is no usable value, so this draws a complaint that must not quote the content. The
  // project's own text stays in force.
  setenv("TARMAC_SETTINGS", Write("local.json", R"({"leaderboardPrivateCode": {"nested": "SECRETCODE"}})").c_str(), 1);
  Settings::Load(project());
  Settings::Set("", "SECRETCODE");
  // Makes sure that something was logged, since the next check would pass on an empty log.
  EXPECT_FALSE(log.lines().empty());
  EXPECT_FALSE(log.Contains("SECRETCODE"));
  EXPECT_EQ(Settings::Get("leaderboardPrivateCode"), "SECRETCODE");
}

TEST_F(SettingsTest, GetIntReadsWholeDecimalNumbersOnly) {
  // Text that is a number only in part gives the default rather than its leading digits, so
  // "12abc" is not 12. A number too large for an int gives the default as well, not the nearest
  // limit.
  const std::pair<const char*, int> cases[] = {
      {"42", 42}, {"-7", -7}, {"+3", 3}, {"4.5", -1}, {"12abc", -1}, {"", -1}, {"+-3", -1}, {"99999999999", -1},
  };
  for (const auto& [text, expected] : cases) {
    Settings::Set("n", text);
    EXPECT_EQ(Settings::GetInt("n", -1), expected) << text;
  }
  EXPECT_EQ(Settings::GetInt("absent", 5), 5);
}

TEST_F(SettingsTest, ApplicationReadsItsIdentityFromTheProjectContent) {
  ASSERT_TRUE(Settings::Load(TARMAC_CONTENT_DIR "/project.json"));
  EXPECT_EQ(engine::Application::identifier(), "com.tarmac.game");
  EXPECT_EQ(engine::Application::version(), "1.0");
  EXPECT_FALSE(Settings::Has("gameServer"));

  engine::Application::Reset();
  engine::LogCapture log;
  // The call is recorded and logged, so the test can compare the exact address, including its
  // empty parameters.
  engine::Application::OpenURL("mailto:help@tarmac.test?subject=&body=");
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"mailto:help@tarmac.test?subject=&body="});
  EXPECT_EQ(log.Count("Open URL: mailto:help@tarmac.test?subject=&body="), 1);
  engine::Application::Reset();
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

}  // namespace
