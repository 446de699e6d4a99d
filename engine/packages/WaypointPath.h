#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

template <class T>
class ClassBuilder;

/// A route of waypoints that movers follow: either the designers' list of points (in the path
/// object's own space) or, when the list is empty, the positions of the object's children in
/// child order. A looped path closes from its last point back to its first.
class WaypointPath : public Component {
  TARMAC_COMPONENT(WaypointPath)
 public:
  /// Waypoints in the path object's space; empty: the children are the waypoints.
  std::vector<Vector3> points;
  /// The last waypoint leads back to the first.
  bool loop = false;

  static void Describe(ClassBuilder<WaypointPath>& c);

  /// The waypoints in world space, in order.
  std::vector<Vector3> WorldPoints() const;
  int pointCount() const;
};

}  // namespace engine
