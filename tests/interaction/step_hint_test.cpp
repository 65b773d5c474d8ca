// The next-step hints on the real decoration scene: each comes after the idle time at its step, goes at the
// first touch, moves none of the controls and never takes a press.
#include "interaction/step_hint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/game_registry.h"
#include "decoration/decoration_scene_script.h"
#include "interaction/pixkit_button.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "support/log_capture.h"

namespace {

using Step = StepHint::Step;

class StepHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    engine.loadSceneNow("decorationScene");
    hints = world.find("stepHints")->getComponent<StepHint>();
    ASSERT_NE(hints, nullptr);
    run(1.6);  // the opening pop-in
  }
  void run(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  void pointer(float x, float y, std::optional<bool> button = {}) {
    const auto s = engine.mainCamera()->worldToScreenPoint({x, y, 0});
    engine.input().queuePointerMove({s.x, s.y});
    if (button) engine.input().queuePointerButton(*button);
    engine.runFrame(1.0 / 60);
  }
  void tapAt(platform::Vec3 p) {
    pointer(p.x, p.y, true);
    run(0.1);
    pointer(p.x, p.y, false);
  }
  void tap(const char* name) { tapAt(world.find(name)->position()); }
  void call(const char* op, std::optional<int> n = {}) {
    auto& controller = *world.find("decorationController");
    if (n)
      platform::sendMessage(controller, op, platform::CallArg::integer(*n));
    else
      platform::sendMessage(controller, op);
  }
  // A tap brings the brush, the next press paints a stroke down the zoomed nail.
  void paintStroke() {
    pointer(0, -0.8f, true);
    pointer(0, -0.8f, false);
    pointer(0, -0.8f, true);
    for (float y = -0.8f; y > -1.5f; y -= 0.1f) pointer(0.05f, y);
    pointer(0.05f, -1.5f, false);
  }
  bool drawn(const char* hint) { return world.find(hint)->getComponent<platform::SpriteRenderer>()->enabled(); }
  // Runs to just before the idle time is up and checks nothing shows yet, then past it.
  void idle() {
    run(hints->idleSeconds - 0.1);
    EXPECT_EQ(hints->shownStep(), Step::None) << "too early";
    run(0.15);
  }

  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
  StepHint* hints = nullptr;
};

TEST_F(StepHintTest, TheTickHintComesAfterTheIdleTimeGoesAtTheFirstTouchAndMovesNoControl) {
  EXPECT_EQ(hints->dueStep(), Step::None) << "the whole hand has its own nail hints";
  call("nailSelectedFun", 3);
  run(1.05);  // the zoom settles and the tick responds
  EXPECT_EQ(hints->dueStep(), Step::Tick);
  idle();
  EXPECT_EQ(hints->shownStep(), Step::Tick);
  EXPECT_TRUE(drawn("tickHint"));
  EXPECT_FALSE(drawn("paintHint"));
  run(1.3);  // the hand pokes; the tick stays as its pop-in left it
  EXPECT_FLOAT_EQ(world.find("thickBtnBtn")->localScale().x, 0.53f);

  // A touch on the empty towel, which no control covers.
  pointer(2.5f, 3.3f, true);
  EXPECT_EQ(hints->shownStep(), Step::None);
  EXPECT_FALSE(drawn("tickHint"));
  pointer(2.5f, 3.3f, false);
  idle();
  EXPECT_EQ(hints->shownStep(), Step::Tick) << "another quiet spell brings it back";
}

TEST_F(StepHintTest, PaintHintUntilTheNailIsPaintedThenAGlowBehindNext) {
  call("nailSelectedFun", 2);
  run(1.05);
  tap("thickBtnBtn");
  run(1.1);
  call("nailPoslishSelected", 4);
  EXPECT_EQ(hints->dueStep(), Step::Paint);
  idle();
  EXPECT_EQ(hints->shownStep(), Step::Paint);
  EXPECT_TRUE(drawn("paintHint"));

  paintStroke();
  EXPECT_EQ(hints->dueStep(), Step::Next) << "painted, and the polish counts as applied";
  idle();
  EXPECT_EQ(hints->shownStep(), Step::Next);
  EXPECT_TRUE(drawn("nextHint"));

  call("nailPoslishSelected", 6);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(hints->dueStep(), Step::Paint) << "a new polish has not been painted yet";
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

TEST_F(StepHintTest, AHintNeverTakesAPress) {
  for (const char* name : {"tickHint", "paintHint", "nextHint"}) {
    const platform::GameObject& hint = *world.find(name);
    EXPECT_EQ(hint.getComponent<platform::BoxCollider>(), nullptr) << name;
    for (const auto& c : hint.components())
      EXPECT_EQ(dynamic_cast<const platform::Graphic*>(c.get()), nullptr) << name << " is a UI graphic";
  }
  call("nailSelectedFun", 3);
  run(1.05);
  idle();
  ASSERT_EQ(hints->shownStep(), Step::Tick);
  tap("thickBtnBtn");
  EXPECT_EQ(hints->shownStep(), Step::None);
  EXPECT_FALSE(world.find("thickBtnBtn")->getComponent<PixkitButton>()->enabled()) << "the tick took the press";

  // The glow sits right behind the next arrow; the arrow still gets the press.
  run(1.1);
  call("nailPoslishSelected", 1);
  paintStroke();
  idle();
  ASSERT_EQ(hints->shownStep(), Step::Next);
  const auto* controller = decorationSceneScript::instance.get();
  ASSERT_EQ(controller->panelStage(), 0);
  tap("nextBtn");
  EXPECT_EQ(hints->shownStep(), Step::None);
  run(1.1);  // the panel step counts up after its wait
  EXPECT_EQ(controller->panelStage(), 1) << "next took the press through its glow";
}

}  // namespace
