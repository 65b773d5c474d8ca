// The controller's creation, the opening pop-in and its timing, and the spin window of the frame hook.
#include <gtest/gtest.h>

#include <cmath>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_service.h"

namespace {

using decotest::DecorationScene;
using decotest::DecorationTest;
using platform::Vec2;

const char* const kMainButtons[] = {"bgBtn", "thickBtnBtn", "nailButton", "handBtn"};

class OpeningTest : public DecorationTest {};

TEST_F(OpeningTest, CreationPublishesTheControllerBeforeAnyStartHook) {
  // No frame has run: only creation hooks.
  EXPECT_EQ(decorationSceneScript::instance.get(), &scene.controller());
  EXPECT_FALSE(scene.controller().spinFed());
  EXPECT_FALSE(scene.controller().hasUncommittedWork());
  EXPECT_EQ(scene.controller().lastPlacedNumber(), 0);

  // A later scene publishes its own controller.
  DecorationScene second;
  EXPECT_EQ(decorationSceneScript::instance.get(), &second.controller());
}

TEST_F(OpeningTest, StartResetsTheRunStateOfTheVisit) {
  auto& gm = GameManager::Instance();
  gm.counter = 7;
  gm.paintingFlag = true;
  scene.engine.mainCamera()->setAspect(0);
  // Shapes and backgrounds advanced before the opening runs start again from the first entry.
  scene.controller().nailChangeFun();
  scene.controller().nailChangeFun();
  scene.controller().bgChangeFun();

  scene.begin();
  EXPECT_EQ(gm.counter, 0);
  EXPECT_FALSE(gm.paintingFlag);
  EXPECT_FLOAT_EQ(scene.engine.mainCamera()->forcedAspect(), 1.5f);
  EXPECT_TRUE(scene.controller().glPlBoolCanRotate());
  EXPECT_TRUE(scene.controller().countingLaps());
  EXPECT_EQ(scene.controller().lapsLeft(), scene.options.lapsBeforeStopping);

  scene.controller().nailChangeFun();
  EXPECT_EQ(scene.comp<platform::SpriteRenderer>("nail_1")->sprite, scene.shape(0));
  scene.controller().bgChangeFun();
  EXPECT_EQ(scene.comp<platform::SpriteRenderer>("bg")->sprite, scene.background(0));
}

TEST_F(OpeningTest, ButtonsPopInHalfASecondAfterStartAndCallout8AtOneAndAHalf) {
  scene.begin();  // the start hook runs in this frame
  scene.runFor(0.5 - DecorationScene::kFrame);
  for (const char* name : kMainButtons) {
    EXPECT_FALSE(scene.engine.tweens().isTweening(scene.obj(name).slotId())) << name;
    EXPECT_FLOAT_EQ(scene.obj(name).localScale().x, 0) << name;
  }
  scene.frame();  // 0.5 s
  for (const char* name : kMainButtons)
    EXPECT_TRUE(scene.engine.tweens().isTweening(scene.obj(name).slotId(), platform::TweenKind::Scale)) << name;
  EXPECT_FALSE(scene.engine.tweens().isTweening(scene.obj("nextBtn").slotId()));

  scene.runFor(1.0 - DecorationScene::kFrame);  // 1.5 s less a frame
  EXPECT_EQ(scene.calloutPlays(8), 0);
  scene.frame();
  EXPECT_EQ(scene.calloutPlays(8), 1);
  for (const char* name : kMainButtons) {
    const auto s = scene.obj(name).localScale();
    EXPECT_NEAR(s.x, 0.53f, 1e-5) << name;
    EXPECT_NEAR(s.y, 0.53f, 1e-5) << name;
    EXPECT_FLOAT_EQ(s.z, 1) << name << ": z is left alone";
  }
  scene.runFor(2);
  EXPECT_EQ(scene.calloutPlays(8), 1) << "the opening plays its callout once";
  for (int i = 0; i < 8; ++i) EXPECT_EQ(scene.calloutPlays(i), 0) << i;
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

TEST_F(OpeningTest, MissingButtonAndShortCalloutListAreReportedAndSkipped) {
  DecorationScene s{{.calloutCount = 4}};
  s.obj("nailButton").setActive(false);
  s.begin();
  s.runFor(1.6);
  EXPECT_EQ(s.log.errorsMentioning({"playStart", "nailButton"}), 1u);
  EXPECT_EQ(s.log.errorsMentioning({"playStart", "decorationSceneCallouts"}), 1u);
  EXPECT_NEAR(s.obj("handBtn").localScale().x, 0.53f, 1e-5) << "the other buttons still pop in";
  EXPECT_FLOAT_EQ(s.obj("nailButton").localScale().x, 0);
}

// The frame hook feeds the spin gesture only inside the window x < 1.7, -2.24 < y < -0.03 (all strict).
class SpinWindowTest : public DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
    GameManager::Instance().selectedNailNumber = 1;
  }
  // A placed decoration at (0, -1.1), the spin target.
  platform::GameObject& placeDecoration() {
    scene.call("applyPatters", 1);
    auto* o = scene.controller().objectToBeRotated.get();
    EXPECT_NE(o, nullptr);
    EXPECT_TRUE(scene.controller().spinFed());
    o->setPosition({0, -1.1f, 0});
    o->setEulerAngles({0, 0, 0});
    return *o;
  }
  // Press at angle 0 from the decoration, then hold the pointer at `to` (exactly that world point).
  void pressThenHoldAt(Vec2 to) {
    scene.pointerDown({1.0f, -1.1f});
    scene.engine.input().queuePointerMove(scene.exactScreenOf(to));
    scene.frame();
  }
};

// The default camera cannot turn every screen point into every float world point, so the cases exactly on
// a bound move the camera until one edge of its view lies on the bound: the screen point 0 on that axis then
// turns into exactly the bound.
enum class Edge { None, Right, Top, Bottom };

Vec2 screenExactlyOnEdge(DecorationScene& s, Edge edge, float bound, float otherAxis) {
  platform::Camera* cam = s.engine.mainCamera();
  platform::GameObject& o = cam->gameObject();
  if (edge == Edge::Right) {
    cam->orthographicSize = 1;  // view x = camera x - 1.5, exact near the bound
    float cx = bound + 1.5f;
    for (int i = 0; i < 64 && cam->viewRect().x != bound; ++i) {
      cx = std::nextafter(cx, cam->viewRect().x < bound ? HUGE_VALF : -HUGE_VALF);
      o.setPosition({cx, 0, -10});
    }
    o.setPosition({cx, 0, -10});
    EXPECT_EQ(cam->viewRect().x, bound);
    Vec2 screen = s.screenOf({bound, otherAxis});
    screen.x = 0;
    return screen;
  }
  cam->orthographicSize = -bound;  // view y = -size = the bound, with the camera at y 0
  o.setPosition({0, 0, -10});
  EXPECT_EQ(cam->viewRect().y, bound);
  Vec2 screen = s.screenOf({otherAxis, bound});
  screen.y = 0;
  return screen;
}

TEST(SpinWindow, PointsOnTheBoundsAreOutsideAndPointsJustInsideFeedTheSpin) {
  struct Case {
    Vec2 to;
    Edge onEdge;  // None: a point inside the window
  };
  const Case cases[] = {
      {{1.7f, -1.0f}, Edge::Right}, {{1.69f, -1.0f}, Edge::None},   {{1.0f, -0.03f}, Edge::Top},
      {{1.0f, -0.04f}, Edge::None}, {{1.0f, -2.24f}, Edge::Bottom}, {{1.0f, -2.23f}, Edge::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pointer at (" << c.to.x << ", " << c.to.y << ")");
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    GameManager::Instance().selectedNailNumber = 1;
    s.call("applyPatters", 1);
    platform::GameObject* o = s.controller().objectToBeRotated.get();
    ASSERT_NE(o, nullptr);
    o->setPosition({0, -1.1f, 0});
    o->setEulerAngles({0, 0, 0});
    const bool fed = c.onEdge == Edge::None;
    Vec2 to = s.screenOf(c.to);
    if (!fed) {
      to = screenExactlyOnEdge(s, c.onEdge, c.onEdge == Edge::Right ? c.to.x : c.to.y,
                               c.onEdge == Edge::Right ? c.to.y : c.to.x);
      const platform::Vec3 seen = s.engine.mainCamera()->screenToWorldPoint({to.x, to.y, 0});
      ASSERT_EQ(c.onEdge == Edge::Right ? seen.x : seen.y, c.onEdge == Edge::Right ? c.to.x : c.to.y);
    }
    s.pointerDown({1.0f, -1.1f});  // inside the window, angle 0 from the decoration
    s.engine.input().queuePointerMove(to);
    s.frame();
    const bool turned = std::abs(platform::wrapDegrees(o->eulerAngles().z)) > 1e-3f;
    EXPECT_EQ(turned, fed) << "pointer at (" << c.to.x << ", " << c.to.y << ")";
    EXPECT_EQ(s.controller().spinStep() != 0, fed) << "pointer at (" << c.to.x << ", " << c.to.y << ")";
  }
}

TEST_F(SpinWindowTest, NothingIsFedBeforeADecorationIsPlaced) {
  auto& target = scene.obj("pattern_2");
  target.setPosition({0, -1.1f, 0});
  scene.controller().objectToBeRotated = &target;
  ASSERT_FALSE(scene.controller().spinFed());
  pressThenHoldAt({1.0f, -0.5f});
  scene.pointerDrag({0.5f, -0.5f});
  EXPECT_FLOAT_EQ(target.eulerAngles().z, 0);
  EXPECT_FLOAT_EQ(scene.controller().spinStep(), 0);
}

TEST_F(SpinWindowTest, APlacedDecorationFollowsThePointerInsideTheWindow) {
  platform::GameObject& o = placeDecoration();
  pressThenHoldAt({1.0f, -1.0f});  // about 5.7 degrees anticlockwise; the step is limited to 5
  EXPECT_NEAR(platform::wrapDegrees(o.eulerAngles().z), 5.0f, 1e-3);
}

}  // namespace
