// The ad network adapter on the ad object: Admob banners at eight positions and FB banners at the top or
// bottom, the Admob and FB interstitials, the adapter's use of the shared Admob rewarded video, the Vidora
// video and the mediation interstitial. It only shows ads and never grants a reward. The facade
// (MervaneAds) on the same object is the only caller in game code.
//
// Every request is child-directed, and failed loads are retried with a backoff (AdRetry), also while the
// device is offline, so that no network is hammered and none goes quiet for good.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_retry.h"
#include "platform/ads/ad_networks.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class AdsManager : public platform::Component {
 public:
  static std::shared_ptr<platform::AdmobBannerView> bannerView;
  static std::shared_ptr<platform::AdmobInterstitial> interstitial;
  static std::shared_ptr<platform::AdmobRewardedVideo> rewardBasedVideo;
  std::shared_ptr<platform::FbAdView> adView;
  platform::FbAdPosition currentAdViewPosition = platform::FbAdPosition::TOP;
  platform::DeviceOrientation currentDeviceOrientation = platform::DeviceOrientation::Unknown;
  std::shared_ptr<platform::FbInterstitialAd> interstitialAd;
  bool isLoaded = false;
  bool didClose = false;
  static platform::CompRef<AdsManager> instance;
  std::string placementId = "video";

  // Creation hook: the first adapter survives scene loads; a later one removes its object at once.
  void awake() override;
  // Initialises the networks and loads the first ads.
  void start() override;
  // Loads a retry that waited for the network once the device is online again.
  void update() override;

  // Banners.
  void Banner_Default();
  void Banner_Top_Smart();
  void Banner_Bottom_Smart();
  void Banner_Top_Left();
  void Banner_Top_Right();
  void Banner_Top_Center();
  void Banner_Bottom_Left();
  void Banner_Bottom_Center();
  void Banner_Bottom_Right();
  void Hide_Banner();
  void FB_Banner_Top();
  void FB_Banner_Bottom();
  void ShowMediationBanner_Top();
  void ShowMediationBanner_Bottom();
  void Hide_FB_Banner();

  // Full-screen ads.
  void Load_Interstitial();
  void Show_Admob_Interstatial();
  void Load_RewardBasedVideo();
  void Show_Rewarded_Video();
  bool is_reward_loaded() const;
  void FB_LoadInterstitial();
  void FB_ShowInterstitial();
  void Show_Vidora_Video_Ad();
  void ShowMediationInterstatial();

  // Admob interstitial notices.
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(std::string message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  // Admob rewarded-video notices.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(std::string message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
  void HandleRewardBasedVideoLeftApplication();

  // The backoff of each kind of load, for tests and the automation.
  const AdRetry& interstitialRetry() const { return interstitialRetry_; }
  const AdRetry& fbInterstitialRetry() const { return fbInterstitialRetry_; }
  const AdRetry& rewardedRetry() const { return rewardedRetry_; }

  template <class B>
  static void describe(B& c) {
    c.op("Banner_Default", &AdsManager::Banner_Default).op("Banner_Top_Smart", &AdsManager::Banner_Top_Smart);
    c.op("Banner_Bottom_Smart", &AdsManager::Banner_Bottom_Smart).op("Banner_Top_Left", &AdsManager::Banner_Top_Left);
    c.op("Banner_Top_Right", &AdsManager::Banner_Top_Right).op("Banner_Top_Center", &AdsManager::Banner_Top_Center);
    c.op("Banner_Bottom_Left", &AdsManager::Banner_Bottom_Left)
        .op("Banner_Bottom_Center", &AdsManager::Banner_Bottom_Center);
    c.op("Banner_Bottom_Right", &AdsManager::Banner_Bottom_Right).op("Hide_Banner", &AdsManager::Hide_Banner);
    c.op("FB_Banner_Top", &AdsManager::FB_Banner_Top).op("FB_Banner_Bottom", &AdsManager::FB_Banner_Bottom);
    c.op("ShowMediationBanner_Top", &AdsManager::ShowMediationBanner_Top)
        .op("ShowMediationBanner_Bottom", &AdsManager::ShowMediationBanner_Bottom);
    c.op("Hide_FB_Banner", &AdsManager::Hide_FB_Banner);
    c.op("Load_Interstitial", &AdsManager::Load_Interstitial)
        .op("Show_Admob_Interstatial", &AdsManager::Show_Admob_Interstatial);
    c.op("Load_RewardBasedVideo", &AdsManager::Load_RewardBasedVideo)
        .op("Show_Rewarded_Video", &AdsManager::Show_Rewarded_Video);
    c.op("FB_LoadInterstitial", &AdsManager::FB_LoadInterstitial)
        .op("FB_ShowInterstitial", &AdsManager::FB_ShowInterstitial);
    c.op("Show_Vidora_Video_Ad", &AdsManager::Show_Vidora_Video_Ad)
        .op("ShowMediationInterstatial", &AdsManager::ShowMediationInterstatial);
    c.op("HandleOnAdLoaded", &AdsManager::HandleOnAdLoaded)
        .op("HandleOnAdFailedToLoad", &AdsManager::HandleOnAdFailedToLoad);
    c.op("HandleOnAdOpened", &AdsManager::HandleOnAdOpened).op("HandleOnAdClosed", &AdsManager::HandleOnAdClosed);
    c.op("HandleOnAdLeavingApplication", &AdsManager::HandleOnAdLeavingApplication);
    c.op("HandleRewardBasedVideoLoaded", &AdsManager::HandleRewardBasedVideoLoaded)
        .op("HandleRewardBasedVideoFailedToLoad", &AdsManager::HandleRewardBasedVideoFailedToLoad);
    c.op("HandleRewardBasedVideoOpened", &AdsManager::HandleRewardBasedVideoOpened)
        .op("HandleRewardBasedVideoStarted", &AdsManager::HandleRewardBasedVideoStarted);
    c.op("HandleRewardBasedVideoClosed", &AdsManager::HandleRewardBasedVideoClosed)
        .op("HandleRewardBasedVideoLeftApplication", &AdsManager::HandleRewardBasedVideoLeftApplication);
  }

 private:
  platform::AdNetworks& networks() const { return services().ads(); }
  bool reachable() const { return networks().isReachable(); }
  void showAdmobBanner(platform::AdmobAdSize size, platform::AdmobAdPosition position);
  void showFbBanner(platform::FbAdPosition position);
  void ShowAdWhenReady();

  bool rewardedHandlersAttached_ = false;
  AdRetry interstitialRetry_{"Load_Interstitial"};
  AdRetry fbInterstitialRetry_{"FB_LoadInterstitial"};
  AdRetry rewardedRetry_{"Load_RewardBasedVideo"};
};
