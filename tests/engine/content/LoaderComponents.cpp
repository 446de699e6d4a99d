/*
 * Registers the components the loader tests create from JSON and binds their fields and methods to
 * the names used there. Their hooks write into one shared list, which the tests read back.
 */
#include "tests/engine/content/LoaderComponents.h"

namespace loadertest {

// Created on first use and shared by the whole process, so a test has to clear it before counting
// on its contents.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

TARMAC_REGISTER_COMPONENT(LoaderMarker, engine::Component)
void LoaderMarker::Describe(engine::ClassBuilder<LoaderMarker>& c) {
  // The members hits, lastArg, shown and pointed are not bound: they record what the bound methods
  // were called with.
  c.Field("id", &LoaderMarker::id).Method("Hit", &LoaderMarker::Hit).Method("Show", &LoaderMarker::Show).Method("Point", &LoaderMarker::Point);
}

TARMAC_REGISTER_COMPONENT(LoaderEverything, engine::Component)
void LoaderEverything::Describe(engine::ClassBuilder<LoaderEverything>& c) {
  c.Field("flag", &LoaderEverything::flag)
      .Field("count", &LoaderEverything::count)
      .Field("lane", &LoaderEverything::lane)
      .Field("speed", &LoaderEverything::speed)
      .Field("ratio", &LoaderEverything::ratio)
      .Field("title", &LoaderEverything::title)
      .Field("mode", &LoaderEverything::mode)
      .Field("size", &LoaderEverything::size)
      .Field("offset", &LoaderEverything::offset)
      .Field("turn", &LoaderEverything::turn)
      .Field("tint", &LoaderEverything::tint)
      .Field("steps", &LoaderEverything::steps)
      .Field("prices", &LoaderEverything::prices)
      .Field("target", &LoaderEverything::target)
      .Field("pivot", &LoaderEverything::pivot)
      .Field("marker", &LoaderEverything::marker)
      .Field("any", &LoaderEverything::any)
      .Field("spawn", &LoaderEverything::spawn)
      .Field("onClick", &LoaderEverything::onClick);
}

// Registered although it is abstract, so the loader recognizes the name and answers "is abstract"
// instead of "unknown component type".
TARMAC_REGISTER_COMPONENT(LoaderAbstract, engine::Component)

}  // namespace loadertest
