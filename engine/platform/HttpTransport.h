#pragma once
#include <memory>

#include "engine/platform/HttpRequest.h"

namespace engine {

/// What carries requests for Http: the network (CurlTransport) or a script (FakeHttpTransport).
/// A transport completes or fails a request only inside Poll, never inside Start, so no
/// result arrives within the call that started it.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  /// Begins carrying the request; it must not block.
  virtual void Start(std::shared_ptr<HttpRequest> request) = 0;
  /// Moves transfers on without blocking and completes the ones that have ended.
  virtual void Poll() = 0;
  /// Stops carrying the request and forgets it; no result is set on it afterwards.
  virtual void Cancel(HttpRequest& request) = 0;
};

}  // namespace engine
