// The grown-ups corner on the real menu, played with the pointer: the panel only behind the gate, and each
// switch kept in the settings and acting at once.
#include "flow/grown_ups_corner.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game_registry.h"
#include "flow/parental_gate.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_geometry.h"
#include "support/log_capture.h"

namespace {

// Loads the real menu and plays it through queued pointer input, so a tap passes through the same
// hit testing and overlays as a player's. The gate and the corner are read directly only to learn
// their state and the number to type.
class CornerOnTheMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    // With consent stored, the menu skips its consent dialog, which would otherwise come up during
    // the wait below.
    engine.settings().setInt("Consent_Accepted", 1);
    engine.loadSceneNow("mainScene");
    run(4.5);
    corner = world.find("grownUpsBtn")->getComponent<grownUpsCornerScript>();
    gate = world.findAny("parentalGate")->getComponent<ParentalGate>();
  }
  void run(double seconds) {
    // Adding 1/60 repeatedly can end a hair below the target. The 1e-9 keeps that rounding from
    // costing an extra frame.
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  // Press and release go into different frames: the button is held for 0.1 s, then one more frame
  // delivers the release. A failed ASSERT leaves this helper only, and the calling test carries
  // on.
  void tap(const char* name) {
    const platform::GameObject* o = world.findAny(name);
    ASSERT_NE(o, nullptr) << name;
    const auto p = platform::screenPointOf(*o);
    ASSERT_TRUE(p.has_value()) << name;
    engine.input().queuePointerMove(*p);
    engine.input().queuePointerButton(true);
    run(0.1);
    engine.input().queuePointerButton(false);
    run(1.0 / 60);
  }
  // Types tens, then units: 42 taps gateKey4 and gateKey2. It expects two digits; 100 would look
  // for a key named gateKey10.
  void typeGateNumber(int n) {
    tap(("gateKey" + std::to_string(n / 10)).c_str());
    tap(("gateKey" + std::to_string(n % 10)).c_str());
  }
  // The number is read from the gate once it is open, so the helper works for whatever number the
  // gate shows.
  void openPanel() {
    tap("grownUpsBtn");
    ASSERT_TRUE(gate->isOpen());
    typeGateNumber(gate->number());
    ASSERT_TRUE(corner->isPanelOpen());
  }
  std::string look(const char* switchName) {
    return world.findAny(switchName)->getComponent<platform::Image>()->sprite->name;
  }

  // Members are built in this order: the capture exists before the engine and outlives it, and
  // world can be bound because engine already exists.
  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
  grownUpsCornerScript* corner = nullptr;
  ParentalGate* gate = nullptr;
};

TEST_F(CornerOnTheMenu, ThePanelOpensOnlyBehindTheGate) {
  ASSERT_NE(corner, nullptr);
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(corner->isPanelOpen());
  // The switches' operations do nothing while the panel is shut, whoever calls them.
  corner->toggleMusic();
  corner->toggleCamera();
  // The keys must be absent altogether. Comparing values would miss a call that merely wrote the
  // default.
  EXPECT_FALSE(engine.settings().hasKey("Music_On"));
  EXPECT_FALSE(engine.settings().hasKey("Camera_On"));

  tap("grownUpsBtn");
  EXPECT_TRUE(gate->isOpen());
  EXPECT_FALSE(corner->isPanelOpen()) << "the gate first";
  const int n = gate->number();
  // A wrong answer that still has two digits: 57 becomes 58, while 99 becomes 98 because 100 would
  // not fit the two keys.
  typeGateNumber(n == 99 ? 98 : n + 1);
  EXPECT_FALSE(corner->isPanelOpen()) << "a wrong number opens nothing";
  tap("gateCloseBtn");
  EXPECT_FALSE(gate->isOpen());
  EXPECT_FALSE(corner->isPanelOpen());

  openPanel();
  // No switch key is stored yet, so these looks show the defaults.
  EXPECT_EQ(look("musicSwitch"), "switch_on");
  EXPECT_EQ(look("soundsSwitch"), "switch_on");
  EXPECT_EQ(look("cameraSwitch"), "switch_off") << "the camera starts off";
  // A modal overlay: the play button behind it hears nothing.
  tap("playBtn");
  EXPECT_EQ(world.loadedScenes(), (std::vector<std::string>{"mainScene"}));
  // Play leaves the menu about 0.3 s after its press, so a tap that got through the overlay would
  // have loaded a scene within this second.
  run(1);
  EXPECT_EQ(world.loadedScenes(), (std::vector<std::string>{"mainScene"}));
  tap("grownUpsCloseBtn");
  EXPECT_FALSE(corner->isPanelOpen());
  EXPECT_TRUE(log.problems().empty());
}

// One row for each switch. startsOn is the state while its key is not yet stored.
struct Switch {
  const char* object;
  const char* key;
  bool startsOn;
};

class CornerSwitch : public CornerOnTheMenu, public ::testing::WithParamInterface<Switch> {};

TEST_P(CornerSwitch, FlipsItsSettingAndItsLookAndBack) {
  const Switch& s = GetParam();
  openPanel();
  tap(s.object);
  // The fallback of -1 makes a key that was never written fail. Music_On starts on, so the first
  // tap stores 0 and the second 1; Camera_On goes the other way.
  EXPECT_EQ(engine.settings().getInt(s.key, -1), s.startsOn ? 0 : 1);
  EXPECT_EQ(look(s.object), s.startsOn ? "switch_off" : "switch_on");
  // A switch may change its own channel only. In the camera's row both music and sounds are
  // expected to stay on.
  const bool musicNow = std::string(s.key) == "Music_On" ? !s.startsOn : true;
  const bool soundsNow = std::string(s.key) == "Sounds_On" ? !s.startsOn : true;
  EXPECT_EQ(engine.audio().musicOn(), musicNow) << "acts at once";
  EXPECT_EQ(engine.audio().soundsOn(), soundsNow);
  tap(s.object);
  EXPECT_EQ(engine.settings().getInt(s.key, -1), s.startsOn ? 1 : 0);
  EXPECT_EQ(look(s.object), s.startsOn ? "switch_on" : "switch_off");
}

INSTANTIATE_TEST_SUITE_P(Switches, CornerSwitch,
                         ::testing::Values(Switch{"musicSwitch", "Music_On", true},
                                           Switch{"soundsSwitch", "Sounds_On", true},
                                           Switch{"cameraSwitch", "Camera_On", false}),
                         [](const ::testing::TestParamInfo<Switch>& p) { return std::string(p.param.key); });

TEST_F(CornerOnTheMenu, MusicOffStopsTheMenuMusicAndSoundsOffSilencesTheRest) {
  openPanel();
  auto* music = world.find("bgMusic")->getComponent<platform::AudioSource>();
  ASSERT_EQ(music->plays(), 1);
  auto* click = world.find("playBtnSound")->getComponent<platform::AudioSource>();
  // Opening the panel may already have clicked, so the counts are compared with these starting
  // values.
  const int clicks = click->plays(), heard = click->audiblePlays();
  tap("soundsSwitch");
  // plays() counts requests and audiblePlays() those that could be heard. The setting acts before
  // the switch's own click, so even that click is silent.
  EXPECT_EQ(click->plays(), clicks + 1) << "the switch still clicks as a play";
  EXPECT_EQ(click->audiblePlays(), heard) << "but nobody hears it";
  tap("musicSwitch");
  tap("musicSwitch");
  run(0.1);
  EXPECT_EQ(music->plays(), 2) << "off and on again: the looping music starts again";
}

}  // namespace
