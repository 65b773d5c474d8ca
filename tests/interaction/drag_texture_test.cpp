// Draggable decorations: the grab point stays under the pointer, the object stays where it is dropped,
// expressions become the spin target, and the three notifications.
#include "interaction/drag_texture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

using platform::Vec2;
using platform::Vec3;

class DragTextureTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    decoration = &scene.world.createObject("dragged");
    decoration->setPosition(kStart);
    // The box reaches 0.6 from the centre, covering x 4.4 to 5.6 and y -2.6 to -1.4. Every press
    // in the tests below has to fall inside it.
    decoration->addComponent<platform::BoxCollider>().size = {1.2f, 1.2f};
    drag = &decoration->addComponent<Drag_Texture>();
    scene.frame();
  }
  // x and y pass through screen coordinates and get a small tolerance. z takes no part in the drag
  // and must match to float precision.
  static void expectAt(const platform::GameObject& o, Vec3 p) {
    EXPECT_NEAR(o.position().x, p.x, 1e-4);
    EXPECT_NEAR(o.position().y, p.y, 1e-4);
    EXPECT_FLOAT_EQ(o.position().z, p.z) << "z never changes";
  }

  static constexpr Vec3 kStart{5, -2, 0.5f};  // clear of the test scene's other colliders
  platform::GameObject* decoration = nullptr;
  Drag_Texture* drag = nullptr;
};

TEST_F(DragTextureTest, PressAndReleaseWithoutMovingLeavesItInPlace) {
  scene.pointerDown({5.3f, -1.8f});
  scene.pointerDrag({5.3f, -1.8f});  // held, not moved
  scene.pointerUp();
  expectAt(*decoration, kStart);
}

TEST_F(DragTextureTest, TheGrabPointStaysUnderThePointerAndTheDropIsKept) {
  scene.pointerDown({5.5f, -2});  // half a unit right of the centre
  // The grab is 0.5 right of the centre, so the last pointer position (6.2, 4.1) leaves the object
  // at (5.7, 4.1). The drag after the release must not change that.
  for (Vec2 p : {Vec2{3, 1}, Vec2{-2, -3.5f}, Vec2{6.2f, 4.1f}}) {
    SCOPED_TRACE(::testing::Message() << "pointer at (" << p.x << ", " << p.y << ")");
    scene.pointerDrag(p);
    expectAt(*decoration, {p.x - 0.5f, p.y, kStart.z});
  }
  scene.pointerUp();
  scene.pointerDrag({0, 0});  // not held any more
  scene.frames(5);
  expectAt(*decoration, {5.7f, 4.1f, kStart.z});
}

struct TagCase {
  const char* tag;
  bool becomesTarget;
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const TagCase& t, std::ostream* os) { *os << "tag " << t.tag; }

class DragTextureTagTest : public DragTextureTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(DragTextureTagTest, OnlyExpressionsBecomeTheSpinTarget) {
  const TagCase& t = GetParam();
  decoration->setTag(t.tag);
  auto& controller = scene.controller();
  platform::GameObject& earlier = scene.obj("pattern_1");
  // A known earlier target makes both outcomes visible: an expression replaces it, and other tags
  // must leave it as it is.
  controller.objectToBeRotated = &earlier;  // as a placement would have left it

  scene.pointerDown({5.2f, -2.1f});
  EXPECT_EQ(scene.log.countExactly("Inside"), t.becomesTarget ? 1u : 0u);
  EXPECT_EQ(controller.objectToBeRotated.get(), t.becomesTarget ? decoration : &earlier);
  // Put back between the press and the drags, so that the second check sees what the drags do and
  // not what the press had already set.
  controller.objectToBeRotated = &earlier;
  scene.pointerDrag({4, -1});
  scene.pointerDrag({3, -1});
  // One line from the press and one from each of the two drags make three.
  EXPECT_EQ(scene.log.countExactly("Inside"), t.becomesTarget ? 3u : 0u) << "once more per drag event";
  EXPECT_EQ(controller.objectToBeRotated.get(), t.becomesTarget ? decoration : &earlier);
  scene.pointerUp();
  EXPECT_EQ(scene.log.countExactly("Inside"), t.becomesTarget ? 3u : 0u) << "not at release";
  // The press at (5.2, -2.1) is off the centre by (0.2, -0.1), so a pointer at (3, -1) leaves the
  // object at (2.8, -0.9).
  expectAt(*decoration, {2.8f, -0.9f, kStart.z});
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

// The tag itself becomes the test's name, so a tag added here must be made of letters and digits;
// GoogleTest refuses names with spaces.
INSTANTIATE_TEST_SUITE_P(Tags, DragTextureTagTest,
                         ::testing::Values(TagCase{"expressionMask", true}, TagCase{"stickerMask", false},
                                           TagCase{"Untagged", false}),
                         [](const ::testing::TestParamInfo<TagCase>& p) { return std::string(p.param.tag); });

TEST_F(DragTextureTest, NotificationsFollowPressMovesAndRelease) {
  std::vector<std::string> heard;
  drag->ActionDownEvent.subscribe([&] { heard.push_back("down"); });
  const int move = drag->ActionMoveEvent.subscribe([&] { heard.push_back("move"); });
  drag->ActionUpEvent.subscribe([&] { heard.push_back("up"); });
  scene.pointerDown({5, -2});
  scene.pointerDrag({4, -2});
  scene.pointerDrag({3, -2});
  // Removed in the middle of the drag by the number that subscribe returned. The third drag
  // therefore adds no "move", while the release is still heard.
  drag->ActionMoveEvent.unsubscribe(move);
  scene.pointerDrag({2, -2});
  scene.pointerUp();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "move", "up"}));
}

TEST(DragTextureAlone, NoCameraIsReportedOnceAndNothingMoves) {
  // Declared before the engine, so it already listens while the engine is built and is destroyed
  // after it.
  testsupport::LogCapture log;
  decotest::TypesRegistered registered;
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  auto& o = world.createObject("loose");
  o.setPosition({1, 2, 0});
  auto& drag = o.addComponent<Drag_Texture>();
  o.setTag("expressionMask");
  // The hooks are called directly, so no pointer input is needed. The missing camera is reported
  // once over all three calls, and "Inside" is still logged for the press and the drag, but not
  // for the release.
  drag.onPointerDown();
  drag.onPointerDrag();
  drag.onPointerUp();
  EXPECT_EQ(o.position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(log.errorsMentioning({"loose", "camera"}), 1u);
  EXPECT_EQ(log.countExactly("Inside"), 2u);
}

}  // namespace
