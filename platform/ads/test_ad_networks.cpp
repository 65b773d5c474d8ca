/*
 * Simulates three ad networks, with every notice passing through one queue in the shared Core. A
 * load is recorded and queued, and the per-frame deliverDue call answers it once its latency is
 * over and the clock has moved to a later frame. A show claims the single full-screen slot;
 * closing that slot queues the ad's closing callback in the same queue. Vidora queues no load
 * answers: its readiness is worked out from the clock and settings whenever it is asked. Ads hold
 * the Core weakly, because its queue, open slot and banner list may own ads.
 */
#include "platform/ads/test_ad_networks.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "platform/os/reachability.h"
#include "platform/scene/game_object.h"

namespace platform {

namespace {

// Marks a moment that has not been set: no clock time plus slack reaches infinity, so vidoraReady
// stays false until the first fetch.
constexpr double kForever = std::numeric_limits<double>::infinity();
// Fixed steps of 1/60 s should reach 1 s in exactly 60 frames.
constexpr double kTimeSlack = 1e-7;
const char* const kNoFill = "No fill";
const char* const kNetworkError = "Network error";

// The enum's values index networks[3] directly, so a new network needs a larger array as well as a
// new enumerator.
int indexOf(AdNetworkId n) { return static_cast<int>(n); }

}  // namespace

const char* adNetworkName(AdNetworkId network) {
  switch (network) {
    case AdNetworkId::Admob:
      return "Admob";
    case AdNetworkId::FB:
      return "FB";
    case AdNetworkId::Vidora:
      return "Vidora";
  }
  return "";
}

// ---- The shared machinery: clock, pending notices, requests, the one full-screen ad --------------------

struct TestAdNetworks::Core {
  explicit Core(const GameClock& c) : clock(c) {}

  struct Pending {
    double due;
    uint64_t postedFrame;
    uint64_t order;
    std::function<void()> fire;
  };
  struct Open {
    AdNetworkId network;
    AdFormat kind;
    double start;
    // Copied when the ad opens, so later changes to the length settings do not affect an ad
    // already running.
    double length;
    std::function<void(bool finished)> closed;
  };
  // What a banner view reports for the automation's state.
  struct BannerSource {
    std::function<bool()> released;
    std::function<BannerRecord()> record;
  };

  const GameClock& clock;
  TestNetworkSettings networks[3];
  std::optional<bool> online = true;
  bool autoClose = true;
  double interstitialLength = 2.0;
  bool fbChildDirected = false;
  bool vidoraChildDirected = false;
  std::vector<AdRequestRecord> requests;
  std::vector<Pending> pending;
  uint64_t nextOrder = 0;
  std::optional<Open> open;
  std::vector<BannerSource> banners;
  std::map<std::string, VidoraContentKind> placementKinds;
  bool vidoraInitialized = false;
  double vidoraReadyAt = kForever;

  // Gives out the live settings, so a change is seen by whatever reads them next, including loads
  // already waiting for their answer.
  TestNetworkSettings& of(AdNetworkId n) { return networks[indexOf(n)]; }
  double now() const { return clock.time(); }
  bool reachable() const {
    if (online) return *online;
    return networkReachability() != Reachability::NotReachable;
  }
  // Run `fire` between frames, `delay` seconds from now and never in the frame that asked.
  void post(double delay, std::function<void()> fire) {
    // A negative delay counts as zero. The growing order number keeps notices with the same due
    // time in the order they were posted.
    pending.push_back({now() + std::max(0.0, delay), clock.frame(), nextOrder++, std::move(fire)});
  }
  // A load: recorded now, answered one latency later by whether the network fills and can be reached.
  void load(AdNetworkId n, AdFormat format, bool childDirected,
            std::function<void(bool ok, const std::string&)> answer) {
    requests.push_back({n, format, childDirected, now()});
    // The latency is fixed here, but fills and reachability are read when the answer falls due. A
    // load made online at 3.0 with latency 1.0 fails with a network error at 4.0 if the game went
    // offline at 3.5.
    post(of(n).latency, [this, n, answer = std::move(answer)] {
      if (!reachable())
        answer(false, kNetworkError);
      else if (!of(n).fills)
        answer(false, kNoFill);
      else
        answer(true, "");
    });
  }
  // Opens a full-screen ad unless one is open already.
  bool openFullScreen(AdNetworkId n, AdFormat kind, double length, std::function<void(bool)> closed) {
    if (open) return false;
    open = Open{n, kind, now(), length, std::move(closed)};
    return true;
  }
  void closeFullScreen() {
    if (!open) return;
    // With start 10 and length 5, closing at 15 counts as finished and closing at 12 does not. The
    // slack keeps rounding in the clock from turning a full view into a skipped one.
    const bool finished = now() - open->start + kTimeSlack >= open->length;
    // The callback has to be moved out before reset destroys the Open that holds it. The slot is
    // therefore free before the callback runs, so a handler can open another ad.
    auto closed = std::move(open->closed);
    open.reset();
    post(0, [closed = std::move(closed), finished] { closed(finished); });
  }
  bool showing(AdNetworkId n) const { return open && open->network == n; }

  void deliverDue() {
    // Closing comes before the collection, yet its notice is stamped with the current frame and so
    // waits for a later call.
    if (open && autoClose && now() - open->start + kTimeSlack >= open->length) closeFullScreen();
    std::vector<Pending> due;
    for (auto it = pending.begin(); it != pending.end();) {
      // With latency 1.0, a load made at 5.0 is answered in the first call at 6.0 or later; with
      // latency 0 it waits for the next frame.
      if (it->postedFrame < clock.frame() && it->due <= now() + kTimeSlack) {
        // Due notices leave the queue before any of them runs, since a handler may load or show an
        // ad, and the resulting push_back would invalidate an iterator into pending.
        due.push_back(std::move(*it));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    // Sorting by due time first lets a short latency overtake a longer one posted earlier, even
    // when both fall due in one slow frame.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // What these post waits for a later frame.
    for (auto& p : due) p.fire();
  }

  bool vidoraReady() const {
    // Everything is checked at the time of asking, so going offline or turning fills off withdraws
    // readiness at once, and undoing it restores readiness without a new fetch. A Vidora ad on
    // screen also blocks it, whatever vidoraReadyAt says.
    return vidoraInitialized && networks[indexOf(AdNetworkId::Vidora)].fills && reachable() &&
           now() + kTimeSlack >= vidoraReadyAt && !showing(AdNetworkId::Vidora);
  }
};

// Internal, named so the service's members may hold these types.
namespace testads {

using Core = TestAdNetworks::Core;

// Load state shared by every kind of test ad.
struct AdState {
  // Weak because the Core can own ads through its banner list and queued callbacks; a strong
  // pointer here would form a cycle. Methods lock it and do nothing once it has expired.
  std::weak_ptr<Core> core;
  AdNetworkId network;
  bool loading = false;
  bool loaded = false;
  bool disposed = false;
  // Tells an ad that was never registered, which keeps its notices, from one whose object has
  // gone.
  bool registered = false;
  ObjectRef registeredObject;
  // FB ads go silent once the object they were registered with is gone.
  bool silent() const { return disposed || (registered && !registeredObject.get()); }
};

// ---- Admob ---------------------------------------------------------------------------------------------

const char* admobPositionName(AdmobAdPosition p, AdmobAdSize s) {
  const bool smart = s == AdmobAdSize::SmartBanner;
  switch (p) {
    case AdmobAdPosition::Top:
      return smart ? "TopSmart" : "TopCcenter";
    case AdmobAdPosition::Bottom:
      return smart ? "BottomSmart" : "BottomCenter";
    case AdmobAdPosition::TopLeft:
      return "TopLeft";
    case AdmobAdPosition::TopRight:
      return "TopRight";
    case AdmobAdPosition::BottomLeft:
      return "BottomLeft";
    case AdmobAdPosition::BottomRight:
      return "BottomRight";
    case AdmobAdPosition::Center:
      return "Center";
  }
  return "";
}

class TestAdmobBanner final : public AdmobBannerView, public std::enable_shared_from_this<TestAdmobBanner> {
 public:
  TestAdmobBanner(std::weak_ptr<Core> core, std::string id, AdmobAdSize size, AdmobAdPosition position)
      : id_(std::move(id)), size_(size), position_(position) {
    state_.core = std::move(core);
    state_.network = AdNetworkId::Admob;
  }
  const std::string& adUnitId() const override { return id_; }
  AdmobAdSize size() const override { return size_; }
  AdmobAdPosition position() const override { return position_; }
  void loadAd(const AdRequest& request) override {
    auto c = state_.core.lock();
    if (!c || state_.disposed || state_.loading) return;
    state_.loading = true;
    // The queued answer does not keep the view alive; the banner list does that, until the view is
    // destroyed and dropped from the list.
    std::weak_ptr<TestAdmobBanner> self = shared_from_this();
    c->load(AdNetworkId::Admob, AdFormat::Banner, request.tagForChildDirectedTreatment,
            [self](bool ok, const std::string& message) {
              auto me = self.lock();
              if (!me || me->state_.disposed) return;
              me->state_.loading = false;
              // A failed reload leaves an ad that loaded earlier in place, so the banner stays
              // visible.
              me->state_.loaded = me->state_.loaded || ok;
              if (ok)
                me->OnAdLoaded.raise();
              else
                me->OnAdFailedToLoad.raise(message);
            });
  }
  void hide() override { hidden_ = true; }
  void show() override { hidden_ = false; }
  void destroy() override { state_.disposed = true; }
  bool isVisible() const override { return state_.loaded && !hidden_ && !state_.disposed; }
  bool released() const { return state_.disposed; }
  BannerRecord record() const {
    return {AdNetworkId::Admob, admobPositionName(position_, size_),
            size_ == AdmobAdSize::SmartBanner ? "smart" : "standard", isVisible()};
  }

 private:
  AdState state_;
  std::string id_;
  AdmobAdSize size_;
  AdmobAdPosition position_;
  bool hidden_ = false;
};

// A load is good for one show: show clears loaded when the ad opens or is set to fail, and a new
// loadAd is needed for the next.
class TestAdmobInterstitial final : public AdmobInterstitial,
                                    public std::enable_shared_from_this<TestAdmobInterstitial> {
 public:
  explicit TestAdmobInterstitial(std::weak_ptr<Core> core) {
    state_.core = std::move(core);
    state_.network = AdNetworkId::Admob;
  }
  void loadAd(const AdRequest& request) override {
    auto c = state_.core.lock();
    if (!c || state_.disposed || state_.loading) return;
    state_.loading = true;
    // A strong reference, unlike the banner's: the ad lives until its answer is delivered even if
    // the game has let go of it.
    auto self = shared_from_this();
    c->load(AdNetworkId::Admob, AdFormat::Interstitial, request.tagForChildDirectedTreatment,
            [self](bool ok, const std::string& message) {
              self->state_.loading = false;
              if (self->state_.disposed) return;
              self->state_.loaded = ok;
              if (ok)
                self->OnAdLoaded.raise();
              else
                self->OnAdFailedToLoad.raise(message);
            });
  }
  bool isLoaded() const override { return state_.loaded && !state_.disposed; }
  void show() override {
    auto c = state_.core.lock();
    if (!c || !isLoaded()) return;
    auto self = shared_from_this();
    // Under showFails the ad is used up and OnAdClosed arrives without OnAdOpening before it.
    if (c->of(AdNetworkId::Admob).showFails) {
      state_.loaded = false;
      c->post(0, [self] { self->OnAdClosed.raise(); });
      return;
    }
    if (!c->openFullScreen(AdNetworkId::Admob, AdFormat::Interstitial, c->interstitialLength,
                           [self](bool) { self->OnAdClosed.raise(); }))
      return;
    // Reached only when the slot was free; if another ad was open, loaded stays true and show can
    // be tried again.
    state_.loaded = false;
    c->post(0, [self] { self->OnAdOpening.raise(); });
  }
  // Stops loads, shows and load answers. An ad already open stays open and still raises OnAdClosed
  // when it closes.
  void destroy() override { state_.disposed = true; }

 private:
  AdState state_;
};

class TestAdmobRewarded final : public AdmobRewardedVideo, public std::enable_shared_from_this<TestAdmobRewarded> {
 public:
  explicit TestAdmobRewarded(std::weak_ptr<Core> core) {
    state_.core = std::move(core);
    state_.network = AdNetworkId::Admob;
  }
  void loadAd(const AdRequest& request, const std::string& /*adUnitId*/) override {
    auto c = state_.core.lock();
    // One ad at a time: a load in flight is joined, not repeated.
    if (!c || state_.loading) return;
    state_.loading = true;
    std::weak_ptr<TestAdmobRewarded> self = shared_from_this();
    c->load(AdNetworkId::Admob, AdFormat::RewardedVideo, request.tagForChildDirectedTreatment,
            [self](bool ok, const std::string& message) {
              auto me = self.lock();
              if (!me) return;
              me->state_.loading = false;
              me->state_.loaded = ok;
              if (ok)
                me->OnAdLoaded.raise();
              else
                me->OnAdFailedToLoad.raise(message);
            });
  }
  bool isLoaded() const override { return state_.loaded; }
  void show() override {
    auto c = state_.core.lock();
    if (!c || !state_.loaded) return;
    std::weak_ptr<TestAdmobRewarded> self = shared_from_this();
    if (c->of(AdNetworkId::Admob).showFails) {
      state_.loaded = false;
      c->post(0, [self] {
        if (auto me = self.lock()) me->OnAdClosed.raise();
      });
      return;
    }
    const bool opened = c->openFullScreen(AdNetworkId::Admob, AdFormat::RewardedVideo,
                                          c->of(AdNetworkId::Admob).videoLength, [self](bool finished) {
                                            auto me = self.lock();
                                            if (!me) return;
                                            // The reward comes before OnAdClosed, and a video
                                            // closed early raises OnAdClosed alone.
                                            if (finished) me->OnAdRewarded.raise(AdmobReward{1, "coins"});
                                            me->OnAdClosed.raise();
                                          });
    if (!opened) return;
    state_.loaded = false;
    // Posted at opening, so its lower order number puts it ahead of the closing notice even if the
    // ad is closed in the same frame.
    c->post(0, [self] {
      auto me = self.lock();
      if (!me) return;
      me->OnAdOpening.raise();
      me->OnAdStarted.raise();
    });
  }

 private:
  AdState state_;
};

// Keeps the Core in two forms: a reference for its own calls, as the service destroys the networks
// before the Core, and a weak pointer to hand to ads that may outlive both.
class TestAdmob final : public AdmobNetwork {
 public:
  explicit TestAdmob(Core& core, std::weak_ptr<Core> weak) : core_(core), weak_(std::move(weak)) {}
  void initialize(const std::string& /*appId*/) override {}
  std::shared_ptr<AdmobBannerView> createBannerView(const std::string& id, AdmobAdSize size,
                                                    AdmobAdPosition position) override {
    auto view = std::make_shared<TestAdmobBanner>(weak_, id, size, position);
    // Like a native view in the window: it stays, hidden or not, until destroyed, even once the game
    // has let go of it.
    core_.banners.push_back({[view] { return view->released(); }, [view] { return view->record(); }});
    return view;
  }
  std::shared_ptr<AdmobInterstitial> createInterstitial(const std::string& /*adUnitId*/) override {
    return std::make_shared<TestAdmobInterstitial>(weak_);
  }
  std::shared_ptr<AdmobRewardedVideo> rewardBasedVideo() override {
    if (!rewarded_) rewarded_ = std::make_shared<TestAdmobRewarded>(weak_);
    return rewarded_;
  }

 private:
  Core& core_;
  std::weak_ptr<Core> weak_;
  std::shared_ptr<TestAdmobRewarded> rewarded_;
};

// ---- FB ------------------------------------------------------------------------------------------------

// What FB's banner, interstitial and rewarded video share: the object they are registered with, and one
// load at a time whose answer reaches the ad only while someone holds it and it has not gone silent.
class TestFbAd {
 protected:
  explicit TestFbAd(std::weak_ptr<Core> core) {
    state_.core = std::move(core);
    state_.network = AdNetworkId::FB;
  }
  // Registering again replaces the object, so an ad silenced by a lost object can speak again; a
  // disposed one cannot.
  void registerWith(const GameObject* object) {
    state_.registered = true;
    state_.registeredObject = object;
  }
  // The derived class passes a pointer to its own private answered, so this shared code can call
  // it without a virtual method or a friend declaration.
  template <class Ad>
  static void startLoad(Ad& ad, AdFormat format, void (Ad::*answered)(bool ok, const std::string& message)) {
    AdState& state = ad.state_;
    auto c = state.core.lock();
    if (!c || state.disposed || state.loading) return;
    state.loading = true;
    std::weak_ptr<Ad> self = ad.shared_from_this();
    c->load(AdNetworkId::FB, format, c->fbChildDirected, [self, answered](bool ok, const std::string& message) {
      auto me = self.lock();
      if (!me) return;
      // Cleared before the silence check, so the ad can load again if it is later registered with
      // a live object.
      me->state_.loading = false;
      if (me->state_.silent()) return;
      me->state_.loaded = ok;
      ((*me).*answered)(ok, message);
    });
  }
  AdState state_;
};

class TestFbAdView final : public FbAdView, public TestFbAd, public std::enable_shared_from_this<TestFbAdView> {
 public:
  explicit TestFbAdView(std::weak_ptr<Core> core) : TestFbAd(std::move(core)) {}
  void registerGameObject(const GameObject* object) override { registerWith(object); }
  void loadAd() override { startLoad(*this, AdFormat::Banner, &TestFbAdView::answered); }
  void show(FbAdPosition position) override {
    if (state_.disposed) return;
    position_ = position;
    shown_ = true;
  }
  void dispose() override { state_.disposed = true; }
  bool released() const { return state_.disposed; }
  BannerRecord record() const {
    return {AdNetworkId::FB, position_ == FbAdPosition::TOP ? "TOP" : "BOTTOM", "height50",
            state_.loaded && shown_ && !state_.disposed};
  }

 private:
  void answered(bool ok, const std::string& message) {
    if (!ok) {
      AdViewDidFailWithError.raise(message);
      return;
    }
    AdViewDidLoad.raise();
    // A banner on screen logs its impression once it is shown.
    if (shown_) AdViewWillLogImpression.raise();
  }
  FbAdPosition position_ = FbAdPosition::TOP;
  bool shown_ = false;
};

// FB's interstitial and rewarded video differ only in their notices.
template <class Base, AdFormat Format>
class TestFbFullScreen final : public Base,
                               public TestFbAd,
                               public std::enable_shared_from_this<TestFbFullScreen<Base, Format>> {
 public:
  explicit TestFbFullScreen(std::weak_ptr<Core> core) : TestFbAd(std::move(core)) {}
  void registerGameObject(const GameObject* object) override { registerWith(object); }
  void loadAd() override { startLoad(*this, Format, &TestFbFullScreen::answered); }
  void show() override {
    auto c = state_.core.lock();
    if (!c || !state_.loaded || state_.disposed) return;
    // The base depends on the template's own parameters, so the name is found only through this->.
    auto self = this->shared_from_this();
    state_.loaded = false;
    // Holding self strongly keeps the ad alive from show until its closing notice, even if the
    // game drops it.
    const auto closed = [self](bool) {
      if (self->state_.silent()) return;
      self->didClose().raise();
      if constexpr (Format == AdFormat::Interstitial) self->InterstitialAdActivityDestroyed.raise();
    };
    if (c->of(AdNetworkId::FB).showFails) {
      c->post(0, [closed] { closed(false); });
      return;
    }
    const double length = Format == AdFormat::Interstitial ? c->interstitialLength : c->of(AdNetworkId::FB).videoLength;
    if (!c->openFullScreen(AdNetworkId::FB, Format, length, closed)) {
      // Another ad holds the slot, so this one was not used and stays ready for a later show.
      state_.loaded = true;
      return;
    }
    c->post(0, [self] {
      if (!self->state_.silent()) self->impression().raise();
    });
  }
  // Silences later notices, but an open ad keeps the full-screen slot until it is closed.
  void dispose() override { state_.disposed = true; }

 private:
  void answered(bool ok, const std::string& message) {
    if (ok)
      didLoad().raise();
    else
      didFail().raise(message);
  }
  AdNotice<>& didLoad() {
    // The unused branch must be discarded at compile time, since it names a notice of the other
    // base class.
    if constexpr (Format == AdFormat::Interstitial)
      return this->InterstitialAdDidLoad;
    else
      return this->RewardedVideoAdDidLoad;
  }
  AdNotice<const std::string&>& didFail() {
    if constexpr (Format == AdFormat::Interstitial)
      return this->InterstitialAdDidFailWithError;
    else
      return this->RewardedVideoAdDidFailWithError;
  }
  AdNotice<>& impression() {
    if constexpr (Format == AdFormat::Interstitial)
      return this->InterstitialAdWillLogImpression;
    else
      return this->RewardedVideoAdWillLogImpression;
  }
  AdNotice<>& didClose() {
    if constexpr (Format == AdFormat::Interstitial)
      return this->InterstitialAdDidClose;
    else
      return this->RewardedVideoAdDidClose;
  }
};

class TestFb final : public FbNetwork {
 public:
  TestFb(Core& core, std::weak_ptr<Core> weak) : core_(core), weak_(std::move(weak)) {}
  // Read when a load starts, so loads already recorded keep the flag they were made with.
  void setChildDirected(bool childDirected) override { core_.fbChildDirected = childDirected; }
  std::shared_ptr<FbAdView> createAdView(const std::string& /*placementId*/, FbAdSize /*size*/) override {
    auto view = std::make_shared<TestFbAdView>(weak_);
    std::weak_ptr<TestFbAdView> w = view;
    // Weak, unlike Admob's entry: an FB view the game has let go of counts as released. The record
    // closure may be called only after released has returned false, an order banners() keeps.
    core_.banners.push_back({[w] {
                               auto v = w.lock();
                               return !v || v->released();
                             },
                             [w] { return w.lock()->record(); }});
    return view;
  }
  std::shared_ptr<FbInterstitialAd> createInterstitialAd(const std::string& /*placementId*/) override {
    return std::make_shared<TestFbFullScreen<FbInterstitialAd, AdFormat::Interstitial>>(weak_);
  }
  std::shared_ptr<FbRewardedVideoAd> createRewardedVideoAd(const std::string& /*placementId*/) override {
    return std::make_shared<TestFbFullScreen<FbRewardedVideoAd, AdFormat::RewardedVideo>>(weak_);
  }

 private:
  Core& core_;
  std::weak_ptr<Core> weak_;
};

// ---- Vidora --------------------------------------------------------------------------------------------

class TestVidora;

class TestVidoraContent final : public VidoraPlacementContent {
 public:
  TestVidoraContent(VidoraNetwork& network, std::string placement, VidoraContentKind kind)
      : network_(network), placement_(std::move(placement)), kind_(kind) {}
  VidoraContentKind kind() const override { return kind_; }
  bool isReady() const override { return network_.isReady(placement_); }
  void show(VidoraShowOptions options) override {
    if (kind_ == VidoraContentKind::ShowAd) network_.show(placement_, std::move(options));
  }

 private:
  VidoraNetwork& network_;
  std::string placement_;
  VidoraContentKind kind_;
};

class TestVidora final : public VidoraNetwork {
 public:
  explicit TestVidora(Core& core) : core_(core) {}
  void initialize(const std::string& /*gameId*/, bool /*testMode*/) override {
    // A repeated call is ignored, so it neither records another request nor pushes the ready time
    // back.
    if (core_.vidoraInitialized) return;
    core_.vidoraInitialized = true;
    fetch();
  }
  void setChildDirected(bool childDirected) override { core_.vidoraChildDirected = childDirected; }
  bool isInitialized() const override { return core_.vidoraInitialized; }
  // All placements share one readiness; the id makes no difference.
  bool isReady(const std::string& /*placementId*/) const override { return core_.vidoraReady(); }
  std::shared_ptr<VidoraPlacementContent> getPlacementContent(const std::string& placementId) override {
    if (!core_.vidoraInitialized) return nullptr;
    auto it = core_.placementKinds.find(placementId);
    const auto kind = it == core_.placementKinds.end() ? VidoraContentKind::ShowAd : it->second;
    return std::make_shared<TestVidoraContent>(*this, placementId, kind);
  }
  void show(const std::string& placementId, VidoraShowOptions options) override {
    // One handler, held as safely as any notice handler.
    auto result = std::make_shared<AdNotice<VidoraShowResult>>();
    if (options.resultCallback) result->add(options.owner, std::move(options.resultCallback));
    if (!core_.vidoraInitialized) return;
    if (!isReady(placementId) || core_.of(AdNetworkId::Vidora).showFails) {
      core_.post(0, [result] { result->raise(VidoraShowResult::Failed); });
      return;
    }
    if (!core_.openFullScreen(AdNetworkId::Vidora, AdFormat::RewardedVideo, core_.of(AdNetworkId::Vidora).videoLength,
                              [result](bool finished) {
                                result->raise(finished ? VidoraShowResult::Finished : VidoraShowResult::Skipped);
                              }))
      return;
    // The next ad is fetched as this one opens. With a show at 20, latency 1 and length 5,
    // vidoraReadyAt is 21, but vidoraReady stays false until the ad closes at 25 and can then be
    // true at once.
    fetch();
  }

 private:
  // The next ad for every placement, one latency from now.
  void fetch() {
    core_.requests.push_back({AdNetworkId::Vidora, AdFormat::RewardedVideo, core_.vidoraChildDirected, core_.now()});
    core_.vidoraReadyAt = core_.now() + core_.of(AdNetworkId::Vidora).latency;
  }
  Core& core_;
};

}  // namespace testads

// ---- The service -----------------------------------------------------------------------------------------

struct TestAdNetworks::NetworkSet {
  std::unique_ptr<testads::TestAdmob> admob;
  std::unique_ptr<testads::TestFb> fb;
  std::unique_ptr<testads::TestVidora> vidora;
};

// core_ is declared before networks_, so it exists when the networks take references to it and
// outlives them on destruction.
TestAdNetworks::TestAdNetworks(const GameClock& clock)
    : core_(std::make_shared<Core>(clock)), networks_(std::make_unique<NetworkSet>()) {
  networks_->admob = std::make_unique<testads::TestAdmob>(*core_, core_);
  networks_->fb = std::make_unique<testads::TestFb>(*core_, core_);
  networks_->vidora = std::make_unique<testads::TestVidora>(*core_);
}

TestAdNetworks::~TestAdNetworks() {
  // Notices still waiting hold ads; let them go before the core.
  core_->pending.clear();
  // The open ad's callback may own the ad too. It is dropped without being called, so no closing
  // notice goes out.
  core_->open.reset();
}

AdmobNetwork& TestAdNetworks::admob() { return *networks_->admob; }
FbNetwork& TestAdNetworks::fb() { return *networks_->fb; }
VidoraNetwork& TestAdNetworks::vidora() { return *networks_->vidora; }
bool TestAdNetworks::isReachable() const { return core_->reachable(); }
void TestAdNetworks::deliverDue() { core_->deliverDue(); }
TestNetworkSettings& TestAdNetworks::settings(AdNetworkId network) { return core_->of(network); }
void TestAdNetworks::setOnline(std::optional<bool> online) { core_->online = online; }
void TestAdNetworks::setAutoClose(bool on) { core_->autoClose = on; }
void TestAdNetworks::setInterstitialLength(double seconds) { core_->interstitialLength = seconds; }
void TestAdNetworks::closeFullScreen() { core_->closeFullScreen(); }

std::optional<double> TestAdNetworks::nextDueTime() const {
  std::optional<double> next;
  const auto consider = [&next](double t) {
    if (!next || t < *next) next = t;
  };
  // A queued notice's due time can already have passed, as with a zero delay; the result may
  // therefore lie at or before now, which asks for a frame at once.
  for (const auto& p : core_->pending) consider(p.due);
  // A ready time already past is left out, or it would go on being the earliest time until the
  // next fetch.
  if (core_->vidoraInitialized && core_->vidoraReadyAt > core_->now()) consider(core_->vidoraReadyAt);
  // With autoclose off the ad waits for closeFullScreen, so its end is no event. With a notice due
  // at 3.0, readiness at 2.5 and an ad ending at 7.0, the result is 2.5.
  if (core_->open && core_->autoClose) consider(core_->open->start + core_->open->length);
  return next;
}

bool TestAdNetworks::fullScreenOpen() const { return core_->open.has_value(); }

std::optional<FullScreenRecord> TestAdNetworks::fullScreen() const {
  if (!core_->open) return std::nullopt;
  const auto& o = *core_->open;
  return FullScreenRecord{o.network, o.kind, core_->now() - o.start, o.length};
}

std::vector<BannerRecord> TestAdNetworks::banners() const {
  // Also trims the shared list, which a const method may do through the pointer. Released entries
  // must go before the loop, because an FB entry whose view is gone has nothing to record.
  std::erase_if(core_->banners, [](const Core::BannerSource& b) { return b.released(); });
  std::vector<BannerRecord> out;
  for (const auto& b : core_->banners) out.push_back(b.record());
  return out;
}

const std::vector<AdRequestRecord>& TestAdNetworks::requests() const { return core_->requests; }

void TestAdNetworks::setPlacementKind(const std::string& placementId, VidoraContentKind kind) {
  core_->placementKinds[placementId] = kind;
}

}  // namespace platform
