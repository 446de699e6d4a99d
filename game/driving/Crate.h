#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T>
class ClassBuilder;
class Collider;
}  // namespace engine

namespace game {

/// A free-drive reward crate (a box trigger). Its reward is rolled when it is placed: money 50
/// or 75, gold 0 or 2 (one roll in ten), experience 2 or 3, each raised by
/// Data::bonusMultiplier. Driving through it (tag "Vehicle") shows and pays the reward on the
/// scene's LevelInterface, once.
class Crate : public engine::Component {
  TARMAC_COMPONENT(Crate)
 public:
  int money = 0;
  int gold = 0;
  int xp = 0;

  static void Describe(engine::ClassBuilder<Crate>& c);
  /// Rolls the reward from three draws of 0 to 999.
  void Setup();
  /// The reward for three given draws of 0 to 999.
  void Setup(int moneyRoll, int goldRoll, int xpRoll);
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
