/*
 * Tracks requests from start to delivery on top of a replaceable transport. Start puts each one in
 * the pending list and hands it to the transport, or sets it aside if its address has no scheme.
 * Poll then fails those set aside, drives the transport, and takes finished requests off the list
 * before running their callbacks. Forget and SetTransport are the other ways off the list.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/platform/CurlTransport.h"

namespace engine {
namespace {

struct HttpState {
  std::unique_ptr<HttpTransport> transport;
  /// Started and not yet delivered, in start order.
  std::vector<std::shared_ptr<HttpRequest>> pending;
  /// Addresses without a server: failed on the next Poll, never handed to the transport.
  std::vector<std::shared_ptr<HttpRequest>> unconfigured;
};

HttpState& State() {
  static HttpState state;
  return state;
}

bool HasScheme(std::string_view url) {
  auto colon = url.find("://");
  // Something must stand before the separator, so "://host" counts as having no scheme.
  return colon != std::string_view::npos && colon > 0;
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(std::string url, HttpOptions options) {
  return Start(std::make_shared<HttpRequest>("GET", std::move(url), HttpFormFields{}, options));
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, HttpFormFields fields, HttpOptions options) {
  return Start(std::make_shared<HttpRequest>("POST", std::move(url), std::move(fields), options));
}

std::shared_ptr<HttpRequest> Http::Start(std::shared_ptr<HttpRequest> request) {
  auto& state = State();
  state.pending.push_back(request);
  if (!HasScheme(request->url())) {
    // It stays in pending as well, since that list is what Poll delivers from.
    state.unconfigured.push_back(request);
  } else {
    Log::Debug("HTTP " + request->method() + " " + LoggableTarget(request->url()));
    transport().Start(request);
  }
  return request;
}

void Http::Poll() {
  auto& state = State();
  for (auto& request : std::exchange(state.unconfigured, {})) request->Fail("not configured");
  transport().Poll();

  std::vector<std::shared_ptr<HttpRequest>> finished;
  // Finished requests leave the list before any callback runs, because a callback may start or
  // abort requests and so change pending.
  std::erase_if(state.pending, [&](const std::shared_ptr<HttpRequest>& request) {
    if (!request->isDone()) return false;
    finished.push_back(request);
    return true;
  });
  for (auto& request : finished) {
    if (request->failed()) {
      std::string target = LoggableTarget(request->url());
      Log::Warning("HTTP " + request->method() + (target.empty() ? "" : " " + target) +
                   " failed: " + request->error());
    }
    // Moved out first: the callback runs once, even if it starts or aborts other requests.
    auto callback = std::exchange(request->onDone_, nullptr);
    Component* owner = std::exchange(request->owner_, nullptr).get();
    // Without a callback or a live owner the result is dropped, though a failure has been logged
    // by then.
    if (callback && owner) HookGuard::Run(*owner, "an HTTP reply", [&] { callback(*request); });
  }
}

int Http::pendingCount() { return static_cast<int>(State().pending.size()); }

std::string Http::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, so bytes from 0x80 up give valid table indexes: 0xC3 becomes %C3, and a space
    // (0x20) becomes %20.
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                      byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string Http::LoggableTarget(std::string_view url) {
  if (!HasScheme(url)) return "";
  auto hostStart = url.find("://") + 3;
  auto hostEnd = url.find_first_of("/?#", hostStart);
  std::string_view target = url.substr(0, hostEnd);
  // user:password@host carries a secret of its own.
  auto at = target.find('@', hostStart);
  if (at == std::string_view::npos) return std::string(target);
  return std::string(url.substr(0, hostStart)) + std::string(target.substr(at + 1));
}

bool Http::SchemeIs(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size() + 3 || url.substr(scheme.size(), 3) != "://") return false;
  return std::equal(scheme.begin(), scheme.end(), url.begin(),
                    [](char s, char u) { return s == std::tolower(static_cast<unsigned char>(u)); });
}

bool Http::IsPlainRemote(std::string_view url) {
  if (!SchemeIs(url, "http")) return false;
  const std::string target = LoggableTarget(url);
  std::string_view host = std::string_view(target).substr(std::string_view("http://").size());
  // A bracketed IPv6 host contains colons itself, so it is cut after the bracket: "[::1]:8080"
  // gives "[::1]", while "localhost:80" gives "localhost".
  if (host.starts_with("[")) host = host.substr(0, host.find(']') + 1);
  else host = host.substr(0, host.find(':'));
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return !(lower == "localhost" || lower == "[::1]" || lower.starts_with("127."));
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
  auto& state = State();
  // Emptying pending first means a Forget made during the loop finds nothing there and cannot
  // disturb it. The old transport must let go of unfinished requests before it is replaced below.
  for (auto& request : std::exchange(state.pending, {})) {
    if (state.transport && !request->isDone()) state.transport->Cancel(*request);
    request->Abort();
  }
  state.unconfigured.clear();
  state.transport = transport ? std::move(transport) : std::make_unique<CurlTransport>();
}

HttpTransport& Http::transport() {
  auto& state = State();
  // Created on first use, so curl is not started when another transport is set beforehand.
  if (!state.transport) state.transport = std::make_unique<CurlTransport>();
  return *state.transport;
}

void Http::Forget(HttpRequest& request) {
  auto& state = State();
  auto same = [&](const std::shared_ptr<HttpRequest>& r) { return r.get() == &request; };
  // Otherwise the next Poll would still call Fail on the aborted request.
  std::erase_if(state.unconfigured, same);
  auto it = std::find_if(state.pending.begin(), state.pending.end(), same);
  if (it == state.pending.end()) return;
  // Keep the request alive until the transport has let go of it.
  auto keep = *it;
  state.pending.erase(it);
  // An address without a scheme was never given to the transport, so there is nothing to cancel.
  if (state.transport && HasScheme(request.url())) state.transport->Cancel(request);
}

}  // namespace engine
