// The decoration scene on its real content: it loads cleanly, and a brush stroke paints dots of the nail.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace {

// Each test gets its own engine with decorationScene loaded; the helpers drive it by game time,
// messages and pointer input, and every wait is made of engine frames, not real time.
class RealDecorationScene : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    engine.loadSceneNow("decorationScene");
  }
  void run(double seconds) {
    // Summed steps of 1/60 may end a hair short of the target; the 1e-9 slack keeps that rounding
    // from costing an extra frame.
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  void call(const char* op, int n) {
    platform::sendMessage(*world.find("decorationController"), op, platform::CallArg::integer(n));
  }
  // Takes world coordinates and runs one frame per call. The move is queued ahead of the button,
  // so a press belongs to the new position; without a button only the position changes.
  void pointer(float x, float y, std::optional<bool> button = {}) {
    const auto s = engine.mainCamera()->worldToScreenPoint({x, y, 0});
    engine.input().queuePointerMove({s.x, s.y});
    if (button) engine.input().queuePointerButton(*button);
    engine.runFrame(1.0 / 60);
  }
  // Dots of the grid (children of the hand); the template itself stands apart.
  int dotsWithSprite(const std::string& sprite) {
    int n = 0;
    for (auto* dot : world.findAllWithTag("paintDot"))
      if (dot->parent())
        if (auto* r = dot->getComponent<platform::SpriteRenderer>(); r && r->sprite && r->sprite->name == sprite) ++n;
    return n;
  }

  // Declared before the engine, so it is built first and destroyed last.
  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
};

TEST_F(RealDecorationScene, LoadsAndOpensWithoutProblems) {
  run(2.0);
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
  for (const char* name : {"bgBtn", "thickBtnBtn", "nailButton", "handBtn"})
    EXPECT_NEAR(world.find(name)->localScale().x, 0.53f, 1e-4) << name;
}

TEST_F(RealDecorationScene, ABrushStrokePaintsTheZoomedNailWithTheChosenPolish) {
  run(1.6);
  call("nailSelectedFun", 3);
  run(0.05);
  // Counts by tag alone, without the parent check of dotsWithSprite.
  const size_t dots = world.findAllWithTag("paintDot").size();
  EXPECT_GT(dots, 50u) << "the paint grid covers the nail";
  run(1.2);
  platform::sendMessage(*world.find("decorationController"), "applyColorFun");
  run(1.1);
  call("nailPoslishSelected", 4);
  // Starting from zero, whatever is counted later came from the stroke.
  EXPECT_EQ(dotsWithSprite("polish_dot_4"), 0);
  // A tap brings the brush; the next press picks it up and the stroke paints.
  pointer(0, -1.1f, true);
  pointer(0, -1.1f, false);
  pointer(0, -1.1f, true);
  // About one turn (2π is roughly 6.28) of an ellipse around (0, -1.1), one frame per 0.3 step,
  // beginning at (0.5, -1.1).
  for (float t = 0; t < 6.3f; t += 0.3f) pointer(0.5f * std::cos(t), -1.1f + 0.7f * std::sin(t));
  pointer(0, -1.1f, false);
  const int painted = dotsWithSprite("polish_dot_4");
  EXPECT_GT(painted, 10);
  EXPECT_LT(static_cast<size_t>(painted), dots) << "only where the brush went";
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
}

}  // namespace
