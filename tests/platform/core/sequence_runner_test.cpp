// Timed sequences: waits in game time and frames, several at once, and how they end.
#include "platform/core/sequence_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/sequence.h"
#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/empty_scenes.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Sequence;
using platform::WaitFrame;
using platform::WaitSeconds;
using platform::World;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

// Starts coroutine sequences on components, drives engines by hand with runFrame, and checks in
// which frame each sequence goes on. A sequence suspends at co_await, the engine's runner resumes
// it in a later frame, and its results come out through pointers to flags or line lists that the
// test owns. The usual step is this sixtieth of a second, so 18 frames make 0.3 s. The end tests
// stop, destroy or load a scene around a waiting sequence and read from its lines how far it got.
constexpr double kStep = 1.0 / 60.0;

// The flag is written only after the wait, through a pointer kept in the coroutine, so the
// caller's bool has to outlive the sequence.
Sequence waitThenMark(double seconds, bool* resumed) {
  co_await WaitSeconds{seconds};
  *resumed = true;
}

struct WaitCase {
  double dt;
  double seconds;
  int frames;  // the frame after the start in which it goes on
};

// GoogleTest finds this by overload lookup to describe a failing case; without it the struct would
// be shown as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << "wait " << c.seconds << " s in steps of " << c.dt << " s: frame " << c.frames;
}

class SequenceWait : public testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWait, GoesOnInExactlyTheFrameItsTimeIsReached) {
  const WaitCase c = GetParam();
  Engine engine{EngineOptions{}};
  RecordingComponent& owner = addRecorder(engine.world().createObject("Owner"));
  // Well into the game, so the clock has gathered rounding already.
  for (int i = 0; i < 1000; ++i) engine.runFrame(c.dt);
  bool resumed = false;
  owner.startSequence(waitThenMark(c.seconds, &resumed));
  // Checks the frames before the due one. With frames equal to 1 the body is skipped and just the
  // run below decides.
  for (int frame = 1; frame < c.frames; ++frame) {
    engine.runFrame(c.dt);
    ASSERT_FALSE(resumed) << "went on early, in frame " << frame;
  }
  engine.runFrame(c.dt);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(engine.sequences().running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceWait,
                         testing::Values(WaitCase{kStep, 0.3, 18}, WaitCase{kStep, double(0.3f), 18},
                                         WaitCase{kStep, 1.0, 60}, WaitCase{kStep, kStep, 1}, WaitCase{kStep, 0.0, 1},
                                         WaitCase{kStep, -1.0, 1}, WaitCase{kStep, std::nan(""), 1},
                                         WaitCase{kStep, 0.31, 19}, WaitCase{double(1.0f / 60.0f), 0.3, 18},
                                         WaitCase{0.1, 0.3, 3}, WaitCase{0.25, 0.3, 2}));

TEST(Sequences, AWaitMeasuresTheGameTimeOfTheEngineThatRunsIt) {
  // Two engines alive at once with clocks far apart: one well into the game, one made after it and fresh.
  Engine veteran{EngineOptions{}};
  // Puts this clock near 16.7 s while the other starts at zero, so a wait timed by the wrong clock
  // would end in the wrong frame.
  for (int i = 0; i < 1000; ++i) veteran.runFrame(kStep);
  Engine fresh{EngineOptions{}};
  bool veteranResumed = false, freshResumed = false;
  addRecorder(veteran.world().createObject("Veteran")).startSequence(waitThenMark(0.3, &veteranResumed));
  addRecorder(fresh.world().createObject("Fresh")).startSequence(waitThenMark(0.3, &freshResumed));
  // Steps of 0.1 s reach 0.3 s in 3 frames; steps of 1/60 s in 18.
  for (int frame = 1; frame <= 18; ++frame) {
    if (frame <= 3) fresh.runFrame(0.1);
    veteran.runFrame(kStep);
    EXPECT_EQ(freshResumed, frame >= 3) << "fresh engine, frame " << frame;
    EXPECT_EQ(veteranResumed, frame >= 18) << "veteran engine, frame " << frame;
  }
  EXPECT_EQ(fresh.sequences().running(), 0u);
  EXPECT_EQ(veteran.sequences().running(), 0u);
}

TEST(Sequences, AFrameOfBadLengthLeavesTheClockWhereItWas) {
  Engine engine{EngineOptions{}};
  RecordingComponent& owner = addRecorder(engine.world().createObject("Owner"));
  bool resumed = false;
  owner.startSequence(waitThenMark(0.3, &resumed));
  for (double bad : {std::nan(""), -1.0, -kStep}) {
    engine.runFrame(bad);
    EXPECT_EQ(engine.time(), 0.0) << "after a frame of " << bad << " s";
    EXPECT_EQ(engine.clock().deltaTime(), 0.0) << "after a frame of " << bad << " s";
  }
  // 17 good frames leave the wait open and the 18th ends it, so the three bad ones added nothing
  // to it and took nothing away.
  for (int frame = 1; frame < 18; ++frame) engine.runFrame(kStep);
  EXPECT_FALSE(resumed);
  engine.runFrame(kStep);
  EXPECT_TRUE(resumed);
}

// Logs "who@frame" in each of `frames` frames.
Sequence everyFrame(std::string who, int frames, const Engine* engine, Lines* out) {
  // The name is a by-value parameter, so the coroutine keeps its own copy across the waits; engine
  // and out are pointers and must outlive it.
  for (int i = 0; i < frames; ++i) {
    co_await WaitFrame{};
    out->push_back(who + "@" + std::to_string(engine->clock().frame()));
  }
}

TEST(Sequences, WaitFrameGoesOnInTheNextFrameWhereverItStarted) {
  Engine engine{EngineOptions{}};
  Lines out;
  RecordingComponent& r = addRecorder(engine.world().createObject("R"));
  // Started between frames 0 and 1, and from a frame hook in frame 1.
  r.startSequence(everyFrame("outside", 3, &engine, &out));
  r.on["update"] = [&](RecordingComponent& self) {
    self.startSequence(everyFrame("inHook", 2, &engine, &out));
    self.on.clear();
  };
  for (int i = 0; i < 4; ++i) engine.runFrame(kStep);
  // The hook's sequence starts during frame 1 and yet first logs in frame 2. Within a frame the
  // one started earlier goes first, and frame 4 adds nothing as both are done.
  EXPECT_EQ(out, (Lines{"outside@1", "outside@2", "inHook@2", "outside@3", "inHook@3"}));
}

// A component whose member sequence reads its fields at each step.
class Pacer : public platform::Component {
 public:
  int step = 1;
  Lines* out = nullptr;
  // A member coroutine holds this, not a copy of the object, so a changed step shows at the next
  // resumption, and the component must still exist whenever the sequence is resumed.
  Sequence run(std::string who) {
    for (int i = 0; i < 3; ++i) {
      co_await WaitSeconds{0.1};
      out->push_back(who + std::to_string(step) + "@" + std::to_string(services().clock->frame()));
    }
  }
};

TEST(Sequences, OneMemberSequenceRunTwiceInterleavesAndBothReadTheFields) {
  Engine engine{EngineOptions{}};
  Lines out;
  Pacer& p = engine.world().createObject("P").addComponent<Pacer>();
  p.out = &out;
  p.startSequence(p.run("a"));
  // Puts the second run 3 frames behind the first. A wait of 0.1 s is 6 frames, so a logs in 6, 12
  // and 18, b in 9, 15 and 21.
  for (int i = 0; i < 3; ++i) engine.runFrame(kStep);
  p.startSequence(p.run("b"));
  EXPECT_EQ(engine.sequences().running(), 2u);
  for (int i = 0; i < 7; ++i) engine.runFrame(kStep);
  p.step = 2;
  for (int i = 0; i < 30; ++i) engine.runFrame(kStep);
  EXPECT_EQ(out, (Lines{"a1@6", "b1@9", "a2@12", "b2@15", "a2@18", "b2@21"}));
  EXPECT_EQ(engine.sequences().running(), 0u);
}

// Waits a frame, runs `act`, notes that it went on, then waits again and notes that.
Sequence actThenWait(std::function<void()> act, Lines* out) {
  co_await WaitFrame{};
  // act may end this very sequence or its component. The body still runs on to the next co_await,
  // so the line below is logged even then.
  act();
  out->push_back("after act");
  co_await WaitFrame{};
  out->push_back("resumed again");
}

struct EndCase {
  const char* name;
  std::function<void(Engine&, RecordingComponent&)> end;
  bool fromInside;  // run by the sequence itself in frame 1, else by the test before frame 1
  Lines expected;   // what the sequence got done
  bool componentGoes;
};

class SequenceEnd : public testing::TestWithParam<EndCase> {};

TEST_P(SequenceEnd, EndsWithItsComponentOrSceneAndNotBefore) {
  const EndCase& c = GetParam();
  LogCapture logs;
  HookLog log;
  Engine engine{testsupport::emptyScenesOptions()};
  World& w = engine.world();
  GameObject& o = w.createObject("Owner");
  RecordingComponent& r = addRecorder(o);
  RecordingComponent& kept = addRecorder(w.createObject("Kept"));
  // Lets this control component survive the scene load cases, so its three lines can be expected
  // in each case.
  kept.gameObject().keepAcrossLoads();
  const platform::CompRef<RecordingComponent> ref(&r);
  Lines out, keptOut;
  std::function<void()> act = [] {};
  if (c.fromInside) act = [&] { c.end(engine, *ref.get()); };
  r.startSequence(actThenWait(act, &out));
  kept.startSequence(everyFrame("kept", 3, &engine, &keptOut));
  if (!c.fromInside) c.end(engine, r);
  // One frame more than the kept sequence needs, and enough for a sequence that wrongly survived
  // to log its second line in frame 2.
  for (int i = 0; i < 4; ++i) engine.runFrame(kStep);
  EXPECT_EQ(out, c.expected);
  EXPECT_EQ(static_cast<bool>(ref), !c.componentGoes);
  // Another component's sequence is not touched.
  EXPECT_EQ(keptOut.size(), 3u);
  EXPECT_EQ(engine.sequences().running(), 0u);
}

const Lines kActed{"after act"};

// Ending at once from outside leaves no lines, because the sequence is gone before frame 1. From
// inside, the step under way is completed, so its line is there even when the object is destroyed
// immediately.
INSTANTIATE_TEST_SUITE_P(
    Ways, SequenceEnd,
    testing::Values(
        EndCase{"DestroyNowOfItsObjectFromInside",
                [](Engine&, RecordingComponent& r) { r.world().destroyNow(r.gameObject()); }, true, kActed, true},
        EndCase{"DestroyNowOfItselfFromInside", [](Engine&, RecordingComponent& r) { r.world().destroyNow(r); }, true,
                kActed, true},
        EndCase{"DeferredDestroyFromInside", [](Engine&, RecordingComponent& r) { r.world().destroy(r.gameObject()); },
                true, kActed, true},
        EndCase{"StopAllFromInside", [](Engine&, RecordingComponent& r) { r.stopAllSequences(); }, true, kActed, false},
        EndCase{"SceneLoadFromInside", [](Engine& e, RecordingComponent&) { e.loadSceneNow("emptyScene"); }, true,
                kActed, true},
        EndCase{
            "DestroyNowFromOutside", [](Engine&, RecordingComponent& r) { r.world().destroyNow(r); }, false, {}, true},
        // Deferred: frame 1 still runs its step, then the end of frame 1 ends it.
        EndCase{"DeferredDestroyFromOutside", [](Engine&, RecordingComponent& r) { r.world().destroy(r); }, false,
                kActed, true},
        EndCase{"StopAllFromOutside", [](Engine&, RecordingComponent& r) { r.stopAllSequences(); }, false, {}, false},
        EndCase{"SceneLoadFromOutside",
                [](Engine& e, RecordingComponent&) { e.loadSceneNow("emptyScene"); },
                false,
                {},
                true},
        EndCase{"DeferredSceneLoadFromOutside",
                [](Engine&, RecordingComponent& r) { r.world().loadScene("emptyScene"); }, false, kActed, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Sequences, AStoppedSequenceCanBeReplacedFromInsideItself) {
  Engine engine{EngineOptions{}};
  Lines out;
  RecordingComponent& r = addRecorder(engine.world().createObject("R"));
  r.startSequence(actThenWait(
      [&] {
        r.stopAllSequences();
        // Has to follow the stop, which would otherwise end the replacement as well. Its first
        // wait begins in frame 1, so it logs in frames 2 and 3.
        r.startSequence(everyFrame("replacement", 2, &engine, &out));
      },
      &out));
  for (int i = 0; i < 4; ++i) engine.runFrame(kStep);
  EXPECT_EQ(out, (Lines{"after act", "replacement@2", "replacement@3"}));
}

}  // namespace
