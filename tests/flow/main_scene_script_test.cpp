// The main menu on its real content: consent once (behind the gate), the opening animation, play, and links
// behind the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "flow/parental_gate.h"
#include "platform/audio/audio_source.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/os/url_opener.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/ui_geometry.h"
#include "support/log_capture.h"

namespace {

// Runs the real menu content with the link opener replaced by a recorder. Most tests call the
// menu's operations by name, which skips the gate in front of the consent button; the test of that
// gate uses the pointer instead.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    // Addresses go into `opened` and no browser starts; returning true reports success. The
    // callback keeps a pointer to this fixture, so TearDown has to take it out again.
    platform::setUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
  }
  void TearDown() override {
    platform::resetUrlLauncher();
    LoadingScene::SceneNumber = 0;
  }
  // Kept out of SetUp so that a test can store consent before the menu reads it.
  void open() { engine.loadSceneNow("mainScene"); }
  void run(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  platform::GameObject& object(const char* name) {
    platform::GameObject* o = world.findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  int plays(const char* name) { return object(name).getComponent<platform::AudioSource>()->plays(); }
  void call(const char* op) { platform::sendMessage(object("menuController"), op); }

  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
  std::vector<std::string> opened, loaded;
};

TEST_F(MainMenuTest, ContentLoadsWithoutErrors) {
  open();
  run(0.1);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(MainMenuTest, FirstRunAsksForConsentThenAnimates) {
  open();
  // The checks at 0.25 s and 0.35 s enclose the moment the dialog appears, about 0.3 s after the
  // load.
  run(0.25);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  run(0.1);
  EXPECT_TRUE(object("consentDialog").activeSelf());
  EXPECT_FALSE(object("ads").activeSelf()) << "no advertising before consent";
  EXPECT_FALSE(engine.tweens().isTweening(object("title").slotId()));

  // Calls the operation directly. By pointer, the same step comes after the gate.
  call("clickOnAcceptButton");
  EXPECT_EQ(plays("playBtnSound"), 1);
  EXPECT_EQ(engine.settings().getInt("Consent_Accepted", 0), 1);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  EXPECT_TRUE(object("ads").activeSelf()) << "the animation starts at once";
  EXPECT_TRUE(engine.tweens().isTweening(object("tail").slotId(), platform::TweenKind::Rotation));
  // The animation runs in steps counted from the acceptance: the tail turns at once, playBtn is
  // scaling at 0.35 s, and moreFun has begun to grow by 0.85 s.
  run(0.35);
  EXPECT_TRUE(engine.tweens().isTweening(object("playBtn").slotId(), platform::TweenKind::Scale));
  run(0.5);
  EXPECT_GT(object("moreFun").localScale().x, 0.0f);
}

TEST_F(MainMenuTest, AcceptedConsentSkipsTheDialog) {
  // A 7 and not a 1: a stored value other than 1 has to count as accepted too.
  engine.settings().setInt("Consent_Accepted", 7);
  open();
  run(2.0);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  EXPECT_TRUE(object("ads").activeSelf());
}

TEST_F(MainMenuTest, PulsingButtonsSettleBetweenTheirScaleAndPointNine) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  // The sum is the 0.3 s before the animation, then 0.8 s and 1.0 s for the steps before this one,
  // and a little over: 2.11 s.
  run(0.3 + 0.8 + 1.0 + 0.01);  // step 4 has begun
  // The content decides this scale, and it may lie on either side of 0.9, hence the min and max
  // below. From a start of 1.0, the range would be 0.9 to 1.0.
  const float start = object("rateUs").localScale().x;
  float lo = start, hi = start;
  // 120 frames watch 2 s of the pulse. Sampling once a frame can miss the exact turning points,
  // which the tolerance of 0.03 allows for.
  for (int i = 0; i < 120; ++i) {
    engine.runFrame(1.0 / 60);
    lo = std::min(lo, object("rateUs").localScale().x);
    hi = std::max(hi, object("rateUs").localScale().x);
  }
  EXPECT_NEAR(lo, std::min(start, 0.9f), 0.03);
  EXPECT_NEAR(hi, std::max(start, 0.9f), 0.03);
}

TEST_F(MainMenuTest, PlayLeavesThroughTheLoadingScreenWithRouteOne) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(1.0);
  call("playBtnFun");
  EXPECT_EQ(plays("playBtnSound"), 1);
  // The load is expected about 0.3 s after the press: at 0.28 s `loaded` still holds just the menu
  // itself, and at 0.33 s the loading screen has joined it.
  run(0.28);
  EXPECT_TRUE(loaded.size() == 1);
  run(0.05);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.back(), "LoadingScene");
  // Route 1 is the one the loading screen takes to decorationScene.
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
}

TEST_F(MainMenuTest, LinksOpenOnlyThroughTheGate) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.5);
  call("rateUs");
  auto* gate = object("parentalGate").getComponent<ParentalGate>();
  EXPECT_TRUE(gate->isOpen());
  EXPECT_EQ(plays("playBtnSound"), 0) << "rateUs plays no sound";
  // Closing the gate drops the waiting link. The last check of this test confirms it, as `opened`
  // then holds the second address alone.
  gate->close();
  EXPECT_FALSE(gate->isOpen());
  EXPECT_TRUE(opened.empty());

  // The address is checked before the gate is shown, so a grown-up is not asked about a link that
  // could not be opened anyway. The click sound comes first and plays either way.
  platform::sendMessage(object("menuController"), "clickOnLinkButton",
                        platform::CallArg::textual("javascript:alert(1)"));
  EXPECT_EQ(plays("playBtnSound"), 1) << "clickOnLinkButton still clicks";
  EXPECT_FALSE(gate->isOpen()) << "a non-web address is refused before the gate";
  EXPECT_EQ(log.errors.size(), 1u) << "with an error line";

  platform::sendMessage(object("menuController"), "clickOnLinkButton",
                        platform::CallArg::textual("https://example.org/more"));
  ASSERT_TRUE(gate->isOpen());
  // Tens first, then units. The link opens on the second key, with no further confirmation.
  const int n = gate->number();
  gate->pressKey(n / 10);
  gate->pressKey(n % 10);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/more"});
}

TEST_F(MainMenuTest, AcceptingConsentIsAGrownUpsStepBehindTheGate) {
  open();
  run(0.35);
  ASSERT_TRUE(object("consentDialog").activeSelf());
  auto* gate = object("parentalGate").getComponent<ParentalGate>();
  // The press is held for six frames and the release gets a frame of its own, so the button sees
  // both.
  auto tap = [&](const char* name) {
    const auto p = platform::screenPointOf(object(name));
    ASSERT_TRUE(p.has_value());
    engine.input().queuePointerMove(*p);
    engine.input().queuePointerButton(true);
    run(0.1);
    engine.input().queuePointerButton(false);
    run(1.0 / 60);
  };
  tap("acceptBtn");
  ASSERT_TRUE(gate->isOpen()) << "the tick asks a grown-up first";
  EXPECT_TRUE(object("consentDialog").activeSelf());
  // Tapping the button stores nothing and plays nothing by itself; both wait until the gate is
  // passed.
  EXPECT_EQ(engine.settings().getInt("Consent_Accepted", 0), 0);
  EXPECT_EQ(plays("playBtnSound"), 0);
  tap("gateCloseBtn");
  EXPECT_FALSE(gate->isOpen());
  EXPECT_TRUE(object("consentDialog").activeSelf()) << "dismissed: back to the dialog, nothing agreed";
  EXPECT_FALSE(object("ads").activeSelf());

  tap("acceptBtn");
  ASSERT_TRUE(gate->isOpen());
  // Read after this second opening, not kept from the one that was dismissed.
  const int n = gate->number();
  tap(("gateKey" + std::to_string(n / 10)).c_str());
  tap(("gateKey" + std::to_string(n % 10)).c_str());
  // Passed: clickOnAcceptButton's steps, unchanged.
  EXPECT_FALSE(gate->isOpen());
  // The first tap was silent, so this single play belongs to the acceptance.
  EXPECT_EQ(plays("playBtnSound"), 1);
  EXPECT_EQ(engine.settings().getInt("Consent_Accepted", 0), 1);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  EXPECT_TRUE(object("ads").activeSelf());
  EXPECT_TRUE(engine.tweens().isTweening(object("tail").slotId(), platform::TweenKind::Rotation));
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(MainMenuTest, MusicSurvivesLoadsAndIsNeverDoubled) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.1);
  platform::GameObject* music = world.find("bgMusic");
  ASSERT_NE(music, nullptr);
  // A reference that can be tested after the object is gone; a plain pointer could not tell
  // whether the music was destroyed by a load.
  const platform::ObjectRef first = music;
  EXPECT_EQ(music->getComponent<platform::AudioSource>()->plays(), 1);
  // The route leaves the menu, comes back, and then loads the menu from the menu. Both returns
  // bring in another bgMusic from the content, which has to give way to the first.
  for (const char* scene : {"LoadingScene", "decorationScene", "mainScene", "mainScene"}) {
    world.loadScene(scene);
    run(0.1);
  }
  ASSERT_TRUE(first) << "the first music object survives every load";
  int copies = 0;
  // Counts by name over all objects in the world, so a second copy would be found wherever it
  // lives.
  for (auto* o : world.allObjects()) copies += o->name() == "bgMusic" ? 1 : 0;
  EXPECT_EQ(copies, 1) << "the menu's own copy goes before it plays";
  // Still the one play from the first opening: a restart on any of the four loads would raise the
  // count.
  EXPECT_EQ(first->getComponent<platform::AudioSource>()->plays(), 1) << "the music plays on, not again";
}

}  // namespace
