/*
 * Checks the event bus that calls handlers by event name: order, duplicates, subscriptions changed
 * during a dispatch, handlers that throw and listeners that are destroyed. Handlers write into a
 * shared journal, so the order and number of calls can be compared as one list. The table of
 * subscriptions is process-wide and outlives a test, which is why each case of the dispatch table
 * gets its own event name and clears it afterwards. The last two tests put a CoinCounter component
 * on a running engine to show how an object's lifetime and its listening fit together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/LogCapture.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerT.h"
#include "tests/support/TestEngine.h"

namespace {

using game::EventManager;
using game::EventManagerT;

/// Records its calls into a shared journal; `also` runs inside the handler.
struct Listener {
  // The parameters have the members' names; inside the initialisers label and journal mean the
  // parameters. Subscriptions hold this object's address, so a listener must stay in place until
  // it is unsubscribed.
  Listener(std::string label, std::vector<std::string>* journal) : label(std::move(label)), journal(journal) {}
  std::string label;
  std::vector<std::string>* journal = nullptr;
  std::function<void()> also;
  void OnEvent() {
    // The label is written before also runs, so the entries of a nested trigger come after this
    // one.
    journal->push_back(label);
    if (also) also();
  }
  void OnOther() { journal->push_back(label + ".other"); }
  void OnValue(int value) { journal->push_back(label + "=" + std::to_string(value)); }
};

struct BusCase {
  const char* what;
  /// Builds subscriptions on the fresh event `name` with listeners a, b, c and a2 (same class as a).
  std::function<void(const std::string& name, Listener& a, Listener& b, Listener& c, Listener& a2)> setUp;
  /// Calls seen by each of two triggers.
  std::vector<std::string> first;
  // Differs from first where a handler changes the subscriptions during the first trigger.
  std::vector<std::string> second;
};

// StopListening matches by object and method, so a handler newly built here removes one that was
// subscribed earlier.
game::EventHandler<> On(Listener& l) { return {&l, &Listener::OnEvent}; }

TEST(EventManager, DispatchTable) {
  const std::vector<BusCase> cases = {
      {"nobody listens", [](auto&, auto&, auto&, auto&, auto&) {}, {}, {}},
      {"order of subscription",
       [](auto& n, auto& a, auto& b, auto&, auto&) {
         EventManager::StartListening(n, On(b));
         EventManager::StartListening(n, On(a));
       },
       {"b", "a"},
       {"b", "a"}},
      {"a duplicate runs twice; one stop removes one occurrence",
       [](auto& n, auto& a, auto&, auto&, auto&) {
         EventManager::StartListening(n, On(a));
         EventManager::StartListening(n, On(a));
         // The handler unsubscribes itself once, in the middle of the first trigger. That dispatch
         // works on the list as it stood at its start, so a still runs twice, and the second
         // trigger finds one entry left. The references captured here stay valid because the name
         // and the listeners live for the whole loop pass.
         a.also = [&n, &a] {
           EventManager::StopListening(n, On(a));
           a.also = nullptr;
         };
       },
       {"a", "a"},
       {"a"}},
      {"stop removes the last occurrence, not the first",
       [](auto& n, auto& a, auto& b, auto&, auto&) {
         EventManager::StartListening(n, On(a));
         EventManager::StartListening(n, On(b));
         EventManager::StartListening(n, On(a));
         // The list is a, b, a before this call. Removing the first entry would leave b, a; the
         // expected a, b shows that the last one went.
         EventManager::StopListening(n, On(a));
       },
       {"a", "b"},
       {"a", "b"}},
      {"the same method of another object removes nothing",
       [](auto& n, auto& a, auto&, auto&, auto& a2) {
         EventManager::StartListening(n, On(a));
         // a2 has the same class and method as a but another address, so nothing matches.
         EventManager::StopListening(n, On(a2));
       },
       {"a"},
       {"a"}},
      {"another method of the same object removes nothing",
       [](auto& n, auto& a, auto&, auto&, auto&) {
         EventManager::StartListening(n, On(a));
         EventManager::StopListening(n, {&a, &Listener::OnOther});
       },
       {"a"},
       {"a"}},
      {"a later handler removed during dispatch still runs in it",
       [](auto& n, auto& a, auto& b, auto&, auto&) {
         EventManager::StartListening(n, On(a));
         EventManager::StartListening(n, On(b));
         // b goes while a is running, yet the first dispatch still calls it. On the second trigger
         // the same stop finds nothing and has no effect.
         a.also = [&n, &b] { EventManager::StopListening(n, On(b)); };
       },
       {"a", "b"},
       {"a"}},
      {"a handler added during dispatch runs from the next trigger on",
       [](auto& n, auto& a, auto&, auto& c, auto&) {
         EventManager::StartListening(n, On(a));
         a.also = [&n, &a, &c] {
           EventManager::StartListening(n, On(c));
           // Without this, each further trigger would subscribe c once more.
           a.also = nullptr;
         };
       },
       {"a"},
       {"a", "c"}},
      {"a nested trigger runs to completion inside the handler",
       [](auto& n, auto& a, auto& b, auto& c, auto&) {
         EventManager::StartListening(n, On(a));
         EventManager::StartListening(n, On(c));
         // The inner event has its own name and only b listens to it. The b between a and c shows
         // that Trigger calls its handlers directly and does not queue them.
         EventManager::StartListening(n + ".inner", On(b));
         a.also = [&n] { EventManager::Trigger(n + ".inner"); };
       },
       {"a", "b", "c"},
       {"a", "b", "c"}},
  };
  int index = 0;
  for (const BusCase& test : cases) {
    SCOPED_TRACE(test.what);
    const std::string name = "DispatchTable" + std::to_string(index++);
    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal}, c{"c", &journal}, a2{"a2", &journal};
    test.setUp(name, a, b, c, a2);
    engine::LogCapture log;
    EventManager::Trigger(name);
    EXPECT_EQ(journal, test.first);
    journal.clear();
    EventManager::Trigger(name);
    EXPECT_EQ(journal, test.second);
    // The line is logged for every trigger, even when nobody listens, as in the first case. The
    // nested event has a different name and so does not add to the count.
    EXPECT_EQ(log.Count("Call " + name + " event."), 2);
    // Leave the process-wide table as it was found.
    for (Listener* l : {&a, &b, &c, &a, &c}) {
      l->also = nullptr;
      // One stop removes one entry, so a and c come up twice in the list to cover a second
      // subscription. A stop that finds nothing does no harm.
      EventManager::StopListening(name, On(*l));
    }
    EventManager::StopListening(name + ".inner", On(b));
    EXPECT_FALSE(EventManager::HasEvent(name));
  }
}

TEST(EventManager, NameLeavesTheTableWithItsLastHandlerAndComesBack) {
  std::vector<std::string> journal;
  Listener a{"a", &journal};
  EventManager::StartListening("KeyRemoval", On(a));
  EventManager::StartListening("KeyRemoval", On(a));
  EXPECT_EQ(EventManager::ListenerCount("KeyRemoval"), 2);
  EventManager::StopListening("KeyRemoval", On(a));
  // One of the two entries is left, so the name must still be there; it goes with the last one.
  EXPECT_TRUE(EventManager::HasEvent("KeyRemoval"));
  EventManager::StopListening("KeyRemoval", On(a));
  EXPECT_FALSE(EventManager::HasEvent("KeyRemoval"));
  EventManager::StopListening("KeyRemoval", On(a));  // unknown name: nothing happens
  EventManager::StartListening("KeyRemoval", On(a));
  EXPECT_EQ(EventManager::ListenerCount("KeyRemoval"), 1);
  EventManager::Trigger("KeyRemoval");
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  EventManager::StopListening("KeyRemoval", On(a));
}

TEST(EventManager, TypedAndUntypedTablesAreApart) {
  std::vector<std::string> journal;
  Listener plain{"plain", &journal}, typed{"typed", &journal}, other{"other", &journal};
  EventManager::StartListening("SetSpeedLimit", On(plain));
  // The same name is used in both tables. A trigger with an int reaches only the two typed
  // listeners, and plain keeps its subscription without being called.
  EventManagerT<int>::StartListening("SetSpeedLimit", {&typed, &Listener::OnValue});
  EventManagerT<int>::StartListening("SetSpeedLimit", {&other, &Listener::OnValue});
  engine::LogCapture log;
  EventManagerT<int>::Trigger("SetSpeedLimit", 50);
  EXPECT_EQ(journal, (std::vector<std::string>{"typed=50", "other=50"}));
  // One line per trigger, not per handler, although two handlers ran.
  EXPECT_EQ(log.Count("Call SetSpeedLimit event."), 1);
  EventManagerT<int>::StopListening("SetSpeedLimit", {&typed, &Listener::OnValue});
  EXPECT_EQ(EventManagerT<int>::ListenerCount("SetSpeedLimit"), 1);
  EXPECT_EQ(EventManager::ListenerCount("SetSpeedLimit"), 1);
  EventManagerT<int>::StopListening("SetSpeedLimit", {&other, &Listener::OnValue});
  EventManager::StopListening("SetSpeedLimit", On(plain));
}

TEST(EventManager, HandlerErrorEndsTheDispatchAndReachesTheRaiser) {
  std::vector<std::string> journal;
  Listener a{"a", &journal}, b{"b", &journal};
  a.also = [] { throw std::runtime_error("handler failed"); };
  EventManager::StartListening("Throwing", On(a));
  EventManager::StartListening("Throwing", On(b));
  // The exception leaves a, passes through Trigger and reaches this caller before b gets its turn.
  // Both subscriptions survive it, so the table is not changed by a failing handler.
  EXPECT_THROW(EventManager::Trigger("Throwing"), std::runtime_error);
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  EXPECT_EQ(EventManager::ListenerCount("Throwing"), 2);
  EventManager::StopListening("Throwing", On(a));
  EventManager::StopListening("Throwing", On(b));
}

/// Listens while enabled, as every listener of the game does; `forgetful` never stops.
class CoinCounter : public engine::Component {
  TARMAC_COMPONENT(CoinCounter)
 public:
  int redraws = 0;
  bool forgetful = false;
  /// Destroyed by this counter's redraw, as a panel switch destroys another panel's counter.
  engine::SceneObject* destroys = nullptr;
  void Redraw() {
    ++redraws;
    // Destroy runs the target's OnDisable at once but frees the object in a later frame. A counter
    // that stops listening there is therefore out of the table before the dispatch gets to it.
    if (destroys) engine::Destroy(destroys);
  }
  /// The event every counter redraws on; a test that must start from a clean list picks its own.
  static inline std::string event = "CoinCounterTest";
  void OnEnable() override { EventManager::StartListening(event, {this, &CoinCounter::Redraw}); }
  void OnDisable() override {
    // A forgetful counter leaves its entry in the table, naming an object that is about to go.
    if (!forgetful) EventManager::StopListening(event, {this, &CoinCounter::Redraw});
  }
};
TARMAC_REGISTER_COMPONENT(CoinCounter, engine::Component)

TEST(EventManager, ComponentsListenWhileEnabledAndDestroyedOnesAreNeverCalled) {
  tarmac::test::TestEngine t;
  auto& counter = t.engine().CreateObject("Counter").AddComponent<CoinCounter>();
  EventManager::Trigger("CoinCounterTest");
  EXPECT_EQ(counter.redraws, 1);
  // Disabling runs OnDisable, which takes out the only handler, and with it the name leaves the
  // table.
  counter.SetEnabled(false);
  EventManager::Trigger("CoinCounterTest");
  EXPECT_EQ(counter.redraws, 1);
  EXPECT_FALSE(EventManager::HasEvent("CoinCounterTest"));

  auto& forgetful = t.engine().CreateObject("Forgetful").AddComponent<CoinCounter>();
  forgetful.forgetful = true;
  engine::Destroy(&forgetful.gameObject());
  t.Frames(1);  // freed now; its handler is still in the table
  engine::LogCapture log;
  EventManager::Trigger("CoinCounterTest");
  EXPECT_TRUE(log.Contains("handler of a destroyed object was skipped"));
}

// A listener destroyed by an earlier handler of the same dispatch stopped listening in its
// OnDisable: it is skipped without a word; one that never stopped is still reported.
TEST(EventManager, AListenerDestroyedDuringADispatchIsSkippedAndOnlyALeakIsReported) {
  tarmac::test::TestEngine t;
  // Has to be set before the counters are created, because they subscribe under the current name
  // as soon as they are enabled.
  CoinCounter::event = "DestroyedDuringADispatch";
  auto& first = t.engine().CreateObject("First").AddComponent<CoinCounter>();
  auto& second = t.engine().CreateObject("Second").AddComponent<CoinCounter>();
  // first subscribed before second, so its redraw destroys second before second's turn in the same
  // dispatch.
  first.destroys = &second.gameObject();
  {
    engine::LogCapture log;
    EventManager::Trigger(CoinCounter::event);
    EXPECT_EQ(first.redraws, 1);
    EXPECT_FALSE(log.Contains("never stopped listening"));
    // Only first is left: second unsubscribed in its OnDisable during the dispatch, before the
    // frame below frees it.
    EXPECT_EQ(EventManager::ListenerCount(CoinCounter::event), 1);
  }
  t.Frames(1);

  auto& leak = t.engine().CreateObject("Leak").AddComponent<CoinCounter>();
  leak.forgetful = true;
  // second has been freed by now, so destroys must point elsewhere before the next trigger makes
  // first redraw.
  first.destroys = &leak.gameObject();
  engine::LogCapture log;
  EventManager::Trigger(CoinCounter::event);
  EXPECT_TRUE(log.Contains("never stopped listening"));
  first.destroys = nullptr;
  // Must come before the event name is put back: OnDisable unsubscribes under the current name,
  // and with the default one first's handler would stay in the table.
  first.SetEnabled(false);
  CoinCounter::event = "CoinCounterTest";
}

}  // namespace
