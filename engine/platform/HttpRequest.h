#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/HttpOptions.h"

namespace engine {

class Component;

/// Ordered name/value pairs of a URL-encoded form.
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request and, once it has completed, its outcome. Shared between the caller, Http
/// and the transport; everything happens on the main thread.
class HttpRequest {
 public:
  HttpRequest(std::string method, std::string url, HttpFormFields fields, HttpOptions options);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// The full address; it may carry secrets, so it is never written to the log.
  const std::string& url() const { return url_; }
  /// "GET" or "POST".
  const std::string& method() const { return method_; }
  /// Form fields of a POST in the order given; empty for a GET.
  const HttpFormFields& fields() const { return fields_; }
  /// The fields as sent: application/x-www-form-urlencoded, in the order given.
  const std::string& formBody() const { return formBody_; }
  const HttpOptions& options() const { return options_; }

  bool isDone() const { return done_; }
  /// Done without a usable reply: transport error, time-out, body over the cap, abort, or an
  /// HTTP status of 400 and above (the body of such a reply is still in text()).
  bool failed() const { return failed_; }
  /// Readable reason of a failure ("connection refused", "timed out", "HTTP 500", ...); empty otherwise.
  const std::string& error() const { return error_; }
  /// HTTP status of the reply; 0 while pending and when no reply arrived (a transport failure).
  int responseCode() const { return responseCode_; }
  /// Reply body.
  const std::string& text() const { return text_; }

  /// Ends the request as failed with "aborted" and drops its callback; once the request has
  /// completed it only drops a callback that has not been delivered yet.
  void Abort();

  /// Calls `callback` once, from Http::Poll on the main thread, when the request completes (not
  /// after Abort), as long as `owner` lives: a reply that comes after its component is
  /// destroyed is dropped. An exception that leaves it is logged with the owner's names.
  void OnDone(Component& owner, std::function<void(HttpRequest&)> callback);

  /// Transports: a reply arrived with this status and body. A body over the cap fails instead.
  void Complete(int status, std::string body);
  /// Transports: the request ended without a reply. Ignored once done.
  void Fail(std::string error);
  /// The error text of a reply over this request's body cap.
  std::string OversizeError() const;

 private:
  friend class Http;
  Ref<Component> owner_;
  std::function<void(HttpRequest&)> onDone_;
  std::string method_;
  std::string url_;
  HttpFormFields fields_;
  std::string formBody_;
  HttpOptions options_;
  bool done_ = false;
  bool failed_ = false;
  int responseCode_ = 0;
  std::string error_;
  std::string text_;
};

}  // namespace engine
