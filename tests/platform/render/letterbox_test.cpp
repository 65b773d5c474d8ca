// The letterbox: the game view keeps its aspect and sits centred in the window.
#include "platform/render/letterbox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::letterbox;

TEST(Letterbox, KeepsTheAspectAndCentres) {
  struct Case {
    int w, h;
    float aspect;
    SDL_Rect want;
  };
  const std::vector<Case> cases = {
      {1920, 1080, 1.5f, {150, 0, 1620, 1080}},                                  // bars left and right
      {1000, 1000, 1.5f, {0, 166, 1000, 667}},                                   // bars above and below
      {1200, 800, 1.5f, {0, 0, 1200, 800}},                                      // exact
      {801, 1, 1.5f, {399, 0, 2, 1}},           {0, 600, 1.5f, {0, 0, 0, 600}},  // nothing to fit in
      {640, 480, 0.0f, {0, 0, 640, 480}},                                        // no aspect: the whole window
      {640, 480, NAN, {0, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at aspect " + std::to_string(c.aspect));
    const SDL_Rect r = letterbox(c.w, c.h, c.aspect);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
  }
}

}  // namespace
