// The spine played through the real program: consent once, the menu, play, the loading screen, the next scene.
#include <gtest/gtest.h>

#include "support/program_runner.h"

namespace {

using testsupport::runNailsalon;

const char* const kFirstRun = R"(# first start: an empty settings store
wait 0.29
find consentDialog
wait 0.02
find consentDialog
setting Consent_Accepted
tap acceptBtn
setting Consent_Accepted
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

TEST(MenuFlowProgram, FirstRunAsksConsentOnceThenPlaysThroughTheLoadingScreen) {
  testsupport::ScratchDir dir;
  const std::string settings = (dir.path() / "settings.sqlite").string();
  const auto first = runNailsalon({"--headless", "--settings", settings, "--script", "-"}, kFirstRun);
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;

  const auto finds = first.of("find");
  ASSERT_EQ(finds.size(), 3u);
  EXPECT_EQ(finds[0], "consentDialog false") << "the dialog waits 0.3 s";
  EXPECT_EQ(finds[1], "consentDialog true");
  EXPECT_EQ(finds[2], "consentDialog false") << "accepting hides it";
  const auto settingsLines = first.of("setting");
  ASSERT_EQ(settingsLines.size(), 2u);
  EXPECT_EQ(settingsLines[0], "Consent_Accepted none");
  EXPECT_EQ(settingsLines[1], "Consent_Accepted 1");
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
