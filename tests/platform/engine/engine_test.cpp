// The frame loop: when each component hook runs, the phases within a frame, and scene loads.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/test_ad_networks.h"
#include "platform/anim/animator.h"
#include "platform/core/sequence.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "support/log_capture.h"
#include "support/program_runner.h"
#include "support/recording_component.h"
#include "support/test_callee.h"

namespace {

using platform::CompRef;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Sequence;
using platform::World;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

// Drives whole engines frame by frame and compares the order of what happened with an expected
// list of lines. Recording components log their hooks to the HookLog, and a test can hang its own
// function on a hook to change the world from inside a frame. Scenes come from a fixture folder or
// from small JSON files written for the test. The last tests read nextChangeTime, which gives the
// time of the next pending change, the current time while something moves, or nothing when the
// world is at rest.
constexpr double kStep = 1.0 / 60.0;

// A folder with scenes/NAME.json for each entry.
class SceneFolder {
 public:
  explicit SceneFolder(std::initializer_list<std::pair<std::string, std::string>> scenes) {
    std::filesystem::create_directories(scratch_.path() / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before an engine reads it.
    for (auto& [name, text] : scenes) std::ofstream(scratch_.path() / "scenes" / (name + ".json")) << text;
  }
  EngineOptions options() const {
    EngineOptions o;
    o.contentDir = scratch_.path().string();
    return o;
  }

 private:
  testsupport::ScratchDir scratch_;
};

// Adding a component runs awake at once, while start waits for the first frame, where both starts
// come before either update. The second frame brings updates only, as start runs once.
TEST(Hooks, CreationOnAddStartBeforeTheFirstFrameHookThenOneFrameHookPerFrame) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  addRecorder(w.createObject("A"));
  addRecorder(w.createObject("B"));
  EXPECT_EQ(log.lines, (Lines{"A.awake", "B.awake"}));
  engine.runFrame(kStep);
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines,
            (Lines{"A.awake", "B.awake", "A.start", "B.start", "A.update", "B.update", "A.update", "B.update"}));
}

TEST(Hooks, ALoadedSceneRunsEveryCreationHookBeforeAnyStart) {
  testsupport::registerTestTypes();
  LogCapture logs;
  HookLog log;
  EngineOptions options;
  options.contentDir = NAILSALON_TEST_FIXTURES;
  Engine engine{options};
  engine.loadSceneNow("core_tiny");
  EXPECT_EQ(logs.errorsMentioning({"core_tiny"}), 0u);
  // The inactive object waits; the disabled component is created but not started.
  EXPECT_EQ(log.lines, (Lines{"board.awake", "piece.awake", "quiet.awake"}));
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"board.awake", "piece.awake", "quiet.awake", "board.start", "piece.start", "board.update",
                              "piece.update"}));
  log.lines.clear();
  // The object is still inactive here, and findAny returns it all the same.
  engine.world().findAny("Sleeper")->setActive(true);
  engine.runFrame(kStep);
  // Started at the top of the next frame, before any frame hook of that frame.
  EXPECT_EQ(log.lines, (Lines{"sleeper.awake", "sleeper.start", "board.update", "piece.update", "sleeper.update"}));
}

TEST(Hooks, AComponentEnabledForTheFirstTimeStartsBeforeItsFirstFrameHook) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = w.createObject("O");
  // Two ways to be disabled before the first frame: added so, and switched off right after being
  // added. Neither may start, though both were created.
  RecordingComponent& off = addRecorder(o, "Off", false);
  RecordingComponent& disabledAfterAdd = addRecorder(o, "Late");
  disabledAfterAdd.setEnabled(false);
  RecordingComponent& enabler = addRecorder(w.createObject("Enabler"));
  engine.runFrame(kStep);
  engine.runFrame(kStep);
  // Disabled: created, but no start and no frame hook.
  EXPECT_EQ(log.only("start"), Lines{"Enabler.start"});
  EXPECT_EQ(log.only("update"), (Lines{"Enabler.update", "Enabler.update"}));

  // Enabled by another component's frame hook: start and frame hook from the next frame on.
  enabler.on["update"] = [&](RecordingComponent&) {
    // Both come before Enabler within a frame, so their turn has passed by now; their start waits
    // for the top of the next frame.
    off.setEnabled(true);
    disabledAfterAdd.setEnabled(true);
  };
  log.lines.clear();
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"Enabler.update"});
  enabler.on.clear();
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines,
            (Lines{"Enabler.update", "Off.start", "Late.start", "Off.update", "Late.update", "Enabler.update"}));

  // Disabled again: no frame hook, and enabling again brings no second start.
  log.lines.clear();
  off.setEnabled(false);
  engine.runFrame(kStep);
  off.setEnabled(true);
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Late.update", "Enabler.update", "Off.update", "Late.update", "Enabler.update"}));
}

TEST(Hooks, ASceneLoadedListenerMayAddAnotherForTheNextLoad) {
  LogCapture logs;
  const SceneFolder folder({{"one", R"({"objects": []})"}, {"two", R"({"objects": []})"}});
  Engine engine{folder.options()};
  Lines heard;
  engine.onSceneLoaded([&](const std::string& name) {
    heard.push_back("first " + name);
    // Adds to the listeners while they are being called. The new one must not hear the load under
    // way: the one added during "one" first hears "two", and the one added during "two" hears
    // nothing here.
    engine.onSceneLoaded([&](const std::string& later) { heard.push_back("added " + later); });
  });
  engine.loadSceneNow("one");
  engine.loadSceneNow("two");
  EXPECT_EQ(heard, (Lines{"first one", "first two", "added two"}));
}

// A sequence that runs `note` once, in the next frame.
Sequence inNextFrame(std::function<void()> note) {
  co_await platform::WaitFrame{};
  note();
}

TEST(Hooks, WithinAFrameFrameHooksThenSequencesThenScheduledCallsThenTweens) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = w.createObject("O");
  RecordingComponent& first = addRecorder(o, "First");
  RecordingComponent& second = addRecorder(w.createObject("Other"), "Second");
  // Under way for a frame already, so the next frame surely moves the object.
  engine.tweens().moveX(o, 100, 1.0f);
  // A quarter of the tween's one second has passed after this, so the object is in mid-move when
  // its position is taken.
  engine.runFrame(0.25);
  const float before = o.position().x;

  // Every phase notes where the tween has moved the object so far.
  auto noteX = [&](const std::string& phase) {
    // Exact comparison of floats is right here, since the value stays the same until the tween
    // writes it again.
    log.lines.push_back(phase + (o.position().x == before ? " sees x before" : " sees x moved"));
  };
  first.on["update"] = [&](RecordingComponent&) { noteX("update"); };
  first.on["mark"] = [&](RecordingComponent&) { noteX("call"); };
  first.startSequence(inNextFrame([&] { noteX("First.sequence"); }));
  second.startSequence(inNextFrame([&] { log.lines.push_back("Second.sequence"); }));
  // Asked for in the reverse of the component order, so the log shows that calls due together run
  // in the order they were scheduled. A delay of 0 still waits for the frame: the log is cleared
  // after this, and the calls show up in it later.
  second.invoke("mark", 0);
  first.invoke("mark", 0);
  log.lines.clear();
  engine.runFrame(0.25);
  EXPECT_EQ(log.lines, (Lines{"First.update", "update sees x before", "Second.update", "First.sequence sees x before",
                              "Second.sequence", "Second.mark", "First.mark", "call sees x before"}));
  // The tween did move the object in this frame, which makes the "sees x before" lines proof that
  // tweens run last.
  EXPECT_GT(o.position().x, before);
}

TEST(Handles, DeferredSceneLoadHappensAtTheEndOfTheFrame) {
  LogCapture logs;
  HookLog log;
  const SceneFolder folder({{"next", R"({"objects": [{"name": "New"}]})"}});
  Engine engine{folder.options()};
  GameObject& o = engine.world().createObject("Old");
  const CompRef<RecordingComponent> ref(&addRecorder(o));
  engine.runFrame(kStep);
  // The load is only noted here, so the component stays alive while its own hook is running; it is
  // destroyed when the frame ends.
  ref->on["update"] = [](RecordingComponent& self) { self.world().loadScene("next"); };
  ref->on["destroy"] = [&ref](RecordingComponent&) { EXPECT_TRUE(ref) << "still valid in its own destruction hook"; };
  engine.runFrame(kStep);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log.only("destroy").size(), 1u);
  EXPECT_NE(engine.world().find("New"), nullptr);
  EXPECT_TRUE(logs.errors.empty());
}

// A scene asked for by a name that is not a plain name, or one that cannot be read, is not a way out of the
// scene the child is in: one error line, and everything stays.
TEST(SceneLoads, ABadNameOrAnUnreadableSceneLeavesTheCurrentScene) {
  const SceneFolder folder({{"home", R"({"objects": [{"name": "Kept"}]})"}, {"broken", "{ not json"}});
  Engine engine{folder.options()};
  ASSERT_TRUE(engine.loadSceneNow("home"));
  // The first five are not plain names; "../scenes/home" would even lead to a real scene file and
  // must be refused for its form. "absent" has no file, and "broken" has one that does not parse.
  for (const std::string name : {"../scenes/home", "/etc/passwd", "home.json", "", "ho me", "absent", "broken"}) {
    SCOPED_TRACE("scene \"" + name + "\"");
    LogCapture logs;
    engine.world().loadScene(name);
    engine.runFrame(kStep);
    EXPECT_EQ(engine.world().loadedScenes(), Lines{"home"});
    EXPECT_NE(engine.world().find("Kept"), nullptr);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("the current scene stays"), std::string::npos) << logs.errors[0];
    // Tries the immediate load last, after the errors are counted, so anything it logs cannot
    // upset that count.
    EXPECT_FALSE(engine.loadSceneNow(name));
  }
}

// What a window that idles between frames wakes for: the first of the world's own changes, or now while
// something moves.
Sequence waitFor(double seconds) { co_await platform::WaitSeconds{seconds}; }

TEST(NextChangeTime, TheFirstScheduledCallSequenceWaitOrAdNoticeAndNowWhileSomethingMoves) {
  struct Case {
    const char* what;
    std::function<void(Engine&, GameObject&)> arrange;
    std::optional<double> expected;  // from the time after the first frame (1.0)
  };
  // Each pending change is expected at the clock's 1.0 plus the shortest delay: calls in 2.5 s and
  // 0.7 s give 1.7, a wait of 0.4 s gives 1.4, and a latency of 3 s gives 4.0. Tween, looping
  // animator and particles are moving already, so they give 1.0 itself.
  const std::vector<Case> cases = {
      {"nothing pending", [](Engine&, GameObject&) {}, std::nullopt},
      {"scheduled calls: the earliest",
       [](Engine&, GameObject& o) {
         o.getComponent<testsupport::TestCallee>()->invoke("noArg", 2.5);
         o.getComponent<testsupport::TestCallee>()->invoke("withText", 0.7);
       },
       1.7},
      {"a sequence's wait",
       [](Engine&, GameObject& o) { o.getComponent<RecordingComponent>()->startSequence(waitFor(0.4)); }, 1.4},
      {"an ad network's notice",
       [](Engine& e, GameObject&) {
         e.adNetworks().settings(platform::AdNetworkId::Vidora).latency = 3;
         e.adNetworks().vidora().initialize("test-game", true);
       },
       4.0},
      {"a running tween", [](Engine& e, GameObject& o) { e.tweens().moveLocalX(o, 3, 10); }, 1.0},
      {"a looping animator",
       [](Engine&, GameObject& o) {
         auto& a = o.addComponent<platform::Animator>();
         platform::AnimatorState pulse;
         pulse.name = "pulse";
         pulse.loop = true;
         pulse.keys.resize(2);
         pulse.keys[1].time = 1;
         a.states.push_back(pulse);
         a.play("pulse");
       },
       1.0},
      {"a playing particle system",
       [](Engine&, GameObject& o) {
         auto& p = o.addComponent<platform::ParticleSystem>();
         p.play();
       },
       1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine{EngineOptions{}};
    GameObject& o = engine.world().createObject("o");
    addRecorder(o);
    testsupport::addCallee(o, "callee");
    engine.runFrame(1.0);
    c.arrange(engine, o);
    engine.runFrame(0.0);  // starts what was added, keeps the clock
    const std::optional<double> next = engine.nextChangeTime();
    ASSERT_EQ(next.has_value(), c.expected.has_value());
    if (next) {
      EXPECT_NEAR(*next, *c.expected, 1e-9);
    }
  }
}

TEST(NextChangeTime, AFinishedAnimatorAndAStoppedTweenLetTheWorldRest) {
  Engine engine{EngineOptions{}};
  GameObject& o = engine.world().createObject("o");
  auto& a = o.addComponent<platform::Animator>();
  platform::AnimatorState once;
  once.name = "once";
  once.keys.resize(2);
  once.keys[1].time = 0.5;
  a.states.push_back(once);
  a.play("once");
  engine.tweens().moveLocalX(o, 3, 10);
  engine.runFrame(0.1);
  // Both the animator and the tween are moving, so the answer is the clock itself, one step of 0.1
  // from zero.
  EXPECT_EQ(engine.nextChangeTime(), 0.1);
  engine.tweens().stopAll(o.slotId());
  // Takes the clock to 0.6, past the last key at 0.5. The 10 s tween would still be running had it
  // not been stopped.
  engine.runFrame(0.5);
  EXPECT_EQ(engine.nextChangeTime(), std::nullopt);
}

}  // namespace
