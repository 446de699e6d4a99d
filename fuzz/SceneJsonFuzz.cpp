// A scene file or template as the content loader reads it, against the shipped project (its
// component types, layers, tags, shaders and resources): any text builds a scene or is refused
// with a log line, never a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/content/Project.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"

namespace {

struct Content {
  Content() : store(":memory:") {
    engine::Preferences::SetCurrent(&store);
    // The loader's complaints are the expected outcome here; keep them off the fuzzer's output.
    engine::Log::AddSink([](const engine::LogLine&) {});
    if (!engine::Project::Load(TARMAC_CONTENT_DIR)) std::abort();
  }
  engine::Preferences store;
  engine::Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Content content;
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  engine::SceneLoader::LoadText(json, "Fuzz");
  engine::SceneLoader::BuildObject(json);
  return 0;
}
