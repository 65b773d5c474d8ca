// The spring-back drag, the brush's paint contact while held, and the brush jumping to taps while painting.
#include "interaction/drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

using decotest::DecorationScene;
using platform::GameObject;
using platform::Vec3;

class DragTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
  }
  platform::BoxCollider* maskCollider(int nail) {
    return scene.controller().maskColliders[static_cast<size_t>(nail - 1)]->getComponent<platform::BoxCollider>();
  }
};

TEST_F(DragTest, AnyDragObjectFollowsThePointerWithItsGrabOffsetAndSpringsBack) {
  GameObject& sticker = scene.obj("sticker_3");
  sticker.setPosition({-2, 2, 0.3f});
  sticker.getComponent<platform::BoxCollider>()->setEnabled(true);
  auto& drag = sticker.addComponent<Drag>();
  std::vector<std::string> events;
  drag.ActionDownEvent.subscribe([&] { events.push_back("down"); });
  drag.ActionMoveEvent.subscribe([&] { events.push_back("move"); });
  drag.ActionUpEvent.subscribe([&] { events.push_back("up"); });

  scene.pointerDown({-1.9f, 2.05f});  // grabbed 0.1 right of and 0.05 above the centre
  EXPECT_EQ(GameManager::Instance().is_old_position, (Vec3{-2, 2, 0.3f}));
  EXPECT_EQ(sticker.position(), (Vec3{-2, 2, 0.3f})) << "a press alone moves nothing";
  for (float x : {-1.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(::testing::Message() << "pointer at (" << x << ", 1)");
    scene.pointerDrag({x, 1.0f});
    EXPECT_NEAR(sticker.position().x, x - 0.1f, 1e-4);
    EXPECT_NEAR(sticker.position().y, 1.0f - 0.05f, 1e-4);
    EXPECT_NEAR(sticker.position().z, 0.3f, 1e-5);
  }
  scene.pointerUp();
  EXPECT_EQ(sticker.position(), (Vec3{-2, 2, 0.3f}));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "move", "move", "up"}));
  EXPECT_FALSE(sticker.getComponent<platform::SpriteRenderer>()->enabled()) << "only the brush shows itself";
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

TEST_F(DragTest, HoldingTheBrushShowsItAndDraggingOpensTheSelectedNailsContact) {
  scene.call("nailSelectedFun", 3);
  scene.runFor(1);
  scene.call("nailPoslishSelected", 1);  // switches the brush's collider on
  GameObject& brush = scene.obj("brush_red");
  const Vec3 rest = brush.position();
  auto* renderer = brush.getComponent<platform::SpriteRenderer>();

  scene.pointerDown({rest.x, rest.y});
  EXPECT_TRUE(renderer->enabled());
  EXPECT_FALSE(maskCollider(3)->enabled()) << "the contact opens at the first drag";
  scene.pointerDrag({0.5f, 0.5f});
  EXPECT_TRUE(maskCollider(3)->enabled());
  for (int nail : {1, 2, 4, 5}) EXPECT_FALSE(maskCollider(nail)->enabled()) << nail;
  scene.pointerDrag({0.2f, 0.3f});
  EXPECT_TRUE(maskCollider(3)->enabled());
  scene.pointerUp();
  EXPECT_FALSE(maskCollider(3)->enabled());
  EXPECT_FALSE(renderer->enabled());
  EXPECT_NEAR(brush.position().x, rest.x, 1e-5);
  EXPECT_NEAR(brush.position().y, rest.y, 1e-5);
}

TEST_F(DragTest, BrushDragWithoutASelectedNailIsReported) {
  scene.comp<platform::BoxCollider>("brush_red")->setEnabled(true);
  GameManager::Instance().selectedNailNumber = 0;
  const Vec3 rest = scene.obj("brush_red").position();
  scene.pointerDown({rest.x, rest.y});
  scene.pointerDrag({0, 1});
  scene.pointerUp();
  EXPECT_EQ(scene.log.errorsMentioning({"Drag", "0", "maskColliders"}), 2u) << "one for the drag, one for the release";
  EXPECT_NEAR(scene.obj("brush_red").position().x, rest.x, 1e-5);
}

TEST_F(DragTest, WhilePaintingATapAboveTheToolsMovesTheBrushNextToIt) {
  struct Case {
    bool painting;
    platform::Vec2 tap;
    bool moves;
  };
  const Case cases[] = {
      {true, {1.0f, -2.0f}, true},   {true, {-3.0f, 3.0f}, true},
      {true, {1.0f, -2.01f}, false},  // exactly on the line: ignored
      {true, {1.0f, -3.0f}, false},  {false, {1.0f, -2.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.painting ? "painting" : "not painting") << ", tap at (" << c.tap.x << ", "
                                      << c.tap.y << ")");
    DecorationScene s;
    s.begin();
    GameManager::Instance().paintingFlag = c.painting;
    GameObject& brush = s.obj("brush_red");
    const Vec3 before = brush.localPosition();
    const platform::Vec2 screen = c.moves ? s.screenOf(c.tap) : s.exactScreenOf(c.tap);
    s.engine.input().queuePointerMove(screen);
    s.frame();
    EXPECT_EQ(brush.localPosition(), before) << "moving the pointer is no tap";
    s.engine.input().queuePointerButton(true);
    s.frame();
    const Vec3 after = brush.localPosition();
    if (c.moves) {
      EXPECT_NEAR(after.x, c.tap.x - 2.29f, 1e-4) << c.tap.x << ", " << c.tap.y;
      EXPECT_NEAR(after.y, c.tap.y + 1.35f, 1e-4) << c.tap.x << ", " << c.tap.y;
      EXPECT_EQ(after.z, 0);
    } else {
      EXPECT_EQ(after, before) << c.painting << " " << c.tap.x << ", " << c.tap.y;
    }
    s.frame();
    EXPECT_EQ(brush.localPosition(), after) << "only the frame of the press counts";
  }
}

}  // namespace
