// Where two frames differ, from their items: what appears, goes, moves or changes places with something it
// overlaps is redrawn, and nothing else.
#include "platform/render/dirty_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PaintItem;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct AreasCase {
  std::string name;
  std::vector<PaintItem> before, after;
  std::vector<SDL_Rect> want;
};

void PrintTo(const AreasCase& c, std::ostream* os) { *os << c.name; }

class ChangedAreas : public ::testing::TestWithParam<AreasCase> {};

TEST_P(ChangedAreas, AreExactlyWhatDiffers) {
  const AreasCase& c = GetParam();
  const std::vector<SDL_Rect> got = platform::changedAreas(c.before, c.after, 100, 100);
  ASSERT_EQ(got.size(), c.want.size());
  for (const SDL_Rect& want : c.want) {
    bool found = false;
    for (const SDL_Rect& r : got) found = found || r == want;
    EXPECT_TRUE(found) << want.x << "," << want.y << " " << want.w << "x" << want.h;
  }
}

const PaintItem kBack{1, {0, 0, 100, 100}};
const PaintItem kA{2, {10, 10, 20, 20}};
const PaintItem kAMoved{3, {40, 10, 20, 20}};
const PaintItem kB{4, {20, 20, 20, 20}};

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedAreas,
    ::testing::Values(AreasCase{"the_same", {kBack, kA, kB}, {kBack, kA, kB}, {}},
                      AreasCase{"moved", {kBack, kA}, {kBack, kAMoved}, {kAMoved.bounds, kA.bounds}},
                      AreasCase{"added", {kBack}, {kBack, kB}, {kB.bounds}},
                      AreasCase{"gone", {kBack, kA, kB}, {kBack, kB}, {kA.bounds}},
                      // b now lies under a: where they overlap is inside the one matched out of order
                      AreasCase{"swapped", {kBack, kA, kB}, {kBack, kB, kA}, {kA.bounds}},
                      AreasCase{"one_of_two_equal_gone", {kBack, kA, kA}, {kBack, kA}, {kA.bounds}},
                      AreasCase{"clipped_to_the_view", {kBack}, {kBack, {9, {90, 90, 30, 30}}}, {{90, 90, 10, 10}}},
                      AreasCase{"off_the_view", {kBack}, {kBack, {9, {200, 0, 30, 30}}}, {}}),
    [](const auto& param) { return param.param.name; });

TEST(JoinAreas, JoinsWhatIsCheapToJoinAndKeepsFarApartChangesApart) {
  // Overlapping: one rectangle.
  auto joined = platform::joinAreas({{0, 0, 50, 50}, {10, 10, 50, 50}}, 8);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_TRUE(joined[0] == (SDL_Rect{0, 0, 60, 60}));
  // Far apart: joining would redraw the whole space between them.
  EXPECT_EQ(platform::joinAreas({{0, 0, 20, 20}, {500, 500, 20, 20}}, 8).size(), 2u);
  // More than asked for: the cheapest pairs go first, the far one stays on its own.
  joined = platform::joinAreas({{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}, {900, 900, 10, 10}}, 2);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(platform::areaOf(joined), 210 * 10 + 100);
  // Empty ones are dropped.
  EXPECT_TRUE(platform::joinAreas({{0, 0, 0, 10}, {5, 5, 10, -1}}, 8).empty());
}

TEST(JoinAreas, FarTooManyScatteredChangesBecomeOneRectangle) {
  // Squares too far apart to join cheaply (thin strips in a row would be).
  std::vector<SDL_Rect> scattered;
  for (int i = 0; i < 40; ++i) scattered.push_back({(i % 8) * 1000, (i / 8) * 1000, 100, 100});
  EXPECT_EQ(platform::joinAreas(scattered, 10).size(), 10u);
  const auto joined = platform::joinAreas(scattered, 4);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_TRUE(joined[0] == (SDL_Rect{0, 0, 7100, 4100}));
}

}  // namespace
