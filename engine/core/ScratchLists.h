#pragma once
#include <utility>
#include <vector>

namespace engine {

/// Lists lent out for the length of one call and taken back with their capacity, so work that
/// needs a list of its own, also from inside itself (an OnEnable that switches on another object
/// activates it within the first activation), allocates only while the lists grow to a new high.
template <class T>
class ScratchLists {
 public:
  /// One lent list, empty at first; it goes back, emptied, when the lease ends.
  class Lease {
   public:
    explicit Lease(ScratchLists& owner) : owner_(owner) {
      if (!owner_.free_.empty()) {
        list_ = std::move(owner_.free_.back());
        owner_.free_.pop_back();
      }
    }
    ~Lease() {
      list_.clear();
      owner_.free_.push_back(std::move(list_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

   private:
    ScratchLists& owner_;
    std::vector<T> list_;
  };

  Lease Borrow() { return Lease(*this); }

 private:
  std::vector<std::vector<T>> free_;
};

}  // namespace engine
