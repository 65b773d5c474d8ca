/*
 * Loads and shows rewarded videos of three networks and drives their reloads. Initialize_Things
 * attaches the handlers and starts the first Admob and FB loads; the handlers then only log, set
 * flags or report to the two AdRetry members. pollOffer, run once a frame, turns those flags and a
 * returning network into new requests. Showing starts at Show_Mediation_Rewarded_Ad, and only the
 * Vidora path goes on through WaitForAd and AdFinished to onVideoFinished.
 */
#include "ads/rewarded_video_offer.h"

#include "ads/mervane_ads.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

using platform::logInfo;

void RewardedVideoOffer::Initialize_Things() {
  auto& ads = networks();
  // A children's game: FB's requests are tagged for the whole app (the adapter does the same).
  ads.fb().setChildDirected(true);
  rewardBasedVideo = ads.admob().rewardBasedVideo();
  auto& v = *rewardBasedVideo;
  v.OnAdLoaded.add(this, [this] { HandleRewardBasedVideoLoaded(); });
  v.OnAdFailedToLoad.add(this, [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
  v.OnAdOpening.add(this, [this] { HandleRewardBasedVideoOpened(); });
  v.OnAdStarted.add(this, [this] { HandleRewardBasedVideoStarted(); });
  v.OnAdRewarded.add(this, [this](const platform::AdmobReward&) { HandleRewardBasedVideoRewarded(); });
  v.OnAdClosed.add(this, [this] { HandleRewardBasedVideoClosed(); });
  v.OnAdLeavingApplication.add(this, [this] { HandleRewardBasedVideoLeftApplication(); });
  // The handlers are attached before this first request, so its outcome cannot slip past them.
  RequestRewardBasedVideo();
  Load_FB_RewardedVideo();
  // Opens the per-frame path: a subclass's update can return early until this is set, so it comes
  // after everything pollOffer relies on.
  is_initialzed = true;
}

void RewardedVideoOffer::RequestRewardBasedVideo() {
  if (!admobRetry_.beginLoad(networks().isReachable())) return;
  // This operation is bound by name and may run before Initialize_Things has fetched the shared
  // object.
  if (!rewardBasedVideo) rewardBasedVideo = networks().admob().rewardBasedVideo();
  // Child-directed like every request of this game; a load already in flight is joined.
  rewardBasedVideo->loadAd(platform::AdRequest{}, MervaneAds::rewarded_id);
  has_requested = true;
}

void RewardedVideoOffer::HandleRewardBasedVideoLoaded() {
  logInfo("HandleRewardBasedVideoLoaded event received");
  admobRetry_.loaded();
}

void RewardedVideoOffer::HandleRewardBasedVideoFailedToLoad(std::string message) {
  logInfo("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  admobRetry_.failed(*this);
}

void RewardedVideoOffer::HandleRewardBasedVideoOpened() { logInfo("HandleRewardBasedVideoOpened event received"); }
void RewardedVideoOffer::HandleRewardBasedVideoStarted() { logInfo("HandleRewardBasedVideoStarted event received"); }
// Only a flag: the frame hook makes the new request.
void RewardedVideoOffer::HandleRewardBasedVideoRewarded() { admob_reward = true; }
void RewardedVideoOffer::HandleRewardBasedVideoClosed() { logInfo("HandleRewardBasedVideoClosed event received"); }
void RewardedVideoOffer::HandleRewardBasedVideoLeftApplication() {
  logInfo("HandleRewardBasedVideoLeftApplication event received");
}

void RewardedVideoOffer::Load_FB_RewardedVideo() {
  if (!fbRetry_.beginLoad(networks().isReachable())) return;
  // The previous one is not released here: it may still be on screen.
  rewardedVideoAd = networks().fb().createRewardedVideoAd(MervaneAds::fb_rewarded_id);
  rewardedVideoAd->registerGameObject(&gameObject());
  // The close handler is stored in the ad itself, so a captured shared_ptr would make the ad keep
  // itself alive. The weak pointer avoids that and still names the ad that closed, not whichever
  // one rewardedVideoAd holds by then.
  std::weak_ptr<platform::FbRewardedVideoAd> self = rewardedVideoAd;
  rewardedVideoAd->RewardedVideoAdDidLoad.add(this, [this] {
    logInfo("RewardedVideo ad loaded.");
    isLoaded = true;
    fbRetry_.loaded();
  });
  rewardedVideoAd->RewardedVideoAdDidFailWithError.add(this, [this](const std::string& error) {
    logInfo("RewardedVideo ad failed to load with error: " + error);
    fbRetry_.failed(*this);
  });
  rewardedVideoAd->RewardedVideoAdWillLogImpression.add(this, [] { logInfo("RewardedVideo ad logged impression."); });
  rewardedVideoAd->RewardedVideoAdDidClick.add(this, [] { logInfo("RewardedVideo ad clicked."); });
  rewardedVideoAd->RewardedVideoAdDidClose.add(this, [self] {
    logInfo("Rewarded video ad did close.");
    if (auto ad = self.lock()) ad->dispose();
  });
  rewardedVideoAd->loadAd();
}

void RewardedVideoOffer::Show_FB_RewardedVideo() {
  if (!isLoaded) {
    logInfo("Ad not loaded. Click load to request an ad.");
    return;
  }
  rewardedVideoAd->show();
  // One loaded ad is good for one showing, so the flag drops at once and readiness no longer
  // counts this ad. The replacement is requested five seconds later and sets the flag again when
  // it has loaded.
  isLoaded = false;
  invoke("Load_FB_RewardedVideo", 5);
}

bool RewardedVideoOffer::is_Video_Loaded() const {
  return (rewardBasedVideo && rewardBasedVideo->isLoaded()) || networks().vidora().isReady(placementId) || isLoaded;
}

void RewardedVideoOffer::Show_Mediation_Rewarded_Ad() {
  if (isLoaded) {
    Show_FB_RewardedVideo();
  } else if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
  } else if (networks().vidora().isReady(placementId)) {
    // Run as a sequence because WaitForAd is a coroutine that may pause between frames; having
    // just been found ready, the placement normally passes its loop without waiting.
    startSequence(WaitForAd());
  }
}

platform::Sequence RewardedVideoOffer::WaitForAd() {
  auto& vidora = networks().vidora();
  while (!vidora.isReady(placementId)) co_await platform::WaitFrame{};
  // The content can be missing or of a kind other than ShowAd; the sequence then ends with nothing
  // shown and no result.
  auto content = vidora.getPlacementContent(placementId);
  if (content && content->kind() == platform::VidoraContentKind::ShowAd)
    content->show({this, [this](platform::VidoraShowResult r) { AdFinished(r); }});
}

void RewardedVideoOffer::AdFinished(platform::VidoraShowResult result) {
  // Any result other than Finished ends here without calling onVideoFinished.
  if (result == platform::VidoraShowResult::Finished) onVideoFinished();
}

void RewardedVideoOffer::pollOffer() {
  const bool online = networks().isReachable();
  if (admobRetry_.resumeWhenOnline(online)) RequestRewardBasedVideo();
  if (fbRetry_.resumeWhenOnline(online)) Load_FB_RewardedVideo();
  if (admob_reward) {
    // Cleared before the request is scheduled, so one reward leads to one new request rather than
    // one every frame.
    admob_reward = false;
    invoke("RequestRewardBasedVideo", 1);
  }
}
