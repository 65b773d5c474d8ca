// The spine played through the real program: consent once (a grown-up passes the gate), the menu, play, the
// loading screen, the next scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

using testsupport::runNailsalon;

// First start, an empty settings store: the dialog, then its tick, which opens the grown-ups' gate.
const char* const kUpToTheGate = R"(wait 0.29
find consentDialog
wait 0.02
find consentDialog
setting Consent_Accepted
tap acceptBtn
setting Consent_Accepted
print parentalGate
)";
// Past the gate, into the game.
const char* const kAfterTheGate = R"(setting Consent_Accepted
find consentDialog
wait 0.5
state
jump high
tap playBtn
wait 0.2
state
wait 0.2
state
wait 6
state
)";

int gateNumber(const testsupport::ProgramOutput& run) {
  const auto prints = run.of("print");
  if (prints.empty()) return -1;
  const auto gate = nlohmann::json::parse(prints.back());
  for (auto& c : gate["components"])
    if (c["type"] == "ParentalGate") return c.value("number", -1);
  return -1;
}

TEST(MenuFlowProgram, FirstRunAsksConsentOnceThenPlaysThroughTheLoadingScreen) {
  testsupport::ScratchDir dir;
  const std::string settings = (dir.path() / "settings.sqlite").string();
  const std::vector<std::string> args = {"--headless", "--settings", settings, "--script", "-"};
  // The same script meets the same number: read it once, then type it in a second run.
  const auto look = runNailsalon(args, std::string(kUpToTheGate) + "wait 5\nstate\n");
  ASSERT_EQ(look.exitCode, 0) << look.stderrText;
  // Until a grown-up agrees, no ad object exists and no network is asked for anything.
  ASSERT_EQ(look.of("state").size(), 1u);
  const auto waiting = nlohmann::json::parse(look.of("state")[0]);
  EXPECT_TRUE(waiting["MervaneAds"]["instance"].is_null());
  EXPECT_EQ(waiting["ads"]["requests"], nlohmann::json::array());
  const int number = gateNumber(look);
  ASSERT_GE(number, 10) << (look.of("print").empty() ? "no print" : look.of("print").back());
  EXPECT_EQ(look.of("setting"), (std::vector<std::string>{"Consent_Accepted none", "Consent_Accepted none"}))
      << "the tick alone agrees to nothing";
  std::filesystem::remove(settings);

  const std::string typeIt =
      "tap gateKey" + std::to_string(number / 10) + "\ntap gateKey" + std::to_string(number % 10) + "\n";
  const auto first = runNailsalon(args, std::string(kUpToTheGate) + typeIt + kAfterTheGate);
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;
  EXPECT_EQ(gateNumber(first), number);

  const auto finds = first.of("find");
  ASSERT_EQ(finds.size(), 3u);
  EXPECT_EQ(finds[0], "consentDialog false") << "the dialog waits 0.3 s";
  EXPECT_EQ(finds[1], "consentDialog true");
  EXPECT_EQ(finds[2], "consentDialog false") << "accepting hides it";
  EXPECT_EQ(first.of("setting"),
            (std::vector<std::string>{"Consent_Accepted none", "Consent_Accepted none", "Consent_Accepted 1"}));
  EXPECT_EQ(first.countContaining(" error "), 1) << "only the bad script line";

  // Play: the loading screen opens 0.3 s after the press, with route 1.
  const double loading = first.timeOf("scene LoadingScene");
  ASSERT_GT(loading, 0);
  const auto states = first.of("state");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_NE(states[0].find(R"("scenes":["mainScene"])"), std::string::npos);
  EXPECT_NE(states[2].find(R"("scenes":["LoadingScene"])"), std::string::npos);
  EXPECT_NE(states[2].find(R"("SceneNumber":1)"), std::string::npos);
  EXPECT_NE(states[3].find(R"("scenes":["decorationScene"])"), std::string::npos);
  EXPECT_NE(states[3].find(R"("loadNumber":1)"), std::string::npos);

  // The interstitial log once at 80 % (about 4 s in), then the load line once, then the scene.
  EXPECT_EQ(first.countContaining("Google Interstitial Showed"), 1);
  EXPECT_NEAR(first.timeOf("Google Interstitial Showed") - loading, 4.0, 0.03);
  // The ad object came with the consent, so the interstitial really shows, and closes by itself.
  EXPECT_EQ(first.countContaining("log.info HandleAdOpened event received"), 1);
  EXPECT_EQ(first.countContaining("log.info HandleAdClosed event received"), 1);
  EXPECT_NEAR(first.timeOf("HandleAdOpened event received"), first.timeOf("Google Interstitial Showed"), 0.02);
  EXPECT_EQ(first.countContaining(".....................Loading The Desired Scene....................."), 1);
  const double loadLine = first.timeOf("Loading The Desired Scene");
  EXPECT_NEAR(loadLine - loading, 5.0, 0.05);
  EXPECT_NEAR(first.timeOf("scene decorationScene"), loadLine, 1e-9) << "the next scene follows in that frame";

  // A second start with the same store shows no dialog.
  const auto second =
      runNailsalon({"--headless", "--settings", settings, "--script", "-"}, "wait 1\nfind consentDialog\nfind ads\n");
  ASSERT_EQ(second.exitCode, 0) << second.stderrText;
  EXPECT_EQ(second.of("find"), (std::vector<std::string>{"consentDialog false", "ads true"}));
}

}  // namespace
