// Safe handles: ObjectRef and CompRef read empty once what they name is gone, and never before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::CompRef;
using platform::GameObject;
using platform::ObjectRef;
using platform::World;
using platform::WorldOptions;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;

// Exercises the store directly, without an engine around it: a test makes a World, takes handles
// to objects and components, destroys or reloads something and checks which handles still resolve.
// Recorders log their hooks, so the order and number of destructions can be compared as well. The
// World is both the owner of the objects and the thing that runs frames, and queued destruction
// and scene loads take effect at the end of runFrame. Several worlds may live at once, and
// World::current() names the one in charge.
constexpr double kStep = 1.0 / 60.0;

// One way of destroying, with what it should do to handles. The object under test has a child, and
// both carry a recorder, so a case can tell the loss of a component from the loss of a whole tree.
struct DestroyCase {
  const char* name;
  // Gets the world, the parent object and the parent's recorder; a case uses whichever it needs.
  std::function<void(World&, GameObject&, RecordingComponent&)> destroy;
  // True when the parent itself is destroyed, which takes the child and both recorders along. When
  // false, only the parent's recorder goes.
  bool objectGoes;
  bool emptyAtOnce;  // false: still valid until the end of the frame
};

class HandleDestroy : public testing::TestWithParam<DestroyCase> {};

// Checks the handles twice: right after the call, where the queued and the immediate ways differ,
// and after a further frame, where only objectGoes still makes a difference.
TEST_P(HandleDestroy, ReadEmptyWhenTheirTargetGoes) {
  const DestroyCase& c = GetParam();
  HookLog log;
  World w{WorldOptions{}};
  GameObject& parent = w.createObject("Parent");
  GameObject& child = w.createObject("Child", &parent);
  RecordingComponent& comp = addRecorder(parent);
  RecordingComponent& childComp = addRecorder(child);
  const ObjectRef parentRef = parent.ref(), childRef = child.ref();
  const CompRef<RecordingComponent> compRef(&comp), childCompRef(&childComp);
  w.runFrame(kStep);

  c.destroy(w, parent, comp);
  EXPECT_EQ(static_cast<bool>(compRef), !c.emptyAtOnce);
  // Handles to the objects and to the child's recorder are looked at only when the object goes; in
  // the component cases they must simply stay valid, which is checked after the frame.
  if (c.objectGoes) {
    EXPECT_EQ(static_cast<bool>(parentRef), !c.emptyAtOnce);
    EXPECT_EQ(static_cast<bool>(childRef), !c.emptyAtOnce);
    EXPECT_EQ(static_cast<bool>(childCompRef), !c.emptyAtOnce);
  }

  // Carries out the queued destructions. For the immediate cases the handles are empty already and
  // must stay so.
  w.runFrame(kStep);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(compRef.get(), nullptr);
  EXPECT_EQ(static_cast<bool>(parentRef), !c.objectGoes);
  EXPECT_EQ(static_cast<bool>(childRef), !c.objectGoes);
  EXPECT_EQ(static_cast<bool>(childCompRef), !c.objectGoes);
  // Each destruction hook exactly once.
  EXPECT_EQ(log.only("destroy").size(), c.objectGoes ? 2u : 1u);
  // The plain reference parent may be used here only if the object survived; otherwise the object
  // has already gone at the end of the frame.
  if (!c.objectGoes) {
    EXPECT_EQ(parent.getComponent<RecordingComponent>(), nullptr);
  }

  // A slot reused by a new object or component does not revive the old handle.
  GameObject& other = w.createObject("Other");
  // Gives the store a chance to hand out the slots just freed, both for an object and for a
  // recorder.
  addRecorder(other);
  EXPECT_FALSE(compRef);
  if (c.objectGoes) {
    EXPECT_FALSE(parentRef);
  }
}

// Crosses object or component with end of frame or at once, which makes four cases. The last
// argument turns the name field into the end of the test name, as in
// Ways/HandleDestroy.ReadEmptyWhenTheirTargetGoes/ObjectNow, so names must be unique and fit for
// an identifier.
INSTANTIATE_TEST_SUITE_P(
    Ways, HandleDestroy,
    testing::Values(DestroyCase{"ObjectAtEndOfFrame",
                                [](World& w, GameObject& o, RecordingComponent&) { w.destroy(o); }, true, false},
                    DestroyCase{"ObjectNow", [](World& w, GameObject& o, RecordingComponent&) { w.destroyNow(o); },
                                true, true},
                    DestroyCase{"ComponentAtEndOfFrame",
                                [](World& w, GameObject&, RecordingComponent& c) { w.destroy(c); }, false, false},
                    DestroyCase{"ComponentNow", [](World& w, GameObject&, RecordingComponent& c) { w.destroyNow(c); },
                                false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Handles, DestroyingItselfInsideItsOwnFrameHookIsSafe) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B");
  // The running callback is stored in the very component it destroys, so the component's memory
  // has to last until the hook has returned, even though the object already counts as destroyed.
  addRecorder(a).on["update"] = [](RecordingComponent& self) {
    self.world().destroyNow(self.gameObject());
    // Still readable until the end of the frame, though the handle is already empty.
    EXPECT_TRUE(self.gameObject().destroyed);
    EXPECT_FALSE(self.gameObject().ref());
  };
  // The queued counterpart: only the component is to go, and its handle still resolves for the
  // rest of the hook.
  addRecorder(b).on["update"] = [](RecordingComponent& self) {
    self.world().destroy(self);
    EXPECT_TRUE(CompRef<RecordingComponent>(&self));
  };
  const ObjectRef aRef = a.ref(), bRef = b.ref();
  w.runFrame(kStep);
  // A second frame shows that neither recorder is updated again: the log below has one update line
  // for each, not two.
  w.runFrame(kStep);
  EXPECT_FALSE(aRef);
  EXPECT_TRUE(bRef);
  EXPECT_EQ(bRef->getComponent<RecordingComponent>(), nullptr);
  EXPECT_EQ(log.only("update"), (std::vector<std::string>{"A.update", "B.update"}));
  EXPECT_EQ(log.only("destroy"), (std::vector<std::string>{"A.destroy", "B.destroy"}));
}

TEST(Handles, DestructionAskedForByADestructionHookHappensInTheSameFrame) {
  HookLog log;
  World w{WorldOptions{}};
  RecordingComponent& first = addRecorder(w.createObject("First"));
  RecordingComponent& second = addRecorder(w.createObject("Second"));
  RecordingComponent& third = addRecorder(w.createObject("Third"));
  // Each hook queues the next victim while the queue is being worked off, alternating between a
  // component and an object. One runFrame must deal with all three, which the handles and the log
  // confirm.
  first.on["destroy"] = [&](RecordingComponent&) { w.destroy(second); };
  second.on["destroy"] = [&](RecordingComponent&) { w.destroy(third.gameObject()); };
  const CompRef<RecordingComponent> secondRef(&second), thirdRef(&third);
  w.runFrame(kStep);
  w.destroy(first.gameObject());
  w.runFrame(kStep);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(thirdRef);
  EXPECT_EQ(log.only("destroy"), (std::vector<std::string>{"First.destroy", "Second.destroy", "Third.destroy"}));
}

TEST(Handles, ADestructionHookMayDestroyASiblingComponentAtOnce) {
  HookLog log;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("O");
  RecordingComponent& a = addRecorder(o, "a");
  RecordingComponent& b = addRecorder(o, "b");
  addRecorder(o, "c");
  // The sibling b goes by a nested call in the middle of o's own destruction. The log must show b
  // once, between a and c, with c still reached.
  a.on["destroy"] = [&](RecordingComponent&) { w.destroyNow(b); };
  w.destroyNow(o);
  EXPECT_EQ(log.only("destroy"), (std::vector<std::string>{"a.destroy", "b.destroy", "c.destroy"}));
  w.runFrame(kStep);
}

TEST(Handles, SceneLoadEmptiesSceneObjectsButKeepsPersistentOnesWithTheirChildren) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& scene = w.createObject("SceneThing");
  GameObject& sceneChild = w.createObject("SceneChild", &scene);
  GameObject& kept = w.createObject("Kept");
  GameObject& keptChild = w.createObject("KeptChild", &kept);
  GameObject& movedOut = w.createObject("MovedOut", &scene);
  movedOut.setLocalPosition({2, 0, 0});
  scene.setLocalPosition({1, 1, 0});
  const CompRef<RecordingComponent> sceneComp(&addRecorder(sceneChild)), keptComp(&addRecorder(keptChild));
  const ObjectRef sceneRef = scene.ref(), sceneChildRef = sceneChild.ref(), keptRef = kept.ref(),
                  keptChildRef = keptChild.ref(), movedRef = movedOut.ref();
  kept.keepAcrossLoads();
  // A child kept across loads goes to the root, where it stays where it was.
  movedOut.keepAcrossLoads();
  EXPECT_EQ(movedOut.parent(), nullptr);
  EXPECT_EQ(movedOut.position(), (platform::Vec3{3, 1, 0}));
  w.runFrame(kStep);

  // No such scene exists, yet the load still clears the old one first: the handles into it read
  // empty, one error is logged, and the name is listed as loaded all the same.
  w.loadSceneNow("no_such_scene");

  EXPECT_EQ(logs.errorsMentioning({"no_such_scene"}), 1u);
  for (const ObjectRef* gone : {&sceneRef, &sceneChildRef}) EXPECT_FALSE(*gone);
  EXPECT_FALSE(sceneComp);
  for (const ObjectRef* stays : {&keptRef, &keptChildRef, &movedRef}) EXPECT_TRUE(*stays);
  ASSERT_TRUE(keptComp);
  // The link between the two kept objects survives as well, in addition to the objects themselves.
  EXPECT_EQ(keptChildRef->parent(), keptRef.get());
  EXPECT_EQ(log.only("destroy"), std::vector<std::string>{"SceneChild.destroy"});
  // The new scene is empty but for what was kept.
  EXPECT_EQ(w.allObjects().size(), 3u);
  EXPECT_EQ(w.loadedScenes(), std::vector<std::string>{"no_such_scene"});

  // The kept objects go on: frame hooks keep coming, and they survive the next load too.
  w.runFrame(kStep);
  EXPECT_EQ(log.only("update").back(), "KeptChild.update");
  w.loadSceneNow("no_such_scene_either");
  EXPECT_TRUE(keptComp);
}

TEST(Handles, ObjectsOfALoadedSceneReadEmptyAfterTheNextLoad) {
  testsupport::registerTestTypes();
  LogCapture logs;
  HookLog log;
  WorldOptions options;
  options.contentDir = NAILSALON_TEST_FIXTURES;
  World w{options};
  w.loadSceneNow("core_tiny");
  ASSERT_NE(w.find("Piece"), nullptr);
  EXPECT_EQ(w.find("Piece")->position(), (platform::Vec3{1, 2, 0}));
  const ObjectRef board = w.find("Board"), piece = w.find("Piece"), sleeper = w.findAny("Sleeper");
  const CompRef<RecordingComponent> pieceComp(piece->getComponent<RecordingComponent>());
  // Stops the test if a handle is empty from the start, since the later checks for emptiness would
  // then prove nothing.
  ASSERT_TRUE(board && piece && sleeper && pieceComp);
  w.runFrame(kStep);

  w.loadSceneNow("core_tiny");
  for (const ObjectRef* gone : {&board, &piece, &sleeper}) EXPECT_FALSE(*gone);
  EXPECT_FALSE(pieceComp);
  // Every created component gets its destruction hook (children first), the disabled one too; the
  // never-activated one none.
  EXPECT_EQ(log.only("destroy"), (std::vector<std::string>{"piece.destroy", "board.destroy", "quiet.destroy"}));
  // A fresh copy of the scene, and nothing of the old one.
  EXPECT_EQ(w.allObjects().size(), 4u);
  ASSERT_NE(w.find("Board"), nullptr);
  // Found under the same name, but a different object: a handle to the new Board must not equal
  // the old one.
  EXPECT_FALSE(w.find("Board")->ref() == board);
  EXPECT_EQ(logs.errorsMentioning({"core_tiny"}), 0u);
}

TEST(Handles, DeferredSceneLoadHappensAtTheEndOfTheFrame) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("Old");
  const CompRef<RecordingComponent> ref(&addRecorder(o));
  w.runFrame(kStep);
  // Asks for the load from inside a frame. The scene must not vanish under the running hook, so
  // the request is held until the end of the frame.
  ref->on["update"] = [](RecordingComponent& self) { self.world().loadScene("missing_scene"); };
  // Captures the handle itself by reference, to see it as it stands while the load tears the scene
  // down: it empties only after the hook.
  ref->on["destroy"] = [&ref](RecordingComponent&) { EXPECT_TRUE(ref) << "still valid in its own destruction hook"; };
  w.runFrame(kStep);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log.only("destroy").size(), 1u);
  EXPECT_EQ(logs.errorsMentioning({"missing_scene"}), 1u);
}

TEST(Handles, FromAWorldThatIsGoneReadEmptyInTheNextOne) {
  // Static, so both handles outlive the two worlds and are destroyed only at program end, when no
  // store is left to ask.
  static CompRef<RecordingComponent> oldComp;
  static ObjectRef oldObject;
  {
    World first{WorldOptions{}};
    GameObject& o = first.createObject("Same");
    oldComp = &addRecorder(o);
    oldObject = o.ref();
    ASSERT_TRUE(oldComp);
  }
  // With the only world gone there is no current one, and the handles must read empty without a
  // store to look in.
  EXPECT_EQ(World::current(), nullptr);
  EXPECT_FALSE(oldComp);
  EXPECT_FALSE(oldObject);

  // The new world hands out the same slot numbers; the handle must still not resolve to its objects.
  World second{WorldOptions{}};
  GameObject& o = second.createObject("Same");
  RecordingComponent& c = addRecorder(o);
  // Equal index and generation show that the slot id alone cannot tell the two worlds apart, so
  // the empty handles below must be due to something else.
  EXPECT_EQ(oldComp.id().index, c.slotId().index);
  EXPECT_EQ(oldComp.id().generation, c.slotId().generation);
  EXPECT_FALSE(oldComp);
  EXPECT_FALSE(oldObject);
  EXPECT_TRUE(CompRef<RecordingComponent>(&c));
}

TEST(Handles, TheNewestLiveWorldIsCurrentAndEachTearsDownItsOwnTree) {
  HookLog log;
  // Held by pointer so that it can be destroyed before the newer world declared after it.
  auto older = std::make_unique<World>(WorldOptions{});
  GameObject& root = older->createObject("OlderRoot");
  addRecorder(older->createObject("OlderChild", &root));
  {
    World newer{WorldOptions{}};
    EXPECT_EQ(World::current(), &newer);
  }
  // When the newer world goes, the older one becomes current again, and handles to its objects
  // resolve.
  EXPECT_EQ(World::current(), older.get());
  EXPECT_TRUE(root.ref());

  World newest{WorldOptions{}};
  EXPECT_EQ(World::current(), &newest);
  // An older world running a frame is current while it runs: its hooks' handles resolve against it.
  RecordingComponent& r = addRecorder(root);
  r.on["update"] = [&](RecordingComponent& self) {
    EXPECT_EQ(World::current(), older.get());
    EXPECT_TRUE(CompRef<RecordingComponent>(&self));
    EXPECT_EQ(self.gameObject().childCount(), 1);
    EXPECT_NE(self.gameObject().child(0), nullptr);
  };
  older->runFrame(kStep);
  EXPECT_EQ(log.only("update").size(), 2u);
  // The switch lasted only for the frame: newest is current again once runFrame has returned.
  EXPECT_EQ(World::current(), &newest);
  // Destroying a world that is not current still reaches the children of its objects.
  older.reset();
  EXPECT_EQ(log.only("destroy"), (std::vector<std::string>{"OlderChild.destroy", "OlderRoot.destroy"}));
  EXPECT_EQ(World::current(), &newest);
}

TEST(Handles, DestructionHooksThatMakeObjectsWhileTheWorldGoesAreSafe) {
  LogCapture logs;
  HookLog log;
  {
    World w{WorldOptions{}};
    for (int i = 0; i < 8; ++i) {
      GameObject& o = w.createObject("Maker" + std::to_string(i));
      RecordingComponent& r = addRecorder(o);
      // Makes new work for the store while it is being torn down: a fresh object with a recorder,
      // and a component on the object that is just dying.
      r.on["destroy"] = [](RecordingComponent& self) {
        GameObject& spawned = self.world().createObject("Spawned");
        addRecorder(spawned);
        self.gameObject().addComponent<RecordingComponent>();
      };
    }
  }
  // Each maker and each object made while the world went got its hook; adding to a dying object is reported.
  EXPECT_EQ(log.only("destroy").size(), 16u);
  // The last call in each hook is refused with an error, 8 in all, and adds no destroy line: 8
  // makers and 8 spawned objects already make up the 16.
  EXPECT_EQ(logs.errorsMentioning({"Maker", "destroyed"}), 8u);
}

TEST(Handles, AComponentAddedToADestroyedObjectGoesWithIt) {
  LogCapture logs;
  HookLog log;
  World w{WorldOptions{}};
  GameObject& o = w.createObject("Doomed");
  w.destroyNow(o);
  // The object can still be reached through o until the frame ends, and adding to it still returns
  // a component, but one whose handle is empty from the start and which is reported as an error.
  RecordingComponent& late = addRecorder(o);
  EXPECT_FALSE(CompRef<RecordingComponent>(&late));
  EXPECT_EQ(logs.errorsMentioning({"Doomed"}), 1u);
  w.runFrame(kStep);
  // Without a creation hook there is no destruction hook either, so the late recorder leaves no
  // line at all.
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
