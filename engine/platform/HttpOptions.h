#pragma once
#include <cstddef>

namespace engine {

/// Limits of one HTTP request; the defaults suit every request the game makes.
struct HttpOptions {
  /// Whole-request time-out in real seconds, from start to the last byte.
  double timeoutSeconds = 10.0;
  /// Largest reply body accepted; a longer reply fails the request.
  std::size_t maxBodyBytes = 1024 * 1024;
};

}  // namespace engine
