/*
 * Rolls a crate's reward and hands it over on contact. Setup maps three random draws to money,
 * gold and experience; a vehicle driving in copies them to the shared LevelInterface before
 * ShowCrate, which takes no arguments, and then the crate is switched off.
 */
#include "game/driving/Crate.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/driving/LevelInterface.h"

namespace game {
namespace {

// The product is formed in 64 bits before Wrap32, so the int multiplication cannot overflow; 75
// with a multiplier of 2 gives 150.
int Raised(int value) { return Helper::Wrap32(static_cast<long long>(value) * Data::bonusMultiplier); }

}  // namespace

TARMAC_REGISTER_COMPONENT(Crate, engine::Component)

void Crate::Describe(engine::ClassBuilder<Crate>& c) {
  c.Field("money", &Crate::money).Field("gold", &Crate::gold).Field("xp", &Crate::xp).Method("Setup", &Crate::Setup);
}

void Crate::Setup() {
  const int moneyRoll = engine::Random::Range(0, 1000);
  const int goldRoll = engine::Random::Range(0, 1000);
  const int xpRoll = engine::Random::Range(0, 1000);
  Setup(moneyRoll, goldRoll, xpRoll);
}

void Crate::Setup(int moneyRoll, int goldRoll, int xpRoll) {
  // The limits are inclusive: before the multiplier, a roll of 500 gives 50 and 501 gives 75; gold
  // changes from 0 to 2 at 901.
  money = Raised(moneyRoll <= 500 ? 50 : 75);
  gold = Raised(goldRoll <= 900 ? 0 : 2);
  xp = Raised(xpRoll <= 500 ? 2 : 3);
}

void Crate::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Vehicle")) return;
  LevelInterface* display = LevelInterface::instance.get();
  if (!display) {
    engine::Log::Warning("Crate \"" + gameObject().name() + "\": no challenge display in the scene; it stays");
    return;
  }
  display->crateMoney = money;
  display->crateGold = gold;
  display->crateXP = xp;
  display->ShowCrate();
  if (auto* volume = GetComponent<engine::BoxCollider>()) volume->SetEnabled(false);
  gameObject().SetActive(false);
}

}  // namespace game
