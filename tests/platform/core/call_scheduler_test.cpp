// Scheduled calls (Component::invoke): a named operation runs in the frame its delay of game time falls
// due, in order of due time, and is dropped when its component goes first.
#include "platform/core/call_scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/core/sequence.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/empty_scenes.h"
#include "support/log_capture.h"
#include "support/recording_component.h"
#include "support/test_callee.h"

namespace {

using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Sequence;
using platform::World;
using testsupport::addCallee;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using testsupport::TestCallee;
using Lines = std::vector<std::string>;

// One frame of game time at 60 frames per second. A delay of d seconds spans d * 60 frames,
// rounded up to a whole frame, which is how the frame numbers expected below are derived.
constexpr double kStep = 1.0 / 60.0;

struct DelayCase {
  double delay;
  int frames;  // the frame after the call in which it runs
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as DelayCase.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << "delay " << c.delay << " s: frame " << c.frames; }

class InvokeDelay : public testing::TestWithParam<DelayCase> {};

TEST_P(InvokeDelay, RunsInTheFrameItFallsDue) {
  const DelayCase c = GetParam();
  HookLog log;
  Engine engine{EngineOptions{}};
  TestCallee& callee = addCallee(engine.world().createObject("O"), "c");
  // Scheduling starts at frame 100 rather than zero, so the delay has to be counted from the
  // moment of the call: 0.3 s is 18 frames, and the run is logged at frame 118.
  for (int i = 0; i < 100; ++i) engine.runFrame(kStep);
  callee.invoke("withInt", c.delay);
  // The five extra frames would expose a late or repeated run, since the whole log must equal one
  // line.
  for (int i = 0; i < c.frames + 5; ++i) engine.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"c:withInt(0)@" + std::to_string(100 + c.frames)});
  EXPECT_EQ(engine.scheduler().pending(), 0u);
}

// 0.31 s is 18.6 frames, so the call waits for frame 19. Zero, negative and NaN delays all run in
// the next frame, not inside invoke itself.
INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelay,
                         testing::Values(DelayCase{0.3, 18}, DelayCase{1.0, 60}, DelayCase{0.31, 19}, DelayCase{0, 1},
                                         DelayCase{-2, 1}, DelayCase{std::numeric_limits<double>::quiet_NaN(), 1}));

TEST(Invoke, RunsInTheScheduledCallsPhaseInOrderOfDueTime) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  RecordingComponent& r = addRecorder(w.createObject("R"));
  TestCallee& a = addCallee(w.createObject("A"), "a");
  TestCallee& b = addCallee(w.createObject("B"), "b");
  engine.runFrame(kStep);
  // Calls are made out of due order on purpose. The two due at 0.1 s tie, and b comes first
  // because it was scheduled first, although a was created earlier.
  a.invoke("noArg", 0.2);
  b.invoke("noArg", 0.1);
  a.invoke("withInt", 0.1);
  r.invoke("mark", 0.05);
  // The component is passed as a parameter instead of captured: the lambda object dies at the end
  // of this statement, while the suspended coroutine still needs the reference, which is kept in
  // its own frame.
  r.startSequence([](RecordingComponent& self) -> Sequence {
    co_await platform::WaitFrame{};
    self.record("sequence");
  }(r));
  // Discards what was logged before the frame under test, so the expected list holds that frame
  // alone.
  log.lines.clear();
  engine.runFrame(0.5);  // all fall due in this one frame
  EXPECT_EQ(log.lines, (Lines{"R.update", "R.sequence", "R.mark", "b:noArg@2", "a:withInt(0)@2", "a:noArg@2"}));
}

struct DropCase {
  // Used as the test name suffix, so it must be unique within the suite and contain only letters,
  // digits and underscores.
  const char* name;
  std::function<void(Engine&, TestCallee&)> drop;
};

class InvokeDropped : public testing::TestWithParam<DropCase> {};

TEST_P(InvokeDropped, WhenItsComponentGoesFirst) {
  LogCapture logs;
  HookLog log;
  Engine engine{testsupport::emptyScenesOptions()};
  World& w = engine.world();
  TestCallee& doomed = addCallee(w.createObject("Doomed"), "doomed");
  TestCallee& other = addCallee(w.createObject("Other"), "other");
  // The other component is the control: it must survive the SceneLoad case too, so that its call
  // still runs.
  other.gameObject().keepAcrossLoads();
  doomed.invoke("noArg", 0.1);
  other.invoke("noArg", 0.1);
  // One frame passes before the drop, so the call is already waiting. The control's 0.1 s is six
  // frames counted from the start, hence frame 6.
  engine.runFrame(kStep);
  GetParam().drop(engine, doomed);
  for (int i = 0; i < 10; ++i) engine.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"other:noArg@6"});
  EXPECT_EQ(engine.scheduler().pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, InvokeDropped,
    testing::Values(DropCase{"DestroyNow", [](Engine& e, TestCallee& c) { e.world().destroyNow(c); }},
                    DropCase{"DeferredObjectDestroy",
                             [](Engine& e, TestCallee& c) { e.world().destroy(c.gameObject()); }},
                    DropCase{"CancelInvokes", [](Engine&, TestCallee& c) { c.cancelInvokes(); }},
                    DropCase{"SceneLoad", [](Engine& e, TestCallee&) { e.loadSceneNow("emptyScene"); }}),
    [](const auto& param) { return std::string(param.param.name); });

struct SameFrameCase {
  const char* name;
  std::function<void(World&, TestCallee&)> act;
};

class InvokeSameFrame : public testing::TestWithParam<SameFrameCase> {};

TEST_P(InvokeSameFrame, AnEarlierCallCanDropALaterOneDueInTheSameFrame) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  TestCallee& first = addCallee(w.createObject("First"), "first");
  TestCallee& second = addCallee(w.createObject("Second"), "second");
  // The action runs inside the first call, while the second is due but has not yet run. As first
  // is invoked only once, the action never touches second again after destroying it.
  first.whenCalled = [&] { GetParam().act(w, second); };
  first.invoke("noArg", 0.1);
  second.invoke("noArg", 0.1);
  engine.runFrame(0.2);
  // A second frame shows that the dropped call is not merely postponed.
  engine.runFrame(0.2);
  EXPECT_EQ(log.lines, Lines{"first:noArg@1"});
}

INSTANTIATE_TEST_SUITE_P(Ways, InvokeSameFrame,
                         testing::Values(SameFrameCase{"CancelInvokes",
                                                       [](World&, TestCallee& c) { c.cancelInvokes(); }},
                                         SameFrameCase{"DestroyNow", [](World& w, TestCallee& c) { w.destroyNow(c); }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Invoke, ASequenceOperationStartsItsSequenceWhenDue) {
  HookLog log;
  Engine engine{EngineOptions{}};
  TestCallee& c = addCallee(engine.world().createObject("O"), "c");
  // 0.05 s is three frames, so the sequence begins in frame 3 and resumes in frame 4.
  c.invoke("later", 0.05);
  for (int i = 0; i < 5; ++i) engine.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"c:later begins@3", "c:later goes on@4"}));
}

TEST(Invoke, AnUnknownOperationLogsOneErrorAndSchedulesNothing) {
  LogCapture logs;
  HookLog log;
  Engine engine{EngineOptions{}};
  TestCallee& c = addCallee(engine.world().createObject("Caller Object"), "c");
  c.invoke("noSuchOp", 0.1);
  // Checked before any frame runs, so the name must be rejected within invoke, not when the call
  // would fall due.
  EXPECT_EQ(engine.scheduler().pending(), 0u);
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_EQ(logs.errorsMentioning({"Caller Object", "noSuchOp"}), 1u);
  // Ten frames go well past frame 6, where a 0.1 s call would have run.
  for (int i = 0; i < 10; ++i) engine.runFrame(kStep);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
