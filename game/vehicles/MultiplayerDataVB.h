#pragma once

namespace game {

/// What a vehicle's builder would hand to a race replay about its look; it carries nothing yet.
struct MultiplayerDataVB {};

}  // namespace game
