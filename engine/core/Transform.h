#pragma once
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldPose.h"

namespace engine {

class SceneObject;

/// Which frame a Translate or Rotate is expressed in.
enum class Space { World, Self };

/// Position, rotation and scale of a scene object relative to its parent, with the world values
/// derived through the parent chain (y up, z forward, left-handed). The hierarchy itself is held
/// by the SceneObject; the transform's hierarchy calls forward to it.
///
/// Every change of a local value or of the parent takes a new number from one counter, so a
/// world value worked out at some count stays right while no transform on its chain has a
/// larger one: worldPose and rotation keep theirs on that condition and give the very same
/// bits as working them out anew.
class Transform : public Object {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner), changed_(++changes_) {}

  SceneObject& gameObject() const { return *owner_; }

  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    localUnmoved_ = Unmoved(p);
    Touch();
  }
  const Quaternion& localRotation() const {
    if (rotationPending_) TakePendingRotation();
    return localRotation_;
  }
  void SetLocalRotation(const Quaternion& q) {
    TakeRotation(q.normalized());
    Touch();
  }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  /// Takes `unit`, the normalised form of a rotation (what SetLocalRotation makes of it), as it
  /// is: a caller that keeps that form for a rotation it sets again and again spares the work.
  void SetNormalizedLocalRotation(const Quaternion& unit) {
    TakeRotation(unit);
    Touch();
  }
  /// What SetLocalRotation(Quaternion::Euler(x, y, z)) sets, worked out when the rotation is first
  /// read, not now: a visual wheel is turned every frame and seldom looked at, and working its
  /// rotation out is the costly part of turning it.
  void SetLocalRotationByEuler(float x, float y, float z) {
    // Each angle on its own: a caller's angles go from their registers straight to the fields.
    pendingEuler_.x = x;
    pendingEuler_.y = y;
    pendingEuler_.z = z;
    rotationPending_ = true;
    // The pose kept below a plain chain is told from the local rotation's bits, which wait.
    poseUnderPlain_ = false;
    Touch();
  }
  /// Takes `other`'s local rotation as it is: what SetLocalRotation with the rotation `other`
  /// was last given would set, without normalising it again.
  void CopyLocalRotation(const Transform& other) {
    TakeRotation(other.localRotation());
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) {
    TakeRotation(Quaternion::Euler(e));
    Touch();
  }

  // Below a chain known to be all plain, a point that such a chain maps onto itself is its own
  // world position: position reads and sets of the traffic take no call.
  Vector3 position() const {
    if (!parent_ || (localUnmoved_ && parent_->chainKnownPlain())) return localPosition_;
    return parent_->TransformPoint(localPosition_);
  }
  void SetPosition(const Vector3& world) {
    const bool unmoved = Unmoved(world);
    if (!parent_ || (unmoved && parent_->chainKnownPlain())) {
      localPosition_ = world;
      localUnmoved_ = unmoved;
    } else {
      localPosition_ = parent_->InverseTransformPoint(world);
      localUnmoved_ = Unmoved(localPosition_);
    }
    Touch();
  }
  /// Whether SetPosition takes a point it finds unmoved (finite, without a -0 component) as the
  /// local position as it is, with no work: at the root or below a chain known to be plain.
  bool SetsUnmovedAsIs() const { return !parent_ || parent_->chainKnownPlain(); }
  /// SetPosition of a point the caller knows to be unmoved, while SetsUnmovedAsIs.
  void SetUnmovedPositionAsIs(const Vector3& world) {
    localPosition_ = world;
    localUnmoved_ = true;
    Touch();
  }
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world) {
    // The world turn last set, again, under a parent chain still all plain since: the local turn
    // it gave (what a mover sets frame after frame along a stretch of its path).
    if (parent_ && turnPlainAt_ == plainBreaks_ + 1 && Quaternion::Identical(world, turnWorld_)) {
      TakeRotation(turnLocal_);
      Touch();
      return;
    }
    SetRotationAnew(world);
  }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  /// World scale as far as it can be told without skew.
  Vector3 lossyScale() const;
  /// World position, rotation and scale folded down from the root in one walk (products
  /// renormalised, no further normalising: what the colliders use).
  const WorldPose& worldPose() const {
    if (poseHeldAt_ == changes_) return pose_;
    return UpdatePose();
  }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

  // Hierarchy, forwarded to the owning object.
  Transform* parent() const { return parent_; }
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root() const;
  /// Called by the hierarchy when the object's parent changes: world values kept for it and
  /// its children no longer hold.
  void ParentChanged();
  /// How many times any object's parent has changed: what is kept about the hierarchy holds
  /// while this stays the same.
  static std::uint64_t parentChanges() { return parentChanges_; }

 private:
  /// Takes a new change number. A transform that was found plain may stop being so: what was
  /// kept about plain chains (see PlainChain) no longer holds.
  void Touch() {
    changed_ = ++changes_;
    if (plain_) {
      plain_ = false;
      ++plainBreaks_;
    }
  }
  /// Sets the local rotation, dropping one that waits to be worked out.
  void TakeRotation(const Quaternion& q) {
    localRotation_ = q;
    rotationPending_ = false;
  }
  /// Works out the rotation SetLocalRotationByEuler left waiting.
  void TakePendingRotation() const;
  /// SetRotation off its quick way.
  void SetRotationAnew(const Quaternion& world);
  /// The largest change number on the chain from this transform up to the root.
  std::uint64_t chainChanged() const;
  /// worldPose, with poseDepth_ set to the number of transforms from this one up to the root.
  const WorldPose& UpdatePose() const;
  /// UpdatePose when the parent's pose does not hold at this count: walks up first.
  const WorldPose& WalkPose() const;
  /// Works the pose out anew from the parent's.
  void ComputePose(const WorldPose& above) const;
  /// ComputePose's two quick ways; false when neither applies.
  bool QuickPose(const WorldPose& above) const;
  /// ComputePose off its two quick ways (kept out of line, so the walk stays light).
  void ComputeTurnedPose(const WorldPose& above) const;
  /// UpdatePose below a parent held at this count, off the quick ways.
  const WorldPose& HoldTurnedPose(const Transform& parent) const;
  /// At the origin, unturned and unscaled (bit for bit): to or from such a parent a finite
  /// point without a -0 component maps onto itself exactly, so the arithmetic can be skipped.
  bool plain() const;
  /// A finite point without a -0 component: what a plain transform maps onto itself, told from
  /// the bits (it is asked on every position read and set along a chain).
  static bool Unmoved(const Vector3& v) {
    // 1 for a component that is infinite, NaN or -0; the three are told apart without a branch.
    auto off = [](float c) {
      const auto bits = std::bit_cast<std::uint32_t>(c);
      return static_cast<unsigned>((bits & 0x7f800000u) == 0x7f800000u) | static_cast<unsigned>(bits == 0x80000000u);
    };
    return (off(v.x) | off(v.y) | off(v.z)) == 0u;
  }
  /// The chain from here up was found all plain, and no plain transform changed since.
  bool chainKnownPlain() const { return chainPlainAt_ == plainBreaks_ + 1; }
  /// `t` and every transform above it plain: a point that one of them maps onto itself passes
  /// the whole chain unchanged.
  static bool PlainChain(const Transform* t);

  static inline std::uint64_t changes_ = 0;
  static inline std::uint64_t parentChanges_ = 0;
  /// Bumped whenever a transform that was found plain changes, or any parent changes: a chain
  /// found all plain stays so, bit for bit, while this stays the same.
  static inline std::uint64_t plainBreaks_ = 0;

  SceneObject* owner_;
  /// The parent object's transform, kept by ParentChanged.
  Transform* parent_ = nullptr;
  Vector3 localPosition_ = Vector3::zero();
  /// Read through localRotation(): while rotationPending_, it is pendingEuler_'s to work out.
  mutable Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  /// Unmoved(localPosition_), kept by the two setters: the position of what rides below plain
  /// parents is read at every step.
  bool localUnmoved_ = true;
  mutable bool rotationPending_ = false;
  /// The Euler angles SetLocalRotationByEuler was last given.
  Vector3 pendingEuler_;
  std::uint64_t changed_;
  // Whether the transform was plain at the change numbered plainAt_: parents are asked on
  // every position read and set below them, and seldom change.
  mutable std::uint64_t plainAt_ = 0;
  mutable bool plain_ = false;
  /// plainBreaks_ + 1 when the chain from here up was last found all plain (0: not known so).
  mutable std::uint64_t chainPlainAt_ = 0;
  mutable WorldPose pose_;
  mutable std::uint64_t poseAt_ = 0;
  // The count at which pose_ was last found to hold, and the chain's depth when it was last
  // worked out: while no change at all came since, it still holds, and a child's walk stops here.
  mutable std::uint64_t poseHeldAt_ = 0;
  mutable int poseDepth_ = 0;
  // What the pose under a parent was last worked out from: the parent's world rotation and
  // scale, this transform's local rotation and position, and the parent's rotation applied to
  // the scaled local position. While the same inputs come again bit for bit, the world rotation
  // and that turned offset are the same too, and only the sums are worked out anew.
  mutable bool poseTurnKept_ = false;
  /// pose_'s rotation was worked out under an all-plain parent chain from poseLocalRotation_.
  mutable bool poseUnderPlain_ = false;
  mutable Quaternion poseAboveRotation_;
  mutable Vector3 poseAboveScale_;
  mutable Quaternion poseLocalRotation_;
  mutable Vector3 poseLocalPosition_;
  mutable Vector3 poseOffset_;
  mutable Quaternion rotation_;
  mutable std::uint64_t rotationAt_ = 0;
  // The last world rotation set under a parent, the local rotation it gave and when: the same
  // world rotation under an unchanged parent chain gives the same local one.
  Quaternion turnWorld_;
  Quaternion turnLocal_;
  std::uint64_t turnAt_ = 0;
  /// plainBreaks_ + 1 when turnLocal_ was worked out under an all-plain parent chain (0: not).
  std::uint64_t turnPlainAt_ = 0;
};

}  // namespace engine
