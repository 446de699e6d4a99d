#include "engine/core/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vector3 Div(const Vector3& a, const Vector3& b) {
  auto d = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

/// Chains at least this deep are worked out without the kept values (deeper than scenes go).
constexpr int kMaxChain = 32;

bool Positive(float v) { return std::bit_cast<std::uint32_t>(v) == 0u; }

/// See Transform::plain.
bool Plain(const Transform& t) {
  const Vector3& p = t.localPosition();
  return Positive(p.x) && Positive(p.y) && Positive(p.z) && Quaternion::Identical(t.localRotation(), Quaternion::identity()) &&
         t.localScale() == Vector3::one();
}

}  // namespace

bool Transform::plain() const {
  if (plainAt_ != changed_) {
    plain_ = Plain(*this);
    plainAt_ = changed_;
  }
  return plain_;
}

bool Transform::PlainChain(const Transform* t) {
  if (t->chainKnownPlain()) return true;
  for (const Transform* s = t; s; s = s->parent_)
    if (!s->plain()) return false;
  t->chainPlainAt_ = plainBreaks_ + 1;
  return true;
}

std::uint64_t Transform::chainChanged() const {
  std::uint64_t most = 0;
  for (const Transform* t = this; t; t = t->parent()) most = t->changed_ > most ? t->changed_ : most;
  return most;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  if (!p) return localRotation();
  if (rotationAt_ >= chainChanged()) return rotation_;
  rotation_ = (p->rotation() * localRotation()).normalized();
  rotationAt_ = changes_;
  return rotation_;
}

void Transform::SetRotationAnew(const Quaternion& world) {
  const Transform* p = parent();
  if (!p) {
    TakeRotation(world.normalized());
  } else {
    // A parent chain that stayed all plain since holds the very values it held then.
    const bool chainKept = turnPlainAt_ == plainBreaks_ + 1 || turnAt_ >= p->chainChanged();
    if (!(chainKept && Quaternion::Identical(world, turnWorld_))) {
      turnWorld_ = world;
      turnLocal_ = (Quaternion::Inverse(p->rotation()) * world).normalized();
      turnAt_ = changes_;
      turnPlainAt_ = PlainChain(p) ? plainBreaks_ + 1 : 0;
    }
    TakeRotation(turnLocal_);
  }
  Touch();
}

[[gnu::noinline]] void Transform::TakePendingRotation() const {
  const Vector3& e = pendingEuler_;
  // About x alone (a wheel rolling straight on) the single-axis form gives the very bits.
  const bool aboutX = std::bit_cast<std::uint32_t>(e.y) == 0u && std::bit_cast<std::uint32_t>(e.z) == 0u;
  localRotation_ = (aboutX ? Quaternion::EulerX(e.x) : Quaternion::Euler(e)).normalized();
  rotationPending_ = false;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Mul(p->lossyScale(), localScale_) : localScale_;
}

// The two ways a pose most often comes out, worked out where the walk is (no call): a car of the
// traffic below its plain parents while its turn stays, and what rides on a car that only moved.
// False: neither, and nothing was written.
inline bool Transform::QuickPose(const WorldPose& above) const {
  // Below a chain known to be all plain, whose pose is the origin, unturned and unscaled bit for
  // bit, a point that such a chain maps onto itself is its own world position: a car of the
  // traffic takes its pose without its turned offset.
  if (parent_->chainKnownPlain() && localUnmoved_) {
    // (A rotation left waiting holds poseUnderPlain_ down, so localRotation_ is read only when set.)
    if (!(poseUnderPlain_ && Quaternion::Identical(localRotation_, poseLocalRotation_))) return false;
    poseTurnKept_ = false;
    pose_.position = localPosition_;
    pose_.scale = Vector3::Scale(above.scale, localScale_);
    poseAt_ = changes_;
    return true;
  }
  // Nothing of this transform changed since its pose was worked out from these very turn and
  // scale: only the parent moved, and with it the sum. (A kept turn was worked out off the
  // plain path, so the plain flag is down already.)
  if (poseTurnKept_ && poseAt_ >= changed_ && Quaternion::Identical(above.rotation, poseAboveRotation_) &&
      Vector3::Identical(above.scale, poseAboveScale_)) {
    pose_.position = above.position + poseOffset_;
    poseAt_ = changes_;
    return true;
  }
  return false;
}

inline void Transform::ComputePose(const WorldPose& above) const {
  if (!QuickPose(above)) ComputeTurnedPose(above);
}

[[gnu::noinline]] void Transform::ComputeTurnedPose(const WorldPose& above) const {
  // A rotation left waiting keeps QuickPose off (see SetLocalRotationByEuler): it is worked out here.
  const Quaternion& localRotation = this->localRotation();
  // Below a plain chain with a new turn: the product, the rest as on the quick way.
  if (parent_->chainKnownPlain() && localUnmoved_) {
    pose_.rotation = above.rotation * localRotation;
    poseLocalRotation_ = localRotation;
    poseUnderPlain_ = true;
    poseTurnKept_ = false;
    pose_.position = localPosition_;
    pose_.scale = Vector3::Scale(above.scale, localScale_);
    poseAt_ = changes_;
    return;
  }
  poseUnderPlain_ = false;
  // A car moving along a straight keeps its rotation, and what sits on it its offsets.
  const bool sameTurn = poseTurnKept_ && Quaternion::Identical(above.rotation, poseAboveRotation_);
  if (!(sameTurn && Quaternion::Identical(localRotation, poseLocalRotation_))) {
    pose_.rotation = above.rotation * localRotation;
    poseLocalRotation_ = localRotation;
  }
  if (!(sameTurn && Vector3::Identical(above.scale, poseAboveScale_) && Vector3::Identical(localPosition_, poseLocalPosition_))) {
    poseOffset_ = above.rotation * Vector3::Scale(above.scale, localPosition_);
    poseAboveScale_ = above.scale;
    poseLocalPosition_ = localPosition_;
  }
  poseAboveRotation_ = above.rotation;
  poseTurnKept_ = true;
  pose_.position = above.position + poseOffset_;
  pose_.scale = Vector3::Scale(above.scale, localScale_);
  poseAt_ = changes_;
}

[[gnu::noinline]] const WorldPose& Transform::HoldTurnedPose(const Transform& p) const {
  ComputeTurnedPose(p.pose_);
  poseHeldAt_ = changes_;
  poseDepth_ = p.poseDepth_ + 1;
  return pose_;
}

const WorldPose& Transform::UpdatePose() const {
  if (poseHeldAt_ == changes_) return pose_;
  // Most often the parent was measured already at this count (the lanes above a car, the car
  // below its radar): its pose is taken as it stands, without a walk up. The ways off it are
  // jumped to as the last thing done, so this way saves and restores no registers.
  const Transform* p = parent_;
  if (!(p && p->poseHeldAt_ == changes_ && p->poseDepth_ + 1 < kMaxChain)) return WalkPose();
  if (!(poseAt_ >= changed_ && poseAt_ >= p->poseAt_) && !QuickPose(p->pose_)) return HoldTurnedPose(*p);
  poseHeldAt_ = changes_;
  poseDepth_ = p->poseDepth_ + 1;
  return pose_;
}

[[gnu::noinline]] const WorldPose& Transform::WalkPose() const {
  const Transform* p = parent();
  int depth = 1;
  if (!p) {
    if (poseAt_ < changed_) {
      pose_ = {localPosition_, localRotation(), localScale_};
      poseAt_ = changes_;
      poseTurnKept_ = false;
      poseUnderPlain_ = false;
    }
  } else {
    const WorldPose& above = p->UpdatePose();
    depth = p->poseDepth_ + 1;
    if (depth >= kMaxChain) {
      pose_ = {position(), rotation(), lossyScale()};
      poseAt_ = 0;
      poseTurnKept_ = false;
      poseUnderPlain_ = false;
      poseHeldAt_ = 0;
      poseDepth_ = depth;
      return pose_;
    }
    // Kept while neither this transform nor the parent's pose changed since it was worked out.
    if (!(poseAt_ >= changed_ && poseAt_ >= p->poseAt_)) ComputePose(above);
  }
  poseHeldAt_ = changes_;
  poseDepth_ = depth;
  return pose_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  const bool unmoved = Unmoved(local);
  if (unmoved && PlainChain(this)) return local;  // each transform up the chain maps it onto itself
  Vector3 inParent = unmoved && plain() ? local : localPosition_ + localRotation() * Mul(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  if (Unmoved(world) && PlainChain(this)) return world;
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  if (plain() && Unmoved(inParent)) return inParent;
  return Div(Quaternion::Inverse(localRotation()) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  Vector3 inParent = localRotation() * Mul(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformVector(world) : world;
  return Div(Quaternion::Inverse(localRotation()) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  if (space == Space::Self) SetLocalRotation(localRotation() * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self) SetLocalRotation(localRotation() * Quaternion::AngleAxis(degrees, axis));
  else SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 dir = worldTarget - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::ParentChanged() {
  SceneObject* p = owner_->parent();
  parent_ = p ? &p->transform() : nullptr;
  Touch();
  ++parentChanges_;
  ++plainBreaks_;
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  SceneObject* c = owner_->GetChild(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* c = owner_->Find(path);
  return c ? &c->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Transform& Transform::root() const { return owner_->root().transform(); }

}  // namespace engine
