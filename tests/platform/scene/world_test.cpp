// The object store: which hooks each component gets when objects are made, copied, activated and destroyed,
// what a scene load tears down and keeps, and tearing the store itself down.
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/engine/engine.h"
#include "support/empty_scenes.h"
#include "support/log_capture.h"
#include "support/recording_component.h"

namespace {

using platform::CompRef;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;
using platform::World;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::LogCapture;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

// Drives a whole engine from outside: a test builds a small object tree, hangs recorders on it,
// acts on the store, then compares hook lines, handles and the tree with what is expected. What
// happens inside a call and what waits for runFrame is part of the check: creation hooks and the
// "Now" calls act at once, while start, update and queued destruction need a frame. Where a
// HookLog or LogCapture is used, it is declared before the engine and so outlives it, which lets
// hooks run by the engine's teardown still be recorded.
constexpr double kStep = 1.0 / 60.0;

// Compares axis by axis with an absolute tolerance, because rotated and scaled poses are computed
// in floats and may land just beside the round number. The text in what tells which of several
// similar checks failed.
void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  constexpr float kTol = 1e-4f;
  EXPECT_NEAR(actual.x, expected.x, kTol) << what;
  EXPECT_NEAR(actual.y, expected.y, kTol) << what;
  EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// --- Hooks -----------------------------------------------------------------------------------------

TEST(Hooks, EveryCreationHookOfACopiedTreeRunsBeforeAnyStart) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& original = w.createObject("Root");
  original.setActive(false);  // an inactive template: no hooks of its own
  GameObject& child = w.createObject("Child", &original);
  // Child and Grandchild are active themselves and off only through Root, so adding recorders to
  // them here logs nothing.
  addRecorder(original);
  addRecorder(child);
  addRecorder(w.createObject("Grandchild", &child));
  EXPECT_TRUE(log.lines.empty());

  // The template stays inactive throughout, so every line in the log below comes from the copy,
  // which carries the same labels.
  GameObject* copy = w.instantiate(original);
  ASSERT_NE(copy, nullptr);
  copy->setActive(true);
  engine.runFrame(kStep);
  // Grouped by hook, not by component: three awake lines, then three starts, then three updates,
  // parent first within each group. A start hook can therefore count on the whole copied tree
  // having had its creation hooks.
  EXPECT_EQ(log.lines, (Lines{"Root.awake", "Child.awake", "Grandchild.awake", "Root.start", "Child.start",
                              "Grandchild.start", "Root.update", "Child.update", "Grandchild.update"}));
}

TEST(Hooks, AnObjectActivatedLaterGetsItsCreationHookThen) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& parent = w.createObject("Parent");
  parent.setActive(false);
  GameObject& child = w.createObject("Child", &parent);
  addRecorder(child);
  engine.runFrame(kStep);
  EXPECT_TRUE(log.lines.empty());

  // The child alone is already active; the creation hook waits for its parent.
  child.setActive(true);
  EXPECT_TRUE(log.lines.empty());
  // Switching the parent on runs the child's creation hook inside this very call; start and update
  // still wait for the next frame.
  parent.setActive(true);
  EXPECT_EQ(log.lines, Lines{"Child.awake"});
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Child.awake", "Child.start", "Child.update"}));

  // Deactivating stops frame hooks; coming back brings no second creation or start hook.
  parent.setActive(false);
  engine.runFrame(kStep);
  parent.setActive(true);
  // Of the last two frames, the one run while the parent was off adds no line and this one adds a
  // single update, so three lines become four.
  engine.runFrame(kStep);
  EXPECT_EQ(log.lines, (Lines{"Child.awake", "Child.start", "Child.update", "Child.update"}));
}

TEST(Hooks, DestructionHookOnDestroyAndOnSceneUnloadButNotForNeverCreatedComponents) {
  LogCapture logs;
  HookLog log;
  Engine engine{testsupport::emptyScenesOptions()};
  World& w = engine.world();
  addRecorder(w.createObject("Destroyed"));
  addRecorder(w.createObject("Unloaded"));
  GameObject& sleeping = w.createObject("Sleeping");
  sleeping.setActive(false);
  // The order matters: the object is already off when the recorder is added, so the recorder gets
  // no creation hook and hence no destruction hook when the scene goes.
  addRecorder(sleeping);
  engine.runFrame(kStep);
  // This only queues the object. The log is still without a destroy line right afterwards, and the
  // hook comes with the next frame.
  w.destroy(*w.find("Destroyed"));
  EXPECT_TRUE(log.only("destroy").empty());
  engine.runFrame(kStep);
  EXPECT_EQ(log.only("destroy"), Lines{"Destroyed.destroy"});
  engine.loadSceneNow("emptyScene");
  EXPECT_EQ(log.only("destroy"), (Lines{"Destroyed.destroy", "Unloaded.destroy"}));
  // Sleeping went with its scene too, but no hook line tells of it, so the store itself has to be
  // asked.
  EXPECT_EQ(w.findAny("Sleeping"), nullptr);
}

// --- Destroying ------------------------------------------------------------------------------------

TEST(Handles, DestructionAskedForByADestructionHookHappensInTheSameFrame) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  RecordingComponent& first = addRecorder(w.createObject("First"));
  RecordingComponent& second = addRecorder(w.createObject("Second"));
  RecordingComponent& third = addRecorder(w.createObject("Third"));
  // A chain inside one frame: the object First is queued from outside, its hook queues the
  // component second, and that one's hook queues the object Third. The end of the frame has to go
  // on until nothing new is queued; working through only what was queued at its start would leave
  // secondRef and thirdRef valid.
  first.on["destroy"] = [&](RecordingComponent&) { w.destroy(second); };
  second.on["destroy"] = [&](RecordingComponent&) { w.destroy(third.gameObject()); };
  const CompRef<RecordingComponent> secondRef(&second), thirdRef(&third);
  engine.runFrame(kStep);
  w.destroy(first.gameObject());
  engine.runFrame(kStep);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(thirdRef);
  EXPECT_EQ(log.only("destroy"), (Lines{"First.destroy", "Second.destroy", "Third.destroy"}));
}

TEST(Handles, ADestructionHookMayDestroyASiblingComponentAtOnce) {
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = w.createObject("O");
  RecordingComponent& a = addRecorder(o, "a");
  RecordingComponent& b = addRecorder(o, "b");
  addRecorder(o, "c");
  // Takes b away while the destruction of o is still working through a, b and c. Each must get its
  // hook exactly once: b must not be visited again, and c must not be skipped because the list
  // changed.
  a.on["destroy"] = [&](RecordingComponent&) { w.destroyNow(b); };
  w.destroyNow(o);
  EXPECT_EQ(log.only("destroy"), (Lines{"a.destroy", "b.destroy", "c.destroy"}));
  // Nothing is asserted after this frame; it makes the store go on past the remains of o and its
  // components.
  engine.runFrame(kStep);
}

TEST(Handles, DestructionHooksThatMakeObjectsWhileTheWorldGoesAreSafe) {
  LogCapture logs;
  HookLog log;
  {
    Engine engine{EngineOptions{}};
    World& w = engine.world();
    for (int i = 0; i < 8; ++i) {
      GameObject& o = w.createObject("Maker" + std::to_string(i));
      RecordingComponent& r = addRecorder(o);
      // Runs while the engine is being destroyed, so it captures nothing and reaches the store
      // through self. The spawned object's recorder has no destroy callback of its own, so the
      // chain ends after one generation.
      r.on["destroy"] = [](RecordingComponent& self) {
        GameObject& spawned = self.world().createObject("Spawned");
        addRecorder(spawned);
        self.gameObject().addComponent<RecordingComponent>();
      };
    }
  }
  // Each maker and each object made while the store went got its hook; adding to a dying object is reported.
  EXPECT_EQ(log.only("destroy").size(), 16u);
  // One report for each of the 8 makers. The 16 destroy lines are 8 makers plus 8 spawned objects;
  // the component added to a dying maker leaves no line, or there would be 24.
  EXPECT_EQ(logs.errorsMentioning({"Maker", "destroyed"}), 8u);
}

// --- Scene loads -----------------------------------------------------------------------------------

TEST(Handles, SceneLoadEmptiesSceneObjectsButKeepsPersistentOnesWithTheirChildren) {
  LogCapture logs;
  HookLog log;
  Engine engine{testsupport::emptyScenesOptions()};
  World& w = engine.world();
  GameObject& scene = w.createObject("SceneThing");
  GameObject& sceneChild = w.createObject("SceneChild", &scene);
  GameObject& kept = w.createObject("Kept");
  GameObject& keptChild = w.createObject("KeptChild", &kept);
  GameObject& movedOut = w.createObject("MovedOut", &scene);
  movedOut.setLocalPosition({2, 0, 0});
  // Moving the parent after the child is placed puts MovedOut at (1,1,0) + (2,0,0) = (3,1,0) in
  // the world, the position it must still have once it is detached below.
  scene.setLocalPosition({1, 1, 0});
  const CompRef<RecordingComponent> sceneComp(&addRecorder(sceneChild)), keptComp(&addRecorder(keptChild));
  const ObjectRef sceneRef = scene.ref(), sceneChildRef = sceneChild.ref(), keptRef = kept.ref(),
                  keptChildRef = keptChild.ref(), movedRef = movedOut.ref();
  // Only Kept is marked. KeptChild is not, and stays because its parent does.
  kept.keepAcrossLoads();
  // A child kept across loads goes to the root, where it stays where it was.
  movedOut.keepAcrossLoads();
  EXPECT_EQ(movedOut.parent(), nullptr);
  EXPECT_EQ(movedOut.position(), (platform::Vec3{3, 1, 0}));
  engine.runFrame(kStep);

  engine.loadSceneNow("emptyScene");

  EXPECT_TRUE(logs.errors.empty());
  for (auto [name, gone] : {std::pair{"SceneThing", &sceneRef}, std::pair{"SceneChild", &sceneChildRef}})
    EXPECT_FALSE(*gone) << name;
  EXPECT_FALSE(sceneComp);
  for (auto [name, stays] :
       {std::pair{"Kept", &keptRef}, std::pair{"KeptChild", &keptChildRef}, std::pair{"MovedOut", &movedRef}})
    EXPECT_TRUE(*stays) << name;
  ASSERT_TRUE(keptComp);
  EXPECT_EQ(keptChildRef->parent(), keptRef.get());
  // Only SceneChild and KeptChild carry recorders, so the scene's teardown can show just this one
  // line; SceneThing goes without any.
  EXPECT_EQ(log.only("destroy"), Lines{"SceneChild.destroy"});
  // The new scene is empty but for what was kept.
  EXPECT_EQ(w.allObjects().size(), 3u);
  EXPECT_EQ(w.loadedScenes(), Lines{"emptyScene"});

  // The kept objects go on: frame hooks keep coming, and they survive the next load too.
  engine.runFrame(kStep);
  EXPECT_EQ(log.only("update").back(), "KeptChild.update");
  // The mark is not used up by one load: Kept is not marked again before this second one.
  engine.loadSceneNow("otherScene");
  EXPECT_TRUE(keptComp);
}

TEST(Handles, ObjectsOfALoadedSceneReadEmptyAfterTheNextLoad) {
  testsupport::registerTestTypes();
  LogCapture logs;
  HookLog log;
  EngineOptions options;
  options.contentDir = NAILSALON_TEST_FIXTURES;
  Engine engine{options};
  World& w = engine.world();
  engine.loadSceneNow("core_tiny");
  ASSERT_NE(w.find("Piece"), nullptr);
  EXPECT_EQ(w.find("Piece")->position(), (platform::Vec3{1, 2, 0}));
  const ObjectRef board = w.find("Board"), piece = w.find("Piece"), sleeper = w.findAny("Sleeper");
  const CompRef<RecordingComponent> pieceComp(piece->getComponent<RecordingComponent>());
  // All four must resolve here, otherwise the checks for empty handles after the reload would pass
  // without showing anything.
  ASSERT_TRUE(board && piece && sleeper && pieceComp);
  engine.runFrame(kStep);

  // Loading the same scene again brings back objects with the same names, so the old handles must
  // go by identity and not by name.
  engine.loadSceneNow("core_tiny");
  for (auto [name, gone] : {std::pair{"Board", &board}, std::pair{"Piece", &piece}, std::pair{"Sleeper", &sleeper}})
    EXPECT_FALSE(*gone) << name;
  EXPECT_FALSE(pieceComp);
  // Every created component gets its destruction hook (children first), the disabled one too; the
  // never-activated one none.
  EXPECT_EQ(log.only("destroy"), (Lines{"piece.destroy", "board.destroy", "quiet.destroy"}));
  // A fresh copy of the scene, and nothing of the old one.
  EXPECT_EQ(w.allObjects().size(), 4u);
  ASSERT_NE(w.find("Board"), nullptr);
  EXPECT_FALSE(w.find("Board")->ref() == board);
  EXPECT_EQ(logs.errorsMentioning({"core_tiny"}), 0u);
}

// --- Copies ----------------------------------------------------------------------------------------

// A component with content-set fields, among them references inside and outside its tree.
class Holder : public platform::Component {
 public:
  int count = 0;
  std::string text;
  // One reference of each kind matters to copying: inside names an object of the copied tree and
  // has to follow the copy, outside names a stranger and has to stay as it is.
  ObjectRef inside, outside;
  CompRef<RecordingComponent> recorder;

  // Pairs each content name with its member. The parameter is a template, so whatever passes
  // itself in needs only a chainable field(name, member).
  template <class B>
  static void describe(B& c) {
    c.field("count", &Holder::count).field("text", &Holder::text);
    c.field("inside", &Holder::inside).field("outside", &Holder::outside).field("recorder", &Holder::recorder);
  }
};

// Sets the pose relative to the parent, with angles in degrees; for an object at the root this is
// its world pose.
void apply(GameObject& o, Vec3 position, Vec3 angles, Vec3 scale) {
  o.setLocalPosition(position);
  o.setLocalEulerAngles(angles);
  o.setLocalScale(scale);
}

TEST(Instantiate, CopiesChildrenAndComponentsAtAGivenPositionAndAngle) {
  HookLog log;
  // Instantiate needs the class in the registry to copy a component, so Holder is added first. The
  // registry is global and keeps the entry beyond this test.
  platform::TypeRegistry::global().add<Holder>("TestHolder");
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& elsewhere = w.createObject("Elsewhere");
  GameObject& original = w.createObject("Original");
  original.setTag("Thing");
  apply(original, {1, 1, 0}, {0, 0, 10}, {2, 2, 1});
  GameObject& child = w.createObject("Child", &original);
  apply(child, {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
  GameObject& hidden = w.createObject("Hidden", &child);
  hidden.setActive(false);
  RecordingComponent& childRecorder = addRecorder(child, "childRecorder");
  addRecorder(hidden, "hiddenRecorder");
  // The last argument adds the recorder disabled. It still gets its creation hook, as the log of
  // the copy shows, but no start.
  addRecorder(original, "offRecorder", false);
  Holder& holder = original.addComponent<Holder>();
  holder.count = 7;
  holder.text = "seven";
  holder.inside = child.ref();
  holder.outside = elsewhere.ref();
  holder.recorder = &childRecorder;
  engine.runFrame(1.0 / 60);
  // Drops the hook lines of the originals, so that what is logged from here on comes from the
  // copy.
  log.lines.clear();

  // The given position and angle replace the original's (1,1,0) and 10 degrees, while its scale of
  // (2,2,1) is kept.
  GameObject* copy = w.instantiate(original, {5, -3, 0}, {0, 0, 90});
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &original);
  EXPECT_EQ(copy->name(), "Original");
  EXPECT_EQ(copy->tag(), "Thing");
  EXPECT_EQ(copy->parent(), nullptr);
  expectNear(copy->position(), {5, -3, 0}, "copy position");
  EXPECT_NEAR(copy->eulerAngles().z, 90, 1e-4f);
  expectNear(copy->localScale(), {2, 2, 1}, "copy scale");

  ASSERT_EQ(copy->childCount(), 1);
  GameObject* copiedChild = copy->child(0);
  ASSERT_NE(copiedChild, &child);
  expectNear(copiedChild->localPosition(), {1, 0, 0}, "child local position");
  // (1,0) scaled by 2, turned 90: (0,2) from (5,-3).
  expectNear(copiedChild->position(), {5, -1, 0}, "child world position");
  ASSERT_EQ(copiedChild->childCount(), 1);
  GameObject* copiedHidden = copiedChild->child(0);
  EXPECT_FALSE(copiedHidden->activeSelf());

  const Holder* copiedHolder = copy->getComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  ASSERT_NE(copiedHolder, &holder);
  EXPECT_EQ(copiedHolder->count, 7);
  EXPECT_EQ(copiedHolder->text, "seven");
  // The three references are checked by address: inside and recorder now point into the copy, not
  // at child and childRecorder, while outside still names the same object as before.
  EXPECT_EQ(copiedHolder->inside.get(), copiedChild);
  EXPECT_EQ(copiedHolder->outside.get(), &elsewhere);
  EXPECT_EQ(copiedHolder->recorder.get(), copiedChild->getComponent<RecordingComponent>());
  EXPECT_FALSE(copy->getComponent<RecordingComponent>()->enabled());
  EXPECT_EQ(copiedChild->getComponent<RecordingComponent>()->label, "childRecorder");

  // Creation hooks of the active copies now, starts in the next frame; the original is untouched.
  EXPECT_EQ(log.lines, (Lines{"offRecorder.awake", "childRecorder.awake"}));
  engine.runFrame(1.0 / 60);
  // Of the three copied recorders only one starts: offRecorder is disabled and hiddenRecorder sits
  // on an inactive object.
  EXPECT_EQ(log.only("start"), Lines{"childRecorder.start"});
  expectNear(original.position(), {1, 1, 0}, "original position");
  EXPECT_EQ(child.childCount(), 1);

  // Without a position the copy takes the original's world pose, under the given parent.
  GameObject* second = w.instantiate(child, &elsewhere);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->parent(), &elsewhere);
  // Here child's own pose counts, not its local (1,0,0): scaled by 2 and turned 10 degrees from
  // (1,1), it lies at about (2.97, 1.35). The copy has to be there too, although its parent is now
  // another object.
  expectNear(second->position(), child.position(), "copy keeps world position");
}

TEST(Instantiate, AComponentOfAnUnregisteredClassIsReported) {
  class Unregistered : public platform::Component {};
  LogCapture logs;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& o = w.createObject("Odd One");
  // Adding the component directly works without registration; only the copy below needs the
  // registry.
  o.addComponent<Unregistered>();
  GameObject* copy = w.instantiate(o);
  ASSERT_NE(copy, nullptr);
  // The failure stays small: the object is still copied, just without the component, and a single
  // error names the object.
  EXPECT_TRUE(copy->components().empty());
  EXPECT_EQ(logs.errorsMentioning({"Odd One"}), 1u);
}

}  // namespace
