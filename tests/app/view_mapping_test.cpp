#include "app/view_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
  int windowW, windowH, drawableW, drawableH;
  float aspect;
  SDL_Rect view;        // in drawable pixels
  float wx, wy;         // a window point
  platform::Vec2 game;  // where it lands in the game view (y up)
};

TEST(ViewMapping, WindowPointsLandInTheLetterboxedGameViewWithYUp) {
  const std::vector<Case> cases = {
      // The first window: the view fills it; the top-left corner is the view's top.
      {1200, 800, 1200, 800, 1.5f, {0, 0, 1200, 800}, 0, 0, {0, 800}},
      {1200, 800, 1200, 800, 1.5f, {0, 0, 1200, 800}, 300, 600, {300, 200}},
      // Too tall: bars above and below.
      {1500, 1200, 1500, 1200, 1.5f, {0, 100, 1500, 1000}, 750, 600, {750, 500}},
      {1500, 1200, 1500, 1200, 1.5f, {0, 100, 1500, 1000}, 0, 1100, {0, 0}},
      // Too wide: bars left and right; a point on a bar lies outside the view.
      {1600, 800, 1600, 800, 1.5f, {200, 0, 1200, 800}, 200, 800, {0, 0}},
      {1600, 800, 1600, 800, 1.5f, {200, 0, 1200, 800}, 100, 400, {-100, 400}},
      // High-DPI: window points are half the drawable's pixels.
      {600, 400, 1200, 800, 1.5f, {0, 0, 1200, 800}, 150, 100, {300, 600}},
      // No forced aspect: the whole drawable.
      {1000, 1000, 1000, 1000, 0.0f, {0, 0, 1000, 1000}, 250, 250, {250, 750}},
  };
  for (const Case& c : cases) {
    const app::ViewMapping m(c.windowW, c.windowH, c.drawableW, c.drawableH, c.aspect);
    const SDL_Rect v = m.view();
    EXPECT_TRUE(v.x == c.view.x && v.y == c.view.y && v.w == c.view.w && v.h == c.view.h)
        << c.windowW << "x" << c.windowH << ": view " << v.x << "," << v.y << " " << v.w << "x" << v.h;
    const platform::Vec2 g = m.fromWindow(c.wx, c.wy);
    EXPECT_FLOAT_EQ(g.x, c.game.x) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
    EXPECT_FLOAT_EQ(g.y, c.game.y) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
  }
}

TEST(ViewMapping, TouchPointsAreFractionsOfTheWindow) {
  const app::ViewMapping m(800, 400, 1600, 800, 1.5f);  // high-DPI and pillarboxed
  const platform::Vec2 centre = m.fromNormalized(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(centre.x, 600);
  EXPECT_FLOAT_EQ(centre.y, 400);
  const platform::Vec2 corner = m.fromNormalized(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(corner.x, 1400);  // right edge of the window, past the view's 1200
  EXPECT_FLOAT_EQ(corner.y, 800);
}

}  // namespace
