// Ads in normal play, through the real program and the real content: after consent the menu's banner, the
// loading screen's interstitial at 80 % while the bar keeps filling, one ad object for the whole run, every
// request for a child's ads; locked items that a finished video unlocks for good while a skipped one unlocks
// nothing; and the star jar's offer, whose finished video fills the gauge.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace {

using Json = nlohmann::json;

std::vector<Json> parsed(const std::vector<std::string>& lines) {
  std::vector<Json> out;
  for (const auto& l : lines) out.push_back(Json::parse(l));
  return out;
}

// The printed object's components by type, in order.
std::vector<std::string> componentTypes(const Json& printed) {
  std::vector<std::string> out;
  for (const auto& c : printed["components"]) out.push_back(c["type"]);
  return out;
}

Json component(const Json& printed, const std::string& type) {
  for (const auto& c : printed["components"])
    if (c["type"] == type) return c;
  return nullptr;
}

Json banner(const char* position, bool visible) {
  return {{"network", "Admob"}, {"position", position}, {"size", "standard"}, {"visible", visible}};
}

TEST(AdsInPlay, ConsentBannerInterstitialAtEightyPercentOneAdObjectAndChildDirectedRequests) {
  testsupport::ScratchDir dir;
  // A grown-up accepts: the gate's own tests type its number; here its right answer is called.
  const std::string script = R"(wait 0.4
tap acceptBtn
call parentalGate close
call menuController clickOnAcceptButton
wait 3.85
state
wait 1.2
state
tap playBtn
wait 0.4
state
wait 4.2
state
print loadingBar
wait 0.4
print loadingBar
wait 2
state
call decorationController goToNext_Scene
wait 12
state
)";
  const auto run = testsupport::runNailsalon(
      {"--headless", "--settings", (dir.path() / "s.sqlite").string(), "--script", "-"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.of("error").empty()) << run.of("error").front();
  EXPECT_TRUE(run.of("log.error").empty()) << run.of("log.error").front();
  const auto s = parsed(run.of("state"));
  ASSERT_EQ(s.size(), 6u);

  // The banner is asked for 3.8 s after the accept and shows at the top left once it has loaded.
  EXPECT_EQ(s[0]["MervaneAds"]["instance"], "ads");
  EXPECT_EQ(s[0]["MervaneAds"]["banner_id"], "test-admob-banner-android");
  EXPECT_EQ(s[0]["ads"]["banners"], Json::array({banner("TopLeft", false), banner("TopLeft", false)}))
      << "the default banner, hidden, and the menu's, loading";
  EXPECT_EQ(s[1]["ads"]["banners"], Json::array({banner("TopLeft", false), banner("TopLeft", true)}));
  // Play hides it.
  EXPECT_EQ(s[2]["scenes"], Json::array({"LoadingScene"}));
  EXPECT_EQ(s[2]["ads"]["banners"][1]["visible"], false);

  // The interstitial opens when the bar passes 80 %, four seconds into the loading screen; the bar keeps
  // filling under it; it closes by itself after 2 s, and the decoration scene follows.
  const double loading = run.timeOf("scene LoadingScene");
  EXPECT_NEAR(run.timeOf("Google Interstitial Showed") - loading, 4.0, 0.03);
  EXPECT_NEAR(run.timeOf("HandleAdOpened event received") - run.timeOf("Google Interstitial Showed"), 1.0 / 60, 0.002);
  ASSERT_TRUE(s[3]["ads"]["fullscreen"].is_object()) << s[3].dump();
  EXPECT_EQ(s[3]["ads"]["fullscreen"]["network"], "Admob");
  EXPECT_EQ(s[3]["ads"]["fullscreen"]["kind"], "interstitial");
  EXPECT_EQ(s[3]["scenes"], Json::array({"LoadingScene"}));
  const auto bars = parsed(run.of("print"));
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_GT(component(bars[1], "Image")["fillAmount"].get<double>(),
            component(bars[0], "Image")["fillAmount"].get<double>() + 0.05);
  EXPECT_NEAR(run.timeOf("HandleAdClosed event received") - run.timeOf("HandleAdOpened event received"), 2.0, 0.02);
  EXPECT_TRUE(s[4]["ads"]["fullscreen"].is_null()) << s[4].dump();
  EXPECT_EQ(s[4]["scenes"], Json::array({"decorationScene"}));
  EXPECT_EQ(s[4]["MervaneAds"]["instance"], "ads") << "the ad object survives the scene changes";

  // Back in the menu its own ad object is a duplicate and goes at once: the first one serves the new banner,
  // and no second adapter ever started (it would have loaded a default banner of its own).
  EXPECT_EQ(s[5]["scenes"], Json::array({"mainScene"}));
  EXPECT_EQ(s[5]["MervaneAds"]["instance"], "ads");
  EXPECT_EQ(s[5]["AdsManager"]["instance"], "ads");
  EXPECT_EQ(s[5]["ads"]["banners"],
            Json::array({banner("TopLeft", false), banner("TopLeft", false), banner("TopLeft", true)}));

  const Json& requests = s[5]["ads"]["requests"];
  ASSERT_GE(requests.size(), 8u);
  for (const auto& r : requests) EXPECT_EQ(r["childDirected"], true) << r.dump();
}

// From the menu to the tray a locked item sits on: nail 3, the polish step, then `nexts` presses of next.
std::string toTray(int nexts) {
  std::string s = "wait 1.6\ntap playBtn\nwait 7.5\ntap nail3\nwait 1.2\ntap thickBtnBtn\nwait 1.1\n";
  for (int i = 0; i < nexts; ++i) s += "tap nextBtn\nwait 1.9\n";
  return s;
}

TEST(AdsInPlay, AFinishedVideoUnlocksForGoodAndASkippedOneUnlocksNothing) {
  testsupport::ScratchDir dir;
  const std::vector<std::string> args = {"--headless", "--settings", (dir.path() / "s.sqlite").string(), "--script",
                                         "-"};
  // Only Vidora's finished videos unlock; the other networks have none here, and no interstitial comes.
  const std::string only = "setting Consent_Accepted 1\nads Admob fill off\nads FB fill off\n";
  // The swatch first, on the animal tray: no video yet, so it pops its bubble; then a video to its end.
  std::string first = only + "ads Vidora fill off\n" + toTray(1) + R"(tap textureButton1
wait 1.1
tap textureColour8
wait 0.3
print textureColour8_pop
setting textureColour8
ads Vidora fill on
frames 2
tap textureColour8
wait 5.5
print textureColour8
setting textureColour8
tap nextBtn
wait 1.9
tap nextBtn
wait 1.9
ads autoclose off
tap stickerButton8
wait 2
ads close
wait 0.5
setting stickerButton8
print stickerButton8
count stickerMask
ads autoclose on
wait 1
tap stickerButton8
wait 5.5
setting stickerButton8
print stickerButton8
find stickerButton8_video
load decorationScene
wait 1.5
print stickerButton8
print textureColour8
)";
  const auto run = testsupport::runNailsalon(args, first);
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.of("error").empty()) << run.of("error").front();
  const auto prints = parsed(run.of("print"));
  ASSERT_EQ(prints.size(), 6u);

  // No video ready: the press plays the pop-up and unlocks nothing.
  EXPECT_EQ(component(prints[0], "Animator")["state"], "RewardedPop");
  // A finished video: the swatch is opaque, and its own sprite button and collider take over.
  EXPECT_EQ(componentTypes(prints[1]), (std::vector<std::string>{"SpriteRenderer", "PixkitButton", "BoxCollider"}));
  EXPECT_EQ(component(prints[1], "SpriteRenderer")["color"], Json::array({1, 1, 1, 1}));
  EXPECT_EQ(component(prints[1], "PixkitButton")["enabled"], true);
  EXPECT_EQ(prints[1]["children"], 1) << "the video badge is gone, the pop-up stays";

  // A skipped video (`ads close` found it open, or an error line would say so): still locked, nothing
  // written; the press still ran the sticker's own action beside the video.
  EXPECT_EQ(component(prints[2], "Mervane_Canvas").is_object(), true);
  EXPECT_EQ(run.of("count"), std::vector<std::string>{"stickerMask 1"});
  // A finished one: the sticker is unlocked and remembered, its badge gone.
  EXPECT_EQ(run.of("setting"), (std::vector<std::string>{"textureColour8 none", "textureColour8 1",
                                                         "stickerButton8 none", "stickerButton8 1"}));
  EXPECT_TRUE(component(prints[3], "Mervane_Canvas").is_null());
  EXPECT_EQ(component(prints[3], "Button")["interactable"], true);
  EXPECT_EQ(run.of("find"), std::vector<std::string>{"stickerButton8_video false"});
  // The scene opened again: both stay unlocked.
  EXPECT_TRUE(component(prints[4], "Mervane_Canvas").is_null());
  EXPECT_TRUE(component(prints[5], "Mervane_Rewaded_vieo_Pixkit_final").is_null());

  // A restart with the same settings: unlocked from the start, and the sticker's own action places it.
  const auto again = testsupport::runNailsalon(args, only + toTray(3) + R"(print stickerButton8
print textureColour8
tap stickerButton8
wait 0.3
count stickerMask
tap starJarBtn
wait 1.2
find starOffer
tap offerVideoBtn
wait 5.5
find starOffer
print starGaugeFill
)");
  ASSERT_EQ(again.exitCode, 0) << again.stderrText;
  const auto restarted = parsed(again.of("print"));
  ASSERT_EQ(restarted.size(), 3u);
  EXPECT_TRUE(component(restarted[0], "Mervane_Canvas").is_null());
  EXPECT_EQ(component(restarted[0], "Button")["interactable"], true);
  EXPECT_EQ(component(restarted[1], "PixkitButton")["enabled"], true);
  EXPECT_EQ(again.of("count"), std::vector<std::string>{"stickerMask 1"});
  // The star jar's offer: a finished video closes it and fills the star gauge by a third.
  EXPECT_EQ(again.of("find"), (std::vector<std::string>{"starOffer true", "starOffer false"}));
  EXPECT_NEAR(component(restarted[2], "Image")["fillAmount"].get<double>(), 0.3, 1e-4);
  EXPECT_TRUE(again.of("error").empty()) << again.of("error").front();
}

}  // namespace
