#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class ClassBuilder;

/// Plays the states of an animation controller. Each time it is enabled it enters its default
/// state from the start; `Play` switches to a state by name. Time moves on with game time in
/// its frame; a state's events call methods on the components of the object (see
/// ClipPlayback). Parameters are recorded for whoever reads them; states do not change on
/// their own.
class Animator : public Component {
  TARMAC_COMPONENT(Animator)

  // What a frame reads comes first, next to the component's own fields: the timeline, the
  // speed and the state playing (whose speed lies early in it).
  ClipPlayback playback_;

 public:
  float speed = 1.0f;

 private:
  /// A copy of the state playing: its events stay put whatever happens to `states`.
  AnimatorState current_;

 public:
  std::vector<AnimatorState> states;
  /// The state entered when enabled ("" = the first state).
  std::string defaultState;

  static void Describe(ClassBuilder<Animator>& c);

  /// Switches to the state from `normalizedTime` of its length; an unknown name is logged and
  /// the current state goes on.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  bool HasState(std::string_view state) const { return FindState(state) != nullptr; }

  /// The state playing ("" before the first is entered).
  const std::string& currentState() const { return current_.name; }
  bool IsInState(std::string_view state) const { return playback_.active() && current_.name == state; }
  /// Time in the state over its length (1 once a state that does not loop has ended).
  float normalizedTime() const { return playback_.normalizedTime(); }
  /// Whether the current state is still moving (false once one that does not loop has ended).
  bool isPlaying() const { return playback_.playing(); }

  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(std::string_view name) const { return Get(bools_, name, false); }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(std::string_view name) const { return Get(ints_, name, 0); }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void PlayByName(const std::string& state) { Play(state); }
  const AnimatorState* FindState(std::string_view name) const;
  void Enter(const AnimatorState& state, float normalizedTime);
  template <class V>
  static V Get(const std::map<std::string, V, std::less<>>& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
  }

  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
};

}  // namespace engine
