/*
 * Fills the two fields with sample values and copies them between components: DoSomething pulls
 * from its argument, DoSomethingElse pushes into it.
 */
#include "game/devtools/Script3.h"

#include "engine/core/ClassBuilder.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Script3, engine::Component)

void Script3::Describe(engine::ClassBuilder<Script3>& c) {
  c.Field("CustomName", &Script3::CustomName).Field("CustomIntArray", &Script3::CustomIntArray);
}

void Script3::ReflectionData() {
  CustomName = "This is a custom object";
  CustomIntArray = {0, 1, 2, 3, 4, 5};
}

void Script3::DoSomething(const Script3& example) {
  CustomName = example.CustomName;
  // Assignment replaces the old list and copies the elements, so later changes to one component's
  // list do not reach the other.
  CustomIntArray = example.CustomIntArray;
}

void Script3::DoSomethingElse(Script3& example) const {
  example.CustomName = CustomName;
  example.CustomIntArray = CustomIntArray;
}

}  // namespace game
