// The "next" step through the tool panels: each stage's moves and commits, the closing of a nail, the
// closing layout at five nails, overlapping presses and a stage that names no list element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"

namespace {

using platform::BoxCollider;
using platform::ParticleSystem;

// The tests drive the scene in simulated frames of 1/60 s, so each time below is a frame count. A
// press runs the first part of showNextGrid at once. The panels have slid by 0.5 s, and the tail
// at 1.0 s advances the shared stage. Leaving stage 3 finishes the nail and brings the stage back
// to 0.
class ToolPanelsTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    // Set before begin() for each test, because some tests change the number to 4 or 0 through the
    // same Instance().
    GameManager::Instance().selectedNailNumber = 2;
    scene.begin();
    scene.runFor(1.6);  // the opening pop-in is over
  }
  decorationSceneScript& c() { return scene.controller(); }
  // One press of the next control.
  void next() { c().startSequence(c().showNextGrid()); }
  // One nail through all four panels, one press at a time.
  void finishNailThroughPanels() {
    // Four presses take the stage from 0 through 3 and back to 0. The 2.0 s after each press
    // outlasts the latest step timed here (1.9 s), so no two runs overlap.
    for (int i = 0; i < 4; ++i) {
      next();
      scene.runFor(2.0);
    }
  }
  float localY(const char* name) { return scene.obj(name).localPosition().y; }
  bool colliderOn(const char* name) { return scene.comp<BoxCollider>(name)->enabled(); }
  void setCollider(const char* name, bool on) { scene.comp<BoxCollider>(name)->setEnabled(on); }
  bool particlesPlaying(const char* name) { return scene.comp<ParticleSystem>(name)->isPlaying(); }
  float scaleX(const char* name) { return scene.obj(name).localScale().x; }
  int plays(const char* sound) { return scene.comp<platform::AudioSource>(sound)->plays(); }
};

TEST_F(ToolPanelsTest, PolishPanelGivesWayToAnimalMasksOnTime) {
  // The panel starts at the shown height, -275, so that ending at -400 proves a real slide. The
  // collider is switched on for the same reason: the press has to be what turns it off.
  scene.obj("colorsPanel").setLocalPosition({0, -275, 0});
  setCollider("brush_red", true);
  c().applyTatoos(1);  // something applied: isDone set, spin fed, hand button locked
  ASSERT_TRUE(c().hasUncommittedWork());
  ASSERT_FALSE(scene.buttonEnabled("handBtn"));
  const int clicks = plays("clickingSound");
  scene.log.clear();

  next();
  // No frame has run since the press, so the checks from here to the next runFor cover what
  // showNextGrid does before its first wait.
  EXPECT_EQ(scene.log.countExactly("Iteration_Number: 0"), 1u);
  EXPECT_TRUE(scene.buttonEnabled("handBtn"));
  EXPECT_TRUE(scene.buttonEnabled("zoomInBtn"));
  EXPECT_TRUE(scene.buttonEnabled("zoomDownBtn"));
  EXPECT_EQ(plays("clickingSound"), clicks + 1);
  EXPECT_FALSE(colliderOn("brush_red"));
  EXPECT_FALSE(c().hasUncommittedWork());

  scene.runFor(0.5);
  EXPECT_NEAR(localY("colorsPanel"), -400, 1e-3);
  EXPECT_NEAR(localY("Animal_Masks_Panel"), -275, 1e-3);
  EXPECT_FLOAT_EQ(scene.obj("Animal_Masks_Panel").localPosition().x, 0) << "only local y moves";

  // 30 + 29 = 59 frames, or 0.983 s, is the last moment before the tail. Checking both sides of
  // the 1.0 s frame fixes the tail to that exact frame.
  scene.frames(29);  // 0.98 s
  EXPECT_EQ(scene.calloutPlays(6), 0);
  EXPECT_EQ(c().panelStage(), 0);
  scene.frame();  // 1.0 s
  // Callout 6 plays in the tail of a run, so its count also tells how many stage changes have
  // completed.
  EXPECT_EQ(scene.calloutPlays(6), 1);
  EXPECT_EQ(c().panelStage(), 1);
  EXPECT_FALSE(c().spinFed());

  // 60 + 47 = 107 frames give 1.783 s; frame 108 is 1.8 s.
  scene.frames(47);  // 1.78 s
  EXPECT_FALSE(particlesPlaying("afterShower_P"));
  scene.frame();  // 1.8 s
  EXPECT_TRUE(particlesPlaying("afterShower_P"));
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

TEST_F(ToolPanelsTest, LeavingAnimalMasksCommitsTheLastAppliedMask) {
  next();
  scene.runFor(2.0);
  scene.obj("Animal_Masks_Panel").setLocalPosition({0, -275, 0});
  // Two masks go on, so the commit has to pick one: the tag checks below expect animal_3 tagged
  // and animal_1 left alone.
  c().applyAnimalMask(1);
  c().applyAnimalMask(3);  // the last one tapped wins
  setCollider("animal_1", true);
  scene.runFor(1.0);
  // This fixes where the bank stands with a mask applied. Without it, the later check at x 17.228
  // could pass with no slide at all.
  ASSERT_NEAR(scene.obj("ListBank").position().x, 6.899218f, 1e-4);

  next();
  EXPECT_EQ(scene.obj("animal_3").tag(), "animalMask");
  EXPECT_EQ(scene.obj("animal_1").tag(), "Untagged");
  for (const char* mask : {"animal_1", "animal_2", "animal_3", "animal_4"}) EXPECT_FALSE(colliderOn(mask)) << mask;
  EXPECT_FALSE(c().hasUncommittedWork());

  scene.runFor(0.5);
  EXPECT_NEAR(scene.obj("ListBank").position().x, 17.228f, 1e-4);
  EXPECT_NEAR(scene.obj("ListBank").position().y, 4.912f, 1e-4) << "the swatch bank slides on x only";
  EXPECT_NEAR(localY("Animal_Masks_Panel"), -400, 1e-3);
  EXPECT_NEAR(localY("Pattern_Masks_Panel"), -275, 1e-3);
  scene.runFor(0.5);
  EXPECT_EQ(c().panelStage(), 2);
}

// The same two presses with no mask applied: the panels still change places and the stage still
// reaches 2, but the commit is skipped without an error.
TEST_F(ToolPanelsTest, LeavingAnimalMasksWithNothingAppliedTagsNothing) {
  next();
  scene.runFor(2.0);
  next();
  scene.runFor(2.0);
  for (const char* mask : {"animal_1", "animal_2", "animal_3", "animal_4"})
    EXPECT_EQ(scene.obj(mask).tag(), "Untagged") << mask;
  EXPECT_NEAR(localY("Pattern_Masks_Panel"), -275, 1e-3);
  EXPECT_EQ(c().panelStage(), 2);
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

// A plain TEST, since each case builds a DecorationScene of its own inside the loop.
TEST(ToolPanels, LeavingAPanelAfterPlacingOnlyTheOtherFamilyTagsNothingQuietly) {
  // The tattoos share the animal panel and the faces the pattern panel: placing only those sets isDone
  // with no animal mask or pattern to commit, which children do every day.
  struct Case {
    // The value is also the number of presses needed to get there from stage 0: one for the animal
    // panel, two for the pattern panel.
    int panel;  // stage whose panel is left
    const char* placed;
    const char* listed;  // the family that would be tagged
  };
  for (const Case c : {Case{1, "applyTatoos", "animal_"}, Case{2, "applyExpressions", "pattern_"}}) {
    SCOPED_TRACE(c.placed);
    decotest::DecorationScene s;
    GameManager::Instance().selectedNailNumber = 2;
    s.begin();
    s.runFor(1.6);
    auto& ctl = s.controller();
    for (int i = 0; i < c.panel; ++i) {
      ctl.startSequence(ctl.showNextGrid());
      s.runFor(2.0);
    }
    // The operation is called by name because the table holds it as text.
    s.call(c.placed, 1);
    ASSERT_TRUE(ctl.hasUncommittedWork());
    ctl.startSequence(ctl.showNextGrid());
    EXPECT_FALSE(ctl.hasUncommittedWork());
    // The work flag has already been cleared, yet none of the four masks of the listed family may
    // carry a tag. For the first case these are animal_1 to animal_4.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.obj(c.listed + std::to_string(i)).tag(), "Untagged") << i;
    s.runFor(2.0);
    EXPECT_EQ(ctl.panelStage(), c.panel + 1);
    EXPECT_EQ(s.log.errors, std::vector<std::string>{});
  }
}

// Two presses lead to stage 2, the pattern panel. The third press is the one under test.
TEST_F(ToolPanelsTest, LeavingPatternsCommitsTheLastAppliedPattern) {
  next();
  scene.runFor(2.0);
  next();
  scene.runFor(2.0);
  c().applyPatters(2);
  scene.obj("pattern_2").setTag("Untagged");  // so that the commit itself shows
  setCollider("pattern_4", true);

  next();
  EXPECT_EQ(scene.obj("pattern_2").tag(), "patternMask");
  for (const char* p : {"pattern_1", "pattern_2", "pattern_3", "pattern_4"}) EXPECT_FALSE(colliderOn(p)) << p;
  EXPECT_FALSE(c().hasUncommittedWork());
  scene.runFor(0.5);
  EXPECT_NEAR(localY("Pattern_Masks_Panel"), -400, 1e-3);
  EXPECT_NEAR(localY("Stickers_Masks_Panel"), -275, 1e-3);
  scene.runFor(0.5);
  // Three runs have reached their tails by now, one for each stage change from 0 to 3.
  EXPECT_EQ(scene.calloutPlays(6), 3);
  EXPECT_EQ(c().panelStage(), 3);
}

TEST_F(ToolPanelsTest, LeavingStickersFinishesTheNailAndFreesTheOthers) {
  // Three whole nails are 12 presses, which leaves the stage at 0 again. The three presses after
  // that stop at stage 3, so the next one closes the fourth nail.
  for (int i = 0; i < 3; ++i) finishNailThroughPanels();
  ASSERT_EQ(c().finishedNails(), 3);
  for (int i = 0; i < 3; ++i) {
    next();
    scene.runFor(2.0);
  }
  ASSERT_EQ(c().panelStage(), 3);

  // Nail 2 is the one being worked on; the rest wait, locked and without hints.
  for (const char* taken : {"nail_2", "indicator_2", "indicator_particles_2"}) scene.obj(taken).setName("item");
  // Everything is locked, hidden and stopped first, so whatever is on after the press was turned
  // on by the press.
  for (auto& ref : c().nailButtons) ref->getComponent<PixkitButton>()->setEnabled(false);
  for (auto& ref : c().IndicatorLists) ref->setActive(false);
  for (auto& ps : c().IndicatorParticles) ps->stop();
  // One placed mask of each family, all with live colliders. The end of the nail must switch off
  // three of them and leave the expression's on.
  for (const auto& [name, tag] : {std::pair{"animal_1", "animalMask"}, std::pair{"pattern_1", "patternMask"},
                                  std::pair{"sticker_1", "stickerMask"}, std::pair{"expression_1", "expressionMask"}}) {
    scene.obj(name).setTag(tag);
    setCollider(name, true);
  }
  // The hand starts moved, enlarged and turned, so the return to position 0, scale 1 and angle 0
  // shows. Its z of 0.5 must survive that return.
  auto& hand = scene.obj("zoomed_Object");
  hand.setPosition({2, -3, 0.5f});
  hand.setLocalScale({4, 4, 1});
  hand.setEulerAngles({0, 0, 10});
  scene.obj("nextBtn").setLocalScale({1, 1, 1});
  scene.obj("Stickers_Masks_Panel").setLocalPosition({0, -275, 0});
  setCollider("brush_red", true);
  scene.comp<PixkitButton>("thickBtnBtn")->setEnabled(true);
  c().applyStickers(1);  // currentMaskNumber 1
  scene.log.clear();

  next();
  // The line carries the count from before the increase: it says 3 while finishedNails() already
  // gives 4.
  EXPECT_EQ(scene.log.countExactly("COUNT = 3"), 1u);
  EXPECT_EQ(c().finishedNails(), 4);
  EXPECT_EQ(c().lastPlacedNumber(), 0);
  // These are locked within the press itself, before any frame has run.
  for (const char* b : {"thickBtnBtn", "handBtn", "zoomInBtn", "zoomDownBtn"})
    EXPECT_FALSE(scene.buttonEnabled(b)) << b;
  EXPECT_FALSE(colliderOn("brush_red"));

  scene.runFor(0.5);
  EXPECT_NEAR(localY("Stickers_Masks_Panel"), -400, 1e-3);
  scene.runFor(0.5);
  EXPECT_NEAR(hand.position().x, 0, 1e-4);
  EXPECT_NEAR(hand.position().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(hand.position().z, 0.5f) << "z is left alone";
  EXPECT_NEAR(hand.localScale().x, 1, 1e-4);
  EXPECT_NEAR(hand.localScale().y, 1, 1e-4);
  EXPECT_NEAR(hand.eulerAngles().z, 0, 1e-4);
  EXPECT_NEAR(scaleX("nextBtn"), 0, 1e-4);

  // 60 + 5 = 65 frames make 1.083 s, with the other nails still locked. Frame 66, at 1.1 s, frees
  // them.
  scene.frames(5);  // 1.083 s
  EXPECT_FALSE(scene.buttonEnabled("nail_1"));
  scene.frame();  // 1.1 s
  for (const char* n : {"nail_1", "nail_3", "nail_4", "nail_5"}) EXPECT_TRUE(scene.buttonEnabled(n)) << n;
  EXPECT_FALSE(scene.obj("item").getComponent<PixkitButton>()->enabled()) << "the chosen nail stays locked";
  for (auto& ref : c().IndicatorLists) EXPECT_EQ(ref->activeSelf(), ref->name() != "item") << ref->name();
  for (auto& ps : c().IndicatorParticles)
    EXPECT_EQ(ps->isPlaying(), ps->gameObject().name() != "item") << ps->gameObject().name();
  for (const char* placed : {"animal_1", "pattern_1", "sticker_1"}) EXPECT_FALSE(colliderOn(placed)) << placed;
  EXPECT_TRUE(colliderOn("expression_1")) << "placed expressions keep their colliders";
  EXPECT_EQ(c().panelStage(), 0);

  // This reaches 2.6 s, well past the 1.9 s at which the fifth nail's closing begins, so a closing
  // layout started by mistake would show.
  scene.runFor(1.5);
  EXPECT_FLOAT_EQ(scaleX("homeBtn"), 0) << "no closing layout below five nails";
  EXPECT_EQ(plays("awesomeSound"), 0);
  EXPECT_EQ(scene.obj("item").tag(), "Untagged") << "the panel path tags the nail only at the end";
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

TEST_F(ToolPanelsTest, FifthNailThroughThePanelsShowsTheClosingLayout) {
  // Four nails are done and a fifth is brought to stage 3, so the next press raises the count from
  // 4 to 5.
  for (int i = 0; i < 4; ++i) finishNailThroughPanels();
  for (int i = 0; i < 3; ++i) {
    next();
    scene.runFor(2.0);
  }
  // A number other than the 2 from SetUp, so the tags must follow the nail selected at the time of
  // the closing.
  GameManager::Instance().selectedNailNumber = 4;
  scene.log.clear();

  next();
  EXPECT_EQ(scene.log.countExactly("COUNT = 4"), 1u);
  EXPECT_EQ(c().finishedNails(), 5);
  // 113 frames are 1.883 s, and frame 114 is 1.9 s. The nail stays untagged until the frame that
  // plays the sound.
  scene.frames(113);  // 1.883 s
  EXPECT_EQ(plays("awesomeSound"), 0);
  EXPECT_EQ(scene.obj("nail_4").tag(), "Untagged");
  scene.frame();  // 1.9 s
  EXPECT_EQ(plays("awesomeSound"), 1);
  EXPECT_EQ(scene.obj("nail_4").tag(), "nailPainted");
  EXPECT_EQ(scene.obj("colored_nail_4").tag(), "nailPainted");
  // Nail numbers count from 1, so 4 means nail_4. A slip by one in the list index would tag this
  // neighbour instead.
  EXPECT_EQ(scene.obj("nail_3").tag(), "Untagged");
  EXPECT_FALSE(scene.buttonEnabled("zoomInBtn"));
  EXPECT_FALSE(scene.buttonEnabled("zoomDownBtn"));
  scene.runFor(0.1);
  for (const char* b : {"bgBtn", "thickBtnBtn", "handBtn", "zoomInBtn", "zoomDownBtn", "nailButton"})
    EXPECT_NEAR(scaleX(b), 0, 1e-4) << b;
  // 2.9 s after the press the closing buttons have grown to half size on both axes.
  scene.runFor(0.9);
  for (const char* b : {"homeBtn", "screenShotBtn", "nextCustomerBtn"}) {
    EXPECT_NEAR(scaleX(b), 0.5f, 1e-4) << b;
    EXPECT_NEAR(scene.obj(b).localScale().y, 0.5f, 1e-4) << b;
  }

  // From five nails on every run ends with the closing path; a nail number that selects nothing is
  // reported and the rest still runs.
  GameManager::Instance().selectedNailNumber = 0;
  // This run starts at stage 0 and finishes no nail. The closing still plays, because it depends
  // on the five finished nails and not on the stage being left.
  next();
  scene.runFor(1.8);
  EXPECT_EQ(plays("awesomeSound"), 2);
  // Number 0 is looked up in two lists, the nails and the coloured nails, and each lookup reports
  // its own error.
  EXPECT_EQ(scene.log.errorsMentioning({"showNextGrid", "0", "nailButtons"}), 1u);
  EXPECT_EQ(scene.log.errorsMentioning({"showNextGrid", "0", "coloredNails"}), 1u);
}

TEST_F(ToolPanelsTest, OverlappingPressesEachReadTheSharedStage) {
  next();
  // Half a second lies inside the first run's wait. The stage moves on at 1.0 s, so the second
  // press still reads 0 and logs it again.
  scene.runFor(0.5);
  next();  // during the first run's wait: stage 0 again, then stage 1 after its own wait
  EXPECT_EQ(scene.log.countExactly("Iteration_Number: 0"), 2u);
  scene.runFor(0.5);  // 1.0 s: the first run's tail
  EXPECT_EQ(c().panelStage(), 1);
  EXPECT_EQ(scene.calloutPlays(6), 1);
  // The second run began at 0.5 s, so its wait ends at 1.5 s. By then the first run's tail has set
  // the stage to 1, and the second run goes on from there.
  scene.runFor(0.5);  // 1.5 s: the second run performs stage 1
  EXPECT_EQ(scene.calloutPlays(6), 2);
  scene.runFor(0.5);
  EXPECT_NEAR(localY("Animal_Masks_Panel"), -400, 1e-3);
  EXPECT_NEAR(localY("Pattern_Masks_Panel"), -275, 1e-3);
  scene.runFor(0.5);  // 2.5 s: its tail
  EXPECT_EQ(scene.calloutPlays(6), 3);
  EXPECT_EQ(c().panelStage(), 2);
  // An extra second shows that nothing is left running: two presses end at stage 2 with three
  // callouts.
  scene.runFor(1.0);
  EXPECT_EQ(c().panelStage(), 2);
}

TEST_F(ToolPanelsTest, CommitOfAMaskNumberBeyondTheListIsReportedAndSkipped) {
  next();
  scene.runFor(2.0);
  c().applyAnimalMask(9);  // four animal masks: nothing is placed, but isDone and the number are set
  scene.log.clear();
  next();
  // The error names the method, the number and the list. It is the only one, and the press goes on
  // to clear the work flag and change the panels.
  EXPECT_EQ(scene.log.errorsMentioning({"showNextGrid", "9", "animalMasks"}), 1u);
  EXPECT_EQ(scene.log.errors.size(), 1u);
  EXPECT_FALSE(c().hasUncommittedWork());
  scene.runFor(1.0);
  EXPECT_NEAR(localY("Pattern_Masks_Panel"), -275, 1e-3);
  EXPECT_EQ(c().panelStage(), 2);
}

}  // namespace
