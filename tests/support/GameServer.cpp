/*
 * Plays the game's backend over real HTTP, so that a test can script its replies and inspect what
 * the client sent. GET and POST both end in one handler, which logs the request, picks the reply
 * from the scripted state, waits out the asked delay and then counts the request as answered.
 * Handlers run on the HTTP server's threads while the test calls the setters and getters from its
 * own, so one mutex guards the shared state and getters hand out copies.
 */
#include "tests/support/GameServer.h"

#include <cstdlib>

namespace tarmac::test {

GameServer::GameServer() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
  server_.server().Get("/ios/app.php", handler);
  server_.server().Get("/ios/multiplayer_tq.php", handler);
  // A plain handler gets no URL-encoded form over 8 KiB (the library answers 413 first), and a
  // race record is larger: read the body here and parse the form's fields into the request.
  server_.server().Post("/ios/multiplayer_tq.php", [this](const httplib::Request& req, httplib::Response& res,
                                                          const httplib::ContentReader& content) {
    // The incoming request is const, so the body and parsed fields go into a copy, which Handle
    // can then treat just like a GET with query parameters.
    httplib::Request form = req;
    content([&form](const char* data, std::size_t size) {
      form.body.append(data, size);
      return true;
    });
    httplib::detail::parse_query_text(form.body, form.params);
    Handle(form, res);
  });
  // Comes after the routes are registered, because requests can arrive as soon as this returns.
  server_.Start();
}

void GameServer::Handle(const httplib::Request& req, httplib::Response& res) {
  // Filled under the lock but slept on after its release; holding the mutex through the wait would
  // block other requests and the test's own calls.
  double delay = 0.0;
  {
    std::lock_guard lock(mutex_);
    delay = replyDelay_;
    requests_.push_back({req.method, req.target, req.body});
    res.status = 200;
    if (req.path == "/ios/app.php") {
      res.set_content(appSettings_, "text/plain");
    } else if (req.get_param_value("action") == "add") {
      // A missing or non-numeric map counts as map 0, since atoi yields 0 for it. The record is
      // stored before any delay, so a read can return it while the upload's reply is still held
      // back.
      const int map = std::atoi(req.get_param_value("map").c_str());
      records_[map] = req.get_param_value("content");
      res.set_content(uploadReply_, "text/plain");
    } else if (req.get_param_value("action") == "read") {
      const int map = std::atoi(req.get_param_value("map").c_str());
      // Delays add up: with 0.5 s for every reply and 2 s for map 3, a read of map 3 waits 2.5 s
      // and a read of another map 0.5 s.
      if (auto it = readDelays_.find(map); it != readDelays_.end()) delay += it->second;
      // A forced reply wins over a stored record, yet the map's delay above still applies to it.
      if (forcedRead_) {
        res.status = forcedRead_->first;
        res.set_content(forcedRead_->second, "text/plain");
      } else if (auto record = records_.find(map); record != records_.end()) {
        res.set_content(record->second, "application/json");
      } else {
        res.status = 404;
        res.set_content("", "text/plain");
      }
    } else {
      res.status = 400;
      res.set_content("unknown action", "text/plain");
    }
  }
  res.set_header("Connection", "close");
  if (delay > 0.0) server_.SleepInHandler(delay);
  // Locked anew for the counter. While a reply is held back, answered() therefore lags behind the
  // size of requests().
  std::lock_guard lock(mutex_);
  ++answered_;
}

void GameServer::SetAppSettings(std::string body) {
  std::lock_guard lock(mutex_);
  appSettings_ = std::move(body);
}

void GameServer::StoreRecord(int map, std::string json) {
  std::lock_guard lock(mutex_);
  records_[map] = std::move(json);
}

std::optional<std::string> GameServer::Record(int map) const {
  std::lock_guard lock(mutex_);
  auto it = records_.find(map);
  if (it == records_.end()) return std::nullopt;
  return it->second;
}

void GameServer::ReplyToReads(int status, std::string body) {
  std::lock_guard lock(mutex_);
  // emplace replaces an earlier forced reply, so the last call counts.
  forcedRead_.emplace(status, std::move(body));
}

void GameServer::DelayReads(int map, double seconds) {
  std::lock_guard lock(mutex_);
  readDelays_[map] = seconds;
}

void GameServer::ReplyToUploads(std::string body) {
  std::lock_guard lock(mutex_);
  uploadReply_ = std::move(body);
}

void GameServer::DelayEveryReply(double seconds) {
  std::lock_guard lock(mutex_);
  replyDelay_ = seconds;
}

std::vector<GameServer::Request> GameServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int GameServer::answered() const {
  std::lock_guard lock(mutex_);
  return answered_;
}

}  // namespace tarmac::test
