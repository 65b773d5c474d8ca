// The frame loop: when each component hook runs, the phases within a frame, and scene loads.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/sequence.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "support/log_capture.h"
#include "support/program_runner.h"
#include "support/recording_component.h"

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

constexpr double kStep = 1.0 / 60.0;

// A folder with scenes/NAME.json for each entry.
class SceneFolder {
 public:
  explicit SceneFolder(std::initializer_list<std::pair<std::string, std::string>> scenes) {
    std::filesystem::create_directories(scratch_.path() / "scenes");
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
  engine.runFrame(0.25);
  const float before = o.position().x;

  // Every phase notes where the tween has moved the object so far.
  auto noteX = [&](const std::string& phase) {
    log.lines.push_back(phase + (o.position().x == before ? " sees x before" : " sees x moved"));
  };
  first.on["update"] = [&](RecordingComponent&) { noteX("update"); };
  first.on["mark"] = [&](RecordingComponent&) { noteX("call"); };
  first.startSequence(inNextFrame([&] { noteX("First.sequence"); }));
  second.startSequence(inNextFrame([&] { log.lines.push_back("Second.sequence"); }));
  second.invoke("mark", 0);
  first.invoke("mark", 0);
  log.lines.clear();
  engine.runFrame(0.25);
  EXPECT_EQ(log.lines, (Lines{"First.update", "update sees x before", "Second.update", "First.sequence sees x before",
                              "Second.sequence", "Second.mark", "First.mark", "call sees x before"}));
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
  for (const std::string name : {"../scenes/home", "/etc/passwd", "home.json", "", "ho me", "absent", "broken"}) {
    SCOPED_TRACE("scene \"" + name + "\"");
    LogCapture logs;
    engine.world().loadScene(name);
    engine.runFrame(kStep);
    EXPECT_EQ(engine.world().loadedScenes(), Lines{"home"});
    EXPECT_NE(engine.world().find("Kept"), nullptr);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("the current scene stays"), std::string::npos) << logs.errors[0];
    EXPECT_FALSE(engine.loadSceneNow(name));
  }
}

}  // namespace
