#pragma once

namespace game {

/// Where a banner of the interstitial ads client sits on the screen.
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

}  // namespace game
