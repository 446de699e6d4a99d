#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestEngine.h"

namespace tarmac::test {

/// The online leaderboard service for tests, on 127.0.0.1 and started by the constructor. Every
/// GET under "/lb/" is recorded as sent; a full list ("/lb/<code>/pipe") is answered with the
/// board set by SetBoard, anything else with the reply set by SetOtherReply. Every reply closes
/// its connection, so stopping the server never waits for an idle one.
class LeaderboardServer {
 public:
  LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  /// The value of the "leaderboardServer" setting that reaches this server.
  std::string url() const { return server_.Url(""); }
  /// The body and status of full-list replies.
  void SetBoard(std::string body, int status = 200);
  /// The body of single-player and add-score replies.
  void SetOtherReply(std::string body);
  /// The targets (path and query) of the requests so far, as sent.
  std::vector<std::string> targets() const;
  /// Runs frames of `t`, paced a little in real time, until this server has seen `requests`
  /// requests and no transfer is pending, then two more; false when that takes too long.
  bool Settle(TestEngine& t, std::size_t requests) const;

 private:
  mutable std::mutex mutex_;
  std::string board_;
  int boardStatus_ = 200;
  std::string other_ = "OK";
  std::vector<std::string> targets_;
  /// Last, so it stops (and its handlers end) before the state they use goes.
  LocalHttpServer server_;
};

}  // namespace tarmac::test
