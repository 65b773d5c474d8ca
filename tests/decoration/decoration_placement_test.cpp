// Placing decorations: what differs between the six families on a first tap, the repeat-tap copy and the
// shared last number, the swatch bank, jewellery, backgrounds and numbers that select nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "interaction/pixkit_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

using platform::BoxCollider;
using platform::SpriteRenderer;
using platform::Vec3;

// Each test built on this fixture starts with nail 2 selected and the scene already run for 1.6 s.
// A test that needs another nail, or none, overwrites selectedNailNumber before its next tap.
class PlacementTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    GameManager::Instance().selectedNailNumber = 2;
    scene.begin();
    scene.runFor(1.6);
  }
  decorationSceneScript& c() { return scene.controller(); }
  // The component is dereferenced without a check, here and in the two helpers below, so pass only
  // objects that carry the renderer or collider in question.
  bool rendererOn(const platform::GameObject& o) { return o.getComponent<SpriteRenderer>()->enabled(); }
  bool colliderOn(const platform::GameObject& o) { return o.getComponent<BoxCollider>()->enabled(); }
  void show(platform::GameObject& o, bool renderer, bool collider) {
    o.getComponent<SpriteRenderer>()->setEnabled(renderer);
    o.getComponent<BoxCollider>()->setEnabled(collider);
  }
  int plays(const char* sound) { return scene.comp<platform::AudioSource>(sound)->plays(); }
  // Objects of the scene with this exact name.
  int named(const std::string& name) {
    // The comparison is for the whole name, and each match adds one. A copy bears the name of its
    // source, so 1 means the list item alone and 2 means the item plus one copy.
    int n = 0;
    for (auto* o : scene.world.allObjects()) n += o->name() == name;
    return n;
  }
  // Each axis is checked on its own with a tolerance of 1e-4, and the label tells which quantity
  // was off when several are compared in one test.
  static void expectVec(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
  }
};

// One row for each family. The flags hold what the shared test body may not assume to be equal, so
// a new family needs a row here and no new test.
struct FamilyCase {
  // Becomes the last part of the generated test name, so it must be unique among the rows and hold
  // only letters, digits and underscores.
  const char* op;
  // A pointer to member, so that one body can drive every family; it is called on the scene's
  // controller with the item number.
  void (decorationSceneScript::*apply)(int);
  const char* prefix;  // item object names: prefix_N
  const char* tag;
  // False means the item is expected to be still "Untagged" after the tap, and so not yet marked
  // as placed for good.
  bool taggedOnTap;
  bool taggedKeepCollider;  // first-tap hiding leaves tagged items' colliders on
  bool takesNailScale;      // the list item itself takes the nail's local scale
  bool setsLastNumber;      // currentMaskNumber
};

class FamilyTest : public PlacementTest, public ::testing::WithParamInterface<FamilyCase> {};

// Three items of one family play different parts: number 1 is tagged as placed for good, number 2
// is merely visible and number 3 is tapped. Nothing has been placed in this scene before, so the
// tap must take the first-tap path and move the item itself instead of copying it.
TEST_P(FamilyTest, FirstTapMovesTheItemOntoTheSelectedNail) {
  const FamilyCase& f = GetParam();
  auto& placedBefore = scene.obj(std::string(f.prefix) + "_1");  // placed for good earlier
  placedBefore.setTag(f.tag);
  show(placedBefore, true, true);
  auto& shownBefore = scene.obj(std::string(f.prefix) + "_2");  // visible but not placed for good
  show(shownBefore, true, true);
  auto& item = scene.obj(std::string(f.prefix) + "_3");
  // Read before the tap, because the families that take the nail's scale overwrite it and diamonds
  // are expected to keep it.
  const Vec3 ownScale = item.localScale();
  // Switched on first, so that finding it off afterwards is the work of the tap and not just its
  // earlier state.
  scene.comp<PixkitButton>("handBtn")->setEnabled(true);
  // Sounds are checked as a difference from this count, so a click during the opening would not
  // upset the result.
  const int clicks = plays("clickingSound");

  (c().*f.apply)(3);

  const auto& nail = scene.obj("colored_nail_2");
  expectVec(item.localPosition(), nail.localPosition(), "position");
  expectVec(item.localEulerAngles(), nail.localEulerAngles(), "rotation");
  expectVec(item.localScale(), f.takesNailScale ? nail.localScale() : ownScale, "scale");
  EXPECT_TRUE(rendererOn(item));
  EXPECT_TRUE(colliderOn(item));
  EXPECT_EQ(item.tag(), f.taggedOnTap ? std::string(f.tag) : std::string("Untagged"));
  EXPECT_EQ(c().objectToBeRotated.get(), &item);
  EXPECT_TRUE(c().hasUncommittedWork());
  EXPECT_TRUE(c().spinFed());
  // Animal masks and tattoos are expected to leave the number at 0; the other four record the
  // tapped 3.
  EXPECT_EQ(c().lastPlacedNumber(), f.setsLastNumber ? 3 : 0);
  EXPECT_FALSE(scene.buttonEnabled("handBtn"));
  EXPECT_EQ(scene.calloutPlays(4), 1);
  EXPECT_EQ(plays("clickingSound"), clicks + 1);

  EXPECT_FALSE(rendererOn(shownBefore));
  EXPECT_FALSE(colliderOn(shownBefore));
  EXPECT_TRUE(rendererOn(placedBefore)) << "placed for good stays visible";
  // The tagged item stays visible in every family, but its collider survives only for expressions
  // and diamonds. The other four switch it off.
  EXPECT_EQ(colliderOn(placedBefore), f.taggedKeepCollider);
  EXPECT_EQ(named(std::string(f.prefix) + "_3"), 1) << "a first tap makes no copy";
  EXPECT_EQ(scene.log.errors, std::vector<std::string>{});
}

// Animal masks and tattoos share one set of flags, and so do patterns and stickers. Expressions
// differ from patterns only in keeping the colliders of tagged items, and diamonds differ from
// expressions only in keeping their own scale.
INSTANTIATE_TEST_SUITE_P(Families, FamilyTest,
                         ::testing::Values(FamilyCase{"applyAnimalMask", &decorationSceneScript::applyAnimalMask,
                                                      "animal", "animalMask", false, false, true, false},
                                           FamilyCase{"applyPatters", &decorationSceneScript::applyPatters, "pattern",
                                                      "patternMask", true, false, true, true},
                                           FamilyCase{"applyExpressions", &decorationSceneScript::applyExpressions,
                                                      "expression", "expressionMask", true, true, true, true},
                                           FamilyCase{"applyStickers", &decorationSceneScript::applyStickers, "sticker",
                                                      "stickerMask", true, false, true, true},
                                           FamilyCase{"applyDiamonds", &decorationSceneScript::applyDiamonds, "diamond",
                                                      "diamondMask", true, true, false, true},
                                           FamilyCase{"applyTatoos", &decorationSceneScript::applyTatoos, "tatoo",
                                                      "tatoosMask", false, false, true, false}),
                         [](const ::testing::TestParamInfo<FamilyCase>& p) { return std::string(p.param.op); });

// The second tap repeats number 3, which is what selects the copy path. The nail is changed from 2
// to 4 in between, so the copy's place can be told from that of the item left behind.
TEST_F(PlacementTest, RepeatTapCopiesOntoTheNailAndLeavesTheItem) {
  c().applyPatters(3);
  auto& item = scene.obj("pattern_3");
  // Taken after the first tap, so this is the item's place on nail 2 and not its original place in
  // the list.
  const Vec3 itemAt = item.localPosition();
  GameManager::Instance().selectedNailNumber = 4;
  c().applyPatters(3);

  ASSERT_EQ(named("pattern_3"), 2);
  // Item and copy are both called pattern_3, so the copy is reached through the controller's
  // rotation target and not by name.
  auto* copy = c().objectToBeRotated.get();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &item);
  EXPECT_EQ(copy->name(), "pattern_3");
  EXPECT_EQ(copy->parent(), &scene.obj("zoomed_Object"));
  const auto& nail = scene.obj("colored_nail_4");
  expectVec(copy->localPosition(), nail.localPosition(), "copy position");
  expectVec(copy->localScale(), nail.localScale(), "copy scale");
  expectVec(copy->localEulerAngles(), nail.localEulerAngles(), "copy rotation");
  EXPECT_EQ(copy->tag(), "patternMask");
  EXPECT_TRUE(rendererOn(*copy));
  EXPECT_TRUE(colliderOn(*copy));
  expectVec(item.localPosition(), itemAt, "the list item stays on nail 2");
  EXPECT_TRUE(rendererOn(item));
  EXPECT_EQ(c().lastPlacedNumber(), 3);
  EXPECT_EQ(scene.calloutPlays(4), 2);

  // The number still matches, so the third tap copies again: the item plus two copies makes three
  // objects.
  c().applyPatters(3);
  EXPECT_EQ(named("pattern_3"), 3) << "every repeat tap adds a copy";
}

// The first tap tags sticker 2 and records its number, so the second one goes down the copy path.
// Stickers 1 and 4 are shown only between the two taps, so that what happens to them is due to the
// second. On a first tap the tagged sticker would have lost its collider.
TEST_F(PlacementTest, RepeatTapHidesOnlyUntaggedItems) {
  c().applyStickers(2);
  auto& tagged = scene.obj("sticker_1");
  tagged.setTag("stickerMask");
  show(tagged, true, true);
  auto& untagged = scene.obj("sticker_4");
  show(untagged, true, true);
  c().applyStickers(2);
  EXPECT_TRUE(rendererOn(tagged));
  EXPECT_TRUE(colliderOn(tagged)) << "the copy branch leaves tagged items alone";
  EXPECT_FALSE(rendererOn(untagged));
  EXPECT_FALSE(colliderOn(untagged));
  EXPECT_TRUE(colliderOn(scene.obj("sticker_2"))) << "the tapped item is tagged, so it keeps its collider";
}

// The repeat check compares bare numbers and not families. After pattern 3, the first tap on
// expression 3 already counts as a repeat, so the expression's own list item is tagged but stays
// where it was.
TEST_F(PlacementTest, TheLastNumberIsSharedByFourFamilies) {
  c().applyPatters(3);
  auto& expression = scene.obj("expression_3");
  const Vec3 at = expression.localPosition();
  c().applyExpressions(3);
  EXPECT_EQ(named("expression_3"), 2) << "same number as the last pattern: a copy";
  expectVec(expression.localPosition(), at, "the expression item itself does not move");
  EXPECT_EQ(expression.tag(), "expressionMask");

  // Animal masks and tattoos never copy and leave the shared number alone.
  c().applyTatoos(3);
  // Each is tapped twice with the number that is also the shared last one, which would make a copy
  // in any of the four sharing families.
  c().applyTatoos(3);
  c().applyAnimalMask(3);
  c().applyAnimalMask(3);
  EXPECT_EQ(named("tatoo_3"), 1);
  EXPECT_EQ(named("animal_3"), 1);
  EXPECT_EQ(c().lastPlacedNumber(), 3);
  // 2 differs from the stored 3, so this is a first tap, and it replaces the number for all four
  // families.
  c().applyDiamonds(2);
  EXPECT_EQ(c().lastPlacedNumber(), 2);
}

// The two paths treat scale differently for diamonds: the moved item keeps its own, while a copy
// is given the nail's. A change that merges the paths would break one of the two checks.
TEST_F(PlacementTest, DiamondCopyTakesTheNailScaleTheItemKeepsItsOwn) {
  auto& diamond = scene.obj("diamond_4");
  diamond.setLocalScale({0.3f, 0.3f, 1});
  c().applyDiamonds(4);
  expectVec(diamond.localScale(), {0.3f, 0.3f, 1}, "first tap keeps the item's scale");
  c().applyDiamonds(4);
  auto* copy = c().objectToBeRotated.get();
  ASSERT_NE(copy, &diamond);
  expectVec(copy->localScale(), scene.obj("colored_nail_2").localScale(), "the copy takes the nail's scale");
}

TEST_F(PlacementTest, AnimalMasksBringTheSwatchBankOnlyWhenTintable) {
  auto& bank = scene.obj("ListBank");
  // The z of 0.25 is a marker. Both later checks expect it back, which shows that the bank's moves
  // change x and y only.
  bank.setPosition({0, 0, 0.25f});
  c().applyAnimalMask(1);  // tintable
  scene.runFor(0.5);
  EXPECT_GT(bank.position().x, 1.0f) << "still on its way after 0.5 s";
  EXPECT_LT(bank.position().x, 6.0f);
  scene.runFor(0.5);
  expectVec(bank.position(), {6.899218f, 4.912f, 0.25f}, "tintable mask");

  // The same bank is reused, so this also covers sending it away after a tintable mask brought it
  // in. This move is complete within 0.5 s, while the one above was still under way at that point.
  c().applyAnimalMask(4);  // the last texture button is tagged "withoutColorTexture"
  scene.runFor(0.5);
  expectVec(bank.position(), {17.228f, 4.78f, 0.25f}, "mask without colour");
}

// Four presses over three backgrounds show indices 0, 1, 2 and 0 again. The first press therefore
// shows the first entry, and the index wraps at the end of the list.
TEST_F(PlacementTest, BackgroundsCycleInListOrder) {
  auto* bg = scene.comp<SpriteRenderer>("bg");
  const int clicks = plays("clickingSound");
  std::vector<platform::SpriteRef> shown;
  for (int i = 0; i < 4; ++i) {
    c().bgChangeFun();
    shown.push_back(bg->sprite);
  }
  EXPECT_EQ(shown, (std::vector<platform::SpriteRef>{scene.background(0), scene.background(1), scene.background(2),
                                                     scene.background(0)}));
  EXPECT_EQ(plays("clickingSound"), clicks + 4);
}

// Piece 2 replaces piece 1 instead of joining it. Jewellery is not moved, tagged or made the
// rotation target, and so it leaves no uncommitted work for the hand button.
TEST_F(PlacementTest, JewelleryShowsOnePieceWhereTheSceneHasIt) {
  auto& first = scene.obj("jewel_1");
  auto& second = scene.obj("jewel_2");
  const Vec3 at = second.localPosition();
  c().applyJewelery(1);
  c().applyJewelery(2);
  EXPECT_FALSE(first.getComponent<SpriteRenderer>()->enabled());
  EXPECT_TRUE(second.getComponent<SpriteRenderer>()->enabled());
  expectVec(second.localPosition(), at, "jewellery does not move");
  EXPECT_EQ(second.tag(), "Untagged");
  EXPECT_TRUE(scene.comp<platform::ParticleSystem>("afterShower_P")->isPlaying());
  EXPECT_EQ(c().objectToBeRotated.get(), nullptr);
  EXPECT_FALSE(c().hasUncommittedWork());
}

TEST_F(PlacementTest, NumbersThatSelectNothingAreReportedAndTheRestRuns) {
  // An item number beyond the list: one error line, nothing placed, the rest as told.
  scene.comp<PixkitButton>("handBtn")->setEnabled(true);
  // The number is recorded even though no item was found, so the last number becomes 9, and the
  // hand button and the callout behave as on a valid tap.
  c().applyPatters(9);
  EXPECT_EQ(scene.log.errorsMentioning({"applyPatters", "9", "patternMasks"}), 1u);
  EXPECT_EQ(scene.log.errors.size(), 1u);
  EXPECT_FALSE(scene.buttonEnabled("handBtn"));
  EXPECT_EQ(scene.calloutPlays(4), 1);
  EXPECT_EQ(c().objectToBeRotated.get(), nullptr);
  EXPECT_EQ(c().lastPlacedNumber(), 9);

  // No nail selected: the item is shown where it is.
  scene.log.clear();
  // Nails are numbered from 1, so 0 means none is selected. Sticker 1 differs from the recorded 9
  // and so takes the first-tap path: it is shown and becomes the rotation target, but has no nail
  // to take a position from.
  GameManager::Instance().selectedNailNumber = 0;
  auto& sticker = scene.obj("sticker_1");
  const Vec3 at = sticker.localPosition();
  c().applyStickers(1);
  EXPECT_EQ(scene.log.errorsMentioning({"applyStickers", "0", "coloredNails"}), 1u);
  EXPECT_TRUE(rendererOn(sticker));
  expectVec(sticker.localPosition(), at, "no nail to copy from");
  EXPECT_EQ(c().objectToBeRotated.get(), &sticker);

  scene.log.clear();
  // Pieces are numbered from 1 as well. The bad number is reported, and no piece is left visible.
  c().applyJewelery(0);
  EXPECT_EQ(scene.log.errorsMentioning({"applyJewelery", "0", "jewelery"}), 1u);
  for (auto& j : c().jewelery) EXPECT_FALSE(j->getComponent<SpriteRenderer>()->enabled()) << j->name();
}

// Builds its own scene because the fixture's scene has backgrounds. Two presses must give two
// error lines, so the report is not limited to the first one, and the picture keeps its sprite.
TEST(PlacementContent, NoBackgroundsIsReportedEachPress) {
  decotest::DecorationScene scene{{.backgroundCount = 0}};
  scene.begin();
  const auto sprite = scene.comp<SpriteRenderer>("bg")->sprite;
  scene.controller().bgChangeFun();
  scene.controller().bgChangeFun();
  EXPECT_EQ(scene.log.errorsMentioning({"bgChangeFun", "backGrounds"}), 2u);
  EXPECT_EQ(scene.comp<SpriteRenderer>("bg")->sprite, sprite);
}

}  // namespace
