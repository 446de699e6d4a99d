/*
 * Runs HTTP requests through one curl multi handle without blocking. Start configures an easy
 * handle and adds it, Poll lets curl make progress and passes each finished transfer to Finish,
 * and Finish reports to the request before Remove frees the handle. Requests that could not be
 * started wait in refused_ and fail on the next Poll, so Start itself never reports a failure.
 */
#include "engine/platform/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace engine {

// Curl holds this object's address as callback and private data, so it must not move while the
// transfer runs. Holding it by unique_ptr keeps the address fixed when transfers_ grows.
struct CurlTransport::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string body;
  bool overCap = false;
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

/// Short readable text for the failures a player's network produces; curl's generic text
/// (never its detailed buffer, which can quote the address) for the rest.
std::string ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT: return "connection refused";
    case CURLE_OPERATION_TIMEDOUT: return "timed out";
    case CURLE_COULDNT_RESOLVE_HOST: return "host not found";
    case CURLE_GOT_NOTHING: return "empty reply";
    case CURLE_UNSUPPORTED_PROTOCOL: return "redirect to a scheme that is not allowed";
    default: return curl_easy_strerror(code);
  }
}

}  // namespace

std::size_t CurlTransport::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  // The check comes before the append, so the body never exceeds the cap: with a cap of 100 and 90
  // bytes stored, a block of 10 fits and one of 11 aborts.
  if (transfer.body.size() + bytes > transfer.request->options().maxBodyBytes) {
    transfer.overCap = true;
    return 0;  // anything but `bytes` makes curl abort the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

const char* CurlTransport::RedirectProtocols(std::string_view url) {
  return Http::SchemeIs(url, "https") ? "https" : "http,https";
}

CurlTransport::CurlTransport() {
  static std::once_flag once;
  // Global initialisation runs once per process, however many transports are created.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  if (multi_ == nullptr) Log::Error("HTTP: curl could not start; every request will fail");
}

CurlTransport::~CurlTransport() {
  for (auto& transfer : transfers_) {
    // Easy handles must leave the multi handle before they are freed, and the multi handle goes
    // last.
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  transfers_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

void CurlTransport::Start(std::shared_ptr<HttpRequest> request) {
  CURL* easy = multi_ != nullptr ? curl_easy_init() : nullptr;
  if (easy == nullptr) {
    refused_.push_back(std::move(request));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->easy = easy;
  const HttpRequest& r = *transfer->request;

  curl_easy_setopt(easy, CURLOPT_URL, r.url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(r.url()));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // No signals: the time-outs must not rely on SIGALRM in a process that has other work.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  const double timeout = r.options().timeoutSeconds;  // a day at most, so the cast is bounded
  // The lower bound matters because curl reads 0 as no time-out: 0 becomes 1 ms, 2.5 becomes 2500
  // ms, and infinity or NaN becomes a full day.
  long timeoutMs = std::lround(std::isfinite(timeout) ? std::clamp(timeout, 0.001, 86400.0) * 1000.0 : 86400000.0);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Lets Poll find the Transfer again from the bare easy handle in curl's message.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (r.method() == "POST") {
    // curl sends POSTFIELDS as application/x-www-form-urlencoded; the request owns the bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.formBody().c_str());
    // An explicit size stops curl from measuring the body with strlen.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.formBody().size()));
  }
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    // The handle never joined the multi handle, so freeing it is enough; the Transfer dies on
    // return.
    curl_easy_cleanup(easy);
    refused_.push_back(std::move(transfer->request));
    return;
  }
  transfers_.push_back(std::move(transfer));
}

void CurlTransport::Poll() {
  // The list is emptied before the loop, so a request refused meanwhile waits for the next Poll
  // instead of disturbing the iteration.
  for (auto& request : std::exchange(refused_, {})) request->Fail("could not start the transfer");
  if (multi_ == nullptr || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    // Finish removes the easy handle, which invalidates the message, so its result is passed by
    // value and the message is not read afterwards.
    if (owner != nullptr) Finish(*reinterpret_cast<Transfer*>(owner), message->data.result);
  }
}

void CurlTransport::Finish(Transfer& transfer, int curlCode) {
  HttpRequest& request = *transfer.request;
  auto code = static_cast<CURLcode>(curlCode);
  // Tested first because an aborted write also reaches here as a curl error, and the size message
  // is the more useful one.
  if (transfer.overCap) {
    request.Fail(request.OversizeError());
  } else if (code != CURLE_OK) {
    request.Fail(ErrorText(code));
  } else {
    long status = 0;
    // An HTTP error status such as 404 is still a completed transfer and goes to Complete.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.Complete(static_cast<int>(status), std::move(transfer.body));
  }
  Remove(transfer);
}

// Drops the request wherever it waits without calling Fail or Complete on it.
void CurlTransport::Cancel(HttpRequest& request) {
  std::erase_if(refused_, [&](const std::shared_ptr<HttpRequest>& r) { return r.get() == &request; });
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [&](const std::unique_ptr<Transfer>& t) { return t->request.get() == &request; });
  if (it != transfers_.end()) Remove(**it);
}

void CurlTransport::Remove(Transfer& transfer) {
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  // Destroys the Transfer, so the caller's reference is dead after this.
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

}  // namespace engine
