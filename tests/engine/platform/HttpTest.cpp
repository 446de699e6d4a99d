#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/Http.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using Clock = std::chrono::steady_clock;

/// Real curl transport against a real server on 127.0.0.1.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Http::SetTransport(nullptr);
    auto& s = server.server();
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("target:" + req.target, "text/plain");
    });
    s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
    });
    s.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect(req.get_param_value("to"));
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      server.SleepInHandler(3.0);
      res.set_content("late", "text/plain");
    });
    server.Start();
  }
  void TearDown() override { Http::SetTransport(nullptr); }

  /// Polls like frames until the request is done (at most `maxSeconds`); returns the longest Poll.
  static Clock::duration PollUntilDone(const HttpRequest& request, double maxSeconds = 5.0) {
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    Clock::duration longest{};
    while (!request.isDone() && Clock::now() < deadline) {
      auto before = Clock::now();
      Http::Poll();
      longest = std::max(longest, Clock::now() - before);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
  }

  tarmac::test::LocalHttpServer server;
};

TEST_F(HttpTest, GetSendsTheQueryAsGivenAndCallsBackOnceFromPoll) {
  auto request = Http::Get(server.Url("/echo?id=com.tarmac.game&v=" + Http::Escape("1.0 beta") + "&os=android"));
  int calls = 0;
  engine::SceneObject owner("Menu");  // any component can own a reply
  request->OnDone(owner.AddComponent<engine::AudioSource>(), [&](HttpRequest& done) {
    ++calls;
    EXPECT_EQ(&done, request.get());
  });
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(Http::pendingCount(), 1);

  PollUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->failed()) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "target:/echo?id=com.tarmac.game&v=1.0%20beta&os=android");
  EXPECT_EQ(request->method(), "GET");
  for (int i = 0; i < 3; ++i) Http::Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(HttpTest, PostFormSendsFieldsEncodedInTheGivenOrder) {
  auto request = Http::PostForm(server.Url("/form"), {{"content", R"({"a":1,"b":"x y"})"},
                                                      {"username", "J\xC3\xB6rg & co"},
                                                      {"map", "3"},
                                                      {"vehicle", ""},
                                                      {"version", "1.0"}});
  PollUntilDone(*request);
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->failed()) << request->error();
  EXPECT_EQ(request->text(),
            "application/x-www-form-urlencoded\n"
            "content=%7B%22a%22%3A1%2C%22b%22%3A%22x%20y%22%7D&username=J%C3%B6rg%20%26%20co&map=3&vehicle=&version=1.0");
}

struct FailureCase {
  const char* name;
  std::string path;  // empty: a closed port
  std::size_t maxBodyBytes;
  bool failed;
  std::string error;
  int code;
  std::string text;
};

TEST_F(HttpTest, FailuresCarryReadableErrorsAndKeepErrorBodies) {
  const FailureCase cases[] = {
      {"closed port", "", 1024, true, "connection refused", 0, ""},
      {"server error keeps its body", "/error", 1024, true, "HTTP 500", 500, "oops"},
      {"not found", "/missing", 1024, true, "HTTP 404", 404, ""},
      {"body over the cap", "/bytes/4096", 1000, true, "reply larger than 1000 bytes", 0, ""},
      {"body exactly at the cap", "/bytes/1000", 1000, false, "", 200, std::string(1000, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string url = c.path.empty() ? "http://127.0.0.1:" + std::to_string(tarmac::test::LocalHttpServer::ClosedPort()) + "/x"
                                     : server.Url(c.path);
    auto request = Http::Get(url, {.timeoutSeconds = 5.0, .maxBodyBytes = c.maxBodyBytes});
    PollUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->failed(), c.failed);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.text);
  }
}

// A redirect is followed to http and https only; a request that starts on https never follows one
// to plain http.
TEST_F(HttpTest, RedirectsGoOnlyToHttpAndHttps) {
  const std::string closed = "127.0.0.1:" + std::to_string(tarmac::test::LocalHttpServer::ClosedPort());
  const struct {
    std::string to;
    bool failed;
    std::string error;
  } cases[] = {
      {server.Url("/echo"), false, ""},
      {"https://" + closed + "/x", true, "connection refused"},  // followed: https is allowed
      {"file:///etc/hostname", true, "redirect to a scheme that is not allowed"},
      {"ftp://" + closed + "/x", true, "redirect to a scheme that is not allowed"},
      {"gopher://" + closed + "/x", true, "redirect to a scheme that is not allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    auto request = Http::Get(server.Url("/redirect?to=" + Http::Escape(c.to)), {.timeoutSeconds = 5.0});
    PollUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->failed(), c.failed);
    EXPECT_EQ(request->error(), c.error);
  }
  const std::pair<const char*, const char*> protocols[] = {
      {"https://game.example/ios/app.php", "https"},
      {"HTTPS://game.example/", "https"},
      {"http://game.example/", "http,https"},
      {"http://127.0.0.1:8080/", "http,https"},
  };
  for (const auto& [url, allowed] : protocols) EXPECT_STREQ(engine::CurlTransport::RedirectProtocols(url), allowed) << url;
}

TEST(HttpPlainRemote, PlainHttpToAnotherMachineIsTold) {
  const std::pair<const char*, bool> cases[] = {
      {"http://game.example", true},
      {"HTTP://game.example/ios", true},
      {"http://user:pw@10.0.0.2:8080/x", true},
      {"http://127.0.0.1:8080", false},
      {"http://localhost/x", false},
      {"http://LOCALHOST:99", false},
      {"http://[::1]:8080/", false},
      {"https://game.example", false},
      {"", false},
      {"game.example", false},
  };
  for (const auto& [url, plain] : cases) EXPECT_EQ(Http::IsPlainRemote(url), plain) << url;
}

TEST_F(HttpTest, SilentServerTimesOutWithoutBlockingAFrameOrLoggingTheAddress) {
  engine::LogCapture log;
  auto started = Clock::now();
  auto request = Http::Get(server.Url("/slow?key=SECRETKEY"), {.timeoutSeconds = 0.5});
  auto longestPoll = PollUntilDone(*request);
  double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->failed());
  EXPECT_EQ(request->error(), "timed out");
  EXPECT_GE(elapsed, 0.4);
  EXPECT_LT(elapsed, 2.5);
  EXPECT_LT(longestPoll, std::chrono::milliseconds(50));
  EXPECT_TRUE(log.Contains("failed: timed out"));
  EXPECT_FALSE(log.Contains("SECRETKEY"));
  EXPECT_FALSE(log.Contains("/slow"));
}

TEST_F(HttpTest, AbortEndsATransferInFlightWithoutACallback) {
  auto request = Http::Get(server.Url("/slow"));
  bool called = false;
  engine::SceneObject owner("Menu");
  request->OnDone(owner.AddComponent<engine::AudioSource>(), [&](HttpRequest&) { called = true; });
  for (int i = 0; i < 5; ++i) Http::Poll();
  request->Abort();
  EXPECT_TRUE(request->isDone());
  EXPECT_TRUE(request->failed());
  EXPECT_EQ(request->error(), "aborted");
  EXPECT_EQ(Http::pendingCount(), 0);
  for (int i = 0; i < 5; ++i) Http::Poll();
  EXPECT_FALSE(called);
}

TEST(HttpEscape, KeepsUnreservedAndEncodesEveryOtherByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a b", "a%20b"},
      {"a+b&c=d/e?f#g%h", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25h"},
      {"J\xC3\xB6rg", "J%C3%B6rg"},
      {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
      {"<->|", "%3C-%3E%7C"},
  };
  for (const auto& [plain, escaped] : cases) EXPECT_EQ(Http::Escape(plain), escaped) << plain;
}

TEST(HttpLoggableTarget, KeepsOnlySchemeAndHost) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://127.0.0.1:8080/ios/app.php?id=x", "http://127.0.0.1:8080"},
      {"https://scores.example/PRIVATE/add-pipe/a/1", "https://scores.example"},
      {"https://user:pass@host.example/p", "https://host.example"},
      {"https://host.example?k=v", "https://host.example"},
      {"PRIVATE/add-pipe/a/1", ""},
      {"", ""},
  };
  for (const auto& [url, target] : cases) EXPECT_EQ(Http::LoggableTarget(url), target) << url;
}

}  // namespace
