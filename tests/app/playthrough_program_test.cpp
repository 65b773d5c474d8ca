// The real program on the real scene content: a whole manicure from the menu and back, every nail painted
// by single press-and-drag strokes (checked on screenshots), and whole manicures in several orders of
// panels and polish that write no error line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/png_pixels.h"
#include "support/program_runner.h"

namespace {

std::string readScript() {
  std::ifstream in(std::string(NAILSALON_TEST_FIXTURES) + "/playthrough/whole_manicure.script");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a script in the decoration scene, headless, with fresh settings.
testsupport::ProgramOutput runInSalon(const testsupport::ScratchDir& dir, const std::string& script) {
  return testsupport::runNailsalon(
      {"--headless", "--scene", "decorationScene", "--settings", (dir.path() / "s.sqlite").string(), "--script", "-"},
      script);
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

  // Ads on the way: the loading screen's interstitial and one on each of the four nails that reached the
  // patterns tray, each opened and closed once; the four locked tray items each loaded an FB video and heard
  // the one shared Admob load; nothing failed, and every request asked for a child's ads.
  EXPECT_EQ(run.countContaining("log.info HandleAdOpened event received"), 5);
  EXPECT_EQ(run.countContaining("log.info HandleAdClosed event received"), 5);
  EXPECT_EQ(run.countContaining("log.info RewardedVideo ad loaded."), 4);
  EXPECT_EQ(run.countContaining("log.info HandleRewardBasedVideoLoaded event received"), 4);
  EXPECT_EQ(run.countContaining("fail"), 0);
  ASSERT_GE(last["ads"]["requests"].size(), 8u);
  for (const auto& r : last["ads"]["requests"]) EXPECT_EQ(r["childDirected"], true) << r.dump();
}

// --- Painting with the first press ---------------------------------------------------------------

struct WorldPoint {
  double x, y;
};

// Every zoomed nail lands upright around world (0, -1.13), its bare plate about x -0.6..0.6, y -0.15..-2.0.
// The stroke covers the upper part in three passes (paint reaches down to about y -1.35); the points below
// lie where every nail shows its flat pink.
const std::vector<WorldPoint> kStroke = [] {
  std::vector<WorldPoint> path;
  bool right = true;
  for (double y : {-0.45, -0.75, -1.0}) {
    for (int i = 0; i <= 8; ++i) path.push_back({right ? -0.4 + 0.1 * i : 0.4 - 0.1 * i, y});
    right = !right;
  }
  return path;
}();
const WorldPoint kPainted[] = {{0, -0.6}, {-0.2, -0.9}, {0.25, -0.45}};
const WorldPoint kBare[] = {{0, -1.6}, {-0.4, -1.65}, {0.15, -1.55}};
constexpr testsupport::Rgb kBareNail{247, 188, 203};

std::string at(WorldPoint p) {
  std::ostringstream out;
  out << p.x << " " << p.y;
  return out.str();
}

// A tap on a named object, then a wait.
std::string tap(const char* name, double wait = 0.3) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "tap %s\nwait %.2f\n", name, wait);
  return buf;
}

// One press and drag: no tap before it.
std::string singleStroke() {
  std::string s = "down " + at(kStroke.front()) + "\nframes 1\n";
  for (size_t i = 1; i < kStroke.size(); ++i) s += "move " + at(kStroke[i]) + "\nframes 1\n";
  return s + "up\nframes 2\n";
}

// The screen pixel (1200 x 800, top-left origin) of a world point of the 15 x 10 view.
std::optional<testsupport::Rgb> pixel(const std::filesystem::path& png, WorldPoint p) {
  return testsupport::pixelAt(png, static_cast<int>((p.x + 7.5) * 80), static_cast<int>((5 - p.y) * 80));
}

TEST(PlaythroughProgram, EveryNailIsPaintedBySinglePressAndDragStrokes) {
  struct Nail {
    int nail, polish;
    testsupport::Rgb colour;  // the polish as the scene gives it
  };
  const Nail nails[] = {{1, 1, {255, 77, 109}},
                        {2, 3, {160, 108, 255}},
                        {3, 4, {77, 184, 255}},
                        {4, 5, {61, 219, 176}},
                        {5, 7, {255, 154, 61}}};
  testsupport::ScratchDir dir;
  const auto shot = [&](int nail) { return dir.path() / ("painted" + std::to_string(nail) + ".png"); };
  std::string script = "wait 1.8\n";
  for (const Nail& n : nails) {
    script += tap(("nail" + std::to_string(n.nail)).c_str(), 1.2) + tap("thickBtnBtn", 1.1) +
              tap(("polishBottle" + std::to_string(n.polish)).c_str(), 0.1);
    script += singleStroke() + "screenshot " + shot(n.nail).string() + "\n";
    if (n.nail == 1) {
      // Presses on controls while painting is on (the switched-off hand, the background, next) reach them
      // and leave the brush where the stroke left it.
      script += "print brush_red\n" + tap("handBtn", 0.2) + tap("bgBtn", 0.2) + tap("nextBtn", 1.9) +
                "print brush_red\n" + tap("handBtn", 1.3);
    } else {
      script += tap("nextBtn", 1.9) + tap("handBtn", 1.3);
    }
  }
  script += "count nailPainted\n";
  const auto run = runInSalon(dir, script);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.of("error"), std::vector<std::string>{});
  EXPECT_EQ(run.of("log.error"), std::vector<std::string>{});
  EXPECT_EQ(run.of("count"), std::vector<std::string>{"nailPainted 10"}) << "every nail was finished";

  for (const Nail& n : nails) {
    SCOPED_TRACE(::testing::Message() << "nail " << n.nail << ", polish " << n.polish);
    for (const WorldPoint p : kPainted) EXPECT_TRUE(testsupport::near(pixel(shot(n.nail), p), n.colour, 16)) << at(p);
    for (const WorldPoint p : kBare) EXPECT_TRUE(testsupport::near(pixel(shot(n.nail), p), kBareNail, 6)) << at(p);
  }

  const auto prints = run.of("print");
  const auto before = printed(prints, "brush_red", 0), after = printed(prints, "brush_red", 1);
  ASSERT_FALSE(after.is_null());
  EXPECT_EQ(after["position"], before["position"]) << "the brush stays where the stroke left it";
  EXPECT_FALSE(after["components"][0]["enabled"].get<bool>()) << "and stays hidden";
  EXPECT_EQ(run.countContaining("Iteration_Number: 0"), 5) << "next, pressed while painting, reached its button";
}

// --- No error lines in everyday play --------------------------------------------------------------

// What a child does with one nail, from the tap on the nail to the whole hand again.
struct NailPlan {
  const char* what;
  std::string (*steps)(int polish);
};

std::string polishAndStroke(int polish) {
  return tap("thickBtnBtn", 1.1) + tap(("polishBottle" + std::to_string(polish)).c_str(), 0.1) + singleStroke();
}

const NailPlan kPlans[] = {
    {"polish, then something on every panel, closed by the last panel",
     [](int polish) {
       return polishAndStroke(polish) + tap("nextBtn", 1.9) + tap("textureButton1", 1.1) + tap("textureColour2") +
              tap("tattooButton1") + tap("nextBtn", 1.9) + tap("patternButton2") + tap("expressionButton3") +
              tap("nextBtn", 1.9) + tap("stickerButton4") + tap("diamondButton1") + tap("nextBtn", 2.2);
     }},
    {"the hand button at once", [](int) { return tap("handBtn", 1.3); }},
    {"no polish, only the panels' second families, closed by the last panel",
     [](int) {
       return tap("thickBtnBtn", 1.1) + tap("nextBtn", 1.9) + tap("tattooButton2") + tap("nextBtn", 1.9) +
              tap("expressionButton1") + tap("nextBtn", 1.9) + tap("stickerButton2") + tap("nextBtn", 2.2);
     }},
    {"polish, then the hand button from the animal panel",
     [](int polish) { return polishAndStroke(polish) + tap("nextBtn", 1.9) + tap("handBtn", 1.3); }},
};

TEST(PlaythroughProgram, WholeManicuresInSeveralOrdersWriteNoErrorLine) {
  struct Order {
    int nails[5];
    int plans[5];  // into kPlans, nail by nail
  };
  // The first order places a sticker before any polish exists and then goes back with the hand button
  // at once; the others mix the plans and the nails.
  const Order orders[] = {
      {{1, 2, 3, 4, 5}, {2, 1, 0, 3, 0}},
      {{5, 4, 3, 2, 1}, {1, 0, 2, 3, 1}},
      {{3, 1, 5, 2, 4}, {3, 2, 1, 0, 2}},
  };
  for (const Order& o : orders) {
    std::string script = "wait 1.8\n", trace;
    for (int i = 0; i < 5; ++i) {
      const NailPlan& plan = kPlans[o.plans[i]];
      const std::string nail = "nail" + std::to_string(o.nails[i]);
      script += "# " + nail + ": " + plan.what + "\n" + tap(nail.c_str(), 1.3) + plan.steps(i + 2);
      trace += " " + nail + ": " + plan.what + ";";
    }
    script += tap("screenShotBtn", 1.5) + tap("homeBtn", 6.0);
    SCOPED_TRACE(trace);
    testsupport::ScratchDir dir;
    const auto run = runInSalon(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.of("log.error"), std::vector<std::string>{});
    EXPECT_EQ(run.of("error"), std::vector<std::string>{});
    EXPECT_EQ(run.countContaining("COUNT = 4"), 1) << "the fifth nail was finished";
    EXPECT_EQ(run.of("scene").back(), "mainScene") << "home from the closing layout";
  }
}

}  // namespace
