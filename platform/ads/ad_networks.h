// The seams for the three ad networks the game can show ads from. The game talks to them only
// through these interfaces; which one serves an ad is the game's choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { Banner, Interstitial, RewardedVideo };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// What a network tells the game, per ad format. Any may be empty. A network calls them on the
// game's main thread, never from inside the call that caused them.
struct AdNotices {
  std::function<void(AdFormat)> loaded;
  std::function<void(AdFormat, const std::string& message)> failedToLoad;
  std::function<void(AdFormat)> opened;
  std::function<void(AdFormat)> closed;
  std::function<void(int amount, const std::string& type)> rewardEarned;
  std::function<void(AdFormat)> leftApplication;
};

class AdNetwork {
 public:
  virtual ~AdNetwork();

  virtual std::string_view name() const = 0;
  // False when the network cannot serve ads at all on this build; every call is then a no-op.
  virtual bool isAvailable() const = 0;
  virtual void initialise(const std::string& appId) = 0;
  // Children's game: ask for child-directed treatment (no personalised ads).
  virtual void setChildDirected(bool childDirected) = 0;

  virtual void loadBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void loadInterstitial(const std::string& adUnitId) = 0;
  virtual void showInterstitial() = 0;

  virtual void loadRewardedVideo(const std::string& adUnitId) = 0;
  virtual void showRewardedVideo() = 0;

  virtual bool isLoaded(AdFormat format) const = 0;

  AdNotices notices;
};

class AdmobNetwork : public AdNetwork {
 public:
  std::string_view name() const final { return "Admob"; }
};

class FbNetwork : public AdNetwork {
 public:
  std::string_view name() const final { return "FB"; }
};

class VidoraNetwork : public AdNetwork {
 public:
  std::string_view name() const final { return "Vidora"; }
};

// A network that is not there: does nothing, loads nothing, sends no notices.
template <typename Network>
class NullAdNetwork final : public Network {
 public:
  bool isAvailable() const override { return false; }
  void initialise(const std::string&) override {}
  void setChildDirected(bool) override {}
  void loadBanner(const std::string&, BannerPosition) override {}
  void showBanner() override {}
  void hideBanner() override {}
  void destroyBanner() override {}
  void loadInterstitial(const std::string&) override {}
  void showInterstitial() override {}
  void loadRewardedVideo(const std::string&) override {}
  void showRewardedVideo() override {}
  bool isLoaded(AdFormat) const override { return false; }
};

using NullAdmobNetwork = NullAdNetwork<AdmobNetwork>;
using NullFbNetwork = NullAdNetwork<FbNetwork>;
using NullVidoraNetwork = NullAdNetwork<VidoraNetwork>;

// The networks the game was given; any may be null (not configured).
struct AdNetworks {
  std::unique_ptr<AdmobNetwork> admob;
  std::unique_ptr<FbNetwork> fb;
  std::unique_ptr<VidoraNetwork> vidora;
};

}  // namespace platform
