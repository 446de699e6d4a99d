#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Puts the renderer on its object at a chosen sorting order, when enabled and again before the
/// first frame.
class ChangeSortingOrder : public engine::Component {
  TARMAC_COMPONENT(ChangeSortingOrder)
 public:
  int sortingOrder = 8;

  static void Describe(engine::ClassBuilder<ChangeSortingOrder>& c);
  void OnEnable() override;
  void OnStart() override;

 private:
  void Apply();
};

}  // namespace game
