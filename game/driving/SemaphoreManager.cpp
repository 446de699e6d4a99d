/*
 * Sorts the group's children into parallel slot arrays by name, then runs a repeating two-step
 * cycle over them. `CheckSemaphore` flips `directionActive` and shows yellow; a one-shot timer
 * then calls `SetSemaphore`, which derives lamps, colliders and signals from that flag. Slots left
 * empty are tolerated throughout.
 */
#include "game/driving/SemaphoreManager.h"

#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Helper.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

TARMAC_REGISTER_COMPONENT(SemaphoreManager, engine::Component)

void SemaphoreManager::Describe(engine::ClassBuilder<SemaphoreManager>& c) {
  c.Field("green", &SemaphoreManager::green)
      .Field("yellow", &SemaphoreManager::yellow)
      .Field("red", &SemaphoreManager::red)
      .Method("CheckSemaphore", &SemaphoreManager::CheckSemaphore)
      .Method("SetSemaphore", &SemaphoreManager::SetSemaphore);
}

void SemaphoreManager::OnStart() {
  int lights = 0;
  int stops = 0;
  int signals = 0;
  for (const auto& child : gameObject().children()) {
    const std::string& name = child->name();
    const std::string lower = Helper::Lower(name);
    // This test is case-sensitive and separate from the "c" tests below, so renaming a child can
    // change which arrays it lands in. Slots fill in child order, which is what ties light k to
    // collider k and signal k.
    if (name.find('s') != std::string::npos && lights < kSlots) {
      semaphores[static_cast<std::size_t>(lights)] = child.get();
      if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) {
        renderer->lightmapIndex = 255;
        for (const auto& material : renderer->materials())
          if (material && material->name().find("semaphorelights") != std::string::npos)
            semaphoreLights[static_cast<std::size_t>(lights)] = material;
      }
      ++lights;
    }
    // "cc" has to be tested first, since such a name also passes the single "c" test.
    if (lower.find("cc") != std::string::npos) {
      if (signals < kSlots) characterSempahore[static_cast<std::size_t>(signals++)] = child.get();
    } else if (lower.find('c') != std::string::npos) {
      if (stops < kSlots) colliders[static_cast<std::size_t>(stops++)] = child.get();
    }
  }
  if (lights != kSlots || stops != kSlots || signals != kSlots)
    engine::Log::Warning("SemaphoreManager on " + name() + ": found " + std::to_string(lights) + " lights, " +
                         std::to_string(stops) + " red-light colliders and " + std::to_string(signals) +
                         " pedestrian signals; four of each are expected, missing slots are skipped");
  SetSemaphore();
  // With no initial delay the first change follows the start state directly: `directionActive`
  // goes from true to false, and after the yellow second slots 2 and 3 are red.
  InvokeRepeating("CheckSemaphore", 0.0f, waitTime);
}

void SemaphoreManager::OnDestroy() { CancelInvoke(); }

void SemaphoreManager::CheckSemaphore() {
  directionActive = !directionActive;
  for (int k = 0; k < kSlots; ++k) SetLamp(k, yellow);
  // Of each 7 s period, 1 s is yellow and the remaining 6 s show the new state.
  Invoke("SetSemaphore", kYellowSeconds);
}

void SemaphoreManager::SetSemaphore() {
  for (int k = 0; k < kSlots; ++k) {
    const bool isRed = IsRed(k);
    SetLamp(k, isRed ? red : green);
    // A red light has its collider active and its signal object inactive; a green one has the
    // reverse.
    SetShown(colliders[static_cast<std::size_t>(k)], isRed);
    SetShown(characterSempahore[static_cast<std::size_t>(k)], !isRed);
  }
}

bool SemaphoreManager::IsRed(int slot) const { return directionActive ? slot < 2 : slot >= 2; }

void SemaphoreManager::SetLamp(int slot, const std::shared_ptr<engine::Texture>& texture) {
  if (const auto& lamp = semaphoreLights[static_cast<std::size_t>(slot)]) lamp->SetMainTexture(texture);
}

}  // namespace game
