/*
 * Holds small experiments: repeated logging, a flag test, a slow-motion request and a
 * colour-to-bytes round trip. ToBytes and FromBytes must agree on channel order (r, g, b, a) and
 * byte order, since Serialize feeds one into the other.
 */
#include "game/devtools/Script1.h"

#include <cstring>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/driving/SlowMotionController.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Script1, engine::Component)

void Script1::Describe(engine::ClassBuilder<Script1>& c) { c.Field("globalVar", &Script1::globalVar); }

void Script1::DoSomething() {
  for (int i = 0; i < 10; ++i) engine::Log::Debug("Do Something Method");
}

int Script1::AnotherFunction(int b) const { return b >= 1 && b <= 9 && globalVar ? 5 : 0; }

void Script1::Serialize(const engine::Color& /*color*/) {
  [[maybe_unused]] const engine::Color back = FromBytes(ToBytes(engine::Color::red()));
}

void Script1::SlowMotionNothing() { SlowMotionController::AddSlowMotion(2.0f, 1.0f); }

std::vector<std::uint8_t> Script1::ToBytes(const engine::Color& color) {
  const float channels[4] = {color.r, color.g, color.b, color.a};
  std::vector<std::uint8_t> bytes;
  for (float channel : channels) {
    std::uint32_t bits = 0;
    // Copies the float's bit pattern; a cast would convert the number instead and lose the
    // fraction.
    std::memcpy(&bits, &channel, sizeof bits);
    // Lowest byte first, whatever the machine's own order: 1.0 has the bits 0x3F800000 and gives
    // 00 00 80 3F.
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
  }
  return bytes;
}

engine::Color Script1::FromBytes(const std::vector<std::uint8_t>& bytes) {
  float channels[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  // A channel is read only when all four of its bytes are present: 10 bytes fill r and g, and
  // leave b and a at 0.
  for (std::size_t c = 0; c < 4 && bytes.size() >= 4 * (c + 1); ++c) {
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 4; ++k) bits |= static_cast<std::uint32_t>(bytes[4 * c + k]) << (8 * k);
    std::memcpy(&channels[c], &bits, sizeof bits);
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace game
