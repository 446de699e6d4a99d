#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tarmac::test {

/// A real HTTP server on 127.0.0.1 at a free port, serving from its own thread for one test.
/// Register handlers on server(), then Start(); the destructor wakes sleeping handlers,
/// stops the server and joins its thread.
class LocalHttpServer {
 public:
  LocalHttpServer() = default;
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  httplib::Server& server() { return server_; }
  /// Binds a free port and serves; returns once the server accepts connections.
  void Start();
  int port() const { return port_; }
  /// "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path) const;

  /// For slow handlers: waits up to `maxSeconds`, less when the server is being stopped.
  void SleepInHandler(double maxSeconds);

  /// A port on 127.0.0.1 that nothing listens on (bound once, then released).
  static int ClosedPort();

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
};

}  // namespace tarmac::test
