#include "tests/support/TestEngine.h"

#include "engine/platform/Http.h"

namespace tarmac::test {

TestEngine::TestEngine() {
  prefs_ = std::make_unique<engine::Preferences>(":memory:");
  engine::Preferences::SetCurrent(prefs_.get());
  auto http = std::make_unique<engine::FakeHttpTransport>();
  http_ = http.get();
  engine::Http::SetTransport(std::move(http));
  engine::Random::Seed(12345);
  engine_ = std::make_unique<engine::Engine>();
}

TestEngine::~TestEngine() {
  engine_.reset();
  engine::Http::SetTransport(nullptr);
  engine::Preferences::SetCurrent(nullptr);
}

}  // namespace tarmac::test
