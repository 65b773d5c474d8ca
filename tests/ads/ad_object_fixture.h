// A fresh engine with the main menu's ad object (facade and adapter, test ids), activated as the menu
// does after consent, and helpers to run game time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/ads_manager.h"
#include "ads/mervane_ads.h"
#include "app/game_registry.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace testsupport {

class AdObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    // Class-wide state of an earlier test's engine.
    AdsManager::bannerView.reset();
    AdsManager::interstitial.reset();
    AdsManager::rewardBasedVideo.reset();
  }

  // An inactive ad object with both components and ids marked by `tag`; activate() runs their hooks.
  platform::GameObject& makeAdObject(const std::string& tag = "test") {
    auto& o = world.createObject("ads");
    o.setActive(false);
    auto& facade = o.addComponent<MervaneAds>();
    facade.AndroidAppID = tag + "-admob-app";
    facade.AndroidBannerID = tag + "-admob-banner";
    facade.AndroidInterstatialID = tag + "-admob-interstitial";
    facade.AndroidRewardedID = tag + "-admob-rewarded";
    facade.FBAndroidBannerID = tag + "-fb-banner";
    facade.FBAndroidInterstatialID = tag + "-fb-interstitial";
    facade.FBAndroidRewardedID = tag + "-fb-rewarded";
    facade.VidoraAndroidID = tag + "-vidora-game";
    o.addComponent<AdsManager>();
    return o;
  }
  // The ad object, active, its start hook run.
  void startAds() {
    adObject = &makeAdObject();
    adObject->setActive(true);
    frames(1);
  }
  MervaneAds& facade() const { return *MervaneAds::instance.get(); }
  AdsManager& adapter() const { return *AdsManager::instance.get(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  size_t count(const std::string& line) const { return log.countExactly(line); }
  // Banner views of one network that are on screen.
  int visibleBanners(platform::AdNetworkId network) const {
    int n = 0;
    for (const auto& b : ads.banners()) n += b.network == network && b.visible ? 1 : 0;
    return n;
  }

  LogCapture log;
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  platform::TestAdNetworks& ads = engine.adNetworks();
  platform::GameObject* adObject = nullptr;
};

}  // namespace testsupport
