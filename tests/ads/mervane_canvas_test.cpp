// The rewarded unlock button: readiness polling, the order the networks are tried in, what a finished,
// skipped or failed Vidora video leaves, unlocks that last, shared handlers of components that are gone,
// and requests that do not multiply with the number of buttons.
#include "ads/mervane_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"
#include "support/test_callee.h"

namespace {

using platform::AdFormat;
using platform::AdNetworkId;

std::shared_ptr<platform::SpriteAsset> sprite(const std::string& name) {
  auto s = std::make_shared<platform::SpriteAsset>();
  s->name = name;
  return s;
}

class MervaneCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
  }
  // A locked item: a button and its video icon.
  Mervane_Canvas& makeItem(const std::string& name, bool interactable = false) {
    // The object's name is also the settings key its unlock is stored under, so items of one test
    // need different names.
    auto& o = world.createObject(name);
    auto& button = o.addComponent<platform::Button>();
    button.interactable = interactable;
    auto& icon = world.createObject(name + "_icon", &o);
    icon.addComponent<platform::Image>().sprite = videoSprite;
    auto& item = o.addComponent<Mervane_Canvas>();
    item.videoIcon = &icon;
    item.lockIcon = lockSprite;
    return item;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  // Rounds to the nearest frame: 1.1 s is 66 frames. Without the half, a product just under a
  // whole number would lose a frame in the cast.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Only Vidora has videos, ready one second after it is initialised (by the adapter in the game).
  void onlyVidora() {
    ads.settings(AdNetworkId::Admob).fills = false;
    ads.settings(AdNetworkId::FB).fills = false;
    // There is no adapter in this fixture to initialise Vidora, so the test does it. Its latency
    // counts from here, so change that setting before the call.
    ads.vidora().initialize("vidora-test", true);
  }
  size_t requestsOf(AdNetworkId network) const {
    size_t n = 0;
    for (const auto& r : ads.requests()) n += r.network == network && r.format == AdFormat::RewardedVideo ? 1 : 0;
    return n;
  }
  // Finds the button anew by name and dereferences it unchecked, so the object must exist. It
  // stays usable after an unlock, which removes the Mervane_Canvas component and leaves the
  // button.
  static platform::Button& buttonOf(const std::string& name, platform::World& w) {
    return *w.find(name)->getComponent<platform::Button>();
  }

  // Members are built in this order and destroyed in reverse: the log is there before the engine
  // starts and after it ends, and world and ads are references into engine, so they must follow
  // it.
  testsupport::LogCapture log;
  std::shared_ptr<platform::SpriteAsset> videoSprite = sprite("video_icon");
  std::shared_ptr<platform::SpriteAsset> lockSprite = sprite("lock_icon");
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  platform::TestAdNetworks& ads = engine.adNetworks();
};

TEST_F(MervaneCanvasTest, PressableExactlyWhileAVideoIsReadyAndUntouchedForTheFirstSecond) {
  // With a latency of 3 s the item's first look at 1 s finds no video, and a later one after 3 s
  // does. This separates the three states checked at 0.9, 1.1 and 3.1 s.
  ads.settings(AdNetworkId::Vidora).latency = 3;
  onlyVidora();
  auto& item = makeItem("sticker_7", true);
  auto* image = item.videoIcon->getComponent<platform::Image>();
  seconds(0.9);
  EXPECT_TRUE(buttonOf("sticker_7", world).interactable) << "content's state during the first second";
  EXPECT_EQ(image->sprite, videoSprite);
  seconds(0.2);
  EXPECT_FALSE(buttonOf("sticker_7", world).interactable);
  EXPECT_EQ(image->sprite, lockSprite);
  seconds(2);
  EXPECT_TRUE(buttonOf("sticker_7", world).interactable);
  EXPECT_EQ(image->sprite, videoSprite);
}

struct ResultCase {
  bool showFails;
  double closeAfter;  // seconds; negative: plays to its end
  bool unlocks;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << "fails " << c.showFails << " close " << c.closeAfter; }

class VidoraResultTest : public MervaneCanvasTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(VidoraResultTest, OnlyAFinishedVideoUnlocksAndWrites) {
  const ResultCase& c = GetParam();
  onlyVidora();
  ads.settings(AdNetworkId::Vidora).showFails = c.showFails;
  // A negative closeAfter lets the video run to its end; otherwise the test closes it itself
  // below.
  ads.setAutoClose(c.closeAfter < 0);
  auto& item = makeItem("sticker_3");
  // Weak references, since an unlock destroys the component and the icon and leaves item dangling.
  const platform::ObjectRef icon = item.videoIcon;
  const platform::CompRef<Mervane_Canvas> ref = &item;
  seconds(1.1);
  ASSERT_TRUE(buttonOf("sticker_3", world).interactable);
  buttonOf("sticker_3", world).click();
  frames(1);
  EXPECT_EQ(ads.fullScreen().has_value(), !c.showFails);
  if (c.closeAfter >= 0) {
    seconds(c.closeAfter);
    ads.closeFullScreen();
  }
  // Longer than the 5 s a video takes, so the played one has ended and its result is in.
  seconds(6);
  auto& settings = engine.settings();
  if (c.unlocks) {
    EXPECT_EQ(settings.getInt("sticker_3", 0), 1);
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(icon.get());
  } else {
    EXPECT_FALSE(settings.hasKey("sticker_3"));
    EXPECT_TRUE(ref.get());
    EXPECT_TRUE(icon.get());
  }
  EXPECT_TRUE(log.problems().empty());
}

INSTANTIATE_TEST_SUITE_P(Results, VidoraResultTest,
                         ::testing::Values(ResultCase{false, -1, true}, ResultCase{false, 2, false},
                                           ResultCase{true, -1, false}));

TEST_F(MervaneCanvasTest, APressShowsTheVideoBesideTheButtonsOwnActionsAndAnUnlockedOneShowsNoMore) {
  onlyVidora();
  auto& controller = world.createObject("controller");
  int applied = 0;
  testsupport::addCallee(controller, "controller").whenCalled = [&applied] { ++applied; };
  auto& item = makeItem("sticker_8");
  const platform::CompRef<Mervane_Canvas> ref = &item;
  auto& button = buttonOf("sticker_8", world);
  button.onClick.push_back({&controller, "controller", "noArg", {}});
  seconds(1.1);
  ASSERT_TRUE(button.interactable);
  button.click();
  frames(1);
  EXPECT_EQ(applied, 1) << "the content's own action runs beside the video";
  ASSERT_TRUE(ads.fullScreen().has_value());
  seconds(5.1);
  ASSERT_FALSE(ref.get());
  // Only the Mervane_Canvas component has gone; the button and its onClick entry remain, so the
  // second press still raises applied to 2.
  button.click();
  EXPECT_EQ(applied, 2);
  EXPECT_FALSE(ads.fullScreen().has_value()) << "an unlocked item shows no more videos";
}

TEST_F(MervaneCanvasTest, AnUnlockLastsAcrossSceneVisitsAndRestarts) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "nailsalon_unlocks";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "settings.db").string();
  // A file left by an earlier run would hold the unlock already and make the first half
  // meaningless.
  std::filesystem::remove(path);
  {
    // The inner block ends this engine before the next one opens the same settings file.
    platform::Engine first{platform::EngineOptions{"", path}};
    first.adNetworks().settings(AdNetworkId::Admob).fills = false;
    first.adNetworks().settings(AdNetworkId::FB).fills = false;
    first.adNetworks().vidora().initialize("vidora-test", true);
    auto& o = first.world().createObject("jewel_2");
    o.addComponent<platform::Button>();
    o.addComponent<Mervane_Canvas>();
    // 70 frames are about 1.17 s, enough for the video to be ready and the first look at 1 s; the
    // 400 below are about 6.7 s, past the 5 s video.
    for (int i = 0; i < 70; ++i) first.runFrame(1.0 / 60);
    o.getComponent<platform::Button>()->click();
    for (int i = 0; i < 400; ++i) first.runFrame(1.0 / 60);
    ASSERT_EQ(first.settings().getInt("jewel_2", 0), 1);
  }
  platform::Engine restarted{platform::EngineOptions{"", path}};
  auto& o = restarted.world().createObject("jewel_2");
  auto& button = o.addComponent<platform::Button>();
  // Starts locked, so that true at the end can only come from the stored unlock.
  button.interactable = false;
  auto& icon = restarted.world().createObject("icon", &o);
  const platform::ObjectRef iconRef = &icon;
  auto& item = o.addComponent<Mervane_Canvas>();
  item.videoIcon = &icon;
  const platform::CompRef<Mervane_Canvas> ref = &item;
  for (int i = 0; i < 120; ++i) restarted.runFrame(1.0 / 60);
  EXPECT_FALSE(ref.get());
  EXPECT_FALSE(iconRef.get());
  EXPECT_TRUE(button.interactable);
  EXPECT_TRUE(restarted.adNetworks().requests().empty()) << "an unlocked item asks for no ads";
  std::filesystem::remove_all(dir);
}

struct MarkCase {
  int mark;
  bool unlocked;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << "mark " << c.mark; }

class UnlockMarkTest : public MervaneCanvasTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(UnlockMarkTest, OneOrTwoMarkAnUnlockedItem) {
  // Written before the item exists, so that its start already finds the mark.
  engine.settings().setInt("pattern_4", GetParam().mark);
  auto& item = makeItem("pattern_4");
  const platform::CompRef<Mervane_Canvas> ref = &item;
  // After the first look at 1 s but before a load sent then can answer at 2 s, so only an unlock
  // can make the button pressable.
  seconds(1.5);
  EXPECT_EQ(!ref.get(), GetParam().unlocked);
  EXPECT_EQ(buttonOf("pattern_4", world).interactable, GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(Marks, UnlockMarkTest,
                         ::testing::Values(MarkCase{0, false}, MarkCase{1, true}, MarkCase{2, true},
                                           MarkCase{3, false}));

TEST_F(MervaneCanvasTest, FbVideoGoesFirstAndUnlocksNothingThenVidoraUnlocks) {
  ads.settings(AdNetworkId::Admob).fills = false;
  ads.vidora().initialize("vidora-test", true);
  auto& item = makeItem("tattoo_1");
  const platform::CompRef<Mervane_Canvas> ref = &item;
  seconds(2.1);  // FB loaded a second after initialisation, Vidora ready
  buttonOf("tattoo_1", world).click();
  frames(1);
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(ads.fullScreen()->network, AdNetworkId::FB);
  seconds(5.1);
  EXPECT_EQ(log.countExactly("Rewarded video ad did close."), 1u);
  EXPECT_TRUE(ref.get()) << "an FB video unlocks nothing";
  ads.settings(AdNetworkId::FB).fills = false;  // the reload 5 s after the show finds none
  seconds(1);
  // isLoaded is this item's FB flag; were it still true, the press would go to FB again and not
  // reach Vidora.
  ASSERT_FALSE(item.isLoaded);
  buttonOf("tattoo_1", world).click();
  frames(1);
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(ads.fullScreen()->network, AdNetworkId::Vidora);
  seconds(5.1);
  EXPECT_FALSE(ref.get());
}

TEST_F(MervaneCanvasTest, AFinishedVideoUnlocksOnlyTheButtonThatWasPressed) {
  onlyVidora();
  makeItem("first");
  const platform::CompRef<Mervane_Canvas> second = &makeItem("second");
  seconds(1.1);
  // Both items use the same Vidora; the result has to go to the one that was pressed and not to
  // second.
  buttonOf("first", world).click();
  seconds(6);
  EXPECT_EQ(engine.settings().getInt("first", 0), 1);
  EXPECT_FALSE(engine.settings().hasKey("second"));
  EXPECT_TRUE(second.get());
}

TEST_F(MervaneCanvasTest, AdmobRewardMakesEveryButtonAskAgainButTheSharedObjectSendsOneRequest) {
  ads.settings(AdNetworkId::FB).fills = false;  // Admob's video is the first ready one
  makeItem("a");
  makeItem("b");
  makeItem("c");
  // The three ask at 1 s and share one request, which loads at 2 s.
  seconds(2.1);  // one joined request, loaded
  EXPECT_EQ(requestsOf(AdNetworkId::Admob), 1u);
  EXPECT_EQ(log.countExactly("HandleRewardBasedVideoLoaded event received"), 3u) << "once per live button";
  buttonOf("a", world).click();
  seconds(5.1);  // watched to its end: rewarded
  seconds(1.1);
  // The reward makes all three ask again. Their calls join into one request, so the total goes
  // from 1 to 2 and not to 4.
  EXPECT_EQ(requestsOf(AdNetworkId::Admob), 2u);
}

TEST_F(MervaneCanvasTest, FailedLoadsOfManyButtonsBackOffTogether) {
  ads.settings(AdNetworkId::Admob).fills = false;
  ads.settings(AdNetworkId::FB).fills = false;
  for (const char* name : {"a", "b", "c"}) makeItem(name);
  // Each wait starts at the answer, a second after the request: 1 + 1 + 5 = 7, 7 + 1 + 10 = 18, 18
  // + 1 + 20 = 39. The fifth would go out at 80 s, so 61 s sees four.
  seconds(61);  // requests at 1, 7, 18 and 39 s
  // Admob has one backoff for the shared video, FB one per item: 4 requests against 3 times 4.
  EXPECT_EQ(requestsOf(AdNetworkId::Admob), 4u);
  EXPECT_EQ(requestsOf(AdNetworkId::FB), 12u) << "each button has its own FB video, each backing off";
}

TEST_F(MervaneCanvasTest, NoNoticeReachesAButtonOfAClosedScene) {
  // With no FB video the press goes to Admob's shared one, whose handlers this test is about.
  ads.settings(AdNetworkId::FB).fills = false;
  auto& gone = makeItem("gone");
  makeItem("stays");
  seconds(2.1);
  log.clear();
  world.destroy(gone.gameObject());  // its scene ends while the shared object keeps its handlers
  frames(1);
  buttonOf("stays", world).click();
  seconds(5.1);
  // A handler left by the destroyed item would log a second line.
  EXPECT_EQ(log.countExactly("HandleRewardBasedVideoOpened event received"), 1u);
  EXPECT_EQ(log.countExactly("HandleRewardBasedVideoClosed event received"), 1u);
}

}  // namespace
