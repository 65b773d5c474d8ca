// Picking: rays from the camera hit colliders nearest first, and pointer hooks follow the pressed collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Ray;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using platform::WorldOptions;

constexpr double kStep = 1.0 / 60.0;

// The box is centred on the position, so the default 1 x 1 collider reaches half a unit each way
// in x and y, while z decides how near it is to a ray.
BoxCollider& addCollider(World& w, const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
  GameObject& o = w.createObject(name);
  o.setPosition(position);
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  return c;
}

// Keeps the order of the hits, so comparing the result with a list checks sorting as well as
// membership.
std::vector<std::string> names(const std::vector<platform::RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->gameObject().name());
  return out;
}

using Names = std::vector<std::string>;

TEST(Picking, HitsAreNearestFirstAndOnlyInFrontOfTheRay) {
  World w{WorldOptions{}};
  addCollider(w, "middle", {0, 0, 0});
  // Off centre, yet its box spans x -0.2..0.8 and still covers the ray at x 0. It is made after
  // "middle", so creation order alone would not give the expected list.
  addCollider(w, "front", {0.3f, 0, -1});
  addCollider(w, "back", {0, -0.3f, 2});
  addCollider(w, "behindTheCamera", {0, 0, -20});
  addCollider(w, "elsewhere", {3, 0, -2});
  // This one and "inactive" lie on the ray and nearer than "front", so either would head the list
  // if a disabled collider or an inactive object still counted.
  addCollider(w, "off", {0, 0, -3}).setEnabled(false);
  GameObject& hidden = addCollider(w, "inactive", {0, 0, -4}).gameObject();
  hidden.setActive(false);
  const Ray ray{{0, 0, -10}};
  const auto hits = w.physics().raycastAll(w, ray);
  EXPECT_EQ(names(hits), (Names{"front", "middle", "back"}));
  ASSERT_EQ(hits.size(), 3u);
  // The near face of "front" is at -1 - 0.1 = -1.1, and from an origin at z -10 that is 8.9.
  EXPECT_FLOAT_EQ(hits[0].distance, 8.9f);  // to the near face: z - depth / 2
  EXPECT_FLOAT_EQ(hits[1].distance, 9.9f);
  EXPECT_EQ(hits[1].point, (Vec3{0, 0, -0.1f}));
  auto nearest = w.physics().raycast(w, ray);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider->gameObject().name(), "front");
  EXPECT_FALSE(w.physics().raycast(w, Ray{{6, 4, -10}}));
}

// All three share z 0 and cover the ray, so distance cannot order them and only the order of
// creation is left, newest first.
TEST(Picking, AmongEquallyNearCollidersTheLaterMadeComesFirst) {
  World w{WorldOptions{}};
  addCollider(w, "under", {0, 0, 0});
  addCollider(w, "over", {0.2f, 0, 0});
  addCollider(w, "top", {-0.2f, 0, 0});
  EXPECT_EQ(names(w.physics().raycastAll(w, Ray{{0, 0, -10}})), (Names{"top", "over", "under"}));
}

TEST(Picking, ASecondCastStoppingJustShortOfAHitSeesOnlyWhatIsInFront) {
  World w{WorldOptions{}};
  BoxCollider& button = addCollider(w, "button", {0, 0, 0});
  addCollider(w, "behind", {0, 0, 1});
  const Ray ray{{0, 0, -10}};
  // The near face is at z -0.1, so this is 9.9. The limit is inclusive, and "behind", first met at
  // 10.9, stays out.
  const float distance = button.nearZ() - ray.origin.z;
  // Up to the button's own distance it is included; a hundredth short, nothing is in front of it.
  EXPECT_EQ(names(w.physics().raycastAll(w, ray, distance)), Names{"button"});
  EXPECT_TRUE(w.physics().raycastAll(w, ray, distance - 0.01f).empty());
  // A panel slid over the button takes the press.
  addCollider(w, "panel", {0, 0, -0.5f}, {4, 4});
  // The panel's near face is at z -0.6, a distance of 9.4, which is within the shortened limit of
  // 9.89.
  EXPECT_EQ(names(w.physics().raycastAll(w, ray, distance - 0.01f)), Names{"panel"});
}

TEST(Picking, ContainsPointFollowsTurnAndScale) {
  World w{WorldOptions{}};
  BoxCollider& bar = addCollider(w, "bar", {1, 1, 0}, {2, 0.2f});
  // The quarter turn stands the 2 x 0.2 bar upright about (1, 1): it now covers x 0.9..1.1 and y
  // 0..2.
  bar.gameObject().setEulerAngles({0, 0, 90});
  EXPECT_TRUE(bar.containsPoint({1, 1.9f}));
  EXPECT_FALSE(bar.containsPoint({1.9f, 1}));
  // Scale applies before the turn, so the doubled length runs along world y, from -1 to 3.
  bar.gameObject().setLocalScale({2, 1, 1});  // along its own x: now 4 long
  EXPECT_TRUE(bar.containsPoint({1, 2.9f}));
  EXPECT_FALSE(bar.containsPoint({1, 3.1f}));
  bar.gameObject().setLocalScale({0, 0, 1});  // flattened: never a crash, never a hit off its centre
  EXPECT_FALSE(bar.containsPoint({1.5f, 1}));
}

TEST(Picking, ContentSetsTheBoxSizeOffsetTriggerAndDepth) {
  // The registry is shared by the whole process, and the class has to be registered before byName
  // can find it.
  platform::TypeRegistry::global().add<BoxCollider>("BoxCollider");
  const platform::ClassInfo* info = platform::TypeRegistry::global().byName("BoxCollider");
  ASSERT_NE(info, nullptr);
  World w{WorldOptions{}};
  BoxCollider& c = addCollider(w, "tray", {0, 0, 0});
  std::vector<std::string> errors;
  platform::FieldLoad ctx;
  ctx.errors = &errors;
  const nlohmann::json fields = {{"size", {2, 3}}, {"offset", {1, 0}}, {"isTrigger", true}, {"depth", 0.5}};
  for (auto& [name, value] : fields.items()) {
    const platform::FieldInfo* f = info->field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(f->load(c, value, ctx)) << name;
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(c.isTrigger);
  EXPECT_TRUE(c.containsPoint({1.9f, 1.4f}));  // x 0..2, y -1.5..1.5
  EXPECT_FALSE(c.containsPoint({-0.1f, 0}));
  // x 1 lies outside the default box (-0.5..0.5), so a hit here also shows that the loaded size
  // and offset reach the raycast, and that triggers can be picked.
  auto hit = w.physics().raycast(w, Ray{{1, 0, -10}});
  ASSERT_TRUE(hit);
  // Depth 0.5 puts the near face at z -0.25, hence 10 - 0.25.
  EXPECT_FLOAT_EQ(hit->distance, 9.75f);
}

// Counts the pointer hooks of its object.
class PointerLog : public platform::Component {
 public:
  int down = 0, drag = 0, up = 0;
  void onPointerDown() override { ++down; }
  void onPointerDrag() override { ++drag; }
  void onPointerUp() override { ++up; }
};

// Gives each test its own world and lets it steer the pointer in world units. The helpers press,
// moveTo and release run exactly one frame each, so the expected hook counts can be tallied call
// by call.
class PointerHooks : public ::testing::Test {
 protected:
  PointerHooks() {
    GameObject& cam = w.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    // An aspect of 1.5 makes the view 15 wide for its height of 10, which screenOf relies on;
    // changing one without the other would make presses land in the wrong place.
    cam.addComponent<platform::Camera>().setAspect(1.5f);
  }
  // A world point's screen pixel: the view is x -7.5..7.5, y -5..5 on 1200 x 800 pixels.
  static Vec2 screenOf(float x, float y) { return {(x + 7.5f) / 15.0f * 1200.0f, (y + 5.0f) / 10.0f * 800.0f}; }
  // The log sits on the collider's own object, since that is where the hooks are delivered.
  PointerLog& target(const std::string& name, Vec3 position) {
    BoxCollider& c = addCollider(w, name, position);
    return c.gameObject().addComponent<PointerLog>();
  }
  void press(float x, float y) {
    // Input is only queued until runFrame. The move goes in before the button so that the press
    // lands at the new place: (0, 0) becomes pixel (600, 400).
    w.input().queuePointerMove(screenOf(x, y));
    w.input().queuePointerButton(true);
    w.runFrame(kStep);
  }
  void moveTo(float x, float y) {
    w.input().queuePointerMove(screenOf(x, y));
    w.runFrame(kStep);
  }
  void release() {
    // No move is queued, so the button comes up wherever the pointer was last put.
    w.input().queuePointerButton(false);
    w.runFrame(kStep);
  }

  // Declared last but still built before the constructor's body runs, which needs it to create the
  // camera.
  World w{WorldOptions{}};
};

TEST_F(PointerHooks, PressDragAndReleaseGoToThePressedColliderEvenWhenReleasedElsewhere) {
  PointerLog& a = target("a", {0, 0, 0});
  PointerLog& b = target("b", {5, 0, 0});
  w.runFrame(kStep);
  press(0, 0);
  EXPECT_EQ(a.down, 1);
  EXPECT_EQ(a.drag, 0);
  moveTo(0.2f, 0.1f);
  w.runFrame(kStep);  // held still: a drag every frame all the same
  moveTo(5, 0);
  // Two moves and one still frame make three; the frame of the press itself adds none.
  EXPECT_EQ(a.drag, 3);
  release();
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(b.down + b.drag + b.up, 0);
  w.runFrame(kStep);
  EXPECT_EQ(a.drag, 3);  // nothing after the release
  EXPECT_EQ(a.up, 1);
}

TEST_F(PointerHooks, TheNearestColliderTakesThePressAndEmptySpaceTakesNothing) {
  PointerLog& back = target("back", {0, 0, 1});
  PointerLog& front = target("front", {0, 0, -1});
  // A second log on the object that wins the press, switched off to show that disabled components
  // are passed over.
  auto& quiet = front.gameObject().addComponent<PointerLog>();
  quiet.setEnabled(false);
  w.runFrame(kStep);
  press(0, 0);
  release();
  EXPECT_EQ(front.down, 1);
  EXPECT_EQ(front.up, 1);
  EXPECT_EQ(quiet.down + quiet.up, 0);
  EXPECT_EQ(back.down, 0);
  // Nothing is there, so this press captures no collider, and sliding onto the two objects while
  // held does not start one. The totals below are still those of the first press.
  press(-6, 4);
  moveTo(0, 0);
  release();
  EXPECT_EQ(front.down + back.down, 1);
  EXPECT_EQ(front.drag + back.drag, 0);
  EXPECT_EQ(front.up + back.up, 1);
}

TEST_F(PointerHooks, APressAndReleaseInOneFrameGiveDownThenUp) {
  PointerLog& a = target("a", {2, -2, 0});
  w.runFrame(kStep);
  w.input().queuePointerMove(screenOf(2, -2));
  w.input().queuePointerButton(true);
  // Both button changes wait in the same queue, so neither may cancel the other when a single
  // frame handles them.
  w.input().queuePointerButton(false);
  w.runFrame(kStep);
  EXPECT_EQ(a.down, 1);
  EXPECT_EQ(a.up, 1);
  EXPECT_EQ(a.drag, 0);
}

TEST_F(PointerHooks, APressedObjectDestroyedWhileHeldHearsNothingMore) {
  PointerLog& a = target("a", {0, 0, 0});
  w.runFrame(kStep);
  press(0, 0);
  EXPECT_EQ(a.down, 1);
  EXPECT_NE(w.physics().pressedCollider(w), nullptr);
  // From here on the reference a dangles, so the rest of the test asks the physics for its pressed
  // collider and never reads the counts again.
  w.destroyNow(a.gameObject());
  moveTo(1, 1);
  release();
  EXPECT_EQ(w.physics().pressedCollider(w), nullptr);
}

}  // namespace
