// The real program, headless, round the game's loop: five nails, the next customer, bites on the treat,
// the next customer again, hand 3 chosen, and the salon opening with hand 3's look.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

// The whole-manicure script up to its closing layout (before the photo and home).
std::string fiveNails() {
  std::ifstream in(std::string(NAILSALON_TEST_FIXTURES) + "/playthrough/whole_manicure.script");
  const std::string all(std::istreambuf_iterator<char>(in), {});
  const auto end = all.find("tap screenShotBtn");
  return end == std::string::npos ? std::string() : all.substr(0, end);
}

nlohmann::json componentOf(const std::string& printed, const std::string& type) {
  const auto object = nlohmann::json::parse(printed);
  for (const auto& c : object["components"])
    if (c["type"] == type) return c;
  return nullptr;
}

TEST(NextCustomerProgram, FiveNailsTheTreatAndHandThreeInTheNextSalon) {
  const std::string manicure = fiveNails();
  ASSERT_FALSE(manicure.empty());
  const std::string script = manicure + R"(tap nextCustomerBtn
wait 6.5
state
wait 1.2
# three bites and a tap beside the cake, on the treat's margin
down 0 -1
up
frames 2
down 1.5 -0.4
up
frames 2
down -1.8 -1.5
up
frames 2
down 2.7 -1
up
frames 2
state
tap nextCustomerBtn
wait 6
state
wait 2.2
tap hand3
wait 6
state
print hand
print nail1
print coloredNail1
)";
  testsupport::ScratchDir dir;
  const auto run = testsupport::runNailsalon(
      {"--headless", "--settings", (dir.path() / "s.sqlite").string(), "--script", "-"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.of("error"), std::vector<std::string>{});
  EXPECT_EQ(run.of("log.error"), std::vector<std::string>{});
  EXPECT_EQ(run.of("scene"),
            (std::vector<std::string>{"mainScene", "LoadingScene", "decorationScene", "LoadingScene", "finalScene",
                                      "LoadingScene", "selectionScene", "LoadingScene", "decorationScene"}));
  EXPECT_EQ(run.countContaining("COUNT = 4"), 1) << "the fifth nail was finished";

  const auto states = run.of("state");
  ASSERT_GE(states.size(), 6u);
  const auto treat = nlohmann::json::parse(states[2]);
  EXPECT_EQ(treat["scenes"], nlohmann::json::array({"finalScene"}));
  EXPECT_EQ(treat["LoadingScene"]["SceneNumber"], 5);
  // Route 1 and route 5 each asked for an interstitial at 80 %.
  EXPECT_EQ(run.countContaining("Google Interstitial Showed"), 2);

  // Three taps inside bite; the one on the margin reaches the treat and only logs its check.
  EXPECT_EQ(run.countContaining("In To The Rect Start"), 3);
  EXPECT_EQ(run.countContaining("Rect Start"), 4 + 3);
  EXPECT_FALSE(nlohmann::json::parse(states[3])["cursorVisible"].get<bool>());
  const auto selection = nlohmann::json::parse(states[4]);
  EXPECT_EQ(selection["scenes"], nlohmann::json::array({"selectionScene"}));
  EXPECT_EQ(selection["LoadingScene"]["SceneNumber"], 4);
  EXPECT_TRUE(selection["cursorVisible"].get<bool>()) << "the pointer came back with the end of the treat";

  const auto salon = nlohmann::json::parse(states[5]);
  EXPECT_EQ(salon["scenes"], nlohmann::json::array({"decorationScene"}));
  EXPECT_EQ(salon["LoadingScene"]["SceneNumber"], 2);
  EXPECT_EQ(salon["GameManager"]["handSelection"], 3);

  // Hand 3's look: deep skin, square nails.
  const auto prints = run.of("print");  // the manicure's own prints come first
  ASSERT_GE(prints.size(), 3u);
  const size_t last = prints.size() - 3;
  EXPECT_EQ(componentOf(prints[last], "SpriteRenderer")["sprite"], "hand_deep");
  EXPECT_EQ(componentOf(prints[last + 1], "SpriteRenderer")["sprite"], "nail_shape_square");
  EXPECT_EQ(componentOf(prints[last + 2], "SpriteMask")["sprite"], "nail_shape_square");
}

}  // namespace
