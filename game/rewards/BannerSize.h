#pragma once

namespace game {

/// The standard banner sizes of the interstitial ads client.
enum class BannerSize { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

}  // namespace game
