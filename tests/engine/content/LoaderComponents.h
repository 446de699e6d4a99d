#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/content/Template.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

// Components the loader tests build from content.
namespace loadertest {

/// Every hook any loader-test component received, as "<id>.<Hook>".
std::vector<std::string>& Calls();

enum class Mode { Off, Slow, Fast };

/// A marker with an id that counts its live instances (so a test sees nothing was left over).
class LoaderMarker : public engine::Component {
  TARMAC_COMPONENT(LoaderMarker)
 public:
  LoaderMarker() { ++live; }
  LoaderMarker(const LoaderMarker& o) : engine::Component(o), id(o.id) { ++live; }
  ~LoaderMarker() override { --live; }
  int id = 0;
  int hits = 0;
  int lastArg = 0;
  static inline int live = 0;
  static void Describe(engine::ClassBuilder<LoaderMarker>& c);
  void Hit(int arg) {
    ++hits;
    lastArg = arg;
  }
  /// Bound with a reference argument, to a component and to an object.
  engine::Ref<LoaderMarker> shown;
  engine::Ref<engine::SceneObject> pointed;
  void Show(LoaderMarker* marker) { shown = marker; }
  void Point(engine::SceneObject* object) { pointed = object; }
  void OnCreate() override { Calls().push_back(std::to_string(id) + ".OnCreate"); }
  void OnEnable() override { Calls().push_back(std::to_string(id) + ".OnEnable"); }
  void OnStart() override { Calls().push_back(std::to_string(id) + ".OnStart"); }
};

/// A record in a list field.
struct LoaderPrice {
  int amount = 0;
  std::string label;
  engine::Ref<engine::SceneObject> shown;
  static void Describe(engine::StructBuilder<LoaderPrice>& b) {
    b.Field("amount", &LoaderPrice::amount).Field("label", &LoaderPrice::label).Field("shown", &LoaderPrice::shown);
  }
};

/// One field of every kind content can write.
class LoaderEverything : public engine::Component {
  TARMAC_COMPONENT(LoaderEverything)
 public:
  bool flag = false;
  int count = 0;
  short lane = 0;
  float speed = 0;
  double ratio = 0;
  std::string title;
  Mode mode = Mode::Off;
  engine::Vector2 size;
  engine::Vector3 offset;
  engine::Quaternion turn;
  engine::Color tint;
  std::vector<int> steps;
  std::vector<LoaderPrice> prices;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::Transform> pivot;
  engine::Ref<LoaderMarker> marker;
  engine::Ref<engine::Object> any;
  std::shared_ptr<engine::Template> spawn;
  engine::Signal<> onClick;
  static void Describe(engine::ClassBuilder<LoaderEverything>& c);
};

/// Content cannot create it.
class LoaderAbstract : public engine::Component {
  TARMAC_COMPONENT(LoaderAbstract)
 public:
  virtual void Must() = 0;
};

}  // namespace loadertest

template <>
struct engine::EnumText<loadertest::Mode> {
  static constexpr bool defined = true;
  static constexpr std::array<std::string_view, 3> names{"Off", "Slow", "Fast"};
};
