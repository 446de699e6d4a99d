/*
 * Instantiates templates from the test data project and checks the resulting objects against hook
 * order, reference targets, nested overrides and failure handling. The fixture loads the project
 * and an empty scene, and its getter turns a path into a template that each test passes to
 * Instantiate. Hook calls collect in one shared list, which is emptied before every test so that
 * exact sequences can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "tests/engine/content/LoaderComponents.h"
#include "tests/support/TestEngine.h"

namespace {

using loadertest::Calls;
using loadertest::LoaderEverything;
using loadertest::LoaderMarker;

const std::string kData = std::string(TARMAC_CONTENT_DIR) + "/../tests/engine/content/data";

// Project and Settings are reset through static calls, so their state outlives a test unless
// TearDown clears it. The engine member is still alive then, because gtest destroys the fixture
// only after TearDown.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs without its data.
    ASSERT_TRUE(engine::Project::Load(kData));
    t.engine().LoadEmptyScene();
    Calls().clear();
  }
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  // Uses EXPECT because gtest's fatal ASSERT cannot appear in a function that returns a value. A
  // failed load therefore still returns null to the caller.
  std::shared_ptr<engine::Template> Get(const char* path) {
    std::string error;
    auto tpl = engine::Resources::Load<engine::Template>(path, &error);
    EXPECT_NE(tpl, nullptr) << error;
    return tpl;
  }
  tarmac::test::TestEngine t;
};

TEST_F(TemplateTest, InstantiateRunsCreateAndEnableInsideTheCallAndNamesTheClone) {
  auto sign = Get("Props/Sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->name(), "StopSign");
  engine::SceneObject& parent = t.engine().CreateObject("Parent");
  engine::SceneObject* obj = engine::Instantiate(sign, engine::Vector3{3, 0, 0}, engine::Quaternion::Euler(0, 90, 0), &parent);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->name(), "StopSign(Clone)");
  EXPECT_EQ(obj->parent(), &parent);
  EXPECT_EQ(obj->transform().position(), (engine::Vector3{3, 0, 0}));
  // Creation finishes for both components before either is enabled.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"1.OnCreate", "2.OnCreate", "1.OnEnable", "2.OnEnable"}));

  obj->SetName("Renamed");  // before its first frame, as a spawner does
  t.Frames(1);
  // The list was not cleared: four earlier entries plus two from this frame make six, so index 4
  // is the frame's first hook.
  EXPECT_EQ(Calls().size(), 6u);
  EXPECT_EQ(Calls()[4], "1.OnStart");

  engine::SceneObject* root = engine::Instantiate(sign);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(root->scene(), engine::SceneManager::activeScene());
}

TEST_F(TemplateTest, ReferencesPointInsideTheirOwnInstance) {
  auto sign = Get("Props/Sign");
  engine::SceneObject* a = engine::Instantiate(sign);
  // Two instances of one template expose any reference left pointing at the template or at the
  // other copy.
  engine::SceneObject* b = engine::Instantiate(sign);
  ASSERT_TRUE(a && b);
  auto* ea = a->GetComponent<LoaderEverything>();
  auto* eb = b->GetComponent<LoaderEverything>();
  EXPECT_EQ(ea->target.get(), a->Find("Post/Plate"));
  EXPECT_EQ(eb->target.get(), b->Find("Post/Plate"));
  EXPECT_EQ(eb->pivot.get(), &b->transform());
  EXPECT_EQ(eb->marker.get(), b->GetComponent<LoaderMarker>());
  ea->onClick.Invoke();
  EXPECT_EQ(a->Find("Post/Plate")->GetComponent<LoaderMarker>()->hits, 1);
  EXPECT_EQ(b->Find("Post/Plate")->GetComponent<LoaderMarker>()->hits, 0);
}

TEST_F(TemplateTest, TemplatesInsideTemplatesResolveOverridesInTheOuterTemplate) {
  engine::SceneObject* pair = engine::Instantiate(Get("Props/SignPair"));
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->name(), "Pair(Clone)");
  engine::SceneObject* left = pair->FindChild("Left");
  engine::SceneObject* right = pair->FindChild("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(right->transform().localPosition(), (engine::Vector3{4, 0, 0}));
  EXPECT_EQ(right->GetComponent<LoaderEverything>()->target.get(), right->Find("Post/Plate"));
  auto* added = right->Find("Post")->GetComponent<LoaderEverything>();
  ASSERT_NE(added, nullptr);
  // The component sits under Right but its target is in Left, so the reference was resolved across
  // the whole pair, not within one sign.
  EXPECT_EQ(added->target.get(), left->Find("Post"));
}

TEST_F(TemplateTest, BadTemplatesAreLoggedAndGiveNull) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Instantiate(std::shared_ptr<engine::Template>()), nullptr);
  EXPECT_TRUE(log.Contains("no template given"));

  // Noted first so the later check shows that failed builds leave no net change in markers.
  const int before = LoaderMarker::live;
  // Get expects a non-null template, so the bad field must surface while building the instance,
  // not while loading.
  EXPECT_EQ(engine::Instantiate(Get("Broken/BadField")), nullptr);
  EXPECT_TRUE(log.Contains("resources/Broken/BadField.json: object \"BadField\", component LoaderMarker, field \"nope\""));
  EXPECT_TRUE(log.Contains("template \"Broken/BadField\" could not be built"));
  EXPECT_EQ(engine::Instantiate(Get("Cycle/A")), nullptr);
  EXPECT_TRUE(log.Contains("Cycle/A -> Cycle/B -> Cycle/A"));
  EXPECT_EQ(LoaderMarker::live, before);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(engine::SceneManager::activeScene()->roots().size(), 0u);
}

}  // namespace
