#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// The pairs of colliders that touched at the last physics step, and what changed at this one.
/// Each pair is keyed by its two colliders' serial numbers, so the order of the changes depends
/// only on the order the colliders were enabled in, never on addresses.
template <class C>
class ContactPairs {
 public:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    C* a = nullptr;
    C* b = nullptr;
    std::uint64_t key = 0;
    bool trigger = false;
  };
  struct Change {
    Pair pair;
    Phase phase;
  };

  static Pair Make(C* x, std::uint32_t xId, C* y, std::uint32_t yId, bool trigger) {
    if (xId > yId) {
      std::swap(x, y);
      std::swap(xId, yId);
    }
    return {x, y, (static_cast<std::uint64_t>(xId) << 32) | yId, trigger};
  }

  /// Takes the pairs touching now (no duplicates, any order) and returns the changes: enters and
  /// stays in pair order, then the exits. A pair that switched between trigger and collision
  /// leaves as the one and enters as the other.
  const std::vector<Change>& Update(std::vector<Pair>& current) {
    std::sort(current.begin(), current.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
    changes_.clear();
    exits_.clear();
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < touching_.size()) {
      if (j == touching_.size() || (i < current.size() && current[i].key < touching_[j].key)) {
        changes_.push_back({current[i++], Phase::Enter});
      } else if (i == current.size() || touching_[j].key < current[i].key) {
        exits_.push_back({touching_[j++], Phase::Exit});
      } else {
        if (current[i].trigger == touching_[j].trigger) {
          changes_.push_back({current[i], Phase::Stay});
        } else {
          exits_.push_back({touching_[j], Phase::Exit});
          changes_.push_back({current[i], Phase::Enter});
        }
        ++i;
        ++j;
      }
    }
    changes_.insert(changes_.end(), exits_.begin(), exits_.end());
    touching_.swap(current);
    current.clear();
    return changes_;
  }

  /// Makes room for `pairs` touching pairs in the lists a step fills (and in `current`), so that
  /// steps with no more pairs than that never allocate.
  void Reserve(std::size_t pairs, std::vector<Pair>& current) {
    current.reserve(pairs);
    touching_.reserve(pairs);
    exits_.reserve(pairs);
    changes_.reserve(2 * pairs);
  }

  /// Drops every pair of this collider without reporting anything.
  void Forget(const C* c) {
    std::erase_if(touching_, [c](const Pair& p) { return p.a == c || p.b == c; });
  }
  void Clear() { touching_.clear(); }
  std::size_t size() const { return touching_.size(); }
  const std::vector<Pair>& touching() const { return touching_; }

 private:
  std::vector<Pair> touching_;
  std::vector<Change> changes_;
  std::vector<Change> exits_;
};

}  // namespace engine
