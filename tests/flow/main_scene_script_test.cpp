// The main menu on its real content: consent once, the opening animation, play, and links behind the gate.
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

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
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
  run(0.25);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  run(0.1);
  EXPECT_TRUE(object("consentDialog").activeSelf());
  EXPECT_FALSE(object("ads").activeSelf()) << "no advertising before consent";
  EXPECT_FALSE(engine.tweens().isTweening(object("title").slotId()));

  call("clickOnAcceptButton");
  EXPECT_EQ(plays("playBtnSound"), 1);
  EXPECT_EQ(engine.settings().getInt("Consent_Accepted", 0), 1);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  EXPECT_TRUE(object("ads").activeSelf()) << "the animation starts at once";
  EXPECT_TRUE(engine.tweens().isTweening(object("tail").slotId(), platform::TweenKind::Rotation));
  run(0.35);
  EXPECT_TRUE(engine.tweens().isTweening(object("playBtn").slotId(), platform::TweenKind::Scale));
  run(0.5);
  EXPECT_GT(object("moreFun").localScale().x, 0.0f);
}

TEST_F(MainMenuTest, AcceptedConsentSkipsTheDialog) {
  engine.settings().setInt("Consent_Accepted", 7);
  open();
  run(2.0);
  EXPECT_FALSE(object("consentDialog").activeSelf());
  EXPECT_TRUE(object("ads").activeSelf());
}

TEST_F(MainMenuTest, PulsingButtonsSettleBetweenTheirScaleAndPointNine) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.3 + 0.8 + 1.0 + 0.01);  // step 4 has begun
  const float start = object("rateUs").localScale().x;
  float lo = start, hi = start;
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
  run(0.28);
  EXPECT_TRUE(loaded.size() == 1);
  run(0.05);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.back(), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
}

TEST_F(MainMenuTest, LinksOpenOnlyAfterTheGateIsHeld) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.5);
  call("rateUs");
  auto& gate = object("parentalGate");
  EXPECT_TRUE(gate.activeSelf());
  EXPECT_EQ(plays("playBtnSound"), 0) << "rateUs plays no sound";
  // A short press is not enough, and closing dismisses the gate.
  gate.getComponent<ParentalGate>()->close();
  EXPECT_FALSE(gate.activeSelf());
  EXPECT_TRUE(opened.empty());

  call("moreFun");
  EXPECT_TRUE(gate.activeSelf());
  platform::sendMessage(object("menuController"), "clickOnLinkButton",
                        platform::CallArg::textual("javascript:alert(1)"));
  EXPECT_EQ(plays("playBtnSound"), 1) << "clickOnLinkButton still clicks";
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(log.errors.empty()) << "a non-web address is refused with an error line";
}

TEST_F(MainMenuTest, HoldingTheGateButtonForThreeSecondsOpensTheStorePage) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.5);
  call("rateUs");
  engine.runFrame(1.0 / 60);
  const auto rect = platform::uiScreenRect(object("gateHoldBtn"));
  ASSERT_TRUE(rect.has_value());
  engine.input().queuePointerMove({rect->x + rect->w / 2, rect->y + rect->h / 2});
  engine.input().queuePointerButton(true);
  run(1.5);
  engine.input().queuePointerButton(false);  // let go too early: starts again
  run(0.2);
  engine.input().queuePointerButton(true);
  run(2.9);
  EXPECT_TRUE(opened.empty());
  run(0.2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  EXPECT_FALSE(object("parentalGate").activeSelf());
}

TEST_F(MainMenuTest, MusicSurvivesLoadsAndIsNeverDoubled) {
  engine.settings().setInt("Consent_Accepted", 1);
  open();
  run(0.1);
  platform::GameObject* music = world.find("bgMusic");
  ASSERT_NE(music, nullptr);
  const platform::ObjectRef first = music;
  EXPECT_EQ(music->getComponent<platform::AudioSource>()->plays(), 1);
  for (const char* scene : {"LoadingScene", "decorationScene", "mainScene", "mainScene"}) {
    world.loadScene(scene);
    run(0.1);
  }
  ASSERT_TRUE(first) << "the first music object survives every load";
  int copies = 0;
  for (auto* o : world.allObjects()) copies += o->name() == "bgMusic" ? 1 : 0;
  EXPECT_EQ(copies, 1) << "the menu's own copy goes before it plays";
  EXPECT_EQ(first->getComponent<platform::AudioSource>()->plays(), 1) << "the music plays on, not again";
}

}  // namespace
