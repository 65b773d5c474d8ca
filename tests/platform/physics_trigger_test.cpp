// Trigger entry: once per start of an overlap, to both objects, with turned and scaled boxes, and over
// the spatial hash used when there are many triggers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using platform::WorldOptions;

constexpr double kStep = 1.0 / 60.0;

// Writes the name of each object whose collider it hears about.
class TriggerLog : public platform::Component {
 public:
  std::vector<std::string> entered;
  std::function<void(TriggerLog&, BoxCollider&)> then;
  void onTriggerEnter(BoxCollider& other) override {
    entered.push_back(other.gameObject().name());
    if (then) then(*this, other);
  }
};

struct Body {
  GameObject* object;
  BoxCollider* collider;
  TriggerLog* log;
};

Body addBox(World& w, const std::string& name, Vec3 position, bool trigger, Vec2 size = {1, 1}, float angle = 0) {
  GameObject& o = w.createObject(name);
  o.setPosition(position);
  o.setEulerAngles({0, 0, angle});
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  c.isTrigger = trigger;
  return {&o, &c, &o.addComponent<TriggerLog>()};
}

using Names = std::vector<std::string>;

TEST(Triggers, EntryIsReportedOnceAndAgainAfterLeavingAndComingBack) {
  World w{WorldOptions{}};
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  Body brush = addBox(w, "brush", {5, 0, 0}, false);
  w.runFrame(kStep);
  EXPECT_TRUE(zone.log->entered.empty());
  brush.object->setPosition({0.6f, 0.2f, 3});  // z does not matter
  for (int i = 0; i < 5; ++i) w.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, Names{"brush"});
  EXPECT_EQ(brush.log->entered, Names{"zone"});
  EXPECT_EQ(w.physics().touchingPairs(), 1u);
  brush.object->setPosition({1.0f, 0, 0});  // edges touching is not overlapping
  w.runFrame(kStep);
  EXPECT_EQ(w.physics().touchingPairs(), 0u);
  brush.object->setPosition({0.9f, 0, 0});
  w.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, (Names{"brush", "brush"}));
  EXPECT_EQ(brush.log->entered, (Names{"zone", "zone"}));
}

TEST(Triggers, TwoSolidCollidersAndCollidersOfOneObjectReportNothing) {
  World w{WorldOptions{}};
  Body a = addBox(w, "a", {0, 0, 0}, false);
  Body b = addBox(w, "b", {0.5f, 0, 0}, false);
  auto& second = a.object->addComponent<BoxCollider>();
  second.isTrigger = true;
  w.runFrame(kStep);
  w.runFrame(kStep);
  // a's trigger overlaps b (reported) and a's own solid collider (not).
  EXPECT_EQ(a.log->entered, Names{"b"});
  EXPECT_EQ(b.log->entered, Names{"a"});
  second.setEnabled(false);
  w.runFrame(kStep);
  EXPECT_EQ(w.physics().touchingPairs(), 0u);
}

TEST(Triggers, AColliderSwitchedOnWhileOverlappingCountsAsEntering) {
  World w{WorldOptions{}};
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  Body brush = addBox(w, "brush", {0.2f, 0, 0}, false);
  brush.collider->setEnabled(false);
  w.runFrame(kStep);
  w.runFrame(kStep);
  EXPECT_TRUE(zone.log->entered.empty());
  brush.collider->setEnabled(true);
  w.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, Names{"brush"});
  // Switched off, the pair is forgotten: switched on again it enters again. The same for the object.
  brush.collider->setEnabled(false);
  w.runFrame(kStep);
  brush.collider->setEnabled(true);
  w.runFrame(kStep);
  zone.object->setActive(false);
  w.runFrame(kStep);
  zone.object->setActive(true);
  w.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, (Names{"brush", "brush", "brush"}));
  EXPECT_EQ(brush.log->entered, (Names{"zone", "zone", "zone"}));
}

TEST(Triggers, EveryEnabledComponentOfBothObjectsHearsIt) {
  World w{WorldOptions{}};
  Body a = addBox(w, "a", {0, 0, 0}, true);
  Body b = addBox(w, "b", {0, 0.5f, 0}, true);  // two triggers: still one entry per side
  auto& second = a.object->addComponent<TriggerLog>();
  auto& off = b.object->addComponent<TriggerLog>();
  off.setEnabled(false);
  w.runFrame(kStep);
  EXPECT_EQ(a.log->entered, Names{"b"});
  EXPECT_EQ(second.entered, Names{"b"});
  EXPECT_EQ(b.log->entered, Names{"a"});
  EXPECT_TRUE(off.entered.empty());
}

TEST(Triggers, AHookMayDestroyEitherObject) {
  World w{WorldOptions{}};
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  addBox(w, "first", {0.1f, 0, 0}, false);
  addBox(w, "second", {-0.1f, 0, 0}, false);
  zone.log->then = [&w](TriggerLog&, BoxCollider& other) { w.destroyNow(other.gameObject()); };
  w.runFrame(kStep);
  // Each entering object heard nothing back: it was gone before its turn.
  EXPECT_EQ(zone.log->entered, (Names{"first", "second"}));
  EXPECT_EQ(w.find("first"), nullptr);
  EXPECT_EQ(w.find("second"), nullptr);
  w.runFrame(kStep);
  EXPECT_EQ(w.physics().touchingPairs(), 0u);
}

struct OverlapCase {
  const char* what;
  Vec3 aPos;
  Vec2 aSize;
  float aAngle;
  Vec3 bPos;
  Vec2 bSize;
  float bAngle;
  bool overlaps;
};

TEST(Triggers, TurnedBoxesOverlapByTheirShapesNotTheirBounds) {
  const OverlapCase cases[] = {
      {"side by side, apart", {0, 0, 0}, {1, 1}, 0, {1.1f, 0, 0}, {1, 1}, 0, false},
      {"turned corner reaches over", {0, 0, 0}, {1, 1}, 0, {1.2f, 0, 0}, {1, 1}, 45, true},
      {"diamond's bounds cover the square, the diamond does not",
       {0, 0, 0},
       {1, 1},
       45,
       {0.9f, 0.9f, 0},
       {1, 1},
       0,
       false},
      {"diamond's edge crosses the square", {0, 0, 0}, {1, 1}, 45, {0.75f, 0.75f, 0}, {1, 1}, 0, true},
      {"point on a slanted bar", {0, 0, 0}, {4, 0.2f}, 30, {1.5f, 0.866f, 0}, {0.2f, 0.2f}, 0, true},
      {"inside the slanted bar's bounds, off the bar",
       {0, 0, 0},
       {4, 0.2f},
       30,
       {1.5f, 0.2f, 0},
       {0.2f, 0.2f},
       0,
       false},
      {"crossed bars", {0, 0, 0}, {4, 0.2f}, 45, {0, 0, 0}, {4, 0.2f}, -45, true},
      {"parallel turned bars", {0, 0, 0}, {4, 0.2f}, 45, {0.3f, -0.3f, 0}, {4, 0.2f}, 45, false},
  };
  for (const auto& c : cases) {
    World w{WorldOptions{}};
    Body a = addBox(w, "a", c.aPos, true, c.aSize, c.aAngle);
    addBox(w, "b", c.bPos, false, c.bSize, c.bAngle);
    w.runFrame(kStep);
    EXPECT_EQ(a.log->entered.size(), c.overlaps ? 1u : 0u) << c.what;
  }
}

TEST(Triggers, ParentScaleAndOffsetPlaceTheBox) {
  World w{WorldOptions{}};
  GameObject& parent = w.createObject("parent");
  parent.setLocalScale({2, 2, 1});
  parent.setPosition({10, 0, 0});
  GameObject& child = w.createObject("child", &parent);
  auto& c = child.addComponent<BoxCollider>();
  c.offset = {1, 0};  // local units: 2 world units right of the child
  c.isTrigger = true;
  auto& log = child.addComponent<TriggerLog>();
  // The box spans x 11..13 in world space.
  Body probe = addBox(w, "probe", {13.6f, 0, 0}, false);
  w.runFrame(kStep);
  EXPECT_TRUE(log.entered.empty());
  probe.object->setPosition({13.4f, 0, 0});
  w.runFrame(kStep);
  EXPECT_EQ(log.entered, Names{"probe"});
  const auto corners = c.worldCorners();
  EXPECT_NEAR(corners[0].x, 11, 1e-5f);
  EXPECT_NEAR(corners[0].y, -1, 1e-5f);
  EXPECT_NEAR(corners[2].x, 13, 1e-5f);
  EXPECT_NEAR(corners[2].y, 1, 1e-5f);
}

TEST(Triggers, ManyTriggersFindTheSamePairsThroughTheSpatialHash) {
  World w{WorldOptions{}};
  // A chain of 40 triggers, each overlapping its neighbours only, one big solid box under all of them and
  // a big trigger above them (both too big for the hash's cells).
  std::vector<Body> chain;
  for (int i = 0; i < 40; ++i) chain.push_back(addBox(w, "t" + std::to_string(i), {float(i) * 0.9f, 0, 0}, true));
  addBox(w, "floor", {18, 0, 0}, false, {100, 100});
  Body sky = addBox(w, "sky", {18, 300, 0}, true, {100, 100});
  Body kite = addBox(w, "kite", {500, 500, 0}, false);
  w.runFrame(kStep);
  EXPECT_EQ(w.physics().touchingPairs(), 39u + 40u);
  EXPECT_EQ(chain[0].log->entered, (Names{"t1", "floor"}));
  EXPECT_EQ(chain[7].log->entered, (Names{"t6", "t8", "floor"}));
  EXPECT_EQ(chain[39].log->entered, (Names{"t38", "floor"}));
  // Lift one into the sky and drop it back: only its pairs enter again.
  chain[7].object->setPosition({6.3f, 300, 0});
  kite.object->setPosition({30, 320, 0});
  w.runFrame(kStep);
  EXPECT_EQ(w.physics().touchingPairs(), 39u + 40u - 3u + 2u);
  EXPECT_EQ(sky.log->entered, (Names{"t7", "kite"}));
  chain[7].object->setPosition({6.3f, 0, 0});
  w.runFrame(kStep);
  EXPECT_EQ(chain[7].log->entered, (Names{"t6", "t8", "floor", "sky", "t6", "t8", "floor"}));
  EXPECT_EQ(chain[6].log->entered, (Names{"t5", "t7", "floor", "t7"}));
}

}  // namespace
