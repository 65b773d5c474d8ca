// The ad switches of the automation script, through the real program on a scene with only the ad object and
// a button: each switch shows in the `state` line, and `print` and `tap` find objects by component type.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

using Json = nlohmann::ordered_json;

testsupport::ProgramOutput runAdsScene(const testsupport::ScratchDir& dir, const std::string& script) {
  return testsupport::runNailsalon(
      {"--headless", "--content", std::string(NAILSALON_TEST_FIXTURES) + "/app/ads_content", "--scene", "adsScene",
       "--settings", (dir.path() / "s.sqlite").string(), "--script", "-"},
      script);
}

std::vector<Json> states(const testsupport::ProgramOutput& run) {
  std::vector<Json> out;
  for (const auto& s : run.of("state")) out.push_back(Json::parse(s));
  return out;
}

Json banner(const char* network, const char* position, const char* size, bool visible) {
  return {{"network", network}, {"position", position}, {"size", size}, {"visible", visible}};
}

// Shows the Admob interstitial at 1.5 s, after the default 1 s loads.
const char* const kShowAt1_5 = R"(wait 1.5
state
call @MervaneAds Show_Interstatial
frames 1
state
)";

TEST(AdsScript, DefaultsLoadInASecondAndEveryRequestIsChildDirected) {
  testsupport::ScratchDir dir;
  const auto run = runAdsScene(dir, kShowAt1_5);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.of("error").empty()) << run.of("error").front();
  const auto s = states(run);
  ASSERT_EQ(s.size(), 2u);

  // The existing keys first, in their order, then the ad state.
  std::vector<std::string> keys;
  for (auto& [key, value] : s[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"scenes", "GameManager", "LoadingScene", "MervaneAds", "AdsManager", "ads",
                                            "cursorVisible"}));

  const Json& facade = s[0]["MervaneAds"];
  EXPECT_EQ(facade, Json::parse(R"({"app_id":"test-admob-app","banner_id":"test-admob-banner",
      "interstatial_id":"test-admob-interstitial","rewarded_id":"test-admob-rewarded","fb_banner_id":"test-fb-banner",
      "fb_interstatial_id":"test-fb-interstitial","fb_rewarded_id":"test-fb-rewarded","vidora_ad_id":"test-vidora-game",
      "instance":"adObject"})"));
  const Json& adapter = s[0]["AdsManager"];
  EXPECT_EQ(adapter["instance"], "adObject");
  EXPECT_EQ(adapter["isLoaded"], true) << "the FB interstitial filled";
  EXPECT_EQ(adapter["bannerView"], Json::parse(R"({"adUnitId":"test-admob-banner","size":"Banner",
      "position":"TopLeft","visible":false})"))
      << "the default banner loads hidden";
  EXPECT_EQ(adapter["currentAdViewPosition"], "TOP");
  EXPECT_EQ(adapter["placementId"], "video");

  const Json& ads = s[0]["ads"];
  EXPECT_EQ(ads["online"], true);
  EXPECT_EQ(ads["banners"], Json::array({banner("Admob", "TopLeft", "standard", false)}));
  EXPECT_TRUE(ads["fullscreen"].is_null());
  std::vector<std::string> asked;
  for (const auto& r : ads["requests"]) {
    asked.push_back(r["network"].get<std::string>() + " " + r["format"].get<std::string>());
    EXPECT_EQ(r["childDirected"], true) << r.dump();
  }
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"Admob banner", "Admob interstitial", "FB interstitial",
                                             "Vidora rewardedVideo"}));

  EXPECT_EQ(s[1]["ads"]["fullscreen"], Json::parse(R"({"network":"Admob","kind":"interstitial","elapsed":0.0167})"));
}

TEST(AdsScript, SwitchesShowInTheStateLine) {
  testsupport::ScratchDir dir;
  const std::string script = std::string(R"(ads Admob latency 3
ads FB fill off
ads autoclose off
)") + kShowAt1_5 + R"(wait 2
call @MervaneAds Show_Interstatial
frames 1
state
wait 3
state
ads close
frames 1
state
ads close
ads online off
state
ads online on
tap @Button
state
ads Vidora showfail on
call @MervaneAds Show_Vidora_video_Ad
frames 1
state
ads Vidora showfail off
wait 1.5
call @MervaneAds Show_Vidora_video_Ad
frames 1
state
ads autoclose on
wait 5
state
print @AdsManager
print @NoSuchType
tap @NoSuchType
ads Admob fill
)";
  const auto run = runAdsScene(dir, script);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const auto s = states(run);
  ASSERT_EQ(s.size(), 10u);
  auto fullscreen = [&](size_t i) { return s[i]["ads"]["fullscreen"]; };

  // FB has no fill: its interstitial never loads.
  EXPECT_EQ(s[0]["AdsManager"]["isLoaded"], false);
  EXPECT_NEAR(run.timeOf("Interstitial ad failed to load with error: No fill"), 1.017, 1e-9);
  // Admob answers after 3 s: nothing to show at 1.5 s, the interstitial at 3.5 s.
  EXPECT_TRUE(fullscreen(1).is_null()) << s[1].dump();
  ASSERT_TRUE(fullscreen(2).is_object()) << s[2].dump();
  EXPECT_EQ(fullscreen(2)["network"], "Admob");
  // Autoclose off: still open after 3 s, until the player closes it.
  EXPECT_EQ(fullscreen(3)["kind"], "interstitial");
  EXPECT_NEAR(fullscreen(3)["elapsed"].get<double>(), 3.0167, 1e-9);
  EXPECT_TRUE(fullscreen(4).is_null()) << s[4].dump();
  EXPECT_EQ(s[5]["ads"]["online"], false);
  EXPECT_EQ(s[6]["ads"]["online"], true);
  // The tapped button asked the adapter for a bottom-right banner; the default one stays, hidden.
  EXPECT_EQ(s[6]["ads"]["banners"], Json::array({banner("Admob", "TopLeft", "standard", false),
                                                 banner("Admob", "BottomRight", "standard", false)}));
  EXPECT_EQ(s[6]["AdsManager"]["bannerView"]["position"], "BottomRight");
  // Vidora fails the show, then shows its video, which closes itself at its end once autoclose is back on.
  EXPECT_TRUE(fullscreen(7).is_null()) << s[7].dump();
  EXPECT_EQ(fullscreen(8), Json::parse(R"({"network":"Vidora","kind":"rewardedVideo","elapsed":0.0167})"));
  EXPECT_TRUE(fullscreen(9).is_null()) << s[9].dump();

  const auto prints = run.of("print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(Json::parse(prints[0])["name"], "adObject");
  const auto errors = run.of("error");
  EXPECT_EQ(errors, (std::vector<std::string>{"line 18: ads close: no full-screen ad is open",
                                              "line 37: no active object with a NoSuchType component",
                                              "line 38: no active object with a NoSuchType component",
                                              "line 39: expected \"ads Admob fill on|off\""}));
}

}  // namespace
