#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// A developer's copy-fields example. Nothing in the game calls its routines.
class Script3 : public engine::Component {
  TARMAC_COMPONENT(Script3)
 public:
  std::string CustomName;
  std::vector<int> CustomIntArray;

  static void Describe(engine::ClassBuilder<Script3>& c);

  /// Name "This is a custom object", list 0 to 5.
  void ReflectionData();
  /// Copies both fields from `example`.
  void DoSomething(const Script3& example);
  /// Copies both fields to `example`.
  void DoSomethingElse(Script3& example) const;
};

}  // namespace game
