/*
 * Checks how a project file fills the global tables of scenes, layers, tags, shaders and settings,
 * what those tables hold without one, and that a bad file leaves them as they were. Project::Load
 * writes into several static registries at once, and the tests read each through its own class.
 * TearDown resets Project and Settings, so each test starts from the defaults and loads what it
 * needs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestPaths.h"

namespace {

// Goes up from the content directory to the test data. The path is not normalized, and contentDir
// is expected to return exactly this text.
const std::string kData = std::string(TARMAC_CONTENT_DIR) + "/../tests/engine/content/data";

class ProjectTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
};

TEST_F(ProjectTest, LoadsScenesLayersTagsShadersSettingsAndResourceRoot) {
  ASSERT_TRUE(engine::Project::Load(kData));
  EXPECT_EQ(engine::Project::contentDir(), kData);
  EXPECT_EQ(engine::SceneManager::buildScenes(), (std::vector<std::string>{"Splash", "Good"}));
  EXPECT_EQ(engine::SceneManager::BuildIndexOf("Good"), 1);
  EXPECT_EQ(engine::Resources::root(), kData + "/resources");
  // Loading also installs the function SceneManager uses to load scenes by name.
  EXPECT_TRUE(static_cast<bool>(engine::SceneManager::loader()));

  EXPECT_EQ(engine::Project::LayerIndex("Traffic"), 9);
  EXPECT_EQ(engine::Project::LayerIndex("Default"), 0);
  EXPECT_EQ(engine::Project::LayerIndex(""), -1) << "an unused slot is no layer called \"\"";
  EXPECT_EQ(engine::Project::LayerIndex("Nope"), -1);
  EXPECT_EQ(engine::Project::LayerName(8), "Vehicle");
  EXPECT_EQ(engine::Project::LayerName(3), "");
  // Valid slots are 0 to 31. An index on either side of them gives an empty name, the same answer
  // as the unused slot 3.
  EXPECT_EQ(engine::Project::LayerName(32), "");
  EXPECT_EQ(engine::Project::LayerName(-1), "");

  EXPECT_TRUE(engine::Project::HasTag("Finish"));
  EXPECT_FALSE(engine::Project::HasTag("MainCamera")) << "the file's tags replace the defaults";

  const auto* standard = engine::Project::ShaderProperties("Standard");
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(*standard, (std::vector<std::string>{"_Color", "_MainTex"}));
  // A null pointer marks an unknown shader, which keeps it apart from a known one with an empty
  // property list.
  EXPECT_EQ(engine::Project::ShaderProperties("Missing"), nullptr);

  EXPECT_EQ(engine::Settings::Get("version"), "9.9");
}

TEST_F(ProjectTest, DefaultsAndDefinitionsWithoutAProjectFile) {
  // Nothing has been loaded here, so these are the built-in layers and tags.
  EXPECT_EQ(engine::Project::LayerIndex("UI"), 5);
  EXPECT_EQ(engine::Project::LayerIndex("Water"), 4);
  EXPECT_TRUE(engine::Project::HasTag("MainCamera"));
  EXPECT_TRUE(engine::Project::HasTag("Untagged"));

  // Definitions made from code join the defaults: slot 12 gets a name, and the built-in tags are
  // not replaced as they are by a project file.
  engine::Project::DefineLayer(12, "Road");
  engine::Project::DefineShader("Car", {"_Color"});
  engine::Project::DefineTag("Checkpoint");
  EXPECT_EQ(engine::Project::LayerIndex("Road"), 12);
  ASSERT_NE(engine::Project::ShaderProperties("Car"), nullptr);
  EXPECT_TRUE(engine::Project::HasTag("Checkpoint"));

  engine::LogCapture log;
  engine::Project::DefineLayer(32, "Beyond");
  EXPECT_TRUE(log.Contains("outside 0..31"));
  // The rejected layer must not become known under its name either.
  EXPECT_EQ(engine::Project::LayerIndex("Beyond"), -1);
}

TEST_F(ProjectTest, BadProjectFilesAreLoggedAndChangeNothing) {
  struct Case {
    const char* text;
    // A part of the expected log message, enough to tell which check refused the file.
    const char* error;
  };
  // The layer list holds 33 names, "0" to "32", one more than there are slots. The tag list begins
  // with a valid entry, so a check of the first one alone would not be enough.
  const Case cases[] = {
      {"{ \"scenes\": [ ", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{ \"scenes\": \"Menu\" }", "\"scenes\" must be a list"},
      {"{ \"tags\": [\"A\", 3] }", "\"tags\" must hold only names"},
      {"{ \"layers\": [\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\","
       "\"16\",\"17\",\"18\",\"19\",\"20\",\"21\",\"22\",\"23\",\"24\",\"25\",\"26\",\"27\",\"28\",\"29\",\"30\",\"31\",\"32\"] }",
       "more than 32"},
      {"{ \"shaders\": [\"Standard\"] }", "\"shaders\" must map"},
      {"{ \"shaders\": { \"Standard\": \"_Color\" } }", "shader \"Standard\""},
  };
  // A good project is loaded first, so each failure has known values it could damage.
  ASSERT_TRUE(engine::Project::Load(kData));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    tarmac::test::TempDir dir;
    std::ofstream(dir.File("project.json")) << c.text;
    // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
    engine::LogCapture log;
    EXPECT_FALSE(engine::Project::Load(dir.path()));
    EXPECT_TRUE(log.Contains(c.error));
    // The message must also name the file at fault.
    EXPECT_TRUE(log.Contains(dir.File("project.json")));
    EXPECT_EQ(engine::Project::contentDir(), kData);
    // The 33-name list has "9" in slot 9, so applying it in part before the refusal would lose
    // this name.
    EXPECT_EQ(engine::Project::LayerIndex("Traffic"), 9);
    EXPECT_EQ(engine::SceneManager::buildScenes().size(), 2u);
  }
  // A folder without a project file fails as well, with a message of its own.
  tarmac::test::TempDir empty;
  engine::LogCapture log;
  EXPECT_FALSE(engine::Project::Load(empty.path()));
  EXPECT_TRUE(log.Contains("cannot read"));
}

}  // namespace
