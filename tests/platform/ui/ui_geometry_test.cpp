// Where UI objects are on the screen: their rectangles through the parent chain and the canvas scale.
#include "platform/ui/ui_geometry.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/canvas_view_fixture.h"

namespace {

using namespace platform;

using testsupport::CanvasView;

// Places a label under a moved and doubled panel on a scaled canvas and checks the screen
// rectangle worked out for it. The panel is then turned, and the same label is measured again, so
// the second result depends on the parent's rotation as well. The result is optional: an object
// outside a canvas has no screen rectangle.
TEST_F(CanvasView, ScreenRectsFollowTheParentChainAndTheCanvasScale) {
  engine.setScreenSize(1200, 800);
  canvasObject->getComponent<Canvas>()->referenceResolution = {1536, 1024};  // 0.78125 pixels a unit
  GameObject& parent = world.createObject("panel", canvasObject);
  parent.setLocalPosition({100, 0, 0});
  parent.setLocalScale({2, 2, 1});
  GameObject& child = uiObject("label", {50, 50}, {200, 100}, &parent);
  // A zero pivot makes the object's position the rectangle's minimum corner: x = 100 + 2 * 50 =
  // 200 units from the canvas centre, so r->x = 600 + 156.25 = 756.25.
  child.getComponent<RectTransform>()->pivot = {0, 0};
  auto r = uiScreenRect(child);
  ASSERT_TRUE(r.has_value());
  EXPECT_FLOAT_EQ(r->x, 600 + 200 * 0.78125f);
  EXPECT_FLOAT_EQ(r->y, 400 + 100 * 0.78125f);
  EXPECT_FLOAT_EQ(r->w, 400 * 0.78125f);
  EXPECT_FLOAT_EQ(r->h, 200 * 0.78125f);
  auto tap = screenPointOf(child);
  ASSERT_TRUE(tap.has_value());
  EXPECT_FLOAT_EQ(tap->x, r->x + r->w / 2);

  // The label's offset (100, 100) turns to (-100, 100), so its corner lies at x = 0 and the
  // 200-unit side runs from there to x = -200.
  parent.setLocalEulerAngles({0, 0, 90});
  r = uiScreenRect(child);
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(r->w, 200 * 0.78125f, 1e-3f) << "turned a quarter: width and height swap";
  EXPECT_NEAR(r->h, 400 * 0.78125f, 1e-3f);
  EXPECT_NEAR(r->x + r->w, 600, 1e-3f) << "it now reaches left from the canvas centre";

  EXPECT_FALSE(uiScreenRect(world.createObject("in the world")).has_value());
  GameObject& bare = world.createObject("bare", canvasObject);
  r = uiScreenRect(bare);
  ASSERT_TRUE(r.has_value());
  EXPECT_FLOAT_EQ(r->w, 100 * 0.78125f) << "no RectTransform: 100 x 100";
}

}  // namespace
