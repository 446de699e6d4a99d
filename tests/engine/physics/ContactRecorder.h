/*
 * Gives tests a component that writes down the contact hooks it hears, so that they can compare
 * whole sequences of events. The overridden hooks all go through Note, which appends to the log
 * and then runs react; the two collision-enter hooks first keep a copy of the collision. The log
 * is one static list for all recorders, so it shows the order across objects, and a test has to
 * clear it before it starts.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"

namespace tarmac::test {

/// Every contact hook it hears, as "<own object>:<Hook>:<other object>" in one shared list; an
/// optional reaction runs after each note.
class ContactRecorder : public engine::Component {
  TARMAC_COMPONENT(ContactRecorder)
 public:
  static inline std::vector<std::string> log;
  std::function<void(const std::string& hook, engine::SceneObject& other)> react;
  // Empty until the first collision enters; later ones overwrite it, and an exit leaves it as it
  // was.
  std::optional<engine::Collision> lastCollision;
  std::optional<engine::Collision2D> lastCollision2D;

  static void Describe(engine::ClassBuilder<ContactRecorder>&) {}
  static long Count(const std::string& entry) { return std::count(log.begin(), log.end(), entry); }
  /// The log without the stay notes, which repeat every step.
  static std::vector<std::string> Changes() {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.find(":Stay:") == std::string::npos && e.find(":Stay2D:") == std::string::npos) out.push_back(e);
    return out;
  }

  void OnTriggerEnter(engine::Collider& o) override { Note("Enter", o.gameObject()); }
  void OnTriggerStay(engine::Collider& o) override { Note("Stay", o.gameObject()); }
  void OnTriggerExit(engine::Collider& o) override { Note("Exit", o.gameObject()); }
  void OnCollisionEnter(engine::Collision& c) override {
    lastCollision = c;
    Note("Hit", *c.gameObject());
  }
  void OnCollisionExit(engine::Collision& c) override { Note("Part", *c.gameObject()); }
  void OnTriggerEnter2D(engine::Collider2D& o) override { Note("Enter2D", o.gameObject()); }
  void OnTriggerStay2D(engine::Collider2D& o) override { Note("Stay2D", o.gameObject()); }
  void OnTriggerExit2D(engine::Collider2D& o) override { Note("Exit2D", o.gameObject()); }
  void OnCollisionExit2D(engine::Collision2D& c) override { Note("Part2D", *c.gameObject()); }
  void OnCollisionEnter2D(engine::Collision2D& c) override {
    lastCollision2D = c;
    Note("Hit2D", *c.gameObject());
  }

 private:
  void Note(const std::string& hook, engine::SceneObject& other) {
    // The note goes in before the reaction runs, so it stays in the log even if the reaction
    // throws or switches objects off.
    log.push_back(name() + ":" + hook + ":" + other.name());
    if (react) react(hook, other);
  }
};

}  // namespace tarmac::test
