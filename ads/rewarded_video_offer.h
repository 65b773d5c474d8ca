// What the rewarded unlock button and the rewarded offer dialog share: they load and show rewarded videos
// of all three networks themselves (FB first, then Admob's shared object, then Vidora), poll readiness
// once a frame, and act only on a Vidora video that finishes. Each class says what finishing does.
//
// Handlers on the program-wide Admob object are owned by this component, so they are dropped when it
// goes; failed loads back off like the adapter's, one pending retry each.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_retry.h"
#include "platform/ads/ad_networks.h"
#include "platform/core/sequence.h"
#include "platform/scene/component.h"

class RewardedVideoOffer : public platform::Component {
 public:
  std::string placementId = "rewardedVideo";
  std::shared_ptr<platform::AdmobRewardedVideo> rewardBasedVideo;
  bool has_requested = false;
  bool admob_reward = false;
  std::shared_ptr<platform::FbRewardedVideoAd> rewardedVideoAd;
  bool isLoaded = false;
  bool didClose = false;
  bool is_initialzed = false;

  // Shows the first ready video of FB, Admob, Vidora.
  void Show_Mediation_Rewarded_Ad();
  void Load_FB_RewardedVideo();
  void Show_FB_RewardedVideo();
  // Whether any network has a video ready.
  bool is_Video_Loaded() const;

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(std::string message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  // Run by name, one second after the start hook and for retries.
  void Initialize_Things();
  void RequestRewardBasedVideo();

  // The Vidora completion handler.
  void AdFinished(platform::VidoraShowResult result);

 protected:
  // Once a frame after initialisation: readiness, the Admob reward flag, retries waiting for the network.
  void pollOffer();
  virtual void onVideoFinished() = 0;

  // The operations every offer binds by name, for the describe of each class.
  template <class B>
  static void describeOffer(B& c) {
    c.op("Show_Mediation_Rewarded_Ad", &RewardedVideoOffer::Show_Mediation_Rewarded_Ad)
        .op("Load_FB_RewardedVideo", &RewardedVideoOffer::Load_FB_RewardedVideo);
    c.op("Show_FB_RewardedVideo", &RewardedVideoOffer::Show_FB_RewardedVideo)
        .op("Initialize_Things", &RewardedVideoOffer::Initialize_Things);
    c.op("RequestRewardBasedVideo", &RewardedVideoOffer::RequestRewardBasedVideo);
    c.op("HandleRewardBasedVideoLoaded", &RewardedVideoOffer::HandleRewardBasedVideoLoaded)
        .op("HandleRewardBasedVideoFailedToLoad", &RewardedVideoOffer::HandleRewardBasedVideoFailedToLoad);
    c.op("HandleRewardBasedVideoOpened", &RewardedVideoOffer::HandleRewardBasedVideoOpened)
        .op("HandleRewardBasedVideoStarted", &RewardedVideoOffer::HandleRewardBasedVideoStarted);
    c.op("HandleRewardBasedVideoRewarded", &RewardedVideoOffer::HandleRewardBasedVideoRewarded)
        .op("HandleRewardBasedVideoClosed", &RewardedVideoOffer::HandleRewardBasedVideoClosed);
    c.op("HandleRewardBasedVideoLeftApplication", &RewardedVideoOffer::HandleRewardBasedVideoLeftApplication);
  }

 private:
  platform::Sequence WaitForAd();
  platform::AdNetworks& networks() const { return services().ads(); }

  AdRetry admobRetry_{"RequestRewardBasedVideo"};
  AdRetry fbRetry_{"Load_FB_RewardedVideo"};
};
