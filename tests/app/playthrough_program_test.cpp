// A whole manicure played through the real program and the real scene content, from the menu and back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

std::string readScript() {
  std::ifstream in(std::string(NAILSALON_TEST_FIXTURES) + "/playthrough/whole_manicure.script");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

nlohmann::json printed(const std::vector<std::string>& prints, const std::string& name, int nth = 0) {
  for (auto& p : prints) {
    auto j = nlohmann::json::parse(p);
    if (j["name"] == name && nth-- == 0) return j;
  }
  return nullptr;
}

TEST(PlaythroughProgram, FiveNailsThePhotoAndHome) {
  testsupport::ScratchDir dir;
  const auto run = testsupport::runNailsalon(
      {"--headless", "--settings", (dir.path() / "s.sqlite").string(), "--script", "-"}, readScript());
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.of("error").size(), 0u) << run.of("error").front();
  EXPECT_EQ(run.of("log.error").size(), 0u) << run.of("log.error").front();
  EXPECT_EQ(run.of("scene"),
            (std::vector<std::string>{"mainScene", "LoadingScene", "decorationScene", "LoadingScene", "mainScene"}));

  // Five nails finished, in order: two through the last panel, three with the hand button.
  std::vector<std::string> counts;
  for (auto& line : run.of("log.info"))
    if (line.rfind("COUNT = ", 0) == 0) counts.push_back(line);
  EXPECT_EQ(counts, (std::vector<std::string>{"COUNT = 0", "COUNT = 1", "COUNT = 2", "COUNT = 3", "COUNT = 4"}));
  // Only the hand button and the closing path tag nails: nail 1 left through the last panel untagged.
  EXPECT_EQ(run.of("count"), (std::vector<std::string>{"nailPainted 0", "nailPainted 2", "nailPainted 4",
                                                       "nailPainted 6", "nailPainted 8"}));

  const auto prints = run.of("print");
  // The spin turned the placed sticker away from its nail's angle, and the enlarge button grew it.
  const auto before = printed(prints, "sticker_item_6", 0), after = printed(prints, "sticker_item_6", 1);
  ASSERT_FALSE(before.is_null());
  ASSERT_FALSE(after.is_null());
  EXPECT_GT(std::abs(before["localEulerAngles"][2].get<double>() - 31.8), 1.0);
  EXPECT_GT(after["localScale"][0].get<double>(), before["localScale"][0].get<double>() + 0.03);

  // The closing layout, then the photo: frame shown, camera button gone, home button back, background whole.
  EXPECT_DOUBLE_EQ(printed(prints, "homeBtn", 0)["localScale"][0].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(printed(prints, "screenShotBtn", 0)["localScale"][0].get<double>(), 0.5);
  EXPECT_TRUE(printed(prints, "frame")["components"][0]["enabled"].get<bool>());
  EXPECT_DOUBLE_EQ(printed(prints, "screenShotBtn", 1)["localScale"][0].get<double>(), 0.0);
  EXPECT_DOUBLE_EQ(printed(prints, "homeBtn", 1)["localScale"][0].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(printed(prints, "bg")["localScale"][0].get<double>(), 1.0);

  // Home: route 0 through the loading screen, the decorated hand handed to the game state, alive and inactive.
  const auto states = run.of("state");
  ASSERT_GE(states.size(), 3u);
  const auto last = nlohmann::json::parse(states.back());
  EXPECT_EQ(last["scenes"], nlohmann::json::array({"mainScene"}));
  EXPECT_EQ(last["GameManager"]["zoomedObject"], "zoomed_Object");
  EXPECT_EQ(last["LoadingScene"]["SceneNumber"], 0);
  const auto hand = printed(prints, "zoomed_Object");
  EXPECT_FALSE(hand["active"].get<bool>());
  EXPECT_GT(hand["children"].get<int>(), 100) << "the hand keeps its nails, decorations and paint";
  EXPECT_EQ(run.of("find").back(), "zoomed_Object false");
}

}  // namespace
