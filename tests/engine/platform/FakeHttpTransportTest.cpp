#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FakeHttpTransport.h"
#include "engine/platform/Http.h"

namespace {

using engine::FakeHttpTransport;
using engine::Http;
using engine::HttpRequest;

/// The component a reply belongs to.
class ReplyOwner : public engine::Component {
  TARMAC_COMPONENT(ReplyOwner)
 public:
  static void Describe(engine::ClassBuilder<ReplyOwner>&) {}
};
TARMAC_REGISTER_COMPONENT(ReplyOwner, engine::Component)

class FakeHttpTest : public ::testing::Test {
 protected:
  void SetUp() override { UseFreshFake(); }
  void TearDown() override { Http::SetTransport(nullptr); }

  /// A new fake at 0.1 s a frame, with no scripts and no recorded requests.
  void UseFreshFake() {
    auto owned = std::make_unique<FakeHttpTransport>(0.1);
    fake = owned.get();
    Http::SetTransport(std::move(owned));
  }

  /// Number of Polls until the request is done; -1 when it is still pending after `limit`.
  static int PollsUntilDone(const HttpRequest& request, int limit = 200) {
    for (int polls = 1; polls <= limit; ++polls) {
      Http::Poll();
      if (request.isDone()) return polls;
    }
    return -1;
  }

  FakeHttpTransport* fake = nullptr;
};

struct ScriptCase {
  const char* name;
  std::function<void(FakeHttpTransport&)> script;
  double timeoutSeconds;
  int polls;
  bool failed;
  std::string error;
  int code;
  std::string text;
};

TEST_F(FakeHttpTest, ScriptedOutcomesArriveOnTheirFrame) {
  const std::string url = "http://game.test/ios/app.php?id=a";
  const ScriptCase cases[] = {
      {"reply on the next frame", [](auto& f) { f.Reply("http://game.test/", 200, "0<->1<->1"); }, 10, 1, false, "", 200, "0<->1<->1"},
      {"reply after two quiet frames", [](auto& f) { f.Reply("http://game.test/", 200, "ok", 2); }, 10, 3, false, "", 200, "ok"},
      {"error status keeps the body", [](auto& f) { f.Reply("http://game.test/", 503, "busy"); }, 10, 1, true, "HTTP 503", 503, "busy"},
      {"scripted transport error", [](auto& f) { f.Fail("http://game.test/", "connection refused", 1); }, 10, 2, true, "connection refused", 0, ""},
      // 0.5 s at 0.1 s a frame.
      {"silence ends at the time-out", [](auto& f) { f.Silence("http://game.test/"); }, 0.5, 5, true, "timed out", 0, ""},
      {"a reply later than the time-out", [](auto& f) { f.Reply("http://game.test/", 200, "ok", 100); }, 0.5, 5, true, "timed out", 0, ""},
      {"body over the cap", [](auto& f) { f.Reply("http://game.test/", 200, std::string(11, 'x')); }, 10, 1, true, "reply larger than 10 bytes", 0, ""},
      {"nothing scripted for the address", [](auto& f) { f.Reply("http://other.test/", 200, "ok"); }, 10, 1, true, "no scripted reply", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseFreshFake();
    c.script(*fake);
    auto request = Http::Get(url, {.timeoutSeconds = c.timeoutSeconds, .maxBodyBytes = 10});
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(PollsUntilDone(*request), c.polls);
    EXPECT_EQ(request->failed(), c.failed);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.text);
  }
}

TEST_F(FakeHttpTest, LongestPrefixWinsAndEveryRequestIsRecorded) {
  fake->Reply("http://game.test/", 200, "generic");
  fake->Reply("http://game.test/ios/app.php", 200, "settings");
  fake->Reply("http://game.test/", 200, "replaced");

  auto settings = Http::Get("http://game.test/ios/app.php?id=a");
  auto upload = Http::PostForm("http://game.test/ios/multiplayer_tq.php?action=add", {{"content", "{}"}, {"map", "2"}});
  Http::Poll();
  EXPECT_EQ(settings->text(), "settings");
  EXPECT_EQ(upload->text(), "replaced");

  ASSERT_EQ(fake->requests().size(), 2u);
  EXPECT_EQ(fake->requests()[0].method, "GET");
  EXPECT_EQ(fake->requests()[0].url, "http://game.test/ios/app.php?id=a");
  EXPECT_EQ(fake->requests()[1].method, "POST");
  EXPECT_EQ(fake->requests()[1].fields, (engine::HttpFormFields{{"content", "{}"}, {"map", "2"}}));
}

TEST_F(FakeHttpTest, AddressWithoutServerFailsOnNextPollWithoutTheTransport) {
  engine::LogCapture log;
  const std::string urls[] = {"", "/ios/app.php?id=a", "PRIVATECODE/add-pipe/name/10"};
  for (const auto& url : urls) {
    SCOPED_TRACE(url);
    auto request = Http::Get(url);
    EXPECT_FALSE(request->isDone());
    Http::Poll();
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->error(), "not configured");
  }
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_FALSE(log.Contains("PRIVATECODE"));
  EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(FakeHttpTest, CallbacksRunOnceFromPollAndNeverAfterAbort) {
  fake->Reply("http://game.test/", 200, "ok");
  std::vector<std::string> calls;
  std::shared_ptr<HttpRequest> chained;
  engine::SceneObject panel("Panel");
  auto& owner = panel.AddComponent<ReplyOwner>();
  auto first = Http::Get("http://game.test/first");
  auto aborted = Http::Get("http://game.test/aborted");
  first->OnDone(owner, [&](HttpRequest& r) {
    calls.push_back("first " + r.text());
    // A callback may start the next request; it completes on a later frame.
    chained = Http::Get("http://game.test/chained");
    chained->OnDone(owner, [&](HttpRequest&) { calls.push_back("chained"); });
  });
  aborted->OnDone(owner, [&](HttpRequest&) { calls.push_back("aborted"); });
  aborted->Abort();
  EXPECT_EQ(aborted->error(), "aborted");

  Http::Poll();
  EXPECT_EQ(calls, std::vector<std::string>{"first ok"});
  ASSERT_NE(chained, nullptr);
  EXPECT_FALSE(chained->isDone());
  Http::Poll();
  Http::Poll();
  EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "chained"}));
  EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(FakeHttpTest, AReplyToADestroyedOwnerIsDroppedAndAThrowingCallbackIsLoggedWithItsOwner) {
  fake->Reply("http://game.test/", 200, "ok");
  auto panel = std::make_unique<engine::SceneObject>("Panel");
  auto& owner = panel->AddComponent<ReplyOwner>();
  auto late = Http::Get("http://game.test/late");
  auto faulty = Http::Get("http://game.test/faulty");
  bool called = false;
  late->OnDone(owner, [&](HttpRequest&) { called = true; });
  engine::SceneObject other("Other");
  faulty->OnDone(other.AddComponent<ReplyOwner>(), [](HttpRequest&) { throw std::runtime_error("bad reply"); });
  panel.reset();  // the panel closed before the reply came
  engine::LogCapture log;
  Http::Poll();
  EXPECT_TRUE(late->isDone());
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains("Exception in an HTTP reply of ReplyOwner on 'Other': bad reply"));
  EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(FakeHttpTest, ReplacingTheTransportAbortsWhatIsPending) {
  fake->Silence("http://game.test/");
  auto request = Http::Get("http://game.test/slow");
  bool called = false;
  engine::SceneObject panel("Panel");
  request->OnDone(panel.AddComponent<ReplyOwner>(), [&](HttpRequest&) { called = true; });
  Http::Poll();
  Http::SetTransport(std::make_unique<FakeHttpTransport>());
  Http::Poll();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "aborted");
  EXPECT_FALSE(called);
  EXPECT_EQ(Http::pendingCount(), 0);
}

}  // namespace
