/*
 * Runs an HTTP server on a background thread and makes its start and stop predictable for the test
 * that owns it. Start returns once the server runs; the destructor ends waits in handlers through
 * a flag and a condition variable, then stops and joins.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tarmac::test {

LocalHttpServer::~LocalHttpServer() {
  {
    // Set under the mutex, so a handler that has just checked the flag and is about to wait cannot
    // miss the notification.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  server_.stop();
  // The thread is not joinable when Start was not called or failed to bind.
  if (thread_.joinable()) thread_.join();
}

void LocalHttpServer::Start() {
  // Binding on the caller's thread makes the port known, and a failure throwable, before the
  // serving thread exists.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test server: no free port on 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("test server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::SleepInHandler(double maxSeconds) {
  std::unique_lock lock(mutex_);
  // The predicate ignores spurious wake-ups and returns at once when stopping has already begun.
  wake_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return stopping_; });
}

int LocalHttpServer::ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("test: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one; getsockname below reads back which it was.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("test: cannot bind a port");
  }
  ::close(fd);
  // The port is held in network byte order: 8080 would read as 36895 on a little-endian machine
  // without the conversion.
  return ntohs(address.sin_port);
}

}  // namespace tarmac::test
