// The daily bonus's stamp as the save holds it: any stored text is read as a moment or refused,
// and a moment read writes back to a stamp that reads as the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::SaveSystem::TimePoint moment{};
  if (!game::SaveSystem::DecodeStamp(std::string_view(reinterpret_cast<const char*>(data), size), moment)) return 0;
  game::SaveSystem::TimePoint again{};
  if (!game::SaveSystem::DecodeStamp(game::SaveSystem::EncodeStamp(moment), again) || again != moment) std::abort();
  return 0;
}
