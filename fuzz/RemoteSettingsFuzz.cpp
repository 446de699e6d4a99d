// The remote settings reply as the game server sends it: any bytes are applied without a
// fault, and the link it leaves is what a later button press may open.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/ServerAppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::ServerAppSettings::ResetStatics();
  game::ServerAppSettings settings;
  settings.ParseData(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
