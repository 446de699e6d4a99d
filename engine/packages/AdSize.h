#pragma once

namespace engine {

/// A banner size of the interstitial ads client: a fixed size in pixels, or the smart banner
/// that spans the screen's width (its width and height are then 0; the screen decides).
struct AdSize {
  int width = 0;
  int height = 0;
  bool smart = false;

  static constexpr AdSize Banner() { return {320, 50, false}; }
  static constexpr AdSize MediumRectangle() { return {300, 250, false}; }
  static constexpr AdSize IABBanner() { return {468, 60, false}; }
  static constexpr AdSize Leaderboard() { return {728, 90, false}; }
  static constexpr AdSize SmartBanner() { return {0, 0, true}; }

  constexpr bool operator==(const AdSize&) const = default;
};

}  // namespace engine
