/*
 * Serves scripted leaderboard replies and lets a test wait until the client's traffic has died
 * down. The handler logs each target under the mutex and chooses between two replies by the end of
 * the path; Settle then watches that log from the test's thread while it drives the engine's
 * frames.
 */
#include "tests/support/LeaderboardServer.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/platform/Http.h"

namespace tarmac::test {

LeaderboardServer::LeaderboardServer() {
  server_.server().Get(R"(/lb/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    targets_.push_back(req.target);
    // The size test keeps the subtraction from wrapping on a path such as "/lb/" (4 characters).
    // For "/lb/abc/pipe" (12) the comparison starts at 7 and matches; a query is no part of `path`
    // and cannot disturb it.
    const bool fullList = req.path.size() >= 5 && req.path.compare(req.path.size() - 5, 5, "/pipe") == 0;
    res.status = fullList ? boardStatus_ : 200;
    res.set_content(fullList ? board_ : other_, "text/plain");
    res.set_header("Connection", "close");
  });
  server_.Start();
}

void LeaderboardServer::SetBoard(std::string body, int status) {
  std::lock_guard lock(mutex_);
  board_ = std::move(body);
  boardStatus_ = status;
}

void LeaderboardServer::SetOtherReply(std::string body) {
  std::lock_guard lock(mutex_);
  other_ = std::move(body);
}

std::vector<std::string> LeaderboardServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

// `requests` is a total since the server was made, not since the last call: after two requests,
// waiting for one more means passing 3. A request is logged before its reply leaves, hence the
// second condition on pending transfers. The 3000 rounds sleep at least 1 ms each, so giving up
// takes 3 s or more.
bool LeaderboardServer::Settle(TestEngine& t, std::size_t requests) const {
  for (int i = 0; i < 3000; ++i) {
    if (targets().size() >= requests && engine::Http::pendingCount() == 0) {
      t.Frames(2);
      return true;
    }
    t.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace tarmac::test
