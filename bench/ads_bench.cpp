// What the ads cost the decoration scene's frame: the real scene in its whole-hand view without the ad object,
// and with it, a test banner on screen and a load of every kind in flight on the networks; and what drawing
// the banner into a 1200 x 800 software surface adds. Run from a RelWithDebInfo or Release build, with
// repetitions (--benchmark_repetitions=15) so that medians of the same run are compared. Target: the update's
// rise plus the banner's drawing at most 0.1 ms a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "ads/ads_manager.h"
#include "ads/mervane_ads.h"
#include "app/game_registry.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/engine/renderer.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kWidth = 1200, kHeight = 800;

struct Salon {
  platform::Engine engine{platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, kWidth, kHeight}};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>(sdl);

  ~Salon() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void frame() {
    engine.runFrame(kStep);
    renderer->draw(engine.world());
  }
  void runFor(double seconds) {
    const double end = engine.time() + seconds;
    while (engine.time() < end - 1e-9) frame();
  }
};

// The ad object as the main menu leaves it: ids, facade and adapter, kept across scene loads. Made inactive
// and then activated, as the menu does, so that the ids are set before the creation hooks run.
void addAdObject(platform::World& world) {
  AdsManager::bannerView.reset();
  AdsManager::interstitial.reset();
  AdsManager::rewardBasedVideo.reset();
  auto& ads = world.createObject("ads");
  ads.setActive(false);
  auto& facade = ads.addComponent<MervaneAds>();
  facade.AndroidAppID = "bench-admob-app";
  facade.AndroidBannerID = "bench-admob-banner";
  facade.AndroidInterstatialID = "bench-admob-interstitial";
  facade.AndroidRewardedID = "bench-admob-rewarded";
  facade.FBAndroidBannerID = "bench-fb-banner";
  facade.FBAndroidInterstatialID = "bench-fb-interstitial";
  facade.FBAndroidRewardedID = "bench-fb-rewarded";
  facade.VidoraAndroidID = "bench-vidora-game";
  ads.addComponent<AdsManager>();
  ads.setActive(true);
}

std::unique_ptr<Salon> openSalon(bool withAds) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  game::registerGameTypes();
  auto salon = std::make_unique<Salon>();
  auto& e = salon->engine;
  e.loadSceneNow("decorationScene");
  if (withAds) addAdObject(e.world());
  salon->runFor(1.6);
  if (withAds) {
    MervaneAds::instance.get()->ShowBanner(MervaneAds::TopLeft);
    salon->runFor(1.2);  // loaded and on screen
    // From now on every load stays in flight: the networks are busy in the background for the whole run.
    for (auto network : {platform::AdNetworkId::Admob, platform::AdNetworkId::FB, platform::AdNetworkId::Vidora})
      e.adNetworks().settings(network).latency = 1e6;
    AdsManager& adapter = *AdsManager::instance.get();
    adapter.Load_Interstitial();
    adapter.FB_LoadInterstitial();
    adapter.Load_RewardBasedVideo();
  } else {
    salon->runFor(1.2);
  }
  salon->runFor(1.0);
  return salon;
}

// The frame's update (hooks, notices, polling; drawing excluded), where the adapter, the pending loads and
// the rewarded items' readiness polling cost their share.
void BM_DecorationFrameUpdate(benchmark::State& state) {
  auto salon = openSalon(state.range(0) != 0);
  for (auto _ : state) salon->engine.runFrame(kStep);
  const auto banners = salon->engine.adNetworks().banners();
  state.counters["bannersShown"] = static_cast<double>(
      std::count_if(banners.begin(), banners.end(), [](const platform::BannerRecord& b) { return b.visible; }));
}
BENCHMARK(BM_DecorationFrameUpdate)->ArgName("ads")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What drawing the banner adds: a frame of an empty view drawn with and without a test banner on it. (The
// whole drawn decoration frame, about 8 ms in software, varies by more than the banner costs.)
void BM_DrawTestBanner(benchmark::State& state) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  Salon view;
  auto& camera = view.engine.world().createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<platform::Camera>();
  std::shared_ptr<platform::AdmobBannerView> banner;
  if (state.range(0) != 0) {
    banner = view.engine.adNetworks().admob().createBannerView("bench-admob-banner", platform::AdmobAdSize::Banner,
                                                               platform::AdmobAdPosition::TopLeft);
    banner->loadAd(platform::AdRequest{});
  }
  view.runFor(1.2);
  for (auto _ : state) view.renderer->draw(view.engine.world());
  state.counters["bannersShown"] = banner && banner->isVisible() ? 1 : 0;
}
BENCHMARK(BM_DrawTestBanner)->ArgName("banner")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
