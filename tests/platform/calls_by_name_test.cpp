// Calls by name: World::sendMessage and scheduled calls (Component::invoke).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/core/call_scheduler.h"
#include "platform/core/sequence.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::CallArg;
using platform::GameObject;
using platform::Sequence;
using platform::World;
using platform::WorldOptions;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

// Checks calls made to components by operation name, at once through World::sendMessage and later
// through Component::invoke. Each test builds its own World, adds TestCallee components and
// compares the lines they log with an exact list, so order, arguments and frame numbers are
// checked together. The HookLog has to exist before the calls run, since a callee logs nothing
// without one. Delayed calls come due only as runFrame advances the clock, so the tests choose the
// step and count frames: at kStep, 0.1 s is 6 frames.
constexpr double kStep = 1.0 / 60.0;

// Logs "label:op(arg)@frame" to the active HookLog for every operation called on it.
class TestCallee : public platform::Component {
 public:
  std::string label = "callee";
  std::function<void()> whenCalled;  // run after logging noArg

  void noArg() {
    note("noArg");
    if (whenCalled) whenCalled();
  }
  void withInt(int v) { note("withInt(" + std::to_string(v) + ")"); }
  void withText(std::string t) { note("withText(" + t + ")"); }
  Sequence later() {
    note("later begins");
    co_await platform::WaitFrame{};
    note("later goes on");
  }

  template <class B>
  static void describe(B& c) {
    c.field("label", &TestCallee::label);
    c.op("noArg", &TestCallee::noArg).op("withInt", &TestCallee::withInt).op("withText", &TestCallee::withText);
    c.op("later", &TestCallee::later);
  }

 private:
  void note(const std::string& what) {
    if (HookLog* log = HookLog::active())
      log->lines.push_back(label + ":" + what + "@" + std::to_string(world().clock().frame()));
  }
};

// Registers the class on every call, so no test depends on another having run first. The label is
// set after addComponent returns, so anything logged during the adding would still say "callee".
TestCallee& addCallee(GameObject& o, const std::string& label) {
  platform::TypeRegistry::global().add<TestCallee>("TestCallee");
  TestCallee& c = o.addComponent<TestCallee>();
  c.label = label;
  return c;
}

struct MessageCase {
  const char* name;
  const char* op;
  CallArg arg;
  Lines calls;
};

class SendMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(SendMessage, ReachesEveryComponentOfTheTargetThatHasTheOperation) {
  const MessageCase& c = GetParam();
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& target = w.createObject("Target");
  addCallee(target, "one");
  addRecorder(target, "recorder");
  TestCallee& two = addCallee(target, "two");
  two.setEnabled(false);  // disabled components still answer calls by name
  // Sits on another object, so a line from it would break the exact comparison below.
  addCallee(w.createObject("Bystander"), "bystander");
  log.lines.clear();

  EXPECT_TRUE(w.sendMessage(target, c.op, c.arg));
  EXPECT_EQ(log.lines, c.calls);
  EXPECT_TRUE(logs.errors.empty());
}

// The argument adapts to the receiving method: an integer is dropped by noArg, nothing becomes 0
// for withInt, and 5 becomes the text "5" for withText. The "later" case stops at its first line
// because no frame is run after the message, so the sequence does not get past its WaitFrame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendMessage,
    testing::Values(
        MessageCase{"NoArgument", "noArg", CallArg::none(), {"one:noArg@0", "two:noArg@0"}},
        MessageCase{"Integer", "withInt", CallArg::integer(7), {"one:withInt(7)@0", "two:withInt(7)@0"}},
        MessageCase{"IntegerToNoArgument", "noArg", CallArg::integer(7), {"one:noArg@0", "two:noArg@0"}},
        MessageCase{"NothingToInteger", "withInt", CallArg::none(), {"one:withInt(0)@0", "two:withInt(0)@0"}},
        MessageCase{"Text", "withText", CallArg::textual("hi"), {"one:withText(hi)@0", "two:withText(hi)@0"}},
        MessageCase{"IntegerToText", "withText", CallArg::integer(5), {"one:withText(5)@0", "two:withText(5)@0"}},
        MessageCase{"OnlyTheClassThatHasIt", "mark", CallArg::none(), {"recorder.mark"}},
        MessageCase{"SequenceOperation", "later", CallArg::none(), {"one:later begins@0", "two:later begins@0"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SendMessage, AMissingOperationLogsOneErrorNamingObjectAndOperation) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& target = w.createObject("Lonely Target");
  addCallee(target, "one");
  addCallee(target, "two");
  EXPECT_FALSE(w.sendMessage(target, "noSuchOp", CallArg::integer(3)));
  // Two components lack the operation, yet the failure is counted once for the message and not
  // once per component.
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_EQ(logs.errorsMentioning({"Lonely Target", "noSuchOp"}), 1u);
  EXPECT_TRUE(log.lines.empty());
}

TEST(SendMessage, AReceiverDestroyedByAnEarlierOneIsSkipped) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& target = w.createObject("Target");
  TestCallee& first = addCallee(target, "first");
  TestCallee& second = addCallee(target, "second");
  // Destroys the second receiver while the message is still going round the object. The call still
  // returns true, because first did answer.
  first.whenCalled = [&] { w.destroyNow(second); };
  EXPECT_TRUE(w.sendMessage(target, "noArg"));
  EXPECT_EQ(log.lines, Lines{"first:noArg@0"});
}

struct DelayCase {
  double delay;
  int frames;  // the frame after the call in which it runs
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << "delay " << c.delay << " s: frame " << c.frames; }

class InvokeDelay : public testing::TestWithParam<DelayCase> {};

TEST_P(InvokeDelay, RunsInTheFrameItFallsDue) {
  const DelayCase c = GetParam();
  HookLog log;
  World w{WorldOptions{}};
  TestCallee& callee = addCallee(w.createObject("O"), "c");
  // Starts from frame 100, so the delay must be counted from the invoke and not from the start of
  // the world: 0.3 s is expected in frame 100 + 18 = 118.
  for (int i = 0; i < 100; ++i) w.runFrame(kStep);
  callee.invoke("withInt", c.delay);
  for (int i = 0; i < c.frames + 5; ++i) w.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"c:withInt(0)@" + std::to_string(100 + c.frames)});
  EXPECT_EQ(w.scheduler().pending(), 0u);
}

// At 60 frames a second 0.3 s is 18 frames, while 0.31 s is 18.6 and waits for the 19th. Zero,
// negative and NaN delays all run in the next frame, not inside invoke itself.
INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelay,
                         testing::Values(DelayCase{0.3, 18}, DelayCase{1.0, 60}, DelayCase{0.31, 19}, DelayCase{0, 1},
                                         DelayCase{-2, 1}, DelayCase{std::numeric_limits<double>::quiet_NaN(), 1}));

TEST(Invoke, RunsInTheScheduledCallsPhaseInOrderOfDueTime) {
  HookLog log;
  World w{WorldOptions{}};
  RecordingComponent& r = addRecorder(w.createObject("R"));
  TestCallee& a = addCallee(w.createObject("A"), "a");
  TestCallee& b = addCallee(w.createObject("B"), "b");
  w.runFrame(kStep);
  // The order of these calls differs from the order of their due times. The two 0.1 s calls tie
  // and keep the order in which they were scheduled, b before a.
  a.invoke("noArg", 0.2);
  b.invoke("noArg", 0.1);
  a.invoke("withInt", 0.1);
  r.invoke("mark", 0.05);
  // The lambda captures nothing and takes the recorder as a parameter, because the coroutine
  // outlives the lambda object: captures would dangle after the WaitFrame, while the reference
  // parameter is kept in the coroutine's frame.
  r.startSequence([](RecordingComponent& self) -> Sequence {
    co_await platform::WaitFrame{};
    self.record("sequence");
  }(r));
  log.lines.clear();
  w.runFrame(0.5);  // all fall due in this one frame
  EXPECT_EQ(log.lines, (Lines{"R.update", "R.sequence", "R.mark", "b:noArg@2", "a:withInt(0)@2", "a:noArg@2"}));
}

struct DropCase {
  const char* name;
  std::function<void(World&, TestCallee&)> drop;
};

class InvokeDropped : public testing::TestWithParam<DropCase> {};

TEST_P(InvokeDropped, WhenItsComponentGoesFirst) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  TestCallee& doomed = addCallee(w.createObject("Doomed"), "doomed");
  TestCallee& other = addCallee(w.createObject("Other"), "other");
  // Survives the SceneLoad case, so the same expected line holds for all four ways of dropping.
  other.gameObject().keepAcrossLoads();
  doomed.invoke("noArg", 0.1);
  other.invoke("noArg", 0.1);
  w.runFrame(kStep);
  GetParam().drop(w, doomed);
  // 0.1 s is 6 frames of kStep, so the drop after frame 1 comes before the calls are due, and the
  // 11 frames run in total go past them.
  for (int i = 0; i < 10; ++i) w.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"other:noArg@6"});
  EXPECT_EQ(w.scheduler().pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InvokeDropped,
    testing::Values(DropCase{"DestroyNow", [](World& w, TestCallee& c) { w.destroyNow(c); }},
                    DropCase{"DeferredObjectDestroy", [](World& w, TestCallee& c) { w.destroy(c.gameObject()); }},
                    DropCase{"CancelInvokes", [](World&, TestCallee& c) { c.cancelInvokes(); }},
                    DropCase{"SceneLoad", [](World& w, TestCallee&) { w.loadSceneNow("no_such_scene"); }}),
    [](const auto& param) { return std::string(param.param.name); });

struct SameFrameCase {
  const char* name;
  std::function<void(World&, TestCallee&)> act;
};

class InvokeSameFrame : public testing::TestWithParam<SameFrameCase> {};

TEST_P(InvokeSameFrame, AnEarlierCallCanDropALaterOneDueInTheSameFrame) {
  HookLog log;
  World w{WorldOptions{}};
  TestCallee& first = addCallee(w.createObject("First"), "first");
  TestCallee& second = addCallee(w.createObject("Second"), "second");
  // Runs inside first's call, when second's call is already due in the same frame, so dropping has
  // to work on calls the scheduler is about to make.
  first.whenCalled = [&] { GetParam().act(w, second); };
  first.invoke("noArg", 0.1);
  second.invoke("noArg", 0.1);
  w.runFrame(0.2);
  // A second frame would show the dropped call if it had merely been put off.
  w.runFrame(0.2);
  EXPECT_EQ(log.lines, Lines{"first:noArg@1"});
}

INSTANTIATE_TEST_SUITE_P(Ways, InvokeSameFrame,
                         testing::Values(SameFrameCase{"CancelInvokes",
                                                       [](World&, TestCallee& c) { c.cancelInvokes(); }},
                                         SameFrameCase{"DestroyNow", [](World& w, TestCallee& c) { w.destroyNow(c); }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Invoke, ASequenceOperationStartsItsSequenceWhenDue) {
  HookLog log;
  World w{WorldOptions{}};
  TestCallee& c = addCallee(w.createObject("O"), "c");
  c.invoke("later", 0.05);
  // 0.05 s is 3 frames, so the sequence begins in frame 3 and its WaitFrame ends in frame 4.
  for (int i = 0; i < 5; ++i) w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"c:later begins@3", "c:later goes on@4"}));
}

TEST(Invoke, AnUnknownOperationLogsOneErrorAndSchedulesNothing) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  TestCallee& c = addCallee(w.createObject("Caller Object"), "c");
  c.invoke("noSuchOp", 0.1);
  // The name is checked when invoke is called, not when the delay ends: nothing is pending before
  // any frame has run.
  EXPECT_EQ(w.scheduler().pending(), 0u);
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_EQ(logs.errorsMentioning({"Caller Object", "noSuchOp"}), 1u);
  for (int i = 0; i < 10; ++i) w.runFrame(kStep);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
