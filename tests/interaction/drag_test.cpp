// The spring-back drag, the brush's paint contact while held, the brush picked up by the press that starts a
// stroke (tip under the finger), and presses on controls that leave the brush alone.
#include "interaction/drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "interaction/drag_texture.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using decotest::DecorationScene;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Where the brush sits relative to the finger so that its tip is under it.
constexpr Vec2 kTipToPivot{-2.29f, 1.35f};

// Nail 3 chosen and polish 1 in the brush. The hand is put back at its whole size so that the fixture's
// nails stay in view; the brush's collider covers its tip, as the real brush's does.
void startPainting(DecorationScene& s) {
  // The hand's pose is written after the nail has been chosen and 1.1 seconds have run, so these
  // values are the last ones set before the strokes. The tests build on this order.
  s.call("nailSelectedFun", 3);
  s.runFor(1.1);
  GameObject& hand = s.obj("zoomed_Object");
  hand.setPosition({0, 0, 0});
  hand.setLocalScale({1, 1, 1});
  hand.setLocalEulerAngles({0, 0, 0});
  auto* collider = s.comp<platform::BoxCollider>("brush_red");
  // Measured from the brush's pivot the box spans x -0.14 to 2.86 and y -1.72 to 0.18. The tip
  // lies at (2.29, -1.35), the reverse of kTipToPivot, and so falls inside it.
  collider->size = {3.0f, 1.9f};
  collider->offset = {1.36f, -0.77f};
  s.call("nailPoslishSelected", 1);
}

// Nails count from 1 and maskColliders from 0, so nail 3 reads entry 2. Passing 0 would wrap to a
// huge index, so callers must give a real nail number.
bool contactOn(const DecorationScene& s, int nail) {
  return s.controller().maskColliders[static_cast<size_t>(nail - 1)]->getComponent<platform::BoxCollider>()->enabled();
}

// The brush's renderer and its tip's, which show and hide together.
bool brushShown(const DecorationScene& s) {
  // The brush's flag is read first and returned even when the tip disagrees: a mismatch fails the
  // running test without ending it.
  const bool brush = s.comp<platform::SpriteRenderer>("brush_red")->enabled();
  EXPECT_EQ(s.comp<platform::SpriteRenderer>("brushTip")->enabled(), brush) << "the tip goes with the brush";
  return brush;
}

// The pivot is compared, not the tip itself: for a finger at (1, 1) the brush must be at (-1.29,
// 2.35). Depth is not checked.
void expectTipAt(const DecorationScene& s, Vec2 finger) {
  const Vec3 at = s.obj("brush_red").position();
  EXPECT_NEAR(at.x, finger.x + kTipToPivot.x, 1e-4) << "finger at " << finger.x << ", " << finger.y;
  EXPECT_NEAR(at.y, finger.y + kTipToPivot.y, 1e-4) << "finger at " << finger.x << ", " << finger.y;
}

class DragTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
  }
};

TEST_F(DragTest, AnyDragObjectFollowsThePointerWithItsGrabOffsetAndSpringsBack) {
  GameObject& sticker = scene.obj("sticker_3");
  sticker.setPosition({-2, 2, 0.3f});
  // The press finds the sticker through its collider, so the collider has to be on before the
  // pointer goes down.
  sticker.getComponent<platform::BoxCollider>()->setEnabled(true);
  auto& drag = sticker.addComponent<Drag>();
  std::vector<std::string> events;
  drag.ActionDownEvent.subscribe([&] { events.push_back("down"); });
  drag.ActionMoveEvent.subscribe([&] { events.push_back("move"); });
  drag.ActionUpEvent.subscribe([&] { events.push_back("up"); });

  scene.pointerDown({-1.9f, 2.05f});  // grabbed 0.1 right of and 0.05 above the centre
  EXPECT_EQ(GameManager::Instance().is_old_position, (Vec3{-2, 2, 0.3f}));
  EXPECT_EQ(sticker.position(), (Vec3{-2, 2, 0.3f})) << "a press alone moves nothing";
  // The grab offset (0.1, 0.05) is taken off every pointer position: a pointer at (2, 1) puts the
  // centre at (1.9, 0.95), while z stays as it was.
  for (float x : {-1.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(::testing::Message() << "pointer at (" << x << ", 1)");
    scene.pointerDrag({x, 1.0f});
    EXPECT_NEAR(sticker.position().x, x - 0.1f, 1e-4);
    EXPECT_NEAR(sticker.position().y, 1.0f - 0.05f, 1e-4);
    EXPECT_NEAR(sticker.position().z, 0.3f, 1e-5);
  }
  scene.pointerUp();
  EXPECT_EQ(sticker.position(), (Vec3{-2, 2, 0.3f}));
  // The three drags give three moves. The press adds none of its own, and the release comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "move", "move", "up"}));
  EXPECT_FALSE(sticker.getComponent<platform::SpriteRenderer>()->enabled()) << "only the brush shows itself";
  // The text after the assertion is evaluated only when it fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

// Every case gets a scene of its own, since a stroke leaves the brush at a new place, which would
// change what the next press hits.
TEST(DragBrush, EveryWayOfStartingAStrokeHoldsTheTipUnderTheFingerUntilTheRelease) {
  struct Case {
    const char* way;
    Vec2 press;
    bool tapFirst;
    bool onBrush;  // the press lands on the brush's own collider, whose hooks then drag it
  };
  const Case cases[] = {
      {"beside the brush", {-2.2f, 2.5f}, false, false},
      {"on the nail being painted", {0.05f, 0.1f}, false, false},
      {"on the resting brush", {4.6f, 0.3f}, false, true},
      {"a tap, then a press at the tip", {1.0f, 1.0f}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    startPainting(s);
    // The tap leaves the brush hidden with its tip at the point tapped. As the collider covers the
    // tip, the second press at the same point lands on the brush itself, which is why this case
    // has onBrush set.
    if (c.tapFirst) {
      s.pointerDown(c.press);
      s.pointerUp();
      s.frames(2);
      // A failure here ends the whole test, not just this case, because what follows assumes that
      // the tap's stroke is over.
      ASSERT_FALSE(brushShown(s));
    }

    s.pointerDown(c.press);
    // Asked while the button is still down. In the cases with onBrush false the press goes to
    // something else or to nothing, and the stroke must start all the same.
    EXPECT_EQ(s.engine.physics().pressedCollider(s.world) == s.comp<platform::BoxCollider>("brush_red"), c.onBrush);
    EXPECT_TRUE(brushShown(s));
    // Unlike the sticker above, the brush jumps on the press alone, before any drag: the grab
    // offset is the fixed tip offset, not wherever the finger happened to land.
    expectTipAt(s, c.press);
    EXPECT_TRUE(contactOn(s, 3)) << "the spot pressed takes paint";
    for (const Vec2 finger : {Vec2{0.3f, -0.2f}, Vec2{-0.4f, 0.5f}}) {
      s.pointerDrag(finger);
      expectTipAt(s, finger);
      EXPECT_TRUE(contactOn(s, 3));
    }
    // Only the chosen nail may take paint, even when the finger passes near its neighbours.
    for (int nail : {1, 2, 4, 5}) EXPECT_FALSE(contactOn(s, nail)) << nail;

    s.pointerUp();
    EXPECT_FALSE(contactOn(s, 3));
    EXPECT_FALSE(brushShown(s));
    // The last drag was at (-0.4, 0.5), so this tells a spring back to the press point from
    // staying where the finger left off. The two frames after it show that nothing moves the brush
    // later.
    expectTipAt(s, c.press);  // back where the press put it
    s.frames(2);
    expectTipAt(s, c.press);
    EXPECT_TRUE(s.log.errors.empty()) << s.log.errors.front();
  }
}

// Both button changes are queued before a single frame runs, so press and release are handled
// together. The brush must still move to the press point, yet end hidden with its contact off.
TEST_F(DragTest, APressLiftedWithinOneFramePutsTheBrushAwayAgain) {
  startPainting(scene);
  scene.pointerMove({0.5f, 1.0f});
  scene.engine.input().queuePointerButton(true);
  scene.engine.input().queuePointerButton(false);
  scene.frame();
  expectTipAt(scene, {0.5f, 1.0f});
  EXPECT_FALSE(brushShown(scene));
  EXPECT_FALSE(contactOn(scene, 3));
  // The button is up by now, so moving the pointer must not carry the brush along.
  scene.pointerDrag({1.5f, 1.0f});
  expectTipAt(scene, {0.5f, 1.0f});
}

TEST(DragBrush, PressesOnControlsReachThemAndLeaveTheBrushAlone) {
  constexpr Vec2 kAt{-2.0f, 2.0f};  // above the tools, clear of the resting brush
  struct Case {
    const char* control;
    // Puts the control at kAt (or names where it is) and returns where to press.
    std::function<Vec2(DecorationScene&)> place;
    // Whether the control got the press, given the collider the press went to.
    std::function<bool(DecorationScene&, const platform::BoxCollider*)> reached;
  };
  // For controls whose press has no other visible effect, being the collider that took the press
  // is the proof. The name is captured as a pointer, which is fine for the string literals passed
  // here.
  const auto pressedOwnCollider = [](const char* name) {
    return [name](DecorationScene& s, const platform::BoxCollider* pressed) {
      return pressed == s.comp<platform::BoxCollider>(name);
    };
  };
  // The position set is local, so the returned world point meets the button only while its parent
  // is unmoved and unscaled.
  const auto spriteButton = [kAt](const char* name) {
    return [name, kAt](DecorationScene& s) {
      s.obj(name).setLocalPosition({kAt.x, kAt.y, 0});
      s.obj(name).setLocalScale({1, 1, 1});
      return kAt;
    };
  };
  // Shared by all the cases and not reset between them. That works because just the UI case adds a
  // listener, so one click leaves it at 1.
  int uiClicks = 0;
  const Case cases[] = {
      {"a sprite button (next)", spriteButton("nextBtn"),
       [](DecorationScene& s, const platform::BoxCollider*) { return s.log.countExactly("Iteration_Number: 0") == 1; }},
      {"a switched-off sprite button (hand)", spriteButton("handBtn"), pressedOwnCollider("handBtn")},
      {"another nail's locked button",
       [](DecorationScene&) {
         return Vec2{DecorationScene::nailPosition(2).x, DecorationScene::nailPosition(2).y};
       },
       pressedOwnCollider("nail_2")},
      {"a placed decoration",
       [kAt](DecorationScene& s) {
         GameObject& sticker = s.obj("sticker_1");
         sticker.setPosition({kAt.x, kAt.y, -0.3f});
         sticker.getComponent<platform::BoxCollider>()->setEnabled(true);
         sticker.addComponent<Drag_Texture>();
         return kAt;
       },
       [kAt](DecorationScene& s, const platform::BoxCollider*) {
         // The press is at the centre and the two drags end 0.4 to the right, so the sticker goes
         // from x -2 to -1.6. It is checked after the release, since this kind of drag keeps its
         // drop.
         return std::abs(s.obj("sticker_1").position().x - (kAt.x + 0.4f)) < 1e-4f;
       }},
      {"a UI button",
       [kAt, &uiClicks](DecorationScene& s) {
         GameObject& canvas = s.world.createObject("canvas");
         canvas.addComponent<platform::Canvas>().referenceResolution = {1200, 800};
         GameObject& ui = s.world.createObject("uiButton", &canvas);
         ui.setLocalPosition({kAt.x * 80, kAt.y * 80, 0});  // canvas pixels of the 1200 x 800 view
         // At 80 pixels to a unit the button is one unit wide. The drags end 0.4 units, or 32
         // pixels, from its centre, within its half width of 40, so the release is still on the
         // button and makes a click.
         ui.addComponent<platform::RectTransform>().size = {80, 80};
         ui.addComponent<platform::Image>();
         ui.addComponent<platform::Button>().addListener([&uiClicks] { ++uiClicks; });
         return kAt;
       },
       [&uiClicks](DecorationScene&, const platform::BoxCollider*) { return uiClicks == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    startPainting(s);
    const Vec2 at = c.place(s);
    // Taken once the control is in place and before the press, so that any difference at the end
    // comes from the press, the drags or the release.
    const Vec3 before = s.obj("brush_red").position();
    // Drops the lines logged during setup, so that the count for the next button covers this press
    // alone.
    s.log.clear();

    s.pointerDown(at);
    // Kept for the check at the end, which runs after the release, when no press is in progress
    // any more.
    const platform::BoxCollider* pressed = s.engine.physics().pressedCollider(s.world);
    EXPECT_FALSE(contactOn(s, 3));
    s.pointerDrag({at.x + 0.2f, at.y});
    s.pointerDrag({at.x + 0.4f, at.y});
    EXPECT_FALSE(contactOn(s, 3));
    s.pointerUp();
    s.frames(2);
    EXPECT_TRUE(c.reached(s, pressed));
    EXPECT_EQ(s.obj("brush_red").position(), before) << "the brush did not move";
    EXPECT_FALSE(brushShown(s));
  }
}

TEST_F(DragTest, BrushDragWithoutASelectedNailIsReported) {
  scene.comp<platform::BoxCollider>("brush_red")->setEnabled(true);
  // Nails count from 1, so 0 names no entry of maskColliders. The press itself is not reported;
  // the one drag and the release are, which makes two errors, and the brush still ends at its
  // resting x.
  GameManager::Instance().selectedNailNumber = 0;
  const Vec3 rest = scene.obj("brush_red").position();
  scene.pointerDown({rest.x, rest.y});
  scene.pointerDrag({0, 1});
  scene.pointerUp();
  EXPECT_EQ(scene.log.errorsMentioning({"Drag", "0", "maskColliders"}), 2u) << "one for the drag, one for the release";
  EXPECT_NEAR(scene.obj("brush_red").position().x, rest.x, 1e-5);
}

// The flag is set by hand and startPainting is left out, so this covers the move made by a tap
// alone, without a stroke. The limit is strict: y -2 moves the brush, y -2.01 does not.
TEST_F(DragTest, WhilePaintingAPressAboveTheToolsMovesTheBrushNextToIt) {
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
    // GameManager is a single shared instance, so each case sets the flag both ways instead of
    // relying on what the case before left.
    GameManager::Instance().paintingFlag = c.painting;
    GameObject& brush = s.obj("brush_red");
    const Vec3 before = brush.localPosition();
    // The ignored taps use the exact conversion because one of them lies on the limit itself,
    // where a tiny error upwards would turn it into a tap that counts.
    const platform::Vec2 screen = c.moves ? s.screenOf(c.tap) : s.exactScreenOf(c.tap);
    s.engine.input().queuePointerMove(screen);
    s.frame();
    EXPECT_EQ(brush.localPosition(), before) << "moving the pointer is no tap";
    // The button is not released again, so the frame at the end of the loop runs with it held and
    // shows that holding does not repeat the move.
    s.engine.input().queuePointerButton(true);
    s.frame();
    const Vec3 after = brush.localPosition();
    EXPECT_FALSE(brushShown(s)) << "with its collider off (the polish panel left) the brush is not picked up";
    if (c.moves) {
      // A tap at (1, -2) puts the brush at (-1.29, -0.65), the same tip offset as in a stroke, and
      // its local z becomes 0.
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
