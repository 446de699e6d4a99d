/*
 * Turns a route into world positions, with a non-empty points list taking precedence over the
 * children. Each WorldPoints call builds a new vector, so a result already taken does not follow
 * later moves.
 */
#include "engine/packages/WaypointPath.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace engine {

TARMAC_REGISTER_COMPONENT(WaypointPath, Component)

void WaypointPath::Describe(ClassBuilder<WaypointPath>& c) {
  c.Field("points", &WaypointPath::points).Field("loop", &WaypointPath::loop);
}

std::vector<Vector3> WaypointPath::WorldPoints() const {
  std::vector<Vector3> out;
  if (!points.empty()) {
    out.reserve(points.size());
    // Listed points are local and need this object's transform; child positions are used as read.
    for (const Vector3& p : points) out.push_back(transform().TransformPoint(p));
    return out;
  }
  const SceneObject& owner = gameObject();
  out.reserve(owner.children().size());
  for (const auto& child : owner.children()) out.push_back(child->transform().position());
  return out;
}

int WaypointPath::pointCount() const {
  return points.empty() ? gameObject().childCount() : static_cast<int>(points.size());
}

}  // namespace engine
