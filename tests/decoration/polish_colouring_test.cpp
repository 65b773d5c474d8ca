// Choosing polish bottles, tinting the textures, and applying the colour with its timing.
#include <gtest/gtest.h>

#include <string>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

using decotest::DecorationScene;
using platform::Color;

// Stands for "not tinted" below, which relies on a default Color being equal to the colour the
// images and sprites start with.
const Color kWhite{};

// Nail 3 is already chosen and its one-second zoom is over, so the paint-dot template exists and
// the tick and hand buttons are on before a bottle is touched.
class PolishTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
    scene.call("nailSelectedFun", 3);
    scene.runFor(1);
  }
  // A bottle counts as open when its cap image is switched off.
  bool capOpen(int bottle) { return !scene.comp<platform::Image>("cap_" + std::to_string(bottle))->enabled(); }
  Color buttonColour(int n) { return scene.comp<platform::Image>("texture_" + std::to_string(n))->color; }
  // Each texture button has two images tinted by different calls: the polish colours the outer
  // one, the texture colour this inner one.
  Color innerColour(int n) { return scene.comp<platform::Image>("texture_" + std::to_string(n) + "_inner")->color; }
  int textures() const { return scene.options.textureCount; }  // the last one is "withoutColorTexture"
};

TEST_F(PolishTest, ABottleArmsTheBrushAndGivesTheTemplateItsDot) {
  auto& c = scene.controller();
  auto& gm = GameManager::Instance();
  // Shows the hand button on beforehand, so finding it off at the end proves that the bottle
  // switched it off.
  ASSERT_TRUE(scene.buttonEnabled("handBtn"));
  const int clicks = DecorationScene::plays(c.clickingSound);
  scene.call("nailPoslishSelected", 2);
  EXPECT_TRUE(capOpen(2));
  // The controller remembers the removed cap so that the next choice can put it back.
  EXPECT_EQ(c.nailPolishCap.get(), &scene.obj("cap_2"));
  EXPECT_EQ(scene.calloutPlays(7), 1);
  EXPECT_EQ(DecorationScene::plays(c.clickingSound), clicks + 1);
  // The stored colour keeps the bottle's own number, 2, while the dot lists count from 0, hence
  // dot(1) below.
  EXPECT_EQ(gm.nailSelectedColor, 2);
  EXPECT_TRUE(scene.comp<platform::BoxCollider>("brush_red")->enabled());
  EXPECT_TRUE(gm.paintingFlag);
  ASSERT_TRUE(c.maskk);
  EXPECT_EQ(c.maskk->getComponent<platform::SpriteRenderer>()->sprite, scene.dot(1));
  EXPECT_EQ(c.maskk->getComponent<platform::SpriteMask>()->sprite, scene.dot(1));
  EXPECT_FALSE(scene.buttonEnabled("handBtn"));
  EXPECT_TRUE(c.hasUncommittedWork());
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

TEST_F(PolishTest, ExactlyOneBottleShowsOpenAndTheBrushTipCarriesItsColour) {
  const auto tipColour = [&] { return scene.comp<platform::SpriteRenderer>("brushTip")->color; };
  scene.call("nailPoslishSelected", 2);
  EXPECT_EQ(tipColour(), DecorationScene::brushColour(1).toColor());
  scene.call("nailPoslishSelected", 5);
  EXPECT_EQ(tipColour(), DecorationScene::brushColour(4).toColor());
  EXPECT_FALSE(capOpen(2)) << "the previous cap is back";
  EXPECT_TRUE(capOpen(5));
  EXPECT_EQ(GameManager::Instance().nailSelectedColor, 5);
  EXPECT_EQ(scene.controller().maskk->getComponent<platform::SpriteRenderer>()->sprite, scene.dot(4));

  // Order matters here: the remembered cap has to go back before the new one comes off. The other
  // way round, choosing bottle 5 twice would leave it closed.
  scene.call("nailPoslishSelected", 5);
  EXPECT_TRUE(capOpen(5)) << "the same bottle twice stays open";
  for (int bottle : {1, 2, 3, 4}) EXPECT_FALSE(capOpen(bottle)) << bottle;
}

TEST_F(PolishTest, PolishTintsEveryTintableTextureButtonAndNothingElse) {
  scene.call("nailPoslishSelected", 3);
  const Color want = DecorationScene::brushColour(2).toColor();
  for (int n = 1; n <= textures(); ++n) {
    // The last button stands for no colour texture, so it must stay white whichever tint is
    // chosen.
    const bool tintable = n != textures();
    EXPECT_EQ(buttonColour(n), tintable ? want : kWhite) << n;
    EXPECT_EQ(innerColour(n), kWhite) << "the inner image is the texture colour's, " << n;
  }
  EXPECT_FLOAT_EQ(want.r, 80 / 255.0f) << "8-bit channels divide by 255";
}

TEST_F(PolishTest, TextureColourTintsTheAppliedAnimalMaskAndTheInnerImages) {
  GameManager::Instance().selectedNailNumber = 3;
  scene.call("applyAnimalMask", 2);
  // Counted after the mask is applied, so that any sound from that call is left out and only the
  // colour choice is measured.
  const int clicks = DecorationScene::plays(scene.controller().clickingSound);
  scene.call("texturesColorSelection", 3);
  const Color want = DecorationScene::textureColour(2).toColor();
  EXPECT_EQ(scene.comp<platform::SpriteRenderer>("animal_2")->color, want);
  // Only the mask that was applied takes the colour; its neighbour must stay untinted.
  EXPECT_EQ(scene.comp<platform::SpriteRenderer>("animal_1")->color, kWhite);
  for (int n = 1; n <= textures(); ++n) {
    const bool tintable = n != textures();
    EXPECT_EQ(innerColour(n), tintable ? want : kWhite) << n;
    EXPECT_EQ(buttonColour(n), kWhite) << n;
  }
  EXPECT_EQ(DecorationScene::plays(scene.controller().clickingSound), clicks) << "no sound";
}

TEST_F(PolishTest, TextureColourBeforeAnyAnimalMaskTintsOnlyTheButtons) {
  scene.call("texturesColorSelection", 1);
  const Color want = DecorationScene::textureColour(0).toColor();
  // Stops before the last button, which is never tinted, while the loop after it covers all the
  // animals.
  for (int n = 1; n < textures(); ++n) EXPECT_EQ(innerColour(n), want) << n;
  for (int n = 1; n <= textures(); ++n)
    EXPECT_EQ(scene.comp<platform::SpriteRenderer>("animal_" + std::to_string(n))->color, kWhite) << n;
  EXPECT_TRUE(scene.log.errors.empty()) << scene.log.errors.front();
}

TEST_F(PolishTest, NumbersOutsideTheListsAreReportedAndTheRestRuns) {
  // A valid choice first, so there is an open cap, a dot and a tint that the bad number could
  // wrongly change.
  scene.call("nailPoslishSelected", 2);
  scene.log.clear();
  const auto dotBefore = scene.controller().maskk->getComponent<platform::SpriteRenderer>()->sprite;
  const Color tintBefore = buttonColour(1);
  scene.call("nailPoslishSelected", 6);
  const auto errors = scene.log.errors;
  ASSERT_FALSE(errors.empty());
  for (const auto& e : errors) {
    EXPECT_NE(e.find("nailPoslishSelected"), std::string::npos) << e;
    EXPECT_NE(e.find('6'), std::string::npos) << e;
  }
  // The old cap goes back although no new one can come off, so a bad number leaves every bottle
  // closed and nailPolishCap still at cap 2.
  EXPECT_FALSE(capOpen(2)) << "the previous cap still comes back";
  EXPECT_EQ(scene.controller().nailPolishCap.get(), &scene.obj("cap_2"));
  // The rejected number is stored and painting stays on, while the dot and the tints keep the
  // values of bottle 2.
  EXPECT_EQ(GameManager::Instance().nailSelectedColor, 6);
  EXPECT_TRUE(GameManager::Instance().paintingFlag);
  EXPECT_EQ(scene.controller().maskk->getComponent<platform::SpriteRenderer>()->sprite, dotBefore);
  EXPECT_EQ(buttonColour(1), tintBefore);

  // The two numbers on either side of the valid texture colours, 1 to 4.
  for (int colour : {0, 5}) {
    SCOPED_TRACE(::testing::Message() << "texture colour " << colour);
    scene.log.clear();
    scene.call("texturesColorSelection", colour);
    EXPECT_GE(scene.log.errorsMentioning({"texturesColorSelection", std::to_string(colour)}), 1u) << colour;
    // With the check above this means at least one error was logged and every one of them names
    // the function and the number.
    EXPECT_EQ(scene.log.errorsMentioning({"texturesColorSelection", std::to_string(colour)}), scene.log.errors.size());
    EXPECT_EQ(innerColour(1), kWhite) << colour;
  }
}

TEST_F(PolishTest, ApplyingTheColourRaisesThePanelAndCallout2FollowsASecondLater) {
  auto& c = scene.controller();
  // Without this the hand button would still be on from the nail choice, and the later check that
  // applying the colour switches it on would prove nothing.
  scene.call("nailPoslishSelected", 1);  // the brush choice switched the hand button off
  ASSERT_FALSE(scene.buttonEnabled("handBtn"));
  ASSERT_TRUE(scene.buttonEnabled("thickBtnBtn"));
  // Only y should move, from -400 to -275. The unusual x and z values show up a move that
  // overwrites the whole position.
  scene.obj("colorsPanel").setLocalPosition({3, -400, 0.5f});
  // Starts at nothing so that the growth to 1 can be seen, with its own z of 0.4 that must
  // survive.
  scene.obj("nextBtn").setLocalScale({0, 0, 0.4f});
  const int clicks = DecorationScene::plays(c.clickingSound);

  scene.call("applyColorFun");
  EXPECT_EQ(scene.calloutPlays(5), 1);
  EXPECT_EQ(DecorationScene::plays(c.clickingSound), clicks + 1);
  EXPECT_FALSE(scene.buttonEnabled("thickBtnBtn"));
  EXPECT_TRUE(scene.buttonEnabled("handBtn"));
  scene.runFor(0.5);
  const auto panel = scene.obj("colorsPanel").localPosition();
  // The panel must have arrived by half a second, well before callout 2 plays at one second.
  EXPECT_NEAR(panel.y, -275, 1e-3);
  EXPECT_FLOAT_EQ(panel.x, 3);
  EXPECT_FLOAT_EQ(panel.z, 0.5f);
  // Ends one frame before the full second, so the single frame after it must be the one that plays
  // callout 2.
  scene.runFor(0.5 - DecorationScene::kFrame);
  EXPECT_EQ(scene.calloutPlays(2), 0);
  scene.frame();
  EXPECT_EQ(scene.calloutPlays(2), 1);
  const auto next = scene.obj("nextBtn").localScale();
  EXPECT_NEAR(next.x, 1, 1e-5);
  EXPECT_NEAR(next.y, 1, 1e-5);
  EXPECT_FLOAT_EQ(next.z, 0.4f);
  // A further second shows that neither callout repeats.
  scene.runFor(1);
  EXPECT_EQ(scene.calloutPlays(2), 1);
  EXPECT_EQ(scene.calloutPlays(5), 1);
}

}  // namespace
