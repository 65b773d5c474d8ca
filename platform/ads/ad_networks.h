// The seams for the three ad networks the game shows ads from (Admob, FB, Vidora). Game code talks to the
// networks only through these interfaces; this build serves them from in-process test-mode networks, and a
// phone port puts the real libraries behind the same interfaces.
//
// Notices always reach their handlers on the main thread, between frames, in a frame later than the call
// that caused them. A handler attached with an owner component is dropped, never called, once that
// component is destroyed: program-wide ad objects outlive the scenes whose components listen to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class GameObject;

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// What every ad request tells the network about its audience. A children's game asks for child-directed
// treatment and non-personalised ads in every request, so both default to true.
struct AdRequest {
  bool tagForChildDirectedTreatment = true;
  bool nonPersonalizedAds = true;
};

// A notice with any number of handlers, called in the order they were attached.
template <class... Args>
class AdNotice {
 public:
  using Handler = std::function<void(Args...)>;
  // A handler that lives as long as `owner` does (null: as long as the ad object).
  void add(const Component* owner, Handler handler) {
    Entry e;
    e.owned = owner != nullptr;
    e.owner = owner;
    e.fn = std::move(handler);
    entries_.push_back(std::move(e));
  }
  void raise(Args... args) {
    // A copy: a handler may attach others, or destroy its owner, while it runs.
    auto current = entries_;
    for (auto& e : current)
      if (alive(e)) e.fn(args...);
    std::erase_if(entries_, [](const Entry& e) { return !alive(e); });
  }
  // Handlers whose owners are still there.
  size_t handlerCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += alive(e) ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    bool owned = false;
    CompRef<Component> owner;
    Handler fn;
  };
  static bool alive(const Entry& e) {
    if (!e.owned) return true;
    const Component* c = e.owner.get();
    return c && !c->isDestroyed();
  }
  std::vector<Entry> entries_;
};

// ---- Admob -------------------------------------------------------------------------------------------

enum class AdmobAdSize { Banner, SmartBanner };  // standard 320 x 50; smart: the screen's width
enum class AdmobAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdmobReward {
  double amount = 0;
  std::string type;
};

// A banner view: visible by itself once its ad has loaded, unless hidden (also before the load).
class AdmobBannerView {
 public:
  virtual ~AdmobBannerView() = default;
  virtual const std::string& adUnitId() const = 0;
  virtual AdmobAdSize size() const = 0;
  virtual AdmobAdPosition position() const = 0;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void hide() = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  // On screen: loaded, not hidden, not destroyed.
  virtual bool isVisible() const = 0;

  AdNotice<> OnAdLoaded;
  AdNotice<const std::string&> OnAdFailedToLoad;
};

class AdmobInterstitial {
 public:
  virtual ~AdmobInterstitial() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;

  AdNotice<> OnAdLoaded;
  AdNotice<const std::string&> OnAdFailedToLoad;
  AdNotice<> OnAdOpening;
  AdNotice<> OnAdClosed;
  AdNotice<> OnAdLeavingApplication;
};

// The one rewarded-video object of the program. It loads one ad at a time: a load asked while one is in
// flight joins it (one request, one notice to every handler).
class AdmobRewardedVideo {
 public:
  virtual ~AdmobRewardedVideo() = default;
  virtual void loadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  AdNotice<> OnAdLoaded;
  AdNotice<const std::string&> OnAdFailedToLoad;
  AdNotice<> OnAdOpening;
  AdNotice<> OnAdStarted;
  AdNotice<const AdmobReward&> OnAdRewarded;
  AdNotice<> OnAdClosed;
  AdNotice<> OnAdLeavingApplication;
};

class AdmobNetwork {
 public:
  virtual ~AdmobNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<AdmobBannerView> createBannerView(const std::string& adUnitId, AdmobAdSize size,
                                                            AdmobAdPosition position) = 0;
  virtual std::shared_ptr<AdmobInterstitial> createInterstitial(const std::string& adUnitId) = 0;
  // The same object at every call.
  virtual std::shared_ptr<AdmobRewardedVideo> rewardBasedVideo() = 0;
};

// ---- FB ----------------------------------------------------------------------------------------------

enum class FbAdSize { BANNER_HEIGHT_50 };
enum class FbAdPosition { TOP, BOTTOM };

// A banner view: visible only once loaded and told to show at a position; unusable once disposed.
class FbAdView {
 public:
  virtual ~FbAdView() = default;
  // Notices reach handlers only while the registered object exists.
  virtual void registerGameObject(const GameObject* object) = 0;
  virtual void loadAd() = 0;
  virtual void show(FbAdPosition position) = 0;
  virtual void dispose() = 0;

  AdNotice<> AdViewDidLoad;
  AdNotice<const std::string&> AdViewDidFailWithError;
  AdNotice<> AdViewWillLogImpression;
  AdNotice<> AdViewDidClick;
};

class FbInterstitialAd {
 public:
  virtual ~FbInterstitialAd() = default;
  virtual void registerGameObject(const GameObject* object) = 0;
  virtual void loadAd() = 0;
  virtual void show() = 0;
  virtual void dispose() = 0;

  AdNotice<> InterstitialAdDidLoad;
  AdNotice<const std::string&> InterstitialAdDidFailWithError;
  AdNotice<> InterstitialAdWillLogImpression;
  AdNotice<> InterstitialAdDidClick;
  AdNotice<> InterstitialAdDidClose;
  // The full-screen page went away; after a close, or without one when the system took it down.
  AdNotice<> InterstitialAdActivityDestroyed;
};

class FbRewardedVideoAd {
 public:
  virtual ~FbRewardedVideoAd() = default;
  virtual void registerGameObject(const GameObject* object) = 0;
  virtual void loadAd() = 0;
  virtual void show() = 0;
  virtual void dispose() = 0;

  AdNotice<> RewardedVideoAdDidLoad;
  AdNotice<const std::string&> RewardedVideoAdDidFailWithError;
  AdNotice<> RewardedVideoAdWillLogImpression;
  AdNotice<> RewardedVideoAdDidClick;
  AdNotice<> RewardedVideoAdDidClose;
};

class FbNetwork {
 public:
  virtual ~FbNetwork() = default;
  // The audience of every later request: FB tags the whole app, not single requests.
  virtual void setChildDirected(bool childDirected) = 0;
  virtual std::shared_ptr<FbAdView> createAdView(const std::string& placementId, FbAdSize size) = 0;
  virtual std::shared_ptr<FbInterstitialAd> createInterstitialAd(const std::string& placementId) = 0;
  // With no reward data.
  virtual std::shared_ptr<FbRewardedVideoAd> createRewardedVideoAd(const std::string& placementId) = 0;
};

// ---- Vidora ------------------------------------------------------------------------------------------

enum class VidoraShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class VidoraContentKind { ShowAd, Promo, NoFill };

// Show options: a result handler held as safely as any notice handler.
struct VidoraShowOptions {
  const Component* owner = nullptr;
  std::function<void(VidoraShowResult)> resultCallback;
};

// What a placement holds at the moment it was fetched.
class VidoraPlacementContent {
 public:
  virtual ~VidoraPlacementContent() = default;
  virtual VidoraContentKind kind() const = 0;
  virtual bool isReady() const = 0;
  // Shows show-ad content; other kinds do nothing. The handler, if any, hears the result once.
  virtual void show(VidoraShowOptions options = {}) = 0;
};

class VidoraNetwork {
 public:
  virtual ~VidoraNetwork() = default;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  // The audience of every later fetch: Vidora tags the whole app, not single requests.
  virtual void setChildDirected(bool childDirected) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isReady(const std::string& placementId) const = 0;
  // Null for a network not initialised.
  virtual std::shared_ptr<VidoraPlacementContent> getPlacementContent(const std::string& placementId) = 0;
  virtual void show(const std::string& placementId, VidoraShowOptions options = {}) = 0;
};

// ---- The three together, as the engine offers them to components --------------------------------------

class AdNetworks {
 public:
  virtual ~AdNetworks() = default;
  virtual AdmobNetwork& admob() = 0;
  virtual FbNetwork& fb() = 0;
  virtual VidoraNetwork& vidora() = 0;
  // The reachability test the ad code uses: the network can be reached (carrier or local network).
  virtual bool isReachable() const = 0;
};

}  // namespace platform
