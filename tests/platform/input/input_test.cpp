// What game code reads of the pointer and the touches while a modal overlay owns them: nothing, from the
// press it was open for until that press is lifted, while the overlay's own controls read the raw state.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "platform/ui/modal_overlay.h"

namespace {

using namespace platform;

// Queued input takes effect when a frame runs, while opening or closing the overlay is felt by the
// next read, without a frame. The tests rely on that difference to change the overlay in the
// middle of a press. The overlay starts closed, so input belongs to the game until a test opens
// it.
struct InputScene {
  Engine engine{EngineOptions{}};
  Input& input = engine.input();
  GameObject& overlay = engine.world().createObject("overlay");

  InputScene() {
    overlay.addComponent<ModalOverlay>();
    overlay.setActive(false);
  }
  void frame() { engine.runFrame(1.0 / 60); }
  // Runs a frame for each event, so a check right after it sees the phase just queued.
  void touch(int finger, TouchPhase phase) {
    input.queueTouch(finger, phase, {10.0f * finger, 20});
    frame();
  }
  // Lists what the game may see; the unfiltered touches are in raw().
  std::vector<int> fingers() const {
    std::vector<int> out;
    for (auto& t : input.touches()) out.push_back(t.fingerId);
    return out;
  }
};

TEST(Input, ThePointerAnOverlayWasOpenForStaysHiddenUntilItIsLifted) {
  InputScene s;
  s.overlay.setActive(true);
  s.input.queuePointerButton(true);
  s.frame();
  EXPECT_TRUE(s.input.raw().pressed && s.input.raw().held) << "the overlay's controls see it";
  EXPECT_FALSE(s.input.pointerPressedThisFrame());
  EXPECT_FALSE(s.input.pointerHeld());
  s.overlay.setActive(false);
  EXPECT_FALSE(s.input.pointerHeld()) << "closed in the middle of the press: the press is still its own";
  s.frame();
  EXPECT_FALSE(s.input.pointerHeld());
  s.input.queuePointerButton(false);
  s.frame();
  // The lift reaches the raw state but not the game, which would otherwise get a release with no
  // press before it.
  EXPECT_TRUE(s.input.raw().released);
  EXPECT_FALSE(s.input.pointerReleasedThisFrame());
  s.input.queuePointerButton(true);
  s.frame();
  EXPECT_TRUE(s.input.pointerPressedThisFrame()) << "the next press is the game's";
  EXPECT_TRUE(s.input.pointerHeld());
  EXPECT_FALSE(s.input.pointerTaken());
  // Opened while that press is held: the game loses it at once, in the same frame, and can tell.
  s.overlay.setActive(true);
  EXPECT_FALSE(s.input.pointerHeld());
  EXPECT_FALSE(s.input.pointerPressedThisFrame());
  // Lets the game tell a press that was taken away from one that was lifted, as pointerHeld is
  // false for both.
  EXPECT_TRUE(s.input.pointerTaken());
  s.overlay.setActive(false);
  s.input.queuePointerButton(false);
  s.frame();
  EXPECT_TRUE(s.input.pointerTaken()) << "until it is lifted";
  // The frame of the lift still counts as taken; the one after it is free.
  s.frame();
  EXPECT_FALSE(s.input.pointerTaken());
}

TEST(Input, TouchesAnOverlayHadStayHiddenUntilLifted) {
  InputScene s;
  s.touch(1, TouchPhase::Began);
  EXPECT_EQ(s.fingers(), std::vector<int>{1});
  s.overlay.setActive(true);
  EXPECT_EQ(s.fingers(), std::vector<int>{}) << "taken the moment it opens";
  EXPECT_EQ(s.input.touch(1), nullptr);
  EXPECT_TRUE(s.input.touchTaken(1));
  ASSERT_NE(s.input.raw().touch(1), nullptr);
  // Begins while the overlay is open, so it belongs to the overlay even after that closes, just
  // like finger 1, which was down before.
  s.touch(2, TouchPhase::Began);
  EXPECT_EQ(s.fingers(), std::vector<int>{});
  EXPECT_EQ(s.input.raw().touches.size(), 2u);

  s.overlay.setActive(false);
  s.touch(3, TouchPhase::Began);
  EXPECT_EQ(s.fingers(), std::vector<int>{3}) << "fingers 1 and 2 were the overlay's";
  s.touch(1, TouchPhase::Ended);
  EXPECT_EQ(s.fingers(), std::vector<int>{3}) << "its lift is hidden too";
  // Leaves the frame of the lift behind before finger 1 is pressed again, so the same id starts
  // anew as the game's.
  s.frame();
  s.touch(1, TouchPhase::Began);
  // The inner parentheses are needed: without them the macro would split its arguments at the
  // comma in the list.
  EXPECT_EQ(s.fingers(), (std::vector<int>{3, 1}))
      << "a new press of finger 1 is the game's; finger 2 is still held for the overlay";
  ASSERT_NE(s.input.touch(1), nullptr);
  EXPECT_EQ(s.input.touch(1)->phase, TouchPhase::Began);
  EXPECT_FALSE(s.input.touchTaken(1));
  EXPECT_TRUE(s.input.touchTaken(2));
}

}  // namespace
