#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

/// The network transport: libcurl's multi interface driven from Poll, on the calling thread.
/// Poll never waits for the network; each request has curl's own whole-transfer time-out and
/// the body cap is enforced while the reply arrives (the transfer is cut off at the cap).
class CurlTransport : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Poll() override;
  void Cancel(HttpRequest& request) override;

  /// The schemes a request to `url` may be redirected to: a request that starts on https stays
  /// on https (a redirect never downgrades it to plain http); any other only http and https.
  static const char* RedirectProtocols(std::string_view url);

 private:
  struct Transfer;
  /// curl's write callback: appends to the transfer's body, or stops it at the cap.
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user);
  void Finish(Transfer& transfer, int curlCode);
  void Remove(Transfer& transfer);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  /// Requests that curl refused to take on; failed on the next Poll.
  std::vector<std::shared_ptr<HttpRequest>> refused_;
};

}  // namespace engine
