#pragma once

namespace game {

/// What a vehicle's suspension would hand to a race replay; it carries nothing yet.
struct MultiplayerDataSuspension {};

}  // namespace game
