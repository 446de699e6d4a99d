/*
 * Gives the garage tests a small scene built from inline text instead of the shipped content.
 * SetUp clears the shared game statics, swaps in a loader that returns this text for one load,
 * runs a frame and then collects pointers to the main components. Tests act through those pointers
 * and read the outcome with Find, Shown and ShownPanels.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/ConditionSceneClick.h"
#include "game/core/Data.h"
#include "game/core/Dialogs.h"
#include "game/core/GamePlayData.h"
#include "game/core/SceneController.h"
#include "game/core/SwitchGarageScene.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// The garage's shell in small: three panels under the switcher, the fade layer, two
/// environments (the second for panels 1 and 2), a garage set hidden on panel 2, the dialogs with
/// seven texts, and the loading overlay, loaded from content text and started (one frame run).
class GarageShellScene : public ::testing::Test {
 protected:
  // "@Path" refers to an object and "@Path#Type" to a component on it. scenesShow is indexed by
  // panel and holds an environment index: panel 0 shows Env0, panels 1 and 2 show Env1. The texts
  // in content are chosen by position, so their order matters.
  static constexpr const char* kScene = R"({ "objects": [
    { "name": "Systems", "components": [
        { "type": "Dialogs", "SceneController": "@Canvas#SceneController", "dialogCanvas": "@DialogCanvas",
          "dialog": "@DialogCanvas/Dialog", "text": "@DialogCanvas/Dialog#Text",
          "customizeDialog": "@DialogCanvas/Customize", "customizeText": "@DialogCanvas/Customize#Text",
          "rateDialog": "@DialogCanvas/Rate", "rateNoDialog": "@DialogCanvas/RateNo", "loadingGame": "@Loading",
          "content": ["funds", "one", "no diesel", "no rims", "leave?", "five", "no vehicle"] },
        { "type": "ShowGoldScene" }, { "type": "Contact" }, { "type": "TempCustomize" },
        { "type": "ShowEnvironment", "SceneController": "@Canvas#SceneController",
          "environments": ["@Env0", "@Env1"], "scenesShow": [0, 1, 1] },
        { "type": "ShowGarage", "SceneController": "@Canvas#SceneController", "garage": "@GarageSet", "hiddenScenes": [2] } ] },
    { "name": "Env0", "position": [7, 0, 0] }, { "name": "Env1", "position": [5, 0, 2] }, { "name": "GarageSet" },
    { "name": "Canvas", "components": [
        { "type": "SceneController", "scenes": ["@Canvas/P0", "@Canvas/P1", "@Canvas/P2"],
          "loadingCanvas": "@Fade", "loadingImage": "@Fade#Image" },
        { "type": "SwitchGarageScene", "SceneController": "@Canvas#SceneController" },
        { "type": "ConditionSceneClick", "SceneController": "@Canvas#SceneController" } ],
      "children": [ { "name": "P0" }, { "name": "P1" }, { "name": "P2" } ] },
    { "name": "Fade", "components": [ { "type": "Image", "color": "#102030FF" } ] },
    { "name": "DialogCanvas", "children": [
        { "name": "Dialog", "components": [ { "type": "Text" } ] },
        { "name": "Customize", "components": [ { "type": "Text" } ] },
        { "name": "Rate" }, { "name": "RateNo" } ] },
    { "name": "Loading" } ] })";

  void SetUp() override {
    // Set before the load so that no component starts with a value left by an earlier test.
    game::Data::selectedVehicle = -1;
    game::GamePlayData::singlePlayer = true;
    auto previous = engine::SceneManager::loader();
    engine::SceneManager::SetLoader([](const std::string& name, int index) {
      return engine::SceneLoader::LoadText(kScene, name, index, "Shell.json");
    });
    const bool loaded = t.engine().LoadSceneNow("Shell");
    // The former loader goes back before the result is checked; a failed load would otherwise
    // leave the shell's loader in place for later tests.
    engine::SceneManager::SetLoader(previous);
    ASSERT_TRUE(loaded);
    t.Frames(1);
    controller = Find("Canvas")->GetComponent<game::SceneController>();
    switcher = Find("Canvas")->GetComponent<game::SwitchGarageScene>();
    conditions = Find("Canvas")->GetComponent<game::ConditionSceneClick>();
    dialogs = game::Dialogs::instance.get();
    ASSERT_TRUE(controller && switcher && conditions && dialogs);
  }

  void TearDown() override {
    game::Data::selectedVehicle = -1;
    game::GamePlayData::singlePlayer = true;
  }

  static engine::SceneObject* Find(const std::string& path) { return engine::SceneManager::activeScene()->Find(path); }
  // Reads the object's own switch and ignores its parents, unlike activeInHierarchy.
  static bool Shown(const std::string& path) { return Find(path)->activeSelf(); }
  /// The panels shown now, as "P0", "P0 P2", ...
  static std::string ShownPanels() {
    std::string out;
    // The fixed order makes the result comparable as text: P2 and P0 shown gives "P0 P2", and none
    // shown gives an empty string.
    for (const char* p : {"P0", "P1", "P2"})
      if (Shown(std::string("Canvas/") + p)) out += (out.empty() ? "" : " ") + std::string(p);
    return out;
  }

  TestEngine t;
  // Borrowed from the loaded scene, so these are valid only until another scene replaces it.
  game::SceneController* controller = nullptr;
  game::SwitchGarageScene* switcher = nullptr;
  game::ConditionSceneClick* conditions = nullptr;
  game::Dialogs* dialogs = nullptr;
};

}  // namespace tarmac::test
