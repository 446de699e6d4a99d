// The race record as downloaded: any reply is either refused with a reason or read into a
// record that writes back to JSON and reads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/driving/MultiplayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto record = game::MultiplayerData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!record) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::string why;
  record->IsRaceable(&why);
  const std::string json = record->ToJson();
  const auto again = game::MultiplayerData::FromJson(json, &error);
  if (!again || again->ToJson() != json) std::abort();  // the JSON form round-trips
  return 0;
}
