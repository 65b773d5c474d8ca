// The rewarded unlock sprite: the pop-up without a video, the three results of a shown video, the tint,
// and an unlock recorded earlier.
#include "ads/mervane_rewaded_vieo_pixkit_final.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/game_registry.h"
#include "interaction/pixkit_button.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "support/log_capture.h"

namespace {

using platform::AdNetworkId;

// The three result lines are compared whole through countExactly, dashes included, so a change to
// the logged text has to be repeated here.
const std::string kFailed =
    "---------------------------------Video failed to show-------------------------------------";
const std::string kSkipped =
    "------------------------Video was skipped - Do NOT reward the player-------------------------------";
const std::string kFinished =
    "-----------------------------Video completed - Offer a reward to the player-----------------------";

// Tests call makeItem themselves, so each can set up networks or saved settings before the item
// exists.
class RewardedSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    videoSprite->name = "video_icon";
    lockSprite->name = "lock_icon";
  }
  // The locked item, tinted grey, with its icon, pop-up, collider and switched-off sprite button.
  void makeItem() {
    // The object's name doubles as the settings key: the tests read or write the unlock under
    // "rewardedNail".
    auto& o = world.createObject("rewardedNail");
    renderer = &o.addComponent<platform::SpriteRenderer>();
    renderer->color = {0.5f, 0.5f, 0.5f, 1};
    o.addComponent<platform::BoxCollider>();
    button = &o.addComponent<PixkitButton>();
    // The button starts off, so finding it enabled later proves that the unlock switched it on.
    // The animator below is off for the same reason: enabled() then shows that a press started the
    // pop-up.
    button->setEnabled(false);
    auto& iconObject = world.createObject("videoIcon", &o);
    icon = &iconObject;
    iconObject.addComponent<platform::SpriteRenderer>().sprite = videoSprite;
    auto& popUp = world.createObject("popUp");
    animator = &popUp.addComponent<platform::Animator>();
    animator->states.push_back({"Idle", false, {}});
    animator->states.push_back({"RewardedPop", false, {}});
    animator->setEnabled(false);
    // Added after the renderer, collider and button, and given its references before any frame
    // runs.
    item = &o.addComponent<Mervane_Rewaded_vieo_Pixkit_final>();
    item->lockIcon = lockSprite;
    item->videoIcon = &iconObject;
    item->RewardedPopUp = &popUp;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole number does
  // not lose one: 1.1 s gives 66 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  testsupport::LogCapture log;
  std::shared_ptr<platform::SpriteAsset> videoSprite = std::make_shared<platform::SpriteAsset>();
  std::shared_ptr<platform::SpriteAsset> lockSprite = std::make_shared<platform::SpriteAsset>();
  // The world and ads references below point into this engine, so it must stay declared ahead of
  // them.
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  platform::TestAdNetworks& ads = engine.adNetworks();
  platform::SpriteRenderer* renderer = nullptr;
  PixkitButton* button = nullptr;
  platform::GameObject* icon = nullptr;
  platform::Animator* animator = nullptr;
  Mervane_Rewaded_vieo_Pixkit_final* item = nullptr;
};

TEST_F(RewardedSpriteTest, PressWithoutAVideoPlaysThePopUpAndShowsNothing) {
  ads.vidora().initialize("vidora-test", true);
  makeItem();
  // Two frames are a thirtieth of a second, too short for the video to load; the tests that want
  // one wait 1.1 s.
  frames(2);
  EXPECT_EQ(icon->getComponent<platform::SpriteRenderer>()->sprite, lockSprite);
  item->onPointerDown();
  EXPECT_EQ(log.countExactly("Clicked"), 1u);
  EXPECT_TRUE(animator->enabled());
  ASSERT_NE(animator->current(), nullptr);
  EXPECT_EQ(animator->current()->name, "RewardedPop");
  frames(1);
  EXPECT_FALSE(ads.fullScreen().has_value());
  EXPECT_EQ(renderer->color, (platform::Color{0.5f, 0.5f, 0.5f, 1})) << "the tint stays until a video is ready";
}

// One shown video: how it is made to end, the log line expected exactly once, and whether the item
// unlocks.
struct SpriteResultCase {
  bool showFails;
  double closeAfter;  // negative: plays to its end
  std::string line;
  bool unlocks;
};

// GoogleTest finds this by argument type and uses it to describe the parameter in its output.
void PrintTo(const SpriteResultCase& c, std::ostream* os) {
  *os << "fails " << c.showFails << " close " << c.closeAfter;
}

class SpriteResultTest : public RewardedSpriteTest, public ::testing::WithParamInterface<SpriteResultCase> {};

TEST_P(SpriteResultTest, ResultDecidesTheUnlock) {
  const SpriteResultCase& c = GetParam();
  ads.vidora().initialize("vidora-test", true);
  ads.settings(AdNetworkId::Vidora).showFails = c.showFails;
  // A negative closeAfter lets the ad close itself at its end; with 1, it stays open until the
  // test closes it.
  ads.setAutoClose(c.closeAfter < 0);
  makeItem();
  // An unlock destroys the component and its icon, which would leave the raw pointers dangling.
  // These references yield null instead, so they can be tested afterwards.
  const platform::CompRef<Mervane_Rewaded_vieo_Pixkit_final> ref = item;
  const platform::ObjectRef iconRef = icon;
  seconds(1.1);
  EXPECT_EQ(icon->getComponent<platform::SpriteRenderer>()->sprite, videoSprite);
  EXPECT_EQ(renderer->color, (platform::Color{1, 1, 1, 1}));
  item->onPointerDown();
  // The failing case carries -1 as well, so the test never tries to close an ad that did not open.
  if (c.closeAfter >= 0) {
    seconds(c.closeAfter);
    ads.closeFullScreen();
  }
  // Long enough for an uninterrupted video to reach its end and for its result to be handled.
  seconds(6);
  EXPECT_EQ(log.countExactly(c.line), 1u);
  EXPECT_EQ(!ref.get(), c.unlocks);
  EXPECT_EQ(!iconRef.get(), c.unlocks);
  EXPECT_EQ(button->enabled(), c.unlocks);
  EXPECT_EQ(engine.settings().getInt("rewardedNail", 0), c.unlocks ? 1 : 0);
  // A ready video whitened the item; it stays white whatever happened.
  EXPECT_EQ(renderer->color, (platform::Color{1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Results, SpriteResultTest,
                         ::testing::Values(SpriteResultCase{false, -1, kFinished, true},
                                           SpriteResultCase{false, 1, kSkipped, false},
                                           SpriteResultCase{true, -1, kFailed, false}));

// The press goes by adAvailable as the last frame left it. No frame may run between setOnline and
// onPointerDown, or the item could notice the loss and play the pop-up instead.
TEST_F(RewardedSpriteTest, PressDecidesByTheLatestFrameNotAFreshTest) {
  ads.vidora().initialize("vidora-test", true);
  makeItem();
  seconds(1.1);
  ASSERT_TRUE(item->adAvailable);
  ads.setOnline(false);  // no longer ready, but the item has not seen a frame since
  item->onPointerDown();
  frames(2);
  EXPECT_EQ(log.countExactly(kFailed), 1u) << "the show went to the network, which reported the failure";
  // A disabled animator shows that the press took the video path and not the pop-up path.
  EXPECT_FALSE(animator->enabled());
}

TEST_F(RewardedSpriteTest, RecordedUnlockAtStartLeavesTheItemWhiteAndItsButtonOn) {
  // A finished video writes 1; storing 2 shows that the unlock does not depend on that exact
  // value.
  engine.settings().setInt("rewardedNail", 2);
  makeItem();
  // Switched off first, so the last check proves that the start of the item turned the collider
  // back on. No network is initialized in this test, so the white tint comes from the saved
  // setting and not from a ready video.
  world.find("rewardedNail")->getComponent<platform::BoxCollider>()->setEnabled(false);
  const platform::ObjectRef iconRef = icon;
  const platform::CompRef<Mervane_Rewaded_vieo_Pixkit_final> ref = item;
  frames(2);
  EXPECT_FALSE(ref.get());
  EXPECT_FALSE(iconRef.get());
  EXPECT_EQ(renderer->color, (platform::Color{1, 1, 1, 1}));
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(world.find("rewardedNail")->getComponent<platform::BoxCollider>()->enabled());
}

}  // namespace
