#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.h"

namespace tarmac::test {

/// The game server for tests, on 127.0.0.1 and started by the constructor. It answers the
/// remote settings ("/ios/app.php") and the race-record script ("/ios/multiplayer_tq.php"):
/// "action=read&map=N" returns the record stored last for map N (404 with an empty body when
/// there is none), "action=add" stores the form's `content` for its `map` and answers "OK".
/// Every reply closes its connection, so stopping the server never waits for an idle one.
class GameServer {
 public:
  /// One request as it arrived.
  struct Request {
    std::string method;
    /// Path and query exactly as sent.
    std::string target;
    /// The raw body (the URL-encoded form of a POST).
    std::string body;
  };

  GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  /// The value of the "gameServer" setting that reaches this server.
  std::string url() const { return server_.Url(""); }

  /// The body of the remote settings reply.
  void SetAppSettings(std::string body);
  /// Stores a record for a map as an upload would.
  void StoreRecord(int map, std::string json);
  /// The record a read of the map returns now.
  std::optional<std::string> Record(int map) const;
  /// Every read is answered with this status and body instead of a stored record.
  void ReplyToReads(int status, std::string body);
  /// Reads of the map are answered only after this many seconds (or when the server stops).
  void DelayReads(int map, double seconds);
  /// Uploads are answered with this body instead of "OK".
  void ReplyToUploads(std::string body);
  /// Every request is answered only after this many seconds, as by a server across a network.
  void DelayEveryReply(double seconds);

  std::vector<Request> requests() const;
  /// Requests whose handler has finished: the reply is on its way.
  int answered() const;

 private:
  void Handle(const httplib::Request& req, httplib::Response& res);

  mutable std::mutex mutex_;
  std::string appSettings_ = "0<->1<->1<->0<->";
  std::map<int, std::string> records_;
  std::optional<std::pair<int, std::string>> forcedRead_;
  std::map<int, double> readDelays_;
  double replyDelay_ = 0.0;
  std::string uploadReply_ = "OK";
  std::vector<Request> requests_;
  int answered_ = 0;
  /// Last, so it stops (and its handlers end) before the state they use goes.
  LocalHttpServer server_;
};

}  // namespace tarmac::test
