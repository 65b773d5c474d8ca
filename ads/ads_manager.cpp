/*
 * Drives the ad networks' objects for banners, interstitials and the rewarded video. start() tags
 * and initialises the networks and requests the first interstitials, so the id slots of MervaneAds
 * must be filled by then. Each interstitial load creates a new ad object, wires its events and
 * then requests the ad, while the rewarded video reuses one shared object. A failed load goes to
 * the AdRetry of its kind, which calls the load operation again by name; update() takes over when
 * that retry fell due offline. The Admob objects are static, whereas the FB objects and the retry
 * state belong to the instance.
 */
#include "ads/ads_manager.h"

#include "ads/mervane_ads.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

using platform::AdmobAdPosition;
using platform::AdmobAdSize;
using platform::AdRequest;
using platform::FbAdPosition;
using platform::logInfo;

std::shared_ptr<platform::AdmobBannerView> AdsManager::bannerView;
std::shared_ptr<platform::AdmobInterstitial> AdsManager::interstitial;
std::shared_ptr<platform::AdmobRewardedVideo> AdsManager::rewardBasedVideo;
platform::CompRef<AdsManager> AdsManager::instance;

// ---- Hooks ---------------------------------------------------------------------------------------------

void AdsManager::awake() {
  // A handle may still point at an adapter that is already marked destroyed, and such a one must
  // not block its replacement. The check comes before keepAcrossLoads(), so a duplicate is neither
  // kept nor published.
  if (const AdsManager* live = instance.get(); live && live != this && !live->isDestroyed()) {
    world().destroyNow(gameObject());
    return;
  }
  gameObject().keepAcrossLoads();
  instance = this;
}

void AdsManager::start() {
  auto& ads = networks();
  // A children's game: every later request of FB and Vidora is tagged too (Admob tags each request).
  ads.fb().setChildDirected(true);
  ads.vidora().setChildDirected(true);
  // The ids are read from the static slots at this moment; changing a slot later does not reach a
  // network that is already initialised here.
  ads.admob().initialize(MervaneAds::app_id);
  ads.vidora().initialize(MervaneAds::vidora_ad_id, false);
  currentDeviceOrientation = services().input().orientation();
  Load_Interstitial();
  // Only fetches the shared object. Its request and its event handlers are left to
  // Load_RewardBasedVideo().
  rewardBasedVideo = ads.admob().rewardBasedVideo();
  FB_LoadInterstitial();
  Banner_Default();
}

void AdsManager::update() {
  // Reachability is read once, so the three retries decide on the same answer. Each resumed load
  // passes beginLoad() again, which finds no pending retry, clears the waiting flag and lets it
  // through; the next frame therefore does not repeat it.
  const bool online = reachable();
  if (interstitialRetry_.resumeWhenOnline(online)) Load_Interstitial();
  if (fbInterstitialRetry_.resumeWhenOnline(online)) FB_LoadInterstitial();
  if (rewardedRetry_.resumeWhenOnline(online)) Load_RewardBasedVideo();
}

// ---- Banners -------------------------------------------------------------------------------------------

void AdsManager::Banner_Default() {
  bannerView =
      networks().admob().createBannerView(MervaneAds::banner_id, AdmobAdSize::Banner, AdmobAdPosition::TopLeft);
  bannerView->loadAd(AdRequest{});
  // Loads in the background and stays hidden; the first position request replaces it.
  bannerView->hide();
}

void AdsManager::showAdmobBanner(AdmobAdSize size, AdmobAdPosition position) {
  // Hidden, not destroyed: earlier views stay hidden for the life of the program.
  if (bannerView) bannerView->hide();
  // Size and position are given at creation, so each request makes a new view instead of moving
  // the old one.
  bannerView = networks().admob().createBannerView(MervaneAds::banner_id, size, position);
  bannerView->loadAd(AdRequest{});
}

void AdsManager::Banner_Top_Smart() { showAdmobBanner(AdmobAdSize::SmartBanner, AdmobAdPosition::Top); }
void AdsManager::Banner_Bottom_Smart() { showAdmobBanner(AdmobAdSize::SmartBanner, AdmobAdPosition::Bottom); }
void AdsManager::Banner_Top_Left() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::TopLeft); }
void AdsManager::Banner_Top_Right() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::TopRight); }
// The centred banners use the same positions as the smart ones, Top and Bottom; only the size
// differs.
void AdsManager::Banner_Top_Center() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::Top); }
void AdsManager::Banner_Bottom_Left() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::BottomLeft); }
void AdsManager::Banner_Bottom_Center() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::Bottom); }
void AdsManager::Banner_Bottom_Right() { showAdmobBanner(AdmobAdSize::Banner, AdmobAdPosition::BottomRight); }

void AdsManager::Hide_Banner() {
  if (bannerView) bannerView->hide();
}

// Unlike the Admob views, the previous FB view is disposed before a new one is made. The new view
// appears only once its load event arrives, at the position captured for this request.
void AdsManager::showFbBanner(FbAdPosition position) {
  if (adView) adView->dispose();
  adView = networks().fb().createAdView(MervaneAds::fb_banner_id, platform::FbAdSize::BANNER_HEIGHT_50);
  adView->registerGameObject(&gameObject());
  currentAdViewPosition = position;
  adView->AdViewDidLoad.add(this, [this, position] {
    logInfo("Banner loaded.");
    // Hide_FB_Banner() may have emptied adView while the load was under way; then there is nothing
    // to show.
    if (adView) adView->show(position);
  });
  adView->AdViewDidFailWithError.add(
      this, [](const std::string& error) { logInfo("Banner failed to load with error: " + error); });
  adView->AdViewWillLogImpression.add(this, [] { logInfo("Banner logged impression."); });
  adView->AdViewDidClick.add(this, [] { logInfo("Banner clicked."); });
  adView->loadAd();
}

void AdsManager::FB_Banner_Top() { showFbBanner(FbAdPosition::TOP); }
void AdsManager::FB_Banner_Bottom() { showFbBanner(FbAdPosition::BOTTOM); }
// The mediation banners are plain FB banners: there is no fallback to another network here.
void AdsManager::ShowMediationBanner_Top() { showFbBanner(FbAdPosition::TOP); }
void AdsManager::ShowMediationBanner_Bottom() { showFbBanner(FbAdPosition::BOTTOM); }

// Resetting the pointer after disposal matters: the load handler and showFbBanner() both take a
// non-null adView as a live view.
void AdsManager::Hide_FB_Banner() {
  if (!adView) return;
  adView->dispose();
  adView.reset();
}

// ---- Admob interstitial --------------------------------------------------------------------------------

void AdsManager::Load_Interstitial() {
  // Stops only a scheduled retry that falls due offline. A first load made offline still goes out,
  // and its failure is what starts the backoff.
  if (!interstitialRetry_.beginLoad(reachable())) return;
  // The previous object is dropped, not destroyed.
  interstitial = networks().admob().createInterstitial(MervaneAds::interstatial_id);
  // The handlers are attached before loadAd(), so no event of this request can come ahead of them.
  // They have to be added on each load because each load has a new object.
  interstitial->OnAdLoaded.add(this, [this] { HandleOnAdLoaded(); });
  interstitial->OnAdFailedToLoad.add(this, [this](const std::string& m) { HandleOnAdFailedToLoad(m); });
  interstitial->OnAdOpening.add(this, [this] { HandleOnAdOpened(); });
  interstitial->OnAdClosed.add(this, [this] { HandleOnAdClosed(); });
  interstitial->OnAdLeavingApplication.add(this, [this] { HandleOnAdLeavingApplication(); });
  interstitial->loadAd(AdRequest{});
}

// Without a loaded ad the request is dropped, not queued. After a show, the next ad is requested
// one second later by operation name, so the name must stay registered in describe().
void AdsManager::Show_Admob_Interstatial() {
  if (!interstitial || !interstitial->isLoaded()) return;
  interstitial->show();
  invoke("Load_Interstitial", 1);
}

void AdsManager::HandleOnAdLoaded() {
  logInfo("HandleAdLoaded event received");
  // Puts the next delay back to 5 s; it does not cancel a retry that is already scheduled.
  interstitialRetry_.loaded();
}

// Failures in a row wait 5, 10, 20, 40 and then 60 s each, since doubling 40 is cut to 60.
void AdsManager::HandleOnAdFailedToLoad(std::string message) {
  logInfo("HandleFailedToReceiveAd event received with message: " + message);
  // Also while offline: the retry then waits for the network.
  interstitialRetry_.failed(*this);
}

void AdsManager::HandleOnAdOpened() { logInfo("HandleAdOpened event received"); }
void AdsManager::HandleOnAdClosed() { logInfo("HandleAdClosed event received"); }
void AdsManager::HandleOnAdLeavingApplication() { logInfo("HandleAdLeavingApplication event received"); }

// ---- Admob rewarded video ------------------------------------------------------------------------------

void AdsManager::Load_RewardBasedVideo() {
  if (!rewardedRetry_.beginLoad(reachable())) return;
  // Covers a call that comes before start() has fetched the object.
  if (!rewardBasedVideo) rewardBasedVideo = networks().admob().rewardBasedVideo();
  rewardBasedVideo->loadAd(AdRequest{}, MervaneAds::rewarded_id);
  // The object outlives each load, so the handlers go on once. Adding them on every load would
  // pile up further sets on the same events.
  if (rewardedHandlersAttached_) return;
  rewardedHandlersAttached_ = true;
  auto& v = *rewardBasedVideo;
  v.OnAdLoaded.add(this, [this] { HandleRewardBasedVideoLoaded(); });
  v.OnAdFailedToLoad.add(this, [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
  v.OnAdOpening.add(this, [this] { HandleRewardBasedVideoOpened(); });
  v.OnAdStarted.add(this, [this] { HandleRewardBasedVideoStarted(); });
  v.OnAdRewarded.add(this,
                     [this](const platform::AdmobReward& r) { HandleRewardBasedVideoRewarded(r.amount, r.type); });
  v.OnAdClosed.add(this, [this] { HandleRewardBasedVideoClosed(); });
  v.OnAdLeavingApplication.add(this, [this] { HandleRewardBasedVideoLeftApplication(); });
}

void AdsManager::Show_Rewarded_Video() {
  if (!rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
  rewardBasedVideo->show();
  // Goes through the same entry as a retry, so beginLoad() also clears a pending mark here.
  Load_RewardBasedVideo();
}

bool AdsManager::is_reward_loaded() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

void AdsManager::HandleRewardBasedVideoLoaded() {
  logInfo("HandleRewardBasedVideoLoaded event received");
  rewardedRetry_.loaded();
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(std::string message) {
  logInfo("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // Backed off, never at once: an immediate retry loops while offline or without fill.
  rewardedRetry_.failed(*this);
}

void AdsManager::HandleRewardBasedVideoOpened() { logInfo("HandleRewardBasedVideoOpened event received"); }
void AdsManager::HandleRewardBasedVideoStarted() { logInfo("HandleRewardBasedVideoStarted event received"); }
void AdsManager::HandleRewardBasedVideoClosed() { logInfo("HandleRewardBasedVideoClosed event received"); }

// Only logs the amount and type; nothing is granted here.
void AdsManager::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
  // Shown as the network gives it: whole amounts without a decimal point.
  std::string text = std::to_string(amount);
  // The round trip through an integer finds whole amounts: 10.0 stays equal and is logged as 10,
  // while 2.5 becomes 2, differs and keeps the six decimals of to_string, 2.500000.
  if (amount == static_cast<double>(static_cast<long long>(amount)))
    text = std::to_string(static_cast<long long>(amount));
  logInfo("HandleRewardBasedVideoRewarded event received for " + text + " " + type);
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
  logInfo("HandleRewardBasedVideoLeftApplication event received");
}

// ---- FB interstitial -----------------------------------------------------------------------------------

void AdsManager::FB_LoadInterstitial() {
  if (!fbInterstitialRetry_.beginLoad(reachable())) return;
  // The previous one is not released here: it may still be on screen.
  interstitialAd = networks().fb().createInterstitialAd(MervaneAds::fb_interstatial_id);
  interstitialAd->registerGameObject(&gameObject());
  // The close handler is stored in the ad itself, so capturing a shared_ptr would make the ad keep
  // itself alive. The weak one also still names this ad after interstitialAd has moved on to a
  // successor.
  std::weak_ptr<platform::FbInterstitialAd> self = interstitialAd;
  interstitialAd->InterstitialAdDidLoad.add(this, [this] {
    logInfo("Interstitial ad loaded.");
    // isLoaded means that interstitialAd can be shown; both show paths clear it. didClose is
    // cleared with each load so that the handler for a destroyed activity can tell whether a close
    // was heard since.
    isLoaded = true;
    didClose = false;
    fbInterstitialRetry_.loaded();
  });
  interstitialAd->InterstitialAdDidFailWithError.add(this, [this](const std::string& error) {
    logInfo("Interstitial ad failed to load with error: " + error);
    // The same backoff as for Admob, but with its own AdRetry, so failures of one network do not
    // lengthen the other's delay.
    fbInterstitialRetry_.failed(*this);
  });
  interstitialAd->InterstitialAdWillLogImpression.add(this, [] { logInfo("Interstitial ad logged impression."); });
  interstitialAd->InterstitialAdDidClick.add(this, [] { logInfo("Interstitial ad clicked."); });
  interstitialAd->InterstitialAdDidClose.add(this, [this, self] {
    logInfo("Interstitial ad did close.");
    didClose = true;
    // The one that closed, not a successor already loading.
    if (auto ad = self.lock()) ad->dispose();
  });
  interstitialAd->InterstitialAdActivityDestroyed.add(this, [this] {
    if (didClose) return;
    logInfo("Interstitial activity destroyed without being closed first.");
    logInfo("Game should resume.");
  });
  interstitialAd->loadAd();
}

void AdsManager::FB_ShowInterstitial() {
  if (!isLoaded) return;
  interstitialAd->show();
  // Cleared before the next load starts, so that only the new ad's load event can set it again.
  isLoaded = false;
  FB_LoadInterstitial();
}

// ---- Vidora and the mediation chain --------------------------------------------------------------------

void AdsManager::Show_Vidora_Video_Ad() {
  if (networks().vidora().isReady(placementId)) ShowAdWhenReady();
}

void AdsManager::ShowAdWhenReady() {
  auto& vidora = networks().vidora();
  // Checked again although Show_Vidora_Video_Ad() has just asked, so this method holds by itself.
  // Content of a kind other than ShowAd is left unshown, and no result handler is passed, so
  // watching this video leads to no reward here.
  if (!vidora.isReady(placementId)) return;
  auto content = vidora.getPlacementContent(placementId);
  if (content && content->kind() == platform::VidoraContentKind::ShowAd) content->show({});
}

// Tries FB first, then Admob, then Vidora, and shows at most one. With FB not loaded and Admob
// loaded, the last branch shows the Admob ad. The FB and Admob branches request their successor
// one second later; the Vidora branch schedules nothing.
void AdsManager::ShowMediationInterstatial() {
  if (isLoaded) {
    interstitialAd->show();
    isLoaded = false;
    invoke("FB_LoadInterstitial", 1);
  } else if (!interstitial || !interstitial->isLoaded()) {
    Show_Vidora_Video_Ad();
  } else {
    interstitial->show();
    invoke("Load_Interstitial", 1);
  }
}
