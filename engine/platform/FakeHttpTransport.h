#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

/// A scripted transport for tests and offline runs. Replies are chosen by address prefix
/// (the longest matching prefix wins; scripting a prefix again replaces it) when a request
/// starts, and stay for every later request. Time runs on Polls only: each Poll is one frame
/// of `frameSeconds`, so a request's time-out expires after the same number of frames on
/// every run. A request no script matches fails with "no scripted reply" on the next Poll.
class FakeHttpTransport : public HttpTransport {
 public:
  /// A request as the transport saw it.
  struct RecordedRequest {
    std::string method;
    std::string url;
    HttpFormFields fields;
  };

  explicit FakeHttpTransport(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

  /// Answers with status and body in the Poll that follows `afterFrames` Polls without an answer.
  void Reply(std::string urlPrefix, int status, std::string body, int afterFrames = 0);
  /// Fails with the error text in the Poll that follows `afterFrames` Polls without an answer.
  void Fail(std::string urlPrefix, std::string error, int afterFrames = 0);
  /// Never answers; only the request's own time-out ends it ("timed out").
  void Silence(std::string urlPrefix);

  /// Every request started, in order.
  const std::vector<RecordedRequest>& requests() const { return requests_; }
  double frameSeconds() const { return frameSeconds_; }

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Poll() override;
  void Cancel(HttpRequest& request) override;

 private:
  enum class Outcome { Reply, Fail, Silence, Unscripted };
  struct Script {
    std::string prefix;
    Outcome outcome = Outcome::Unscripted;
    int status = 0;
    std::string body;
    std::string error;
    int afterFrames = 0;
  };
  struct InFlight {
    std::shared_ptr<HttpRequest> request;
    Script script;
    int polls = 0;
  };
  void AddScript(Script script);

  double frameSeconds_;
  std::vector<Script> scripts_;
  std::vector<InFlight> inFlight_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace engine
