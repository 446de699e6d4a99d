#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Preferences.h"

namespace tarmac::test {

/// A running engine for one test: in-memory preferences, a scripted HTTP transport, a seeded
/// random source, the default fixed frame time and an empty active scene. Everything is put back when it ends.
class TestEngine {
 public:
  TestEngine();
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Preferences& prefs() { return *prefs_; }
  /// The scripted transport every request goes to.
  engine::FakeHttpTransport& http() { return *http_; }
  void Frames(int n) { engine_->RunFrames(n); }
  /// Loads a scene named `name` from the content text `json` (a scene file's whole text) now;
  /// whether it loaded. Later loads by name go to the content again.
  bool LoadSceneText(const std::string& json, const std::string& name);
  void Seconds(double s) { engine_->RunSeconds(s); }
  /// Gives `to` the local position, rotation (bit for bit) and scale of `from`.
  static void CopyLocals(const engine::SceneObject& from, engine::SceneObject& to);

 private:
  std::unique_ptr<engine::Preferences> prefs_;
  engine::FakeHttpTransport* http_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tarmac::test
