// The grown-ups' gate on the real menu, played with the pointer: the number in words, the keypad, wrong
// answers and the third one, the close button, and nothing reaching the menu behind it.
#include "flow/parental_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game_registry.h"
#include "flow/loading_scene.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/os/url_opener.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"
#include "support/log_capture.h"

namespace {

// Plays the gate as a child or parent would: the fixture loads mainScene with a fake URL launcher,
// and the tests queue pointer events at the screen points of named objects, then run frames so
// that the engine handles them. Results are read from the gate, from the URLs the launcher
// received and from the scenes loaded, so a press leaking through to the menu shows up as an extra
// entry. A single table test checks the wording of numbers without an engine.
TEST(ParentalGateWords, TensAndUnitsWithAHyphen) {
  const std::vector<std::pair<int, std::string>> cases = {{10, "ten"},
                                                          {11, "eleven"},
                                                          {13, "thirteen"},
                                                          {19, "nineteen"},
                                                          {20, "twenty"},
                                                          {21, "twenty-one"},
                                                          {47, "forty-seven"},
                                                          {58, "fifty-eight"},
                                                          {80, "eighty"},
                                                          {99, "ninety-nine"},
                                                          {9, ""},
                                                          {100, ""}};
  // Outside 10 to 99 the words are empty, as the rows for 9 and 100 pin down.
  for (auto& [n, words] : cases) EXPECT_EQ(ParentalGate::numberInWords(n), words) << n;
}

class GateOnTheMenu : public ::testing::Test {
 protected:
  // The launcher and the scene callback must be in place before the load: the first keeps links
  // from leaving the test, the second makes "mainScene" the first entry of loaded.
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    platform::setUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    engine.settings().setInt("Consent_Accepted", 1);
    engine.loadSceneNow("mainScene");
    run(4.5);  // the buttons have grown in; play pulses over the gate's keypad
    gate = world.findAny("parentalGate")->getComponent<ParentalGate>();
  }
  // The launcher's lambda holds this fixture's address, so it must go before the fixture does.
  // SceneNumber is static and would carry over into the next test.
  void TearDown() override {
    platform::resetUrlLauncher();
    LoadingScene::SceneNumber = 0;
  }
  // Steps in fixed frames, so run(0.1) is six of them. The 1e-9 keeps rounding in the summed time
  // from adding a frame.
  void run(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) engine.runFrame(1.0 / 60);
  }
  // A missing object fails the test but still yields a point, since an ASSERT cannot return from a
  // function with a result.
  platform::Vec2 centreOf(const char* name) {
    const platform::GameObject* o = world.findAny(name);
    EXPECT_NE(o, nullptr) << name;
    const auto p = o ? platform::screenPointOf(*o) : std::nullopt;
    EXPECT_TRUE(p.has_value()) << name;
    return p.value_or(platform::Vec2{});
  }
  // Press at a point, hold, release there.
  void tapAt(platform::Vec2 p, double hold = 0.1) {
    // Events are queued, so frames must run between press and release for the hold to last, and
    // one more for the release to be handled.
    engine.input().queuePointerMove(p);
    engine.input().queuePointerButton(true);
    run(hold);
    engine.input().queuePointerButton(false);
    run(1.0 / 60);
  }
  void tap(const char* name) { tapAt(centreOf(name)); }
  // Splits the number into key names: 47 presses gateKey4, then gateKey7. It needs 0 to 99, as 100
  // would ask for gateKey10.
  void type(int number) {
    tap(("gateKey" + std::to_string(number / 10)).c_str());
    tap(("gateKey" + std::to_string(number % 10)).c_str());
  }
  std::string words() { return world.findAny("gateWords")->getComponent<platform::Text>()->text; }
  std::string slot(int n) {
    return world.findAny(("gateSlot" + std::to_string(n) + "Text").c_str())->getComponent<platform::Text>()->text;
  }
  // Stays at two digits and never equals n: 47 gives 48, and 99 gives 98 because 100 cannot be
  // typed.
  int wrongFor(int n) { return n == 99 ? 98 : n + 1; }

  // Declared ahead of the engine, so it is built first and destroyed last and outlives the engine.
  // world, in turn, must follow engine, from which it is initialised.
  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800}};
  platform::World& world = engine.world();
  ParentalGate* gate = nullptr;
  std::vector<std::string> opened, loaded;
};

TEST_F(GateOnTheMenu, TheRightNumberOpensTheLinkOnceAndNothingElse) {
  ASSERT_NE(gate, nullptr);
  tap("rateUs");
  ASSERT_TRUE(gate->isOpen());
  const int n = gate->number();
  EXPECT_GE(n, 10);
  EXPECT_LE(n, 99);
  EXPECT_EQ(words(), ParentalGate::numberInWords(n));
  // The digits go in one at a time here to look at the state between them; the second digit
  // submits the answer with no confirm key.
  tap(("gateKey" + std::to_string(n / 10)).c_str());
  EXPECT_EQ(slot(1), std::to_string(n / 10)) << "the typed digit shows";
  EXPECT_TRUE(opened.empty());
  tap(("gateKey" + std::to_string(n % 10)).c_str());
  EXPECT_FALSE(gate->isOpen());
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 tests for a prefix, so whatever follows the path is left open.
  EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/details", 0), 0u) << opened[0];
  run(1.0);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(loaded, std::vector<std::string>{"mainScene"}) << "the last release started nothing behind the gate";
  // The message after << is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(GateOnTheMenu, AWrongNumberBringsANewOneAndTheThirdClosesTheGate) {
  tap("moreFun");
  ASSERT_TRUE(gate->isOpen());
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const int before = gate->number();
    type(wrongFor(before));
    EXPECT_TRUE(gate->isOpen()) << attempt;
    EXPECT_EQ(gate->wrongAnswers(), attempt);
    EXPECT_NE(gate->number(), before);
    EXPECT_EQ(words(), ParentalGate::numberInWords(gate->number()));
    // The joined text is empty just when both slots are.
    EXPECT_EQ(slot(1) + slot(2), "") << "the slots are cleared";
  }
  type(wrongFor(gate->number()));
  EXPECT_FALSE(gate->isOpen());
  run(0.5);
  EXPECT_TRUE(opened.empty());
  // Open again: three new tries, and the right number still works.
  tap("moreFun");
  ASSERT_TRUE(gate->isOpen());
  EXPECT_EQ(gate->wrongAnswers(), 0);
  type(gate->number());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/developer", 0), 0u) << opened[0];
}

TEST_F(GateOnTheMenu, PressesOnTheMenuBehindReachNothingAndTheCrossDismisses) {
  // Keys 3, 6 and 0 lie over play, moreFun and rateUs.
  const platform::Vec2 overPlay = centreOf("gateKey3"), overMoreFun = centreOf("gateKey6"),
                       overRateUs = centreOf("gateKey0");
  tap("moreFun");
  ASSERT_TRUE(gate->isOpen());
  // This types "0" and the long press adds "3", the first wrong answer; the next tap starts again
  // with "0". The drag must add no digit, or the later "3" would be left over and spoil the number
  // typed at the end.
  tapAt(overRateUs, 1.0 / 60);  // a quick tap
  tapAt(overPlay, 1.0);         // a long press: "03", wrong whatever the number
  tapAt(overRateUs);
  engine.input().queuePointerMove(overMoreFun);  // a drag from moreFun to play: no key clicks
  engine.input().queuePointerButton(true);
  run(0.1);
  engine.input().queuePointerMove(overPlay);
  run(0.1);
  engine.input().queuePointerButton(false);
  run(1.0 / 60);
  engine.input().queuePointerMove(overPlay);  // pressed and released within one frame: "03" again
  engine.input().queuePointerButton(true);
  engine.input().queuePointerButton(false);
  run(1.0);
  // Two wrong answers leave the gate open with one try, which the right number below uses.
  EXPECT_EQ(gate->wrongAnswers(), 2);
  EXPECT_EQ(loaded, std::vector<std::string>{"mainScene"}) << "play did not start the game";
  EXPECT_TRUE(opened.empty());
  // The presses over rateUs did not change the link: the developer page it still is.
  type(gate->number());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("developer"), std::string::npos) << opened[0];

  run(0.5);
  tap("rateUs");
  ASSERT_TRUE(gate->isOpen());
  tap("gateKey5");
  tap("gateCloseBtn");
  EXPECT_FALSE(gate->isOpen());
  run(1.0);
  EXPECT_EQ(opened.size(), 1u) << "dismissed: nothing opens";
  EXPECT_EQ(loaded, std::vector<std::string>{"mainScene"});
  tap("moreFun");
  EXPECT_EQ(gate->typed(), "") << "a dismissed gate forgets what was typed";
  tap("gateCloseBtn");
  // With the gate closed the same spot does reach play.
  tapAt(overPlay);
  run(0.5);
  EXPECT_EQ(loaded, (std::vector<std::string>{"mainScene", "LoadingScene"}));
}

// Tries the values just outside 0 to 9 directly, as no keypad button sends them. The count of two
// covers the whole test, setup included.
TEST_F(GateOnTheMenu, OnlyDigitsAreKeys) {
  tap("rateUs");
  gate->pressKey(10);
  gate->pressKey(-1);
  EXPECT_EQ(gate->typed(), "");
  EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
