// The paint grid (single-precision steps, exclusive bounds), its one-time build, and the dots taking the
// current polish when the brush's contact reaches them.
#include "interaction/mask_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"

namespace {

using decotest::DecorationScene;
using platform::GameObject;
using platform::Vec3;

class MaskScriptTest : public decotest::DecorationTest {
 protected:
  void SetUp() override {
    scene.begin();
    scene.runFor(1.6);
    // A hand container that is moved, scaled and turned, so that keeping world positions matters.
    hand = &scene.world.createObject("hand");
    hand->setPosition({0.3f, -0.2f, 0.1f});
    hand->setLocalScale({2, 2, 1});
    hand->setLocalEulerAngles({0, 0, 10});
    scene.call("nailSelectedFun", 1);  // makes the template
    scene.frame();
  }
  // A grid script of our own between two corners, enabled now: its start hook runs in the next frame.
  Mask_Script& gridBetween(Vec3 start, Vec3 end) {
    auto& o = scene.world.createObject("grid");
    auto& s = scene.world.createObject("grid_start");
    s.setPosition(start);
    auto& e = scene.world.createObject("grid_end");
    e.setPosition(end);
    auto& mask = o.addComponent<Mask_Script>();
    mask.start_point = &s;
    mask.end_point = &e;
    mask.zoom_obj = hand;
    mask.Tag_String = decotest::kDotTag;
    scene.frame();
    return mask;
  }
  std::vector<GameObject*> dots() const {
    std::vector<GameObject*> out;
    for (auto& child : hand->children())
      if (child.get()) out.push_back(child.get());
    return out;
  }
  GameObject* hand = nullptr;
};

TEST_F(MaskScriptTest, GridRunsRowByRowFromTheTopLeftInFloatSteps) {
  gridBetween({0, 1, 0.4f}, {0.12f, 0.92f, 0});
  const auto made = dots();
  ASSERT_EQ(made.size(), 6u);
  const float xs[] = {0, 0.05f, 0.05f + 0.05f};
  const float ys[] = {1, 1 - 0.05f};
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "dot " << i);
    const Vec3 p = made[i]->position();
    EXPECT_NEAR(p.x, xs[i % 3], 1e-5) << i;
    EXPECT_NEAR(p.y, ys[i / 3], 1e-5) << i;
    EXPECT_NEAR(p.z, 0, 1e-5) << "dots lie at z 0, " << i;
    EXPECT_EQ(made[i]->parent(), hand);
    EXPECT_EQ(made[i]->tag(), decotest::kDotTag);
    EXPECT_NE(made[i]->getComponent<platform::SpriteMask>(), nullptr);
  }
}

TEST(MaskScript, TheNumberOfDotsIsWhatFloatAccumulationGives) {
  struct Case {
    Vec3 start, end;
    size_t dots;
  };
  const Case cases[] = {
      {{0, 1, 0}, {0.2f, 0.9f, 0}, 8},  // four columns (x up to 0.15) and two rows
      // Long rows and columns: 26 float steps stay below 1.25, where exact steps would give 25.
      {{0, 1, 0}, {1.25f, 0.96f, 0}, 26},
      {{0, 0, 0}, {0.04f, -1.25f, 0}, 26},
      {{0, 1, 0}, {0.12f, 1, 0}, 0},         // start level with the end: no rows
      {{0, 0.8f, 0}, {0.12f, 1, 0}, 0},      // start below the end
      {{0.12f, 1, 0}, {0.12f, 0.9f, 0}, 0},  // start level with the end in x: empty rows
      {{0.3f, 1, 0}, {0.12f, 0.9f, 0}, 0},   // start right of the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "corners (" << c.start.x << ", " << c.start.y << ") to (" << c.end.x << ", "
                                      << c.end.y << ")");
    DecorationScene s;
    s.begin();
    s.call("nailSelectedFun", 1);
    s.frame();
    GameObject& hand = s.world.createObject("hand");
    auto& o = s.world.createObject("grid");
    auto& a = s.world.createObject("a");
    a.setPosition(c.start);
    auto& b = s.world.createObject("b");
    b.setPosition(c.end);
    auto& mask = o.addComponent<Mask_Script>();
    mask.start_point = &a;
    mask.end_point = &b;
    mask.zoom_obj = &hand;
    s.frame();
    EXPECT_EQ(static_cast<size_t>(hand.childCount()), c.dots)
        << "(" << c.start.x << ", " << c.start.y << ") to (" << c.end.x << ", " << c.end.y << ")";
    if (c.dots == 8) {
      EXPECT_NEAR(hand.children().back()->position().x, 0.15f, 1e-5);
    }
  }
}

TEST_F(MaskScriptTest, GridIsLaidOnceAtTheFirstEnablingFromTheCornersOfThatMoment) {
  Mask_Script& mask = gridBetween({0, 1, 0}, {0.12f, 0.92f, 0});
  EXPECT_EQ(mask.start_axis, (Vec3{0, 1, 0}));
  EXPECT_EQ(mask.end_axis, (Vec3{0.12f, 0.92f, 0}));
  mask.start_point->setPosition({-1, 2, 0});
  mask.setEnabled(false);
  scene.frame();
  mask.setEnabled(true);
  scene.runFor(0.2);
  EXPECT_EQ(dots().size(), 6u);
  EXPECT_EQ(mask.start_axis, (Vec3{0, 1, 0}));
}

TEST(MaskScript, CreationSaysHelloEvenWhileDisabled) {
  DecorationScene s;
  EXPECT_EQ(s.log.countExactly("Hello"), 5u) << "one per nail's mask collider, all disabled";
}

TEST(MaskScript, WithoutATemplateNoGridIsLaidAndThatIsReported) {
  DecorationScene s{{.maskPrefab = false}};
  s.begin();
  s.call("nailSelectedFun", 2);
  s.frame();
  EXPECT_EQ(s.log.errorsMentioning({"Mask_Script", "maskk"}), 1u);
  int found = 0;
  for (auto& child : s.obj("zoomed_Object").children()) found += child->tag() == decotest::kDotTag;
  EXPECT_EQ(found, 0);
}

// The whole road: choose a nail and a polish, drag the brush, and the nail's dots take the polish's dot.
TEST(MaskScript, DotsReachedByTheBrushContactTakeTheCurrentPolish) {
  DecorationScene s;
  s.begin();
  s.runFor(1.6);
  s.call("nailSelectedFun", 3);
  s.frame();
  std::vector<GameObject*> grid;
  GameObject* nailMask = s.controller().maskColliders[2].get();
  for (auto& child : s.obj("zoomed_Object").children())
    if (child->tag() == decotest::kDotTag) grid.push_back(child.get());
  ASSERT_FALSE(grid.empty());
  ASSERT_NE(nailMask, nullptr);
  GameObject& stranger = s.world.createObject("stranger");
  stranger.setTag("somethingElse");
  stranger.setPosition(grid[0]->position());
  stranger.setParent(&s.obj("zoomed_Object"), true);  // travels with the hand, among the dots
  stranger.addComponent<platform::SpriteRenderer>();
  stranger.addComponent<platform::BoxCollider>().size = {0.04f, 0.04f};
  s.runFor(1);

  auto paintWithPolish = [&](int polish) {
    s.call("nailPoslishSelected", polish);
    const Vec3 rest = s.obj("brush_red").position();
    s.pointerDown({rest.x, rest.y});
    s.pointerDrag({rest.x - 0.5f, rest.y});
    s.frame();  // the contact's trigger entries
    s.pointerUp();
  };
  paintWithPolish(2);
  for (GameObject* dot : grid) {
    EXPECT_EQ(dot->getComponent<platform::SpriteRenderer>()->sprite, s.dot(1));
    EXPECT_EQ(dot->getComponent<platform::SpriteMask>()->sprite, s.dot(1));
  }
  EXPECT_EQ(stranger.getComponent<platform::SpriteRenderer>()->sprite, nullptr) << "other tags are left alone";
  EXPECT_FALSE(nailMask->getComponent<platform::BoxCollider>()->enabled());

  paintWithPolish(4);
  for (GameObject* dot : grid) {
    EXPECT_EQ(dot->getComponent<platform::SpriteRenderer>()->sprite, s.dot(3));
    EXPECT_EQ(dot->getComponent<platform::SpriteMask>()->sprite, s.dot(3));
  }

  // A polish number that selects no dot sprite is reported; the dots keep theirs.
  GameManager::Instance().nailSelectedColor = 0;
  s.log.clear();
  const Vec3 rest = s.obj("brush_red").position();
  s.pointerDown({rest.x, rest.y});
  s.pointerDrag({rest.x - 0.5f, rest.y});
  s.frame();
  s.pointerUp();
  EXPECT_GE(s.log.errorsMentioning({"Mask_Script", "0", "nailsDotCollection"}), 1u);
  EXPECT_EQ(s.log.errorsMentioning({"Mask_Script", "0", "nailsDotCollection"}), s.log.errors.size());
  for (GameObject* dot : grid) EXPECT_EQ(dot->getComponent<platform::SpriteRenderer>()->sprite, s.dot(3));
}

}  // namespace
