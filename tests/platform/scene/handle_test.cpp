// Safe handles: ObjectRef and CompRef read empty once what they name is gone, and never before; each
// resolves only in its own store, however many engines are alive.
#include "platform/scene/handle.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "support/recording_component.h"

namespace {

using platform::CompRef;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::ObjectRef;
using platform::World;
using testsupport::addRecorder;
using testsupport::HookLog;
using testsupport::RecordingComponent;
using Lines = std::vector<std::string>;

constexpr double kStep = 1.0 / 60.0;

struct DestroyCase {
  const char* name;
  std::function<void(World&, GameObject&, RecordingComponent&)> destroy;
  bool objectGoes;
  bool emptyAtOnce;  // false: still valid until the end of the frame
};

class HandleDestroy : public testing::TestWithParam<DestroyCase> {};

TEST_P(HandleDestroy, ReadEmptyWhenTheirTargetGoes) {
  const DestroyCase& c = GetParam();
  HookLog log;
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& parent = w.createObject("Parent");
  GameObject& child = w.createObject("Child", &parent);
  RecordingComponent& comp = addRecorder(parent);
  RecordingComponent& childComp = addRecorder(child);
  const ObjectRef parentRef = parent.ref(), childRef = child.ref();
  const CompRef<RecordingComponent> compRef(&comp), childCompRef(&childComp);
  engine.runFrame(kStep);

  c.destroy(w, parent, comp);
  EXPECT_EQ(static_cast<bool>(compRef), !c.emptyAtOnce);
  if (c.objectGoes) {
    EXPECT_EQ(static_cast<bool>(parentRef), !c.emptyAtOnce);
    EXPECT_EQ(static_cast<bool>(childRef), !c.emptyAtOnce);
    EXPECT_EQ(static_cast<bool>(childCompRef), !c.emptyAtOnce);
  }

  engine.runFrame(kStep);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(compRef.get(), nullptr);
  EXPECT_EQ(static_cast<bool>(parentRef), !c.objectGoes);
  EXPECT_EQ(static_cast<bool>(childRef), !c.objectGoes);
  EXPECT_EQ(static_cast<bool>(childCompRef), !c.objectGoes);
  // Each destruction hook exactly once.
  EXPECT_EQ(log.only("destroy").size(), c.objectGoes ? 2u : 1u);
  if (!c.objectGoes) {
    EXPECT_EQ(parent.getComponent<RecordingComponent>(), nullptr);
  }

  // A slot reused by a new object or component does not revive the old handle.
  GameObject& other = w.createObject("Other");
  addRecorder(other);
  EXPECT_FALSE(compRef);
  if (c.objectGoes) {
    EXPECT_FALSE(parentRef);
  }
}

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
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B");
  addRecorder(a).on["update"] = [](RecordingComponent& self) {
    self.world().destroyNow(self.gameObject());
    // Still readable until the end of the frame, though the handle is already empty.
    EXPECT_TRUE(self.gameObject().isDestroyed());
    EXPECT_FALSE(self.gameObject().ref());
  };
  addRecorder(b).on["update"] = [](RecordingComponent& self) {
    self.world().destroy(self);
    EXPECT_TRUE(CompRef<RecordingComponent>(&self));
  };
  const ObjectRef aRef = a.ref(), bRef = b.ref();
  engine.runFrame(kStep);
  engine.runFrame(kStep);
  EXPECT_FALSE(aRef);
  EXPECT_TRUE(bRef);
  EXPECT_EQ(bRef->getComponent<RecordingComponent>(), nullptr);
  EXPECT_EQ(log.only("update"), (Lines{"A.update", "B.update"}));
  EXPECT_EQ(log.only("destroy"), (Lines{"A.destroy", "B.destroy"}));
}

TEST(Handles, FromAnEngineThatIsGoneReadEmptyInTheNextOne) {
  // Static: these handles outlive every store, to the end of the program.
  static CompRef<RecordingComponent> oldComp;
  static ObjectRef oldObject;
  {
    Engine first{EngineOptions{}};
    GameObject& o = first.world().createObject("Same");
    oldComp = &addRecorder(o);
    oldObject = o.ref();
    ASSERT_TRUE(oldComp);
    ASSERT_TRUE(oldObject);
  }
  EXPECT_FALSE(oldComp);
  EXPECT_FALSE(oldObject);

  // The new engine hands out the same slot numbers; the handle must still not resolve to its objects.
  Engine second{EngineOptions{}};
  GameObject& o = second.world().createObject("Same");
  RecordingComponent& c = addRecorder(o);
  EXPECT_EQ(oldComp.id().index, c.slotId().index);
  EXPECT_EQ(oldComp.id().generation, c.slotId().generation);
  EXPECT_EQ(oldObject.id(), o.slotId());
  EXPECT_FALSE(oldComp);
  EXPECT_FALSE(oldObject);
  EXPECT_TRUE(CompRef<RecordingComponent>(&c));
  EXPECT_TRUE(o.ref());
}

struct TwoEnginesCase {
  const char* name;
  bool firstMadeGoesFirst;
};

class HandlesAcrossEngines : public testing::TestWithParam<TwoEnginesCase> {};

TEST_P(HandlesAcrossEngines, ResolveOnlyInTheirOwnStoreAndReadEmptyOnceItGoes) {
  const TwoEnginesCase& c = GetParam();
  HookLog log;
  const std::array<std::string, 2> names{"First", "Second"};
  std::array<std::unique_ptr<Engine>, 2> engines;
  std::array<GameObject*, 2> objects{};
  std::array<RecordingComponent*, 2> comps{};
  std::array<ObjectRef, 2> objectRefs;
  std::array<CompRef<RecordingComponent>, 2> compRefs;
  for (size_t i = 0; i < 2; ++i) {
    engines[i] = std::make_unique<Engine>(EngineOptions{});
    objects[i] = &engines[i]->world().createObject(names[i]);
    comps[i] = &addRecorder(*objects[i]);
    objectRefs[i] = objects[i]->ref();
    compRefs[i] = comps[i];
  }
  // The same slot ids in both stores: only the store a handle belongs to tells them apart.
  ASSERT_EQ(objectRefs[0].id(), objectRefs[1].id());
  ASSERT_EQ(compRefs[0].id(), compRefs[1].id());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(objectRefs[i].get(), objects[i]) << names[i];
    EXPECT_EQ(compRefs[i].get(), comps[i]) << names[i];
  }
  EXPECT_FALSE(objectRefs[0] == objectRefs[1]);
  EXPECT_FALSE(compRefs[0] == compRefs[1]);

  // A frame of one engine runs the hooks of its own store only.
  engines[0]->runFrame(kStep);
  EXPECT_EQ(log.only("update"), Lines{"First.update"});

  const size_t goesFirst = c.firstMadeGoesFirst ? 0 : 1, goesLast = 1 - goesFirst;
  engines[goesFirst].reset();
  // The other store still has a live object and component at these very ids.
  EXPECT_FALSE(objectRefs[goesFirst]);
  EXPECT_FALSE(compRefs[goesFirst]);
  EXPECT_EQ(objectRefs[goesFirst].get(), nullptr);
  EXPECT_EQ(compRefs[goesFirst].get(), nullptr);
  EXPECT_EQ(objectRefs[goesLast].get(), objects[goesLast]);
  EXPECT_EQ(compRefs[goesLast].get(), comps[goesLast]);
  // A handle made after its store went, from one that was in it, is empty too.
  const ObjectRef copied = objectRefs[goesFirst];
  EXPECT_FALSE(copied);

  engines[goesLast].reset();
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(objectRefs[i]) << names[i];
    EXPECT_FALSE(compRefs[i]) << names[i];
  }
  EXPECT_EQ(log.only("destroy"), (Lines{names[goesFirst] + ".destroy", names[goesLast] + ".destroy"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, HandlesAcrossEngines,
                         testing::Values(TwoEnginesCase{"FirstMadeGoesFirst", true},
                                         TwoEnginesCase{"LastMadeGoesFirst", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Handles, EachEngineRunsItsOwnHooksAndTearsDownItsOwnTree) {
  HookLog log;
  auto older = std::make_unique<Engine>(EngineOptions{});
  GameObject& root = older->world().createObject("OlderRoot");
  addRecorder(older->world().createObject("OlderChild", &root));
  const ObjectRef rootRef = root.ref();
  {
    Engine newer{EngineOptions{}};
    newer.world().createObject("NewerRoot");
  }
  // An engine made and gone meanwhile leaves the older one's handles be.
  EXPECT_EQ(rootRef.get(), &root);

  Engine newest{EngineOptions{}};
  GameObject& newestRoot = newest.world().createObject("NewestRoot");
  addRecorder(newestRoot);
  const ObjectRef newestRef = newestRoot.ref();
  // An older engine running a frame while a newer one is alive: its hooks' handles resolve in its own store.
  RecordingComponent& r = addRecorder(root);
  r.on["update"] = [&](RecordingComponent& self) {
    EXPECT_EQ(&self.world(), &older->world());
    EXPECT_EQ(CompRef<RecordingComponent>(&self).get(), &self);
    EXPECT_EQ(self.gameObject().childCount(), 1);
    EXPECT_NE(self.gameObject().child(0), nullptr);
  };
  older->runFrame(kStep);
  EXPECT_EQ(log.only("update"), (Lines{"OlderChild.update", "OlderRoot.update"}));
  log.lines.clear();
  newest.runFrame(kStep);
  EXPECT_EQ(log.only("update"), Lines{"NewestRoot.update"});

  // Destroying an engine that is not the newest still reaches the children of its objects.
  older.reset();
  EXPECT_EQ(log.only("destroy"), (Lines{"OlderChild.destroy", "OlderRoot.destroy"}));
  EXPECT_FALSE(rootRef);
  EXPECT_EQ(newestRef.get(), &newestRoot);
}

}  // namespace
