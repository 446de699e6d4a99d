// The leaderboard service's reply: any body parses into rows (or none) and sorts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/rewards/tallywebLeaderBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::tallywebLeaderBoard board;
  board.highScores.assign(reinterpret_cast<const char*>(data), size);
  if (game::tallywebLeaderBoard::IsPage(board.highScores)) board.highScores.clear();
  board.ToListHighToLow();
  board.ToListLowToHigh();
  return 0;
}
