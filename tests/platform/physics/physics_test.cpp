// Physics: rays from the camera hit colliders nearest first, pointer hooks follow the pressed collider, and
// trigger entry is reported once per start of an overlap, to both objects, with turned and scaled boxes and
// over the spatial hash used when there are many triggers.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"

namespace {

using platform::BoxCollider;
using platform::Engine;
using platform::EngineOptions;
using platform::GameObject;
using platform::Ray;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// Simulated seconds handed to each frame, so results do not depend on how fast the tests run.
constexpr double kStep = 1.0 / 60.0;

BoxCollider& addCollider(World& w, const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
  GameObject& o = w.createObject(name);
  o.setPosition(position);
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  return c;
}

// Reduces hits to object names in hit order, which lets one comparison check both the selection
// and the sorting.
std::vector<std::string> names(const std::vector<platform::RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->gameObject().name());
  return out;
}

using Names = std::vector<std::string>;

TEST(Picking, HitsAreNearestFirstAndOnlyInFrontOfTheRay) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  addCollider(w, "middle", {0, 0, 0});
  addCollider(w, "front", {0.3f, 0, -1});
  addCollider(w, "back", {0, -0.3f, 2});
  // At z -20 this one lies behind the ray's origin at -10. "elsewhere" covers x 2.5..3.5 and is
  // missed sideways.
  addCollider(w, "behindTheCamera", {0, 0, -20});
  addCollider(w, "elsewhere", {3, 0, -2});
  // This collider and the inactive one after it are nearer than "front" and directly in the ray's
  // path, so either would head the list if disabled colliders or inactive objects counted.
  addCollider(w, "off", {0, 0, -3}).setEnabled(false);
  GameObject& hidden = addCollider(w, "inactive", {0, 0, -4}).gameObject();
  hidden.setActive(false);
  // Only the origin is given; the default direction runs toward greater z.
  const Ray ray{{0, 0, -10}};
  const auto hits = engine.physics().raycastAll(w, ray);
  EXPECT_EQ(names(hits), (Names{"front", "middle", "back"}));
  ASSERT_EQ(hits.size(), 3u);
  // The default depth is 0.2, so the near face of "front" is at -1.1, 8.9 from the origin at -10,
  // and that of "middle" at -0.1 gives 9.9.
  EXPECT_FLOAT_EQ(hits[0].distance, 8.9f);  // to the near face: z - depth / 2
  EXPECT_FLOAT_EQ(hits[1].distance, 9.9f);
  EXPECT_EQ(hits[1].point, (Vec3{0, 0, -0.1f}));
  auto nearest = engine.physics().raycast(w, ray);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider->gameObject().name(), "front");
  EXPECT_FALSE(engine.physics().raycast(w, Ray{{6, 4, -10}}));
}

TEST(Picking, AmongEquallyNearCollidersTheLaterMadeComesFirst) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  // The three boxes share one z and all cover x 0 (the outer two span -0.3..0.7 and -0.7..0.3), so
  // distance cannot order them and only the order of creation is left.
  addCollider(w, "under", {0, 0, 0});
  addCollider(w, "over", {0.2f, 0, 0});
  addCollider(w, "top", {-0.2f, 0, 0});
  EXPECT_EQ(names(engine.physics().raycastAll(w, Ray{{0, 0, -10}})), (Names{"top", "over", "under"}));
}

TEST(Picking, ASecondCastStoppingJustShortOfAHitSeesOnlyWhatIsInFront) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  BoxCollider& button = addCollider(w, "button", {0, 0, 0});
  addCollider(w, "behind", {0, 0, 1});
  const Ray ray{{0, 0, -10}};
  // The near face at -0.1 gives 9.9. The maximum distance is inclusive, so it is taken from
  // nearZ() rather than typed in, where rounding could drop the button. The box behind starts at
  // 10.9 and is out of reach.
  const float distance = button.nearZ() - ray.origin.z;
  // Up to the button's own distance it is included; a hundredth short, nothing is in front of it.
  EXPECT_EQ(names(engine.physics().raycastAll(w, ray, distance)), Names{"button"});
  EXPECT_TRUE(engine.physics().raycastAll(w, ray, distance - 0.01f).empty());
  // A panel slid over the button takes the press.
  addCollider(w, "panel", {0, 0, -0.5f}, {4, 4});
  // The panel's near face is at -0.6, a distance of 9.4, well within the shortened cast of 9.89.
  EXPECT_EQ(names(engine.physics().raycastAll(w, ray, distance - 0.01f)), Names{"panel"});
}

// Counts the pointer hooks of its object.
class PointerLog : public platform::Component {
 public:
  int down = 0, drag = 0, up = 0;
  void onPointerDown() override { ++down; }
  void onPointerDrag() override { ++drag; }
  void onPointerUp() override { ++up; }
};

// Drives the hooks the way a user would: world positions are turned into screen pixels, queued as
// input and handled by the next frame. Each helper runs exactly one frame, which is what makes the
// drag counts in the tests exact.
class PointerHooks : public ::testing::Test {
 protected:
  PointerHooks() {
    GameObject& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    // The aspect matches the 1200 x 800 pixels and the 15 x 10 view that screenOf assumes;
    // changing one of them alone would shift every press away from its target.
    cam.addComponent<platform::Camera>().setAspect(1.5f);
  }
  // A world point's screen pixel: the view is x -7.5..7.5, y -5..5 on 1200 x 800 pixels.
  static Vec2 screenOf(float x, float y) { return {(x + 7.5f) / 15.0f * 1200.0f, (y + 5.0f) / 10.0f * 800.0f}; }
  PointerLog& target(const std::string& name, Vec3 position) {
    BoxCollider& c = addCollider(w, name, position);
    return c.gameObject().addComponent<PointerLog>();
  }
  void press(float x, float y) {
    // The move is queued before the button so that the press lands at the new position. World (5,
    // 0), for example, becomes pixel (1000, 400).
    engine.input().queuePointerMove(screenOf(x, y));
    engine.input().queuePointerButton(true);
    engine.runFrame(kStep);
  }
  void moveTo(float x, float y) {
    engine.input().queuePointerMove(screenOf(x, y));
    engine.runFrame(kStep);
  }
  void release() {
    engine.input().queuePointerButton(false);
    engine.runFrame(kStep);
  }

  // Must stay declared before w, which binds to this engine's world; members are initialised in
  // the order of their declaration.
  Engine engine{EngineOptions{}};
  World& w = engine.world();
};

TEST_F(PointerHooks, PressDragAndReleaseGoToThePressedColliderEvenWhenReleasedElsewhere) {
  PointerLog& a = target("a", {0, 0, 0});
  PointerLog& b = target("b", {5, 0, 0});
  engine.runFrame(kStep);
  // The frame of the press reports a down but no drag; drags begin with the next frame.
  press(0, 0);
  EXPECT_EQ(a.down, 1);
  EXPECT_EQ(a.drag, 0);
  moveTo(0.2f, 0.1f);
  engine.runFrame(kStep);  // held still: a drag every frame all the same
  moveTo(5, 0);
  // One drag each for the short move, the frame held still and the move onto b. Being over b
  // changes nothing, since the press belongs to a until the release.
  EXPECT_EQ(a.drag, 3);
  release();
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(b.down + b.drag + b.up, 0);
  engine.runFrame(kStep);
  EXPECT_EQ(a.drag, 3);  // nothing after the release
  EXPECT_EQ(a.up, 1);
}

TEST_F(PointerHooks, TheNearestColliderTakesThePressAndEmptySpaceTakesNothing) {
  PointerLog& back = target("back", {0, 0, 1});
  PointerLog& front = target("front", {0, 0, -1});
  // A second log on the same object, switched off, shows that hooks skip disabled components even
  // when their object takes the press.
  auto& quiet = front.gameObject().addComponent<PointerLog>();
  quiet.setEnabled(false);
  engine.runFrame(kStep);
  press(0, 0);
  release();
  EXPECT_EQ(front.down, 1);
  EXPECT_EQ(front.up, 1);
  EXPECT_EQ(quiet.down + quiet.up, 0);
  EXPECT_EQ(back.down, 0);
  // The press starts over empty space, so moving onto the boxes and releasing there must not hand
  // them a drag or an up. The totals below still hold only the first press and release.
  press(-6, 4);
  moveTo(0, 0);
  release();
  EXPECT_EQ(front.down + back.down, 1);
  EXPECT_EQ(front.drag + back.drag, 0);
  EXPECT_EQ(front.up + back.up, 1);
}

TEST_F(PointerHooks, APressAndReleaseInOneFrameGiveDownThenUp) {
  PointerLog& a = target("a", {2, -2, 0});
  engine.runFrame(kStep);
  engine.input().queuePointerMove(screenOf(2, -2));
  // Both changes of the button wait in the queue for the same frame. Looking only at the button's
  // final state would miss the click altogether.
  engine.input().queuePointerButton(true);
  engine.input().queuePointerButton(false);
  engine.runFrame(kStep);
  EXPECT_EQ(a.down, 1);
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(a.drag, 0);
}

TEST_F(PointerHooks, APressedObjectDestroyedWhileHeldHearsNothingMore) {
  PointerLog& a = target("a", {0, 0, 0});
  engine.runFrame(kStep);
  press(0, 0);
  EXPECT_EQ(a.down, 1);
  EXPECT_NE(engine.physics().pressedCollider(w), nullptr);
  // The component goes with its object, so a must not be read after this. What remains to check is
  // that the later move and release run through and that no pressed collider is left.
  w.destroyNow(a.gameObject());
  moveTo(1, 1);
  release();
  EXPECT_EQ(engine.physics().pressedCollider(w), nullptr);
}

// --- Triggers --------------------------------------------------------------------------------------

// Writes the name of each object whose collider it hears about.
class TriggerLog : public platform::Component {
 public:
  std::vector<std::string> entered;
  // Optional extra step for a test that wants to act from inside the hook; left empty, it is
  // skipped.
  std::function<void(TriggerLog&, BoxCollider&)> then;
  void onTriggerEnter(BoxCollider& other) override {
    // The name is stored before the extra step runs, because that step may destroy the other
    // object.
    entered.push_back(other.gameObject().name());
    if (then) then(*this, other);
  }
};

// Plain pointers to what the world owns; they are valid only until the object is destroyed or the
// engine goes out of scope.
struct Body {
  GameObject* object;
  BoxCollider* collider;
  TriggerLog* log;
};

// Makes a box that records what it hears. The angle is in degrees around z, and the log is
// attached to solid boxes too, since both sides of a pair are told.
Body addBox(World& w, const std::string& name, Vec3 position, bool trigger, Vec2 size = {1, 1}, float angle = 0) {
  GameObject& o = w.createObject(name);
  o.setPosition(position);
  o.setEulerAngles({0, 0, angle});
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  c.isTrigger = trigger;
  return {&o, &c, &o.addComponent<TriggerLog>()};
}

TEST(Triggers, EntryIsReportedOnceAndAgainAfterLeavingAndComingBack) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  Body brush = addBox(w, "brush", {5, 0, 0}, false);
  engine.runFrame(kStep);
  EXPECT_TRUE(zone.log->entered.empty());
  brush.object->setPosition({0.6f, 0.2f, 3});  // z does not matter
  // Five frames inside the zone still give one entry, because the pair is remembered as touching
  // after the first.
  for (int i = 0; i < 5; ++i) engine.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, Names{"brush"});
  EXPECT_EQ(brush.log->entered, Names{"zone"});
  EXPECT_EQ(engine.physics().touchingPairs(), 1u);
  // Two boxes of width 1 meet exactly when their centres are 1.0 apart. The pair ends here, so the
  // overlap at 0.9 counts as a new entry.
  brush.object->setPosition({1.0f, 0, 0});  // edges touching is not overlapping
  engine.runFrame(kStep);
  EXPECT_EQ(engine.physics().touchingPairs(), 0u);
  brush.object->setPosition({0.9f, 0, 0});
  engine.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, (Names{"brush", "brush"}));
  EXPECT_EQ(brush.log->entered, (Names{"zone", "zone"}));
}

TEST(Triggers, TwoSolidCollidersAndCollidersOfOneObjectReportNothing) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  Body a = addBox(w, "a", {0, 0, 0}, false);
  Body b = addBox(w, "b", {0.5f, 0, 0}, false);
  // Object a now has a solid box and a trigger in the same place, so the trigger overlaps its own
  // sibling as well as b.
  auto& second = a.object->addComponent<BoxCollider>();
  second.isTrigger = true;
  engine.runFrame(kStep);
  engine.runFrame(kStep);
  // a's trigger overlaps b (reported) and a's own solid collider (not).
  EXPECT_EQ(a.log->entered, Names{"b"});
  EXPECT_EQ(b.log->entered, Names{"a"});
  // With the trigger off, the solid boxes of a and b still overlap, but at least one side has to
  // be a trigger for a pair to count.
  second.setEnabled(false);
  engine.runFrame(kStep);
  EXPECT_EQ(engine.physics().touchingPairs(), 0u);
}

TEST(Triggers, AColliderSwitchedOnWhileOverlappingCountsAsEntering) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  Body brush = addBox(w, "brush", {0.2f, 0, 0}, false);
  brush.collider->setEnabled(false);
  engine.runFrame(kStep);
  engine.runFrame(kStep);
  EXPECT_TRUE(zone.log->entered.empty());
  brush.collider->setEnabled(true);
  engine.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, Names{"brush"});
  // Switched off, the pair is forgotten: switched on again it enters again. The same for the object.
  brush.collider->setEnabled(false);
  // The frame between off and on is where the pair is dropped; the object is switched off and on
  // below with a frame between for the same purpose.
  engine.runFrame(kStep);
  brush.collider->setEnabled(true);
  engine.runFrame(kStep);
  zone.object->setActive(false);
  engine.runFrame(kStep);
  zone.object->setActive(true);
  engine.runFrame(kStep);
  EXPECT_EQ(zone.log->entered, (Names{"brush", "brush", "brush"}));
  EXPECT_EQ(brush.log->entered, (Names{"zone", "zone", "zone"}));
}

TEST(Triggers, EveryEnabledComponentOfBothObjectsHearsIt) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  Body a = addBox(w, "a", {0, 0, 0}, true);
  Body b = addBox(w, "b", {0, 0.5f, 0}, true);  // two triggers: still one entry per side
  // The object has two logs and both must hear the entry, while the disabled one on b must stay
  // silent.
  auto& second = a.object->addComponent<TriggerLog>();
  auto& off = b.object->addComponent<TriggerLog>();
  off.setEnabled(false);
  engine.runFrame(kStep);
  EXPECT_EQ(a.log->entered, Names{"b"});
  EXPECT_EQ(second.entered, Names{"b"});
  EXPECT_EQ(b.log->entered, Names{"a"});
  EXPECT_TRUE(off.entered.empty());
}

TEST(Triggers, AHookMayDestroyEitherObject) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  Body zone = addBox(w, "zone", {0, 0, 0}, true);
  addBox(w, "first", {0.1f, 0, 0}, false);
  addBox(w, "second", {-0.1f, 0, 0}, false);
  // Destroys the other object in the middle of reporting, while its own call for the same pair is
  // still due and another pair is waiting. The results of the two addBox calls above are not kept,
  // since their pointers would dangle.
  zone.log->then = [&w](TriggerLog&, BoxCollider& other) { w.destroyNow(other.gameObject()); };
  engine.runFrame(kStep);
  // Each entering object heard nothing back: it was gone before its turn.
  EXPECT_EQ(zone.log->entered, (Names{"first", "second"}));
  EXPECT_EQ(w.find("first"), nullptr);
  EXPECT_EQ(w.find("second"), nullptr);
  // A further frame shows that no pair is still held for a destroyed object.
  engine.runFrame(kStep);
  EXPECT_EQ(engine.physics().touchingPairs(), 0u);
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
  // A unit square turned by 45 degrees reaches 0.707 along x, so with the other's 0.5 it spans
  // 1.207 and just touches a centre at 1.2. Against the diamond, the corner of the square at 0.9
  // is (0.4, 0.4), whose sum 0.8 exceeds 0.707 and misses; at 0.75 the corner (0.25, 0.25) sums to
  // 0.5 and overlaps. The parallel bars are 0.424 apart across their length, more than their
  // thickness of 0.2.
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
    // A new engine for each case keeps boxes and remembered pairs of one case out of the next.
    Engine engine{EngineOptions{}};
    World& w = engine.world();
    Body a = addBox(w, "a", c.aPos, true, c.aSize, c.aAngle);
    addBox(w, "b", c.bPos, false, c.bSize, c.bAngle);
    engine.runFrame(kStep);
    EXPECT_EQ(a.log->entered.size(), c.overlaps ? 1u : 0u) << c.what;
  }
}

TEST(Triggers, ParentScaleAndOffsetPlaceTheBox) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  GameObject& parent = w.createObject("parent");
  // The parent's scale doubles both the 1 x 1 box and its offset: the child sits at x 10, the box
  // is centred at 12 and is 2 wide.
  parent.setLocalScale({2, 2, 1});
  parent.setPosition({10, 0, 0});
  GameObject& child = w.createObject("child", &parent);
  auto& c = child.addComponent<BoxCollider>();
  c.offset = {1, 0};  // local units: 2 world units right of the child
  c.isTrigger = true;
  auto& log = child.addComponent<TriggerLog>();
  // The box spans x 11..13 in world space.
  Body probe = addBox(w, "probe", {13.6f, 0, 0}, false);
  engine.runFrame(kStep);
  EXPECT_TRUE(log.entered.empty());
  // The probe is 1 wide, so its left edge moves from 13.1, just outside the box, to 12.9, just
  // inside.
  probe.object->setPosition({13.4f, 0, 0});
  engine.runFrame(kStep);
  EXPECT_EQ(log.entered, Names{"probe"});
  // Corner 0 is the lower left and corner 2 the opposite, upper right one, so these two are enough
  // to fix the whole box.
  const auto corners = c.worldCorners();
  EXPECT_NEAR(corners[0].x, 11, 1e-5f);
  EXPECT_NEAR(corners[0].y, -1, 1e-5f);
  EXPECT_NEAR(corners[2].x, 13, 1e-5f);
  EXPECT_NEAR(corners[2].y, 1, 1e-5f);
}

TEST(Triggers, ManyTriggersFindTheSamePairsThroughTheSpatialHash) {
  Engine engine{EngineOptions{}};
  World& w = engine.world();
  // A chain of 40 triggers, each overlapping its neighbours only, one big solid box under all of them and
  // a big trigger above them (both too big for the hash's cells).
  std::vector<Body> chain;
  // Centres 0.9 apart make boxes of width 1 overlap the next one, while the one after that is 1.8
  // away and clear.
  for (int i = 0; i < 40; ++i) chain.push_back(addBox(w, "t" + std::to_string(i), {float(i) * 0.9f, 0, 0}, true));
  addBox(w, "floor", {18, 0, 0}, false, {100, 100});
  // This box covers y 250..350 and the floor y -50..50, so the two big boxes do not meet and the
  // sky starts with no pairs.
  Body sky = addBox(w, "sky", {18, 300, 0}, true, {100, 100});
  Body kite = addBox(w, "kite", {500, 500, 0}, false);
  engine.runFrame(kStep);
  // 39 pairs of neighbours, plus the floor with each of the 40 triggers.
  EXPECT_EQ(engine.physics().touchingPairs(), 39u + 40u);
  // Entries arrive in the order in which the other objects were created, so the neighbours come
  // before the floor. The hash must keep that order as well as find the pairs.
  EXPECT_EQ(chain[0].log->entered, (Names{"t1", "floor"}));
  EXPECT_EQ(chain[7].log->entered, (Names{"t6", "t8", "floor"}));
  EXPECT_EQ(chain[39].log->entered, (Names{"t38", "floor"}));
  // Lift one into the sky and drop it back: only its pairs enter again.
  chain[7].object->setPosition({6.3f, 300, 0});
  kite.object->setPosition({30, 320, 0});
  engine.runFrame(kStep);
  // t7 loses t6, t8 and the floor, which is 3 pairs, and the sky gains t7 and the kite, which is
  // 2, leaving 78.
  EXPECT_EQ(engine.physics().touchingPairs(), 39u + 40u - 3u + 2u);
  EXPECT_EQ(sky.log->entered, (Names{"t7", "kite"}));
  chain[7].object->setPosition({6.3f, 0, 0});
  engine.runFrame(kStep);
  // The log keeps the whole history: the first three entries, the sky, then the same three again
  // after the drop.
  EXPECT_EQ(chain[7].log->entered, (Names{"t6", "t8", "floor", "sky", "t6", "t8", "floor"}));
  // Only t7 is repeated here. t6 never left t5 or the floor, so those pairs must not be reported a
  // second time.
  EXPECT_EQ(chain[6].log->entered, (Names{"t5", "t7", "floor", "t7"}));
}

}  // namespace
