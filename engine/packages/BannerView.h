#pragma once
#include <string>
#include <utility>

#include "engine/packages/AdSize.h"

namespace engine {

/// A banner of the interstitial ads client at an edge or corner of the screen. Headless it
/// only remembers whether it is shown; it never loads anything.
class BannerView {
 public:
  /// `position` is the client's banner position number (0 top, 1 bottom, 2..5 the corners,
  /// 6 centre).
  BannerView(std::string unitId, AdSize size, int position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}

  void Show() { shown_ = !destroyed_; }
  void Hide() { shown_ = false; }
  void Destroy() {
    destroyed_ = true;
    shown_ = false;
  }
  bool isShown() const { return shown_; }
  const std::string& unitId() const { return unitId_; }
  const AdSize& size() const { return size_; }
  int position() const { return position_; }

 private:
  std::string unitId_;
  AdSize size_;
  int position_ = 1;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
