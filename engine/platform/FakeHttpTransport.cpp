/*
 * Plays scripted outcomes in place of a network, with Poll calls as its clock. Start records the
 * request and pairs it with a script, and Poll counts frames until that script's outcome or the
 * time-out is due. Finished requests are dropped at the end of the same Poll.
 */
#include "engine/platform/FakeHttpTransport.h"

#include <algorithm>

namespace engine {

void FakeHttpTransport::Reply(std::string urlPrefix, int status, std::string body, int afterFrames) {
  AddScript({std::move(urlPrefix), Outcome::Reply, status, std::move(body), "", afterFrames});
}

void FakeHttpTransport::Fail(std::string urlPrefix, std::string error, int afterFrames) {
  AddScript({std::move(urlPrefix), Outcome::Fail, 0, "", std::move(error), afterFrames});
}

void FakeHttpTransport::Silence(std::string urlPrefix) {
  AddScript({std::move(urlPrefix), Outcome::Silence, 0, "", "", 0});
}

void FakeHttpTransport::AddScript(Script script) {
  std::erase_if(scripts_, [&](const Script& s) { return s.prefix == script.prefix; });
  scripts_.push_back(std::move(script));
}

void FakeHttpTransport::Start(std::shared_ptr<HttpRequest> request) {
  requests_.push_back({request->method(), request->url(), request->fields()});
  const Script* best = nullptr;
  for (const auto& script : scripts_) {
    if (request->url().starts_with(script.prefix) && (best == nullptr || script.prefix.size() > best->prefix.size())) {
      best = &script;
    }
  }
  // The script is copied, so scripting the prefix again does not affect requests already in
  // flight.
  inFlight_.push_back({std::move(request), best != nullptr ? *best : Script{}, 0});
}

void FakeHttpTransport::Poll() {
  // Completing never starts requests here (callbacks run later, in Http::Poll), so the list is stable.
  for (auto& flight : inFlight_) {
    ++flight.polls;
    const Script& script = flight.script;
    HttpRequest& request = *flight.request;
    // The count was raised just before, so afterFrames 0 answers on the first Poll and 2 on the
    // third.
    bool due = flight.polls > script.afterFrames;
    if (script.outcome == Outcome::Unscripted) {
      request.Fail("no scripted reply");
    } else if (due && script.outcome == Outcome::Reply) {
      request.Complete(script.status, script.body);
    } else if (due && script.outcome == Outcome::Fail) {
      request.Fail(script.error);
    } else if (flight.polls * frameSeconds_ + 1e-9 >= request.options().timeoutSeconds) {
      request.Fail("timed out");
    }
  }
  std::erase_if(inFlight_, [](const InFlight& flight) { return flight.request->isDone(); });
}

void FakeHttpTransport::Cancel(HttpRequest& request) {
  std::erase_if(inFlight_, [&](const InFlight& flight) { return flight.request.get() == &request; });
}

}  // namespace engine
