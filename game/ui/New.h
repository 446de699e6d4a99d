#pragma once
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// A "new" marker: shown only for the listed application versions, and only in the first two
/// counted starts of that version. A marker with `inMenu` counts a start each time its scene
/// loads; the others only read the count.
class New : public engine::Component {
  TARMAC_COMPONENT(New)
 public:
  bool inMenu = false;
  /// The application versions (whole numbers) for which the marker shows.
  std::vector<int> versions;
  /// The running version: the version text as a whole number, 0 when it is not one.
  int version = 0;

  static void Describe(engine::ClassBuilder<New>& c);
  void OnStart() override;

  bool CanDisplay(int appVersion) const;
};

}  // namespace game
