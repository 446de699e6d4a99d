#pragma once

namespace engine {

/// How a rewarded video ended for the player.
enum class ShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace engine
