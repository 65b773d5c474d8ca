// Aspect ratio fitting: one side follows the other, or the rectangle fits inside or around its parent.
#include "platform/ui/aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "support/canvas_view_fixture.h"

namespace {

using namespace platform;

using testsupport::CanvasView;

TEST_F(CanvasView, AspectRatioFitterModes) {
  struct Case {
    int mode;
    float ratio;
    Vec2 start, want;
    bool underCanvas = false;
  };
  const std::vector<Case> cases = {
      {0, 2, {300, 50}, {300, 50}},  {1, 2, {300, 50}, {300, 150}},
      {2, 2, {10, 100}, {200, 100}}, {3, 1, {10, 10}, {200, 200}},        // inside the 400 x 200 parent
      {3, 4, {10, 10}, {400, 100}},  {4, 1, {10, 10}, {400, 400}},        // around it
      {4, 4, {10, 10}, {800, 200}},  {3, 1, {10, 10}, {200, 200}, true},  // the canvas is 300 x 200
      {4, 0, {10, 10}, {10, 10}},                                         // no ratio: left alone
  };
  GameObject& parent = uiObject("frame", {0, 0}, {400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", ratio " + std::to_string(c.ratio) +
                 (c.underCanvas ? ", under the canvas" : ""));
    GameObject& o = uiObject("fitted", {0, 0}, c.start, c.underCanvas ? canvasObject : &parent);
    auto& fitter = o.addComponent<AspectRatioFitter>();
    fitter.aspectRatio = c.ratio;
    fitter.aspectMode = c.mode;
    fitter.apply();
    const Vec2 size = o.getComponent<RectTransform>()->size;
    EXPECT_FLOAT_EQ(size.x, c.want.x);
    EXPECT_FLOAT_EQ(size.y, c.want.y);
    world.destroyNow(o);
  }
}

}  // namespace
