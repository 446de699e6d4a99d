/*
 * Gives a test its own engine on top of process-wide services, and puts those services back
 * afterwards. The constructor resets the global state, installs preferences and a fake HTTP
 * transport, seeds the random numbers and only then creates the engine; the destructor takes this
 * down with the engine first. Because the services are global, two of these objects alive at once
 * would replace each other's.
 */
#include "tests/support/TestEngine.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Input.h"

namespace tarmac::test {

namespace {

/// Process-wide state of the platform stand-ins, back to how a fresh process starts.
void ResetPlatformState() {
  engine::AudioListener::Reset();
  engine::Application::Reset();
  engine::Analytics::Reset();
  engine::Screen::Reset();
  engine::Input::Reset();
}

}  // namespace

TestEngine::TestEngine() {
  ResetPlatformState();
  prefs_ = std::make_unique<engine::Preferences>(":memory:");
  engine::Preferences::SetCurrent(prefs_.get());
  auto http = std::make_unique<engine::FakeHttpTransport>();
  // Taken before the move, which leaves `http` empty; ownership passes to Http and this pointer
  // only observes.
  http_ = http.get();
  engine::Http::SetTransport(std::move(http));
  // A fixed seed makes each test start from the same random sequence.
  engine::Random::Seed(12345);
  engine_ = std::make_unique<engine::Engine>();
  engine_->LoadEmptyScene();  // objects made before a test loads a scene have one to live in
}

TestEngine::~TestEngine() {
  // Destroyed while preferences and transport are still installed, so anything that uses them
  // during teardown still finds them.
  engine_.reset();
  engine::Http::SetTransport(nullptr);
  // Clears the global pointer before the prefs_ member it refers to is destroyed.
  engine::Preferences::SetCurrent(nullptr);
  ResetPlatformState();
}

bool TestEngine::LoadSceneText(const std::string& json, const std::string& name) {
  // The loader is replaced for this one load and put back even when loading returns false.
  // Meanwhile any scene name yields the given text, which the lambda holds as its own copy.
  auto previous = engine::SceneManager::loader();
  engine::SceneManager::SetLoader([json](const std::string& scene, int index) {
    return engine::SceneLoader::LoadText(json, scene, index, scene + ".json");
  });
  const bool loaded = engine_->LoadSceneNow(name);
  engine::SceneManager::SetLoader(previous);
  return loaded;
}

// Copies values relative to each object's parent, so objects under different parents can still end
// up at different places in the world.
void TestEngine::CopyLocals(const engine::SceneObject& from, engine::SceneObject& to) {
  to.transform().SetLocalPosition(from.transform().localPosition());
  to.transform().CopyLocalRotation(from.transform());
  to.transform().SetLocalScale(from.transform().localScale());
}

}  // namespace tarmac::test
