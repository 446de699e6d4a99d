#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/HttpOptions.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpTransport.h"

namespace engine {

/// The engine's HTTP service: requests start at once and never block; the engine calls Poll
/// once per frame, which moves transfers on and delivers completions on the main thread.
class Http {
 public:
  /// Starts a GET. An address without "scheme://" (an unset server setting) fails with
  /// "not configured" on the next Poll and never reaches the network.
  static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
  /// Starts a POST of the fields, URL-encoded in the given order as application/x-www-form-urlencoded.
  static std::shared_ptr<HttpRequest> PostForm(std::string url, HttpFormFields fields, HttpOptions options = {});

  /// Drives the transport and calls the callbacks of the requests that have completed.
  static void Poll();
  /// Requests started and not yet delivered by Poll.
  static int pendingCount();

  /// URL-encoding: A-Z a-z 0-9 - _ . ~ stay, every other byte becomes %XX (upper-case hex).
  static std::string Escape(std::string_view text);
  /// The part of an address that may be logged: scheme and host, never path or query,
  /// since both can carry keys ("" when the address has no scheme).
  static std::string LoggableTarget(std::string_view url);

  /// Whether the address's scheme is `scheme` (lower case), in any letter case.
  static bool SchemeIs(std::string_view url, std::string_view scheme);
  /// Whether the address is plain http to a host other than this machine (localhost, 127.x.x.x,
  /// [::1]): its traffic can be read and changed on the way.
  static bool IsPlainRemote(std::string_view url);

  /// Replaces the transport; requests still pending are aborted. Null restores the curl one.
  static void SetTransport(std::unique_ptr<HttpTransport> transport);
  /// The transport in use (a CurlTransport until one is set).
  static HttpTransport& transport();

 private:
  friend class HttpRequest;
  static std::shared_ptr<HttpRequest> Start(std::shared_ptr<HttpRequest> request);
  /// Drops an aborted request from the pending list and from its transport.
  static void Forget(HttpRequest& request);
};

}  // namespace engine
