/*
 * Answers ray and ball queries by walking the current world's colliders one by one. Wanted filters
 * by layer and trigger flag first, so exact shapes are worked out only for colliders that pass.
 */
#include "engine/physics/Physics.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool Wanted(const Collider& c, int layerMask, bool hitTriggers) {
  return LayerMask::Contains(layerMask, c.gameObject().layer()) && (hitTriggers || !c.isTrigger);
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
  if (!origin.isFinite() || !direction.isFinite()) return false;
  const Vector3 dir = direction.normalized();
  // The negated comparison turns away a NaN distance as well as a negative one.
  if (dir == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
  bool found = false;
  float best = maxDistance;
  for (Collider* c : PhysicsWorld::Current().colliders()) {
    if (!Wanted(*c, layerMask, hitTriggers)) continue;
    float distance = 0.0f;
    Vector3 normal;
    // The best distance so far is also the ray's limit, so each hit shortens the search: after a
    // hit at 5, a collider at 3 replaces it and one at 7 is out of range. On a tie the earlier
    // collider stays. `hit` is written only past this line, so a miss leaves it as it was.
    if (!c->WorldShape().Raycast(origin, dir, best, distance, normal) || (found && distance >= best)) continue;
    found = true;
    best = distance;
    hit.point = origin + dir * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c;
  }
  return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, bool hitTriggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers) {
  std::vector<Collider*> out;
  const ColliderShape ball = ColliderShape::Sphere(center, radius);
  for (Collider* c : PhysicsWorld::Current().colliders())
    if (Wanted(*c, layerMask, hitTriggers) && c->WorldShape().Overlaps(ball)) out.push_back(c);
  return out;
}

}  // namespace engine
