// The chosen hand's look: its row of the table dresses the hand and every nail, a choice without a row
// falls back to the first hand with one error line, and the nail-shape button moves on from the chosen shape.
#include "decoration/hand_look.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "decoration/decoration_fixture.h"
#include "flow/game_manager.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"

namespace {

struct LookCase {
  int chosen;
  int dressed;  // 1-based row of the table
  bool reported;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << "hand " << c.chosen; }

class HandLookTest : public decotest::DecorationTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HandLookTest, TheChosenRowDressesTheHandAndEveryNail) {
  const LookCase& c = GetParam();
  GameManager::Instance().handSelection = c.chosen;
  // Three looks: skins are the fixture's backgrounds, nail shapes its shapes 2, 0, 1.
  auto& handPicture = scene.world.createObject("handPicture", &scene.obj("zoomed_Object"));
  handPicture.addComponent<platform::SpriteRenderer>();
  auto& look = scene.world.createObject("handLooks").addComponent<HandLook>();
  look.handSprites = {scene.background(0), scene.background(1), scene.background(2)};
  look.nailShapes = {scene.shape(2), scene.shape(0), scene.shape(1)};
  look.hand = &handPicture;
  scene.begin();

  const size_t row = static_cast<size_t>(c.dressed - 1);
  EXPECT_EQ(look.dressedAs(), c.dressed);
  EXPECT_EQ(handPicture.getComponent<platform::SpriteRenderer>()->sprite, look.handSprites[row]);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(scene.comp<platform::SpriteRenderer>("nail_" + std::to_string(n))->sprite, look.nailShapes[row]) << n;
    EXPECT_EQ(scene.comp<platform::SpriteMask>("colored_nail_" + std::to_string(n))->sprite, look.nailShapes[row]) << n;
  }
  EXPECT_EQ(scene.log.errorsMentioning({"HandLook", std::to_string(c.chosen)}), c.reported ? 1u : 0u);

  // The first press of the nail-shape button shows the shape after the chosen one, and the cycle still
  // visits every shape.
  scene.call("nailChangeFun");
  const platform::SpriteRef first = scene.comp<platform::SpriteRenderer>("nail_1")->sprite;
  EXPECT_NE(first, look.nailShapes[row]);
  scene.call("nailChangeFun");
  scene.call("nailChangeFun");
  EXPECT_EQ(scene.comp<platform::SpriteRenderer>("nail_1")->sprite, look.nailShapes[row]);
}

INSTANTIATE_TEST_SUITE_P(Choices, HandLookTest,
                         ::testing::Values(LookCase{0, 1, false}, LookCase{1, 1, false}, LookCase{3, 3, false},
                                           LookCase{4, 1, true}, LookCase{-2, 1, false}),
                         [](const ::testing::TestParamInfo<LookCase>& p) {
                           const int h = p.param.chosen;
                           return "hand" + (h < 0 ? "Minus" + std::to_string(-h) : std::to_string(h));
                         });

}  // namespace
