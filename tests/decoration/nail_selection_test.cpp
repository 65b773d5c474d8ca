// Choosing a nail: the zoom and its timing, the locks and markers, the paint-dot template; the size buttons;
// the nail-shape cycle.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "interaction/mask_script.h"
#include "interaction/pixkit_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_service.h"

namespace {

using decotest::DecorationScene;
using platform::GameObject;

// Each test gets the shared scene at 1.6 s, just past the opening's last timed step at 1.5 s, so
// later calls and sounds come from the test alone.
class NailSelectionTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);  // the opening is over
    zoomed().setPosition({0, 0, 0.25f});
  }
  GameObject& zoomed() { return scene.obj("zoomed_Object"); }
  // Counts direct children by tag only. A reference that no longer resolves to an object is
  // skipped before its tag is read.
  int dotsOnZoomedObject() {
    int n = 0;
    for (auto& child : zoomed().children())
      if (child.get() && child->tag() == decotest::kDotTag) ++n;
    return n;
  }
};

// The end pose of one nail's zoom: scale applies to x and y alike, and angle is the z rotation in
// degrees.
struct ZoomRow {
  int nail;
  float x, y, scale, angle;
};

TEST(NailSelection, EveryNailZoomsToItsPoseInExactlyOneSecond) {
  const ZoomRow rows[] = {
      {1, -13.03f, -8.37f, 6.4f, 15.0f}, {2, -5.48f, -11.3f, 5.6f, 3.4f},         {3, -0.07f, -11.26f, 4.8f, 0.67f},
      {4, 4.16f, -10.09f, 4.8f, -5.9f},  {5, 11.69f, 0.42f, 4.038163f, -31.805f},
  };
  for (const ZoomRow& row : rows) {
    SCOPED_TRACE(::testing::Message() << "nail " << row.nail);
    // A new scene for every row, because the half-way checks assume a start at x 0 and scale 1,
    // which the previous row's zoom would have changed.
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    GameObject& z = s.obj("zoomed_Object");
    // Starting at x 0 makes the half-way x simply row.x / 2. The odd z of 0.25 would show up any
    // zoom that also wrote z.
    z.setPosition({0, 0, 0.25f});
    s.call("nailSelectedFun", row.nail);
    s.runFor(0.5);
    // For nail 1, x runs from 0 to -13.03, so it must be -6.515 after 0.5 s. An eased curve with
    // another midpoint would fail here.
    EXPECT_NEAR(z.position().x, row.x / 2, 1e-4) << "linear: half way at half time, nail " << row.nail;
    // Scale starts at 1, not 0, so the midpoint for nail 1 is (1 + 6.4) / 2 = 3.7.
    EXPECT_NEAR(z.localScale().y, (1 + row.scale) / 2, 1e-4) << row.nail;
    s.runFor(0.5);
    EXPECT_NEAR(z.position().x, row.x, 1e-4) << row.nail;
    EXPECT_NEAR(z.position().y, row.y, 1e-4) << row.nail;
    EXPECT_FLOAT_EQ(z.position().z, 0.25f) << "z is left alone, nail " << row.nail;
    EXPECT_NEAR(z.localScale().x, row.scale, 1e-4) << row.nail;
    EXPECT_NEAR(z.localScale().y, row.scale, 1e-4) << row.nail;
    EXPECT_FLOAT_EQ(z.localScale().z, 1) << row.nail;
    // Only the direction matters: if -5.9 is read back as 354.1, the difference of 360 wraps to 0
    // and still passes.
    EXPECT_NEAR(platform::wrapDegrees(z.eulerAngles().z - row.angle), 0, 1e-3) << row.nail;
    EXPECT_FALSE(s.engine.tweens().isTweening(z.slotId())) << "done after 1 s, nail " << row.nail;
  }
}

TEST_F(NailSelectionTest, TickButtonAndCallout0ComeOneSecondAfterThePress) {
  // Sounds are compared with a count taken just before the call, so earlier plays don't matter.
  const int clicks = DecorationScene::plays(scene.controller().clickingSound);
  scene.call("nailSelectedFun", 3);
  EXPECT_EQ(DecorationScene::plays(scene.controller().clickingSound), clicks + 1);
  EXPECT_TRUE(scene.buttonEnabled("handBtn"));
  // Stopping one frame short of the second and then running a single frame pins the delay to that
  // frame, neither earlier nor later.
  scene.runFor(1.0 - DecorationScene::kFrame);
  EXPECT_FALSE(scene.buttonEnabled("thickBtnBtn"));
  EXPECT_EQ(scene.calloutPlays(0), 0);
  scene.frame();
  EXPECT_TRUE(scene.buttonEnabled("thickBtnBtn"));
  EXPECT_EQ(scene.calloutPlays(0), 1);
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

TEST_F(NailSelectionTest, TheChosenNailIsMarkedAndEveryNailLocked) {
  scene.call("nailSelectedFun", 2);
  auto& c = scene.controller();
  EXPECT_EQ(GameManager::Instance().selectedNailNumber, 2);
  for (int i = 0; i < 5; ++i) {
    // Nail numbers start at 1 and the lists at 0, so nail 2 is entry 1.
    const bool chosen = i == 1;
    EXPECT_FALSE(c.nailButtons[i]->getComponent<PixkitButton>()->enabled()) << i;
    EXPECT_FALSE(c.IndicatorLists[i]->activeSelf()) << i;
    EXPECT_FALSE(c.IndicatorParticles[i]->isPlaying()) << i;
    // The name "item" is the mark of the chosen nail. It must appear on the button, the indicator
    // and the particles of that one entry and on no other.
    EXPECT_EQ(c.nailButtons[i]->name() == "item", chosen) << i;
    EXPECT_EQ(c.IndicatorLists[i]->name() == "item", chosen) << i;
    EXPECT_EQ(c.IndicatorParticles[i]->gameObject().name() == "item", chosen) << i;
    // Collider and Mask_Script switch in opposite ways: the chosen nail loses its button collider
    // and gains its script, while the other four keep the collider and have the script off.
    EXPECT_EQ(c.nailButtons[i]->getComponent<platform::BoxCollider>()->enabled(), !chosen) << i;
    EXPECT_EQ(c.maskColliders[i]->getComponent<Mask_Script>()->enabled(), chosen) << i;
  }
  // Two seconds carry the scene past the step at 1 s, which must not switch the collider back on
  // or rename the button.
  scene.runFor(2);
  EXPECT_FALSE(c.nailButtons[1]->getComponent<platform::BoxCollider>()->enabled()) << "stays off";
  EXPECT_EQ(c.nailButtons[1]->name(), "item");
}

TEST_F(NailSelectionTest, EachSelectionMakesAFreshTemplateAndLaysThatNailsGrid) {
  auto& c = scene.controller();
  scene.call("nailSelectedFun", 1);
  // Kept as a plain pointer because the next selection puts another object in maskk, and the two
  // have to be compared.
  GameObject* first = c.maskk.get();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isAsset()) << "a copy in the scene, not the resource itself";
  EXPECT_EQ(first->tag(), decotest::kDotTag);
  EXPECT_NE(first->getComponent<platform::SpriteRenderer>(), nullptr);
  EXPECT_NE(first->getComponent<platform::SpriteMask>(), nullptr);
  EXPECT_EQ(dotsOnZoomedObject(), 0) << "the grid is laid by the Mask_Script's start hook, a frame later";
  scene.frame();
  const int grid = dotsOnZoomedObject();
  EXPECT_GT(grid, 0);

  scene.call("nailSelectedFun", 4);
  GameObject* second = c.maskk.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(c.maskk, first->ref());
  EXPECT_TRUE(first->ref()) << "the earlier template stays in the scene";
  scene.frame();
  // The count takes in every tagged child, whichever nail laid it, so the second grid shows as
  // growth over the first count and not merely as a number above zero.
  EXPECT_GT(dotsOnZoomedObject(), grid) << "nail 4 gets its own grid";
}

TEST(NailSelection, MissingDotResourceLeavesNoTemplateAndTheRestRuns) {
  DecorationScene s{{.maskPrefab = false}};
  s.begin();
  s.runFor(1.6);
  // Drops whatever the opening logged, so the error found below must come from the selection.
  s.log.clear();
  s.call("nailSelectedFun", 3);
  s.runFor(1);
  // The reference stays empty, yet the zoom, the tick button and callout 0 must still happen: a
  // missing template may not end the selection early.
  EXPECT_FALSE(s.controller().maskk);
  EXPECT_GE(s.log.errorsMentioning({"msk"}), 1u);
  EXPECT_NEAR(s.obj("zoomed_Object").position().y, -11.26f, 1e-4);
  EXPECT_TRUE(s.buttonEnabled("thickBtnBtn"));
  EXPECT_EQ(s.calloutPlays(0), 1);
}

TEST(NailSelection, ANumberThatSelectsNoNailIsReportedAndTheRestRuns) {
  // 0 and 6 lie just outside the valid 1 to 5. The smallest int is there because a plain number -
  // 1 would overflow on it before any range check.
  for (int number : {0, 6, -1, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(::testing::Message() << "nail number " << number);
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    s.log.clear();
    s.call("nailSelectedFun", number);
    const auto errors = s.log.errors;
    ASSERT_FALSE(errors.empty()) << number;
    // Every logged error must name both the function and the rejected number, so a stray error
    // from some later step fails the test too.
    for (const auto& e : errors) {
      EXPECT_NE(e.find("nailSelectedFun"), std::string::npos) << e;
      EXPECT_NE(e.find(std::to_string(number)), std::string::npos) << e;
    }
    auto& c = s.controller();
    // The number is stored even though it selects nothing, so code that reads selectedNailNumber
    // can meet a value outside 1 to 5.
    EXPECT_EQ(GameManager::Instance().selectedNailNumber, number);
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(c.nailButtons[i]->getComponent<PixkitButton>()->enabled()) << number << " / " << i;
      EXPECT_FALSE(c.IndicatorLists[i]->activeSelf()) << number << " / " << i;
      EXPECT_NE(c.nailButtons[i]->name(), "item") << number << " / " << i;
      EXPECT_FALSE(c.maskColliders[i]->getComponent<Mask_Script>()->enabled()) << number << " / " << i;
    }
    // Checked straight after the call, when a valid number would already have its zoom running.
    EXPECT_FALSE(s.engine.tweens().isTweening(s.obj("zoomed_Object").slotId())) << "no zoom for " << number;
    s.runFor(1);
    EXPECT_TRUE(s.buttonEnabled("thickBtnBtn")) << number;
    EXPECT_EQ(s.calloutPlays(0), 1) << number;
  }
}

TEST_F(NailSelectionTest, HoldingTheSizeButtonsResizesAtTheirSpeedUntilReleased) {
  GameObject& deco = scene.obj("pattern_1");
  deco.setLocalScale({0.1f, 0.1f, 0.7f});
  // The size buttons act on whatever objectToBeRotated refers to, so the test sets it directly
  // without placing a decoration first.
  scene.controller().objectToBeRotated = &deco;

  scene.call("zoomInFun");
  // Distance 0.2 on x and y (0.283) at 0.05 per second: about 5.66 s to reach 0.3.
  scene.runFor(2);
  // The speed is measured along the x-y diagonal, not per axis: 2 s at 0.05 covers 0.1 of 0.2828,
  // so each axis grows by about 0.0707, to 0.1707.
  EXPECT_NEAR(deco.localScale().x, 0.1f + 0.2f * 2 / 5.6569f, 2e-3);
  scene.call("stopZoomingFun");
  const float held = deco.localScale().x;
  scene.runFor(1);
  EXPECT_FLOAT_EQ(deco.localScale().x, held) << "the release stops the growth";
  EXPECT_FLOAT_EQ(deco.localScale().z, 0.7f);

  deco.setLocalScale({0.1f, 0.1f, 0.7f});
  scene.call("zoomInFun");
  // 5.6 s is just short of the 5.657 s the whole way takes, and the next 0.1 s passes it, so the
  // two checks enclose the arrival.
  scene.runFor(5.6);
  EXPECT_LT(deco.localScale().x, 0.3f);
  scene.runFor(0.1);
  EXPECT_NEAR(deco.localScale().x, 0.3f, 1e-5);
  EXPECT_NEAR(deco.localScale().y, 0.3f, 1e-5);

  scene.call("zoomDownFun");  // 0.29 on x and y at 0.05 per second: about 8.2 s
  scene.runFor(4.1);
  // 4.1 s is half of the 8.2 s, so the scale should be midway between 0.3 and 0.01, which is
  // 0.155.
  EXPECT_NEAR(deco.localScale().x, (0.3f + 0.01f) / 2, 2e-3);
  scene.runFor(4.2);
  EXPECT_NEAR(deco.localScale().x, 0.01f, 1e-5);
}

TEST_F(NailSelectionTest, SizeButtonsWithoutADecorationOnlyClick) {
  scene.controller().objectToBeRotated = {};
  const int clicks = DecorationScene::plays(scene.controller().clickingSound);
  const size_t tweens = scene.engine.tweens().count();
  scene.call("zoomInFun");
  scene.call("zoomDownFun");
  scene.call("stopZoomingFun");
  // Three calls but two clicks: the release makes no sound.
  EXPECT_EQ(DecorationScene::plays(scene.controller().clickingSound), clicks + 2);
  EXPECT_EQ(scene.engine.tweens().count(), tweens);
  EXPECT_TRUE(scene.log.errors.empty());
}

TEST_F(NailSelectionTest, NailShapesCycleAndFinishedNailsKeepTheirs) {
  auto& c = scene.controller();
  // The tag goes on both the button and the coloured nail of entry 3, which is nail 4, since each
  // carries its own sprite.
  c.nailButtons[3]->setTag("nailPainted");
  c.coloredNails[3]->setTag("nailPainted");
  const platform::SpriteRef finishedShape = c.nailButtons[3]->getComponent<platform::SpriteRenderer>()->sprite;
  const int clicks = DecorationScene::plays(c.clickingSound);
  for (int press = 0; press < 4; ++press) {
    scene.call("nailChangeFun");
    // The first press shows entry 0, not 1, and the fourth wraps round to entry 0 again (3 % 3).
    const platform::SpriteRef want = scene.shape(press % 3);
    for (int i = 0; i < 5; ++i) {
      const auto shown = c.nailButtons[i]->getComponent<platform::SpriteRenderer>()->sprite;
      const auto masked = c.coloredNails[i]->getComponent<platform::SpriteMask>()->sprite;
      EXPECT_EQ(shown, i == 3 ? finishedShape : want) << "press " << press << ", nail " << i;
      // The finished nail's mask is compared with its button's sprite, so this also relies on the
      // two starting with the same shape.
      EXPECT_EQ(masked, i == 3 ? finishedShape : want) << "press " << press << ", nail " << i;
    }
  }
  EXPECT_EQ(DecorationScene::plays(c.clickingSound), clicks + 4);
}

TEST(NailShapes, AnEmptyShapeListIsReported) {
  DecorationScene s{{.shapeCount = 0}};
  s.begin();
  s.call("nailChangeFun");
  s.call("nailChangeFun");
  // One report for each press: the second call must not go quiet because the first has already
  // reported.
  EXPECT_EQ(s.log.errorsMentioning({"nailChangeFun", "handNailShapes"}), 2u);
}

}  // namespace
