/*
 * Builds a request's form body once, at construction, and then records a single outcome for it.
 * Complete and Fail both return early once done_ is set, so the first result stays and later ones
 * are ignored.
 */
#include "engine/platform/HttpRequest.h"

#include "engine/core/Component.h"
#include "engine/platform/Http.h"

namespace engine {

HttpRequest::HttpRequest(std::string method, std::string url, HttpFormFields fields, HttpOptions options)
    : method_(std::move(method)), url_(std::move(url)), fields_(std::move(fields)), options_(options) {
  for (const auto& [name, value] : fields_) {
    if (!formBody_.empty()) formBody_ += '&';
    formBody_ += Http::Escape(name);
    formBody_ += '=';
    formBody_ += Http::Escape(value);
  }
}

void HttpRequest::OnDone(Component& owner, std::function<void(HttpRequest&)> callback) {
  owner_ = &owner;
  onDone_ = std::move(callback);
}

// The callback goes before the done check, so an abort also silences a completed request whose
// callback is still undelivered.
void HttpRequest::Abort() {
  onDone_ = nullptr;
  owner_.reset();
  if (done_) return;
  Fail("aborted");
  Http::Forget(*this);
}

void HttpRequest::Complete(int status, std::string body) {
  if (done_) return;
  if (body.size() > options_.maxBodyBytes) {
    Fail(OversizeError());
    return;
  }
  done_ = true;
  responseCode_ = status;
  text_ = std::move(body);
  // A 404 sets failed_ and "HTTP 404" but keeps the body.
  if (status >= 400) {
    failed_ = true;
    error_ = "HTTP " + std::to_string(status);
  }
}

void HttpRequest::Fail(std::string error) {
  if (done_) return;
  done_ = true;
  failed_ = true;
  error_ = std::move(error);
}

std::string HttpRequest::OversizeError() const {
  return "reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
}

}  // namespace engine
