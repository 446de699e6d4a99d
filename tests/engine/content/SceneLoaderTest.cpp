/*
 * Takes scene files through SceneLoader and checks the objects that come out, or the message and
 * the cleanup when a file is faulty. Project data is loaded first, because scene names, tags,
 * layers and templates are looked up there. SceneLoader::Load and LoadText only build a scene;
 * hooks run once the engine makes it the active one, which the second test covers. The loadertest
 * components serve as probes: they hold one field of many kinds, write down their hooks and count
 * their live instances.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "tests/engine/content/LoaderComponents.h"
#include "tests/support/TestEngine.h"

namespace {

using loadertest::LoaderEverything;
using loadertest::LoaderMarker;

// Holds the project file, the scenes and the templates that the tests refer to by name.
const std::string kData = std::string(TARMAC_CONTENT_DIR) + "/../tests/engine/content/data";

class SceneLoaderTest : public ::testing::Test {
 protected:
  // The list of hook calls lives as long as the process, so it is emptied here; otherwise the
  // check that building runs no hooks would see calls from an earlier test.
  void SetUp() override {
    ASSERT_TRUE(engine::Project::Load(kData));
    loadertest::Calls().clear();
  }
  // Project tables and settings are static and would otherwise carry over into the next test.
  void TearDown() override {
    engine::Project::Reset();
    engine::Settings::Reset();
  }
  tarmac::test::TestEngine t;
};

// Walks one scene that uses nearly everything content can express. Plain values come first, then
// references, then a template instance with overrides. The pointers taken on the way borrow from
// the scene, which has to stay alive until the end.
TEST_F(SceneLoaderTest, GoodSceneBuildsHierarchyFieldsReferencesAndTemplateOverrides) {
  auto scene = engine::SceneLoader::Load("Good", 1);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "Good");
  EXPECT_EQ(scene->buildIndex(), 1);
  // Building and loading are separate steps: the scene is complete but has not been made part of
  // the running engine.
  EXPECT_FALSE(scene->loaded());
  ASSERT_EQ(scene->roots().size(), 2u);

  engine::SceneObject* world = scene->Find("World");
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->tag(), "Finish");
  // The file can give a layer by name; 9 is the slot the project calls "Traffic", and 8 further
  // down is "Vehicle".
  EXPECT_EQ(world->layer(), 9);
  EXPECT_EQ(world->transform().localPosition(), (engine::Vector3{1, 2, 3}));
  // Rotation is stored as a quaternion and converted back to angles, so it is compared with a
  // tolerance, while position and scale must match exactly.
  EXPECT_NEAR(world->transform().localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(world->transform().localScale(), (engine::Vector3{2, 2, 2}));
  engine::SceneObject* hidden = scene->Find("World/Hidden");
  ASSERT_NE(hidden, nullptr);
  // Reads the object's own flag, not the state it would take from its parents.
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(hidden->layer(), 8);
  EXPECT_TRUE(loadertest::Calls().empty()) << "building runs no hooks";

  // Every field kind.
  auto* all = scene->Find("Controller")->GetComponent<LoaderEverything>();
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->flag);
  EXPECT_EQ(all->count, 3);
  EXPECT_FLOAT_EQ(all->speed, 1.5f);
  EXPECT_DOUBLE_EQ(all->ratio, 0.25);
  EXPECT_EQ(all->title, "hello");
  EXPECT_EQ(all->mode, loadertest::Mode::Fast);
  EXPECT_EQ(all->size, (engine::Vector2{1, 2}));
  EXPECT_EQ(all->offset, (engine::Vector3{1, 2, 3}));
  EXPECT_NEAR(all->turn.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(all->tint.r, 1.0f);
  // 128 / 255 is about 0.50196. The narrow tolerance tells it apart from a plain 0.5.
  EXPECT_NEAR(all->tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(all->steps, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(all->prices.size(), 2u);
  EXPECT_EQ(all->prices[0].amount, 100);
  EXPECT_EQ(all->prices[1].label, "b");
  // References inside the records of a list are resolved too, and one that the record does not
  // give stays null.
  EXPECT_EQ(all->prices[0].shown.get(), hidden);
  EXPECT_EQ(all->prices[1].shown.get(), nullptr);
  // The path leads into a template instance, so references can only be resolved after the
  // templates have been built.
  EXPECT_EQ(all->target.get(), scene->Find("World/Sign/Post"));
  // The field's type decides what the reference yields: a transform here, a marker component in
  // the next line, and for the general Object type whatever the file points to.
  EXPECT_EQ(all->pivot.get(), &world->transform());
  EXPECT_EQ(all->marker.get(), hidden->GetComponent<LoaderMarker>());
  EXPECT_EQ(all->any.get(), world->GetComponent<LoaderMarker>());
  // A template field holds the loaded template itself, not an instance of it.
  ASSERT_NE(all->spawn, nullptr);
  EXPECT_EQ(all->spawn->name(), "StopSign");
  // One signal carries four bindings: the method Hit on the world's marker, a call on the renamed
  // board's marker, and two calls whose argument is a reference. The invoke in the next test
  // relies on these.
  ASSERT_EQ(all->onClick.bindings.size(), 4u);
  EXPECT_EQ(all->onClick.bindings[0].target.get(), world->GetComponent<LoaderMarker>());
  EXPECT_EQ(all->onClick.bindings[0].method, "Hit");
  // A reference argument is resolved at load, to a component or to an object.
  EXPECT_EQ(std::get<engine::Ref<engine::Object>>(all->onClick.bindings[2].arg).get(), hidden->GetComponent<LoaderMarker>());
  // The argument is stored as the general Object reference whatever it points to; std::get throws
  // if the loader had left it as text or a number.
  EXPECT_EQ(std::get<engine::Ref<engine::Object>>(all->onClick.bindings[3].arg).get(), scene->Find("World/Sign"));

  // The template instance: root keys override, components merge by class and order or are
  // added, children are appended, and an override reaches a deeper object (renaming it).
  engine::SceneObject* sign = scene->Find("World/Sign");
  ASSERT_NE(sign, nullptr);
  // The tag is set by the scene, while the layer below comes from the template, so overriding one
  // root key leaves the others alone.
  EXPECT_EQ(sign->tag(), "Player");
  EXPECT_EQ(sign->layer(), 4) << "the template's layer stays where the scene says nothing";
  EXPECT_EQ(sign->transform().localPosition(), (engine::Vector3{5, 0, 0}));
  auto markers = sign->GetComponents<LoaderMarker>();
  // Order counts: the first marker, with id 70, is the one a reference from inside the template
  // finds further down.
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->id, 70);
  EXPECT_EQ(markers[1]->id, 71);
  auto everything = sign->GetComponents<LoaderEverything>();
  // The scene's entry for this class was merged into the template's component; a second instance
  // would mean it had been added instead.
  ASSERT_EQ(everything.size(), 1u);
  EXPECT_EQ(everything[0]->title, "merged");
  // The template's own child Post comes first, and the child written in the scene is appended
  // behind it.
  ASSERT_EQ(sign->childCount(), 2);
  EXPECT_EQ(sign->GetChild(1)->name(), "Extra");
  // The override addressed this object by its old name and renamed it, so the old path finds
  // nothing and the new one does.
  EXPECT_EQ(scene->Find("World/Sign/Post/Plate"), nullptr);
  engine::SceneObject* board = scene->Find("World/Sign/Post/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->layer(), 5);
  EXPECT_EQ(board->GetComponent<LoaderMarker>()->id, 99);
  // References written in the template resolve inside the instance ...
  EXPECT_EQ(everything[0]->target.get(), board);
  // The pivot is the transform of the instance's own root, so the template needs no knowledge of
  // where the scene puts it or what the scene calls it.
  EXPECT_EQ(everything[0]->pivot.get(), &sign->transform());
  EXPECT_EQ(everything[0]->marker.get(), markers[0]);
  EXPECT_EQ(everything[0]->onClick.bindings[0].target.get(), board->GetComponent<LoaderMarker>());
  // ... and those written in the scene's overrides resolve in the scene.
  auto* added = board->GetComponent<LoaderEverything>();
  ASSERT_NE(added, nullptr);
  // Controller lies outside the instance; searching from the instance's root would not find it.
  EXPECT_EQ(added->target.get(), scene->Find("Controller"));
  EXPECT_FALSE(added->enabled());
  // A binding written in the scene can reach an object deep inside the instance as well.
  EXPECT_EQ(all->onClick.bindings[1].target.get(), board->GetComponent<LoaderMarker>());
}

// Here the engine makes the scene the active one, so hooks run and signal bindings call real
// methods. Two failed loads follow, and neither may disturb the active scene.
TEST_F(SceneLoaderTest, EngineLoadsTheSceneAndRunsItsHooks) {
  ASSERT_TRUE(t.engine().LoadSceneNow("Good"));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Good");
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 1);
  const auto& calls = loadertest::Calls();
  // The list also holds hooks of other markers, so the entry is searched for and not expected at a
  // fixed place.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "7.OnCreate"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "8.OnCreate"), calls.end()) << "inactive objects wait";

  auto* all = engine::SceneManager::activeScene()->Find("Controller")->GetComponent<LoaderEverything>();
  // Runs all four bindings. Only one of them calls Hit on the world's marker, so its count must be
  // exactly 1, with the argument 5 from the file.
  all->onClick.Invoke();
  auto* worldMarker = engine::SceneManager::activeScene()->Find("World")->GetComponent<LoaderMarker>();
  EXPECT_EQ(worldMarker->hits, 1);
  EXPECT_EQ(worldMarker->lastArg, 5);
  auto* hidden = engine::SceneManager::activeScene()->Find("World/Hidden");
  // Show and Point received the objects resolved at load, already converted to the parameter types
  // of the two methods.
  EXPECT_EQ(worldMarker->shown.get(), hidden->GetComponent<LoaderMarker>());
  EXPECT_EQ(worldMarker->pointed.get(), engine::SceneManager::activeScene()->Find("World/Sign"));

  engine::LogCapture log;
  EXPECT_FALSE(t.engine().LoadSceneNow("Broken"));
  // The whole message is compared up to its cause: file, object, component, then the fault, which
  // is what someone editing the scene needs to find the place.
  EXPECT_TRUE(log.Contains("scenes/Broken.json: object \"A\", component NoSuchType: unknown component type"));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Good") << "a bad scene file keeps the current scene";
  // A missing file is reported differently from a faulty one.
  EXPECT_FALSE(t.engine().LoadSceneNow("Absent"));
  EXPECT_TRUE(log.Contains("no scene file scenes/Absent.json"));
}

// Feeds many small scenes to LoadText, each with one fault except for a single valid one. For a
// fault the result must be null, the log must say where and what, and nothing built on the way may
// stay alive.
TEST_F(SceneLoaderTest, BadFilesNameTheFaultAndLoadNothing) {
  struct Case {
    const char* json;
    // A part of the expected message. An empty text marks a file that is valid and must load.
    const char* error;
  };
  // The number cases sit just outside a type's limits or far beyond them: -2147483649 is one below
  // the smallest int, 70000 exceeds a short's 32767, and 1e300 fits a double but not a float.
  // 1e99999 does not fit a double either, so the parser refuses it as malformed. Object paths in
  // messages run from the root, as in "A/B". For a fault within a template the message names the
  // template's file, and a cycle is listed link by link, from Cycle/A through Cycle/B back to
  // Cycle/A.
  const Case cases[] = {
      {R"({ "objects": [ )", "scenes/Bad.json: malformed JSON"},
      {R"({ "objects": [ { "name": "A", "position": [1e99999, 0, 0] } ] })", "scenes/Bad.json: malformed JSON"},
      {R"({ "things": [] })", "a scene file is { \"objects\""},
      {R"({ "objects": [], "extra": 1 })", "unknown key \"extra\""},
      {R"({ "objects": [ 3 ] })", "an object is written as"},
      {R"({ "objects": [ { "name": "A", "colour": "red" } ] })", "object \"A\": unknown key \"colour\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
       "object \"A\", component Nope: unknown component type \"Nope\""},
      {R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "id": 1 } ] } ] } ] })",
       "object \"A/B\": a component is written as"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderMarker", "idd": 1 } ] } ] })",
       "object \"A\", component LoaderMarker, field \"idd\": unknown field of LoaderMarker"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderAbstract" } ] } ] })", "is abstract"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderMarker", "id": "three" } ] } ] })",
       "field \"id\": expected a whole number"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "mode": "Warp" } ] } ] })",
       "field \"mode\": unknown value \"Warp\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "count": 1e20 } ] } ] })",
       "object \"A\", component LoaderEverything, field \"count\": 1e+20 is outside the field's range -2147483648..2147483647"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "count": 5000000000 } ] } ] })",
       "field \"count\": 5000000000 is outside the field's range -2147483648..2147483647"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "count": -2147483649 } ] } ] })",
       "field \"count\": -2147483649 is outside"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "count": 2.5 } ] } ] })",
       "field \"count\": expected a whole number, found a number"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "lane": 70000 } ] } ] })",
       "field \"lane\": 70000 is outside the field's range -32768..32767"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "mode": 5000000000 } ] } ] })",
       "field \"mode\": 5000000000 is outside the field's range"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "steps": [1, 3e9] } ] } ] })",
       "field \"steps\": 3000000000.0 is outside the field's range"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "speed": 1e300 } ] } ] })",
       "field \"speed\": 1e+300 is outside the field's range -3.40282e+38..3.40282e+38"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything",
            "onClick": [ { "target": "@A#LoaderEverything", "method": "Hit", "arg": 9999999999 } ] } ] } ] })",
       "field \"onClick\": 9999999999 is outside the field's range"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "target": "@Missing" } ] } ] })",
       "object \"A\", component LoaderEverything, field \"target\": reference @Missing: no object at that path"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "marker": "@A" } ] } ] })",
       "field \"marker\": reference @A: no component of the field's type there"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "any": "@A#LoaderMarker" } ] } ] })",
       "no component LoaderMarker there"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything",
            "onClick": [ { "target": "@A/Nope#LoaderMarker", "method": "Hit" } ] } ] } ] })",
       "field \"onClick\": reference @A/Nope#LoaderMarker: no object at that path"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything",
            "onClick": [ { "target": "@A#LoaderEverything", "method": "Show", "arg": "@Missing#LoaderMarker" } ] } ] } ] })",
       "field \"onClick\": reference @Missing#LoaderMarker: no object at that path"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "prices": [ { "amont": 1 } ] } ] } ] })",
       "field \"prices\": unknown field \"amont\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "LoaderEverything", "spawn": "res:Props/Nope" } ] } ] })",
       "field \"spawn\": missing resource \"Props/Nope\""},
      {R"({ "objects": [ { "name": "A", "template": "Props/Nope" } ] })", "object \"A\": template \"Props/Nope\": missing resource"},
      {R"({ "objects": [ { "name": "A", "template": "Broken/Malformed" } ] })", "Broken/Malformed.json: not a JSON object"},
      {R"({ "objects": [ { "name": "A", "template": "Broken/KindNumber" } ] })", "Broken/KindNumber.json: \"kind\" must be a text"},
      {R"({ "objects": [ { "name": "A", "template": "Broken/NameList" } ] })", "Broken/NameList.json: \"name\" must be a text"},
      {R"({ "objects": [ { "name": "A", "template": "Broken/BadField" } ] })",
       "resources/Broken/BadField.json: object \"BadField\", component LoaderMarker, field \"nope\": unknown field"},
      {R"({ "objects": [ { "name": "A", "template": "Cycle/A" } ] })", "resources/Cycle/B.json: object \"B/Inner/A\": templates use each other in a cycle: Cycle/A -> Cycle/B -> Cycle/A"},
      {R"({ "objects": [ { "name": "A", "template": "Props/Sign", "overrides": { "Post/Nope": { "tag": "Player" } } } ] })",
       "object \"A\": override \"Post/Nope\": the template has no object there"},
      {R"({ "objects": [ { "name": "A", "template": "Props/Sign", "overrides": { "Post": { "template": "Props/Sign" } } } ] })",
       "override \"Post\": unknown key \"template\""},
      {R"({ "objects": [ { "name": "A", "overrides": { "B": {} } } ] })", "\"overrides\" needs a \"template\""},
      {R"({ "objects": [ { "name": "A", "template": "Props/Sign",
            "components": [ { "type": "LoaderEverything", "target": "@Nope" } ] } ] })",
       "object \"A\", component LoaderEverything, field \"target\": reference @Nope"},
      {R"({ "objects": [ { "name": "A", "template": "Props/Sign", "overrides": { "Post": {
            "components": [ { "type": "LoaderEverything", "steps": [1], "target": "@A" },
                            { "type": "LoaderEverything", "steps": [2] } ] } },
            "components": [ { "type": "LoaderEverything", "steps": [3] } ] } ] })",
       ""},
      {R"({ "objects": [ { "name": "A", "tag": "Boss" } ] })", "object \"A\": unknown tag \"Boss\""},
      {R"({ "objects": [ { "name": "A", "layer": "Sky" } ] })", "object \"A\": unknown layer \"Sky\""},
      {R"({ "objects": [ { "name": "A", "layer": 40 } ] })", "a layer name or a number 0..31"},
      {R"({ "objects": [ { "name": "A", "position": [1, 2] } ] })", "object \"A\", field \"position\": expected [x, y, z]"},
      {R"({ "objects": [ { "name": "A", "active": "yes" } ] })", "\"active\" must be true or false"},
      {R"({ "objects": [ { "name": 5 } ] })", "\"name\" must be a text"},
  };
  for (const Case& c : cases) {
    // Adds the scene text to a failure message, since all cases share the same expectations.
    SCOPED_TRACE(c.json);
    // Renewed for each case, so only messages from this load can match.
    engine::LogCapture log;
    // Some faults, such as an unresolved reference, show up only after components exist. Comparing
    // the number of live markers before and after reveals any that were left behind.
    const int before = LoaderMarker::live;
    // The last argument is the file name to use in messages; the text itself comes from memory.
    // The build index -1 stands for a scene outside the build list.
    auto scene = engine::SceneLoader::LoadText(c.json, "Bad", -1, "scenes/Bad.json");
    // The one valid case: Post gets two components of a class, and the entry at the root is merged
    // with the template's own. It skips the failure checks below.
    if (std::string(c.error).empty()) {
      // Two entries of one class add a second component: a valid file.
      EXPECT_NE(scene, nullptr);
      continue;
    }
    EXPECT_EQ(scene, nullptr);
    // On a mismatch the first logged line is printed, as it usually shows which other check spoke
    // up.
    EXPECT_TRUE(log.Contains(c.error)) << (log.lines().empty() ? std::string("(no log)") : log.lines().front().text);
    // The closing message names the scene, in addition to the one that names the fault.
    EXPECT_TRUE(log.Contains("Scene \"Bad\" was not loaded"));
    EXPECT_EQ(LoaderMarker::live, before) << "everything built for a bad file is discarded";
  }
}

// The path "." in the overrides means the root of the instance, the same object that the
// "components" list next to it describes. Both give the target of the same component.
TEST_F(SceneLoaderTest, AFieldGivenTwiceForOneComponentIsRefused) {
  engine::LogCapture log;
  auto scene = engine::SceneLoader::LoadText(R"({ "objects": [ { "name": "A", "template": "Props/Sign",
      "components": [ { "type": "LoaderEverything", "target": "@A" } ],
      "overrides": { ".": { "components": [ { "type": "LoaderEverything", "target": "@A/Post" } ] } } } ] })",
                                             "Twice", -1, "scenes/Twice.json");
  // Both references, @A and @A/Post, lead to existing objects, so only the repetition can be the
  // reason for the refusal. Neither value silently wins.
  EXPECT_EQ(scene, nullptr);
  EXPECT_TRUE(log.Contains("field \"target\": given more than once for this component"));
}

// BuildObject makes a single hierarchy with no scene around it, so paths begin below its root:
// "@Wheel" is the child, not "@Car/Wheel", and "@." is the root itself. In a scene, by contrast,
// paths begin with the name of a root object.
TEST_F(SceneLoaderTest, BuildObjectResolvesReferencesFromItsOwnRoot) {
  auto obj = engine::SceneLoader::BuildObject(R"({ "name": "Car", "components": [ { "type": "LoaderEverything",
      "target": "@Wheel", "pivot": "@." } ], "children": [ { "name": "Wheel" } ] })");
  ASSERT_NE(obj, nullptr);
  auto* all = obj->GetComponent<LoaderEverything>();
  // The references point into the hierarchy that obj owns, so they are compared while it is still
  // held here.
  EXPECT_EQ(all->target.get(), obj->FindChild("Wheel"));
  EXPECT_EQ(all->pivot.get(), &obj->transform());

  engine::LogCapture log;
  // The second argument only labels the source in messages. As with scenes, a fault gives null
  // instead of a half-built object.
  EXPECT_EQ(engine::SceneLoader::BuildObject(R"({ "name": "Car", "layer": "Nowhere" })", "car.json"), nullptr);
  EXPECT_TRUE(log.Contains("car.json: object \"Car\": unknown layer \"Nowhere\""));
}

}  // namespace
