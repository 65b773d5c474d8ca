// Presses on UI buttons: what counts as a click, where presses go, touches, and what the pointer is over.
#include "platform/ui/ui_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/button_scene.h"

namespace {

using namespace platform;
using testsupport::ButtonScene;

// Drives a button scene with queued pointer and touch events and counts the clicks that come out.
// Events take effect when a frame runs, so each check follows a press, a release or a runFrame
// call. A table varies the scene and the two pointer positions, and the later tests repeat the
// click rule with touches and look at the button while it is held.
constexpr Vec2 kOn{150, 100};  // the button's centre on the screen
constexpr Vec2 kOff{20, 20};

TEST(UiButton, ClickIsPressAndReleaseOverTheSameClickableButton) {
  struct Case {
    const char* name;
    std::function<void(ButtonScene&)> setup;
    Vec2 down, up;
    size_t clicks;
  };
  const std::vector<Case> cases = {
      {"pressed and released on it", [](ButtonScene&) {}, kOn, kOn, 1},
      {"near its corner", [](ButtonScene&) {}, {195, 55}, {104, 146}, 1},
      {"released elsewhere", [](ButtonScene&) {}, kOn, kOff, 0},
      {"pressed elsewhere", [](ButtonScene&) {}, kOff, kOn, 0},
      {"not interactable", [](ButtonScene& s) { s.button->interactable = false; }, kOn, kOn, 0},
      {"button disabled", [](ButtonScene& s) { s.button->setEnabled(false); }, kOn, kOn, 0},
      {"object inactive", [](ButtonScene& s) { s.buttonObject->setActive(false); }, kOn, kOn, 0},
      {"canvas disabled", [](ButtonScene& s) { s.canvas->getComponent<Canvas>()->setEnabled(false); }, kOn, kOn, 0},
      {"covered by a later image",
       [](ButtonScene& s) {
         s.uiObject("cover", {0, 0}, {300, 200}).addComponent<Image>();
       },
       kOn, kOn, 0},
      {"covered by an image that lets presses through",
       [](ButtonScene& s) {
         // This is the same cover as in the case before, so the changed click count comes from
         // raycastTarget alone.
         s.uiObject("cover", {0, 0}, {300, 200}).addComponent<Image>().raycastTarget = false;
       },
       kOn, kOn, 1},
      {"covered by another canvas above",
       [](ButtonScene& s) {
         GameObject& top = s.world.createObject("Top");
         auto& c = top.addComponent<Canvas>();
         c.referenceResolution = {300, 200};
         // The popup sits under this second canvas, so the canvas order has to decide who gets the
         // press, not the order of siblings.
         c.sortingOrder = 1;
         s.uiObject("popup", {0, 0}, {300, 200}, &top).addComponent<Image>();
       },
       kOn, kOn, 0},
      {"on a label of the button",
       [](ButtonScene& s) {
         // The press lands on the child's centre, 20 to the right of the button's centre, and must
         // still click the button that contains it.
         s.uiObject("label", {20, 0}, {40, 40}, s.buttonObject).addComponent<Text>().text = "Go";
       },
       {170, 100},
       {170, 100},
       1},
      {"turned with its parent",
       [](ButtonScene& s) {
         // A quarter-turn's half swings the stretched local y axis towards (-1, 1), so the points
         // 60 left and 60 up, and 60 right and 60 down, lie on that axis, about 85 from the
         // centre.
         s.buttonObject->setLocalEulerAngles({0, 0, 45});
         s.buttonObject->setLocalScale({0.5f, 2, 1});
       },
       {150 - 60, 100 + 60},
       {150 + 60, 100 - 60},
       1},  // along its long, turned side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case keeps recorded clicks and changed flags from reaching the next
    // one.
    ButtonScene s;
    c.setup(s);
    s.press(c.down);
    EXPECT_EQ(s.clicks(), 0u) << "nothing happens before the release";
    s.release(c.up);
    EXPECT_EQ(s.clicks(), c.clicks);
    // The listener from content and the one from code must agree: both ran or neither did.
    EXPECT_EQ(s.hooks.only("mark").size() > 0, s.hooks.indexOf("code listener") >= 0);
  }
}

TEST(UiButton, TouchesClickToo) {
  ButtonScene s;
  s.engine.input().queueTouch(1, TouchPhase::Began, kOn);
  s.engine.runFrame(1.0 / 60);
  s.engine.input().queueTouch(1, TouchPhase::Ended, kOn);
  s.engine.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 1u);
  // A tap that starts and ends within one frame.
  s.engine.input().queueTouch(2, TouchPhase::Began, kOn);
  // Both events wait in the queue for the same frame, so they must be handled one by one; looking
  // at the final touch state alone would miss the tap.
  s.engine.input().queueTouch(2, TouchPhase::Ended, kOn);
  s.engine.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 2u);
  // Slid off before lifting.
  s.engine.input().queueTouch(3, TouchPhase::Began, kOn);
  s.engine.runFrame(1.0 / 60);
  s.engine.input().queueTouch(3, TouchPhase::Ended, kOff);
  s.engine.runFrame(1.0 / 60);
  EXPECT_EQ(s.clicks(), 2u);
}

TEST(UiButton, PointerOverUiAndTheHeldLook) {
  ButtonScene s;
  EXPECT_TRUE(pointerOverUi(s.world, kOn));
  EXPECT_FALSE(pointerOverUi(s.world, kOff));
  s.press(kOn);
  EXPECT_TRUE(s.button->pressed());
  EXPECT_LT(buttonTint(*s.button).r, 1.0f);
  s.release(kOff);
  EXPECT_FALSE(s.button->pressed());
}

}  // namespace
