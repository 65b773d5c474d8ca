// The order in which the frame loop calls component hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/sequence.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::GameObject;
using platform::Sequence;
using platform::World;
using platform::WorldOptions;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

constexpr double kStep = 1.0 / 60.0;

TEST(Hooks, CreationOnAddStartBeforeTheFirstFrameHookThenOneFrameHookPerFrame) {
  HookLog log;
  World w{WorldOptions{}};
  addRecorder(w.createObject("A"));
  addRecorder(w.createObject("B"));
  EXPECT_EQ(log.lines, (Lines{"A.awake", "B.awake"}));
  w.runFrame(kStep);
  w.runFrame(kStep);
  EXPECT_EQ(log.lines,
            (Lines{"A.awake", "B.awake", "A.start", "B.start", "A.update", "B.update", "A.update", "B.update"}));
}

TEST(Hooks, EveryCreationHookOfACopiedTreeRunsBeforeAnyStart) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& original = w.createObject("Root");
  original.setActive(false);  // an inactive template: no hooks of its own
  GameObject& child = w.createObject("Child", &original);
  addRecorder(original);
  addRecorder(child);
  addRecorder(w.createObject("Grandchild", &child));
  EXPECT_TRUE(log.lines.empty());

  GameObject* copy = w.instantiate(original);
  ASSERT_NE(copy, nullptr);
  copy->setActive(true);
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Root.awake", "Child.awake", "Grandchild.awake", "Root.start", "Child.start",
                              "Grandchild.start", "Root.update", "Child.update", "Grandchild.update"}));
}

TEST(Hooks, ALoadedSceneRunsEveryCreationHookBeforeAnyStart) {
  testsupport::registerTestTypes();
  LogCapture logs;
  HookLog log;
  WorldOptions options;
  options.contentDir = NAILSALON_TEST_FIXTURES;
  World w{options};
  w.loadSceneNow("core_tiny");
  EXPECT_EQ(logs.errorsMentioning({"core_tiny"}), 0u);
  // The inactive object waits; the disabled component is created but not started.
  EXPECT_EQ(log.lines, (Lines{"board.awake", "piece.awake", "quiet.awake"}));
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"board.awake", "piece.awake", "quiet.awake", "board.start", "piece.start", "board.update",
                              "piece.update"}));
  log.lines.clear();
  w.findAny("Sleeper")->setActive(true);
  w.runFrame(kStep);
  // Started at the top of the next frame, before any frame hook of that frame.
  EXPECT_EQ(log.lines, (Lines{"sleeper.awake", "sleeper.start", "board.update", "piece.update", "sleeper.update"}));
}

TEST(Hooks, AnObjectActivatedLaterGetsItsCreationHookThen) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& parent = w.createObject("Parent");
  parent.setActive(false);
  GameObject& child = w.createObject("Child", &parent);
  addRecorder(child);
  w.runFrame(kStep);
  EXPECT_TRUE(log.lines.empty());

  // The child alone is already active; the creation hook waits for its parent.
  child.setActive(true);
  EXPECT_TRUE(log.lines.empty());
  parent.setActive(true);
  EXPECT_EQ(log.lines, Lines{"Child.awake"});
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Child.awake", "Child.start", "Child.update"}));

  // Deactivating stops frame hooks; coming back brings no second creation or start hook.
  parent.setActive(false);
  w.runFrame(kStep);
  parent.setActive(true);
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Child.awake", "Child.start", "Child.update", "Child.update"}));
}

TEST(Hooks, AComponentEnabledForTheFirstTimeStartsBeforeItsFirstFrameHook) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("O");
  RecordingComponent& off = addRecorder(o, "Off", false);
  RecordingComponent& disabledAfterAdd = addRecorder(o, "Late");
  disabledAfterAdd.setEnabled(false);
  RecordingComponent& enabler = addRecorder(w.createObject("Enabler"));
  w.runFrame(kStep);
  w.runFrame(kStep);
  // Disabled: created, but no start and no frame hook.
  EXPECT_EQ(log.only("start"), Lines{"Enabler.start"});
  EXPECT_EQ(log.only("update"), (Lines{"Enabler.update", "Enabler.update"}));

  // Enabled by another component's frame hook: start and frame hook from the next frame on.
  enabler.on["update"] = [&](RecordingComponent&) {
    off.setEnabled(true);
    disabledAfterAdd.setEnabled(true);
  };
  log.lines.clear();
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, Lines{"Enabler.update"});
  enabler.on.clear();
  w.runFrame(kStep);
  EXPECT_EQ(log.lines,
            (Lines{"Enabler.update", "Off.start", "Late.start", "Off.update", "Late.update", "Enabler.update"}));

  // Disabled again: no frame hook, and enabling again brings no second start.
  log.lines.clear();
  off.setEnabled(false);
  w.runFrame(kStep);
  off.setEnabled(true);
  w.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Late.update", "Enabler.update", "Off.update", "Late.update", "Enabler.update"}));
}

TEST(Hooks, DestructionHookOnDestroyAndOnSceneUnloadButNotForNeverCreatedComponents) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  addRecorder(w.createObject("Destroyed"));
  addRecorder(w.createObject("Unloaded"));
  GameObject& sleeping = w.createObject("Sleeping");
  sleeping.setActive(false);
  addRecorder(sleeping);
  w.runFrame(kStep);
  w.destroy(*w.find("Destroyed"));
  EXPECT_TRUE(log.only("destroy").empty());
  w.runFrame(kStep);
  EXPECT_EQ(log.only("destroy"), Lines{"Destroyed.destroy"});
  w.loadSceneNow("empty_scene_for_hook_test");
  EXPECT_EQ(log.only("destroy"), (Lines{"Destroyed.destroy", "Unloaded.destroy"}));
  EXPECT_EQ(w.findAny("Sleeping"), nullptr);
}

TEST(Hooks, ASceneLoadedListenerMayAddAnotherForTheNextLoad) {
  LogCapture logs;
  World w{WorldOptions{}};
  Lines heard;
  w.onSceneLoaded([&](const std::string& name) {
    heard.push_back("first " + name);
    w.onSceneLoaded([&](const std::string& later) { heard.push_back("added " + later); });
  });
  w.loadSceneNow("one");
  w.loadSceneNow("two");
  EXPECT_EQ(heard, (Lines{"first one", "first two", "added two"}));
}

// A sequence that runs `note` once, in the next frame.
Sequence inNextFrame(std::function<void()> note) {
  co_await platform::WaitFrame{};
  note();
}

TEST(Hooks, WithinAFrameFrameHooksThenSequencesThenScheduledCallsThenTweens) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("O");
  RecordingComponent& first = addRecorder(o, "First");
  RecordingComponent& second = addRecorder(w.createObject("Other"), "Second");
  // Under way for a frame already, so the next frame surely moves the object.
  w.tweens().moveX(o, 100, 1.0f);
  w.runFrame(0.25);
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
  w.runFrame(0.25);
  EXPECT_EQ(log.lines, (Lines{"First.update", "update sees x before", "Second.update", "First.sequence sees x before",
                              "Second.sequence", "Second.mark", "First.mark", "call sees x before"}));
  EXPECT_GT(o.position().x, before);
}

}  // namespace
