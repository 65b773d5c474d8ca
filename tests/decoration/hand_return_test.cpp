// The hand button: finishing the nail, freezing decorations, undoing the zoom, re-opening the other nails a
// moment later, and the closing layout after the fifth nail.
#include <gtest/gtest.h>

#include <string>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/tween/tween_service.h"

namespace {

using decotest::DecorationScene;
using platform::GameObject;

// Panels that a press of the hand button slides down to a local y of -400.
const char* const kPanels[] = {"colorsPanel", "Animal_Masks_Panel", "Pattern_Masks_Panel", "Stickers_Masks_Panel"};
// Buttons that the closing layout shrinks to zero scale after the fifth nail.
const char* const kToolButtons[] = {"bgBtn", "thickBtnBtn", "handBtn", "nailButton", "zoomInBtn", "zoomDownBtn"};

// A press acts in stages: some effects are immediate, others are complete after 0.5 s or 1 s, and
// the nails reopen at 1.1 s. The tests step the clock between checks, so a changed delay in the
// controller shows up here as a failed stage.
class HandReturnTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
  }
  // Choose a nail and let the zoom settle.
  void chooseNail(int nail) {
    scene.call("nailSelectedFun", nail);
    scene.runFor(1.0);
  }
  // Finish `nail` with the hand button and let the whole sequence run.
  void finishNail(int nail) {
    // The 1.2 s wait at the end goes past the reopening at 1.1 s, so when this returns the
    // remaining nails can be chosen again and calls can follow one another.
    chooseNail(nail);
    scene.call("resetPositionFun");
    scene.runFor(1.2);
  }
  int infoLines(const std::string& text) { return static_cast<int>(scene.log.countExactly(text)); }
};

// With nail number 0 the press must end before any effect. The wait of 1.5 s is longer than the
// whole sequence, so a delayed step that was started by mistake would still be noticed.
TEST_F(HandReturnTest, BeforeAnyNailThePressDoesNothing) {
  GameManager::Instance().selectedNailNumber = 0;
  // The number of tweens must be the same after the wait, which shows that no animation was left
  // behind.
  const size_t tweens = scene.engine.tweens().count();
  const int clicks = DecorationScene::plays(scene.controller().clickingSound);
  scene.call("resetPositionFun");
  scene.runFor(1.5);
  EXPECT_EQ(scene.controller().finishedNails(), 0);
  EXPECT_EQ(infoLines("COUNT = 0"), 0);
  EXPECT_EQ(scene.engine.tweens().count(), tweens);
  EXPECT_EQ(DecorationScene::plays(scene.controller().clickingSound), clicks);
  EXPECT_TRUE(scene.log.errors.empty());
}

// Everything up to the first wait is checked in the same moment as the press, with no frame in
// between. Only the shrinking button, the sliding panels and the zoom are given time.
TEST_F(HandReturnTest, FirstPressCommitsTheNailAndPutsTheToolsAwayAtOnce) {
  chooseNail(2);
  scene.call("nailPoslishSelected", 3);  // arms the brush and marks work as not yet committed
  auto& c = scene.controller();
  ASSERT_TRUE(c.hasUncommittedWork());
  // A decoration placed earlier on this nail, and one of another family.
  GameObject& pattern = scene.obj("pattern_1");
  // Tag and collider are set by hand to stand for a decoration placed earlier. The sticker below
  // gets a collider but no tag, as the counterexample that must stay active.
  pattern.setTag("patternMask");
  pattern.getComponent<platform::BoxCollider>()->setEnabled(true);
  GameObject& tattoo = scene.obj("tatoo_2");
  tattoo.setTag("tatoosMask");
  tattoo.getComponent<platform::BoxCollider>()->setEnabled(true);
  GameObject& untagged = scene.obj("sticker_1");
  untagged.getComponent<platform::BoxCollider>()->setEnabled(true);
  // x and z get values of their own, so the later checks can show that the slide changes y alone.
  for (const char* panel : kPanels) scene.obj(panel).setLocalPosition({3, -275, 0.5f});
  // This button and the brush are put out of their resting state, so that shrinking the one and
  // sending the other home are visible changes.
  scene.obj("nextBtn").setLocalScale({1, 1, 1});
  scene.obj("brush_red").setLocalPosition({1, 1, 0});
  const platform::Vec3 patternAt = pattern.localPosition();
  const int clicks = DecorationScene::plays(c.clickingSound);

  scene.call("resetPositionFun");
  // Nail 2 is index 1 in both lists, and index 0 is checked as a neighbour that must not be
  // marked.
  EXPECT_EQ(c.nailButtons[1]->tag(), "nailPainted");
  EXPECT_EQ(c.coloredNails[1]->tag(), "nailPainted");
  EXPECT_EQ(c.nailButtons[0]->tag(), "Untagged");
  // The line logs the count before it is raised, so the first press prints 0 while finishedNails()
  // already gives 1.
  EXPECT_EQ(infoLines("COUNT = 0"), 1);
  EXPECT_EQ(c.finishedNails(), 1);
  EXPECT_FALSE(scene.buttonEnabled("thickBtnBtn"));
  EXPECT_FALSE(scene.buttonEnabled("handBtn"));
  EXPECT_FALSE(scene.buttonEnabled("zoomInBtn"));
  EXPECT_FALSE(scene.buttonEnabled("zoomDownBtn"));
  EXPECT_EQ(c.lastPlacedNumber(), 0);
  EXPECT_FALSE(pattern.getComponent<platform::BoxCollider>()->enabled());
  EXPECT_FALSE(tattoo.getComponent<platform::BoxCollider>()->enabled());
  EXPECT_TRUE(untagged.getComponent<platform::BoxCollider>()->enabled()) << "only tagged decorations freeze";
  EXPECT_EQ(DecorationScene::plays(c.clickingSound), clicks + 1);
  // Polish 3 was chosen, and polishes are numbered from 1, so the coloured layer gets the entry at
  // index 2.
  EXPECT_EQ(c.coloredNails[1]->getComponent<platform::SpriteMask>()->sprite, scene.nailColour(2));
  EXPECT_FALSE(c.hasUncommittedWork());
  EXPECT_FALSE(c.spinFed());
  EXPECT_EQ(c.panelStage(), 0);
  EXPECT_TRUE(scene.comp<platform::BoxCollider>("brush_red")->enabled());
  EXPECT_FALSE(GameManager::Instance().paintingFlag);
  EXPECT_EQ(scene.obj("brush_red").localPosition(), (platform::Vec3{4.32f, 0.62f, 0}));

  scene.runFor(0.5);
  EXPECT_NEAR(scene.obj("nextBtn").localScale().x, 0, 1e-5);
  EXPECT_NEAR(scene.obj("nextBtn").localScale().y, 0, 1e-5);
  for (const char* panel : kPanels) {
    const auto p = scene.obj(panel).localPosition();
    EXPECT_NEAR(p.y, -400, 1e-3) << panel;
    EXPECT_FLOAT_EQ(p.x, 3) << panel;
    EXPECT_FLOAT_EQ(p.z, 0.5f) << panel;
  }
  scene.runFor(0.5);
  GameObject& z = scene.obj("zoomed_Object");
  EXPECT_NEAR(z.position().x, 0, 1e-4);
  EXPECT_NEAR(z.position().y, 0, 1e-4);
  EXPECT_NEAR(z.localScale().x, 1, 1e-5);
  EXPECT_NEAR(z.localScale().y, 1, 1e-5);
  // Wrapping first keeps an angle just under 360 degrees from failing the comparison with 0.
  EXPECT_NEAR(platform::wrapDegrees(z.eulerAngles().z), 0, 1e-3);
  EXPECT_EQ(pattern.localPosition(), patternAt) << "a placed decoration keeps its place on the hand";
}

// The clock stops one frame short of 1.1 s, where every nail must still be closed, and then moves
// by that single frame. This pins the delay to the frame, so it fails if the reopening comes early
// or late.
TEST_F(HandReturnTest, OtherNailsReopenOnePointOneSecondsAfterThePress) {
  chooseNail(2);
  auto& c = scene.controller();
  scene.call("resetPositionFun");
  scene.runFor(1.1 - DecorationScene::kFrame);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(c.nailButtons[i]->getComponent<PixkitButton>()->enabled()) << i;
    EXPECT_FALSE(c.IndicatorLists[i]->activeSelf()) << i;
  }
  EXPECT_FALSE(scene.comp<platform::ParticleSystem>("afterSpirit_P (5)")->isPlaying());
  scene.frame();
  for (int i = 0; i < 5; ++i) {
    // Index 1 is nail 2, the one just finished: it stays closed, without indicator or particles,
    // while the other four reopen.
    const bool chosen = i == 1;
    EXPECT_EQ(c.nailButtons[i]->getComponent<PixkitButton>()->enabled(), !chosen) << i;
    EXPECT_EQ(c.IndicatorLists[i]->activeSelf(), !chosen) << i;
    EXPECT_EQ(c.IndicatorParticles[i]->isPlaying(), !chosen) << i;
  }
  EXPECT_TRUE(scene.comp<platform::ParticleSystem>("afterSpirit_P (5)")->isPlaying());
  EXPECT_FLOAT_EQ(scene.obj("homeBtn").localScale().x, 0) << "no closing layout before the fifth nail";
  EXPECT_EQ(DecorationScene::plays(c.awesomeSound), 0);
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

// Four nails are finished in full first, because the closing layout depends on the count reaching
// five. The sound marks its start at 1.1 s, the tools are gone 0.1 s later, and the three closing
// buttons stand at half scale 1 s after the sound.
TEST_F(HandReturnTest, TheFifthNailBringsTheClosingLayout) {
  for (int nail = 1; nail <= 4; ++nail) finishNail(nail);
  ASSERT_EQ(scene.controller().finishedNails(), 4);
  EXPECT_EQ(DecorationScene::plays(scene.controller().awesomeSound), 0);

  chooseNail(5);
  // Switched on by hand, so that there is something for the sequence to switch off.
  for (const char* name : {"zoomInBtn", "zoomDownBtn"}) scene.obj(name).getComponent<PixkitButton>()->setEnabled(true);
  scene.call("resetPositionFun");
  // Logged before the increment, so the fifth press prints 4.
  EXPECT_EQ(infoLines("COUNT = 4"), 1);
  EXPECT_EQ(scene.controller().finishedNails(), 5);
  scene.runFor(1.1 - DecorationScene::kFrame);
  EXPECT_EQ(DecorationScene::plays(scene.controller().awesomeSound), 0);
  scene.frame();
  EXPECT_EQ(DecorationScene::plays(scene.controller().awesomeSound), 1);
  EXPECT_FALSE(scene.buttonEnabled("zoomInBtn"));
  EXPECT_FALSE(scene.buttonEnabled("zoomDownBtn"));
  scene.runFor(0.1);
  for (const char* name : kToolButtons) {
    EXPECT_NEAR(scene.obj(name).localScale().x, 0, 1e-5) << name;
    EXPECT_NEAR(scene.obj(name).localScale().y, 0, 1e-5) << name;
  }
  scene.runFor(0.9);
  for (const char* name : {"homeBtn", "screenShotBtn", "nextCustomerBtn"}) {
    EXPECT_NEAR(scene.obj(name).localScale().x, 0.5f, 1e-5) << name;
    EXPECT_NEAR(scene.obj(name).localScale().y, 0.5f, 1e-5) << name;
  }
  // The reopening step skips finished nails, and by now that is all five.
  for (auto& button : scene.controller().nailButtons)
    EXPECT_FALSE(button->getComponent<PixkitButton>()->enabled()) << "every nail is taken: " << button->name();
}

// The polish number is written straight into the game state without calling the polish method, so
// a valid colour is known but no work is marked. The commit depends on that mark and not on the
// number alone.
TEST_F(HandReturnTest, WithoutCommittedWorkTheColouredLayerKeepsItsSprite) {
  chooseNail(4);
  auto* mask = scene.controller().coloredNails[3]->getComponent<platform::SpriteMask>();
  const platform::SpriteRef before = mask->sprite;
  GameManager::Instance().nailSelectedColor = 2;
  ASSERT_FALSE(scene.controller().hasUncommittedWork());
  scene.call("resetPositionFun");
  EXPECT_EQ(mask->sprite, before);
}

TEST(HandReturn, WorkWithoutAListedPolishKeepsTheLayersSpriteAndTheReturnGoesOn) {
  // Polish 0 is a decoration placed before any polish was chosen: everyday play, no error line. A number
  // past the list is one no bottle sends: reported.
  struct Case {
    int polish;
    size_t errors;
  };
  // Every case gets a fresh scene, so the second press does not start from a nail that the first
  // has already finished.
  for (const Case c : {Case{0, 0}, Case{9, 1}}) {
    SCOPED_TRACE(::testing::Message() << "polish " << c.polish);
    DecorationScene s;
    s.begin();
    s.runFor(1.6);
    s.call("nailSelectedFun", 1);
    s.runFor(1);
    // This call marks the work as uncommitted. The number is then overwritten, which gives a
    // commit that is due but has no entry in the polish list.
    s.call("nailPoslishSelected", 2);
    GameManager::Instance().nailSelectedColor = c.polish;
    auto* mask = s.controller().coloredNails[0]->getComponent<platform::SpriteMask>();
    const platform::SpriteRef before = mask->sprite;
    // Cleared just before the press, so the count covers only what the press reports.
    s.log.clear();
    s.call("resetPositionFun");
    EXPECT_EQ(s.log.errors.size(), c.errors);
    if (c.errors) {
      EXPECT_EQ(s.log.errorsMentioning({"resetPositionFun", "9", "nailsCollection"}), 1u);
    }
    EXPECT_EQ(mask->sprite, before);
    // The missing polish must not stop the rest: the mark is cleared, the zoom is undone and the
    // other nails reopen at the usual time.
    EXPECT_FALSE(s.controller().hasUncommittedWork());
    s.runFor(1.1);
    EXPECT_NEAR(s.obj("zoomed_Object").localScale().x, 1, 1e-5);
    EXPECT_TRUE(s.buttonEnabled("nail_2"));
  }
}

}  // namespace
