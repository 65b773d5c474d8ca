// The three ad networks in test mode, in process: loads answer after a latency of game time with loaded or
// failed ("No fill", "Network error"), Vidora placements turn ready one latency after initialisation and
// after each show, and one full-screen ad at a time opens, runs and closes. Everything runs on the game
// clock, so a headless run gives the same notices at the same frames every time.
//
// The engine owns one and delivers its due notices once a frame. Drawing the test ads and keeping input
// and sound from the game while a full-screen ad is open belong to the layers above.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_networks.h"
#include "platform/core/game_clock.h"

namespace platform {

enum class AdNetworkId { Admob, FB, Vidora };

// The name the game and the automation use: "Admob", "FB", "Vidora".
const char* adNetworkName(AdNetworkId network);

// How one test network behaves; changes apply to what happens from then on.
struct TestNetworkSettings {
  bool fills = true;         // false: every load fails with "No fill", Vidora never turns ready
  double latency = 1.0;      // seconds of game time a load (or Vidora's readiness) takes
  bool showFails = false;    // true: a show opens nothing (Vidora reports Failed)
  double videoLength = 5.0;  // seconds a rewarded video plays
};

struct AdRequestRecord {
  AdNetworkId network;
  AdFormat format;
  bool childDirected;
  double time;
};

struct BannerRecord {
  AdNetworkId network;
  std::string position;  // Admob: the position's name ("TopLeft"...); FB: "TOP" or "BOTTOM"
  std::string size;      // "standard", "smart" or "height50"
  bool visible;
};

struct FullScreenRecord {
  AdNetworkId network;
  AdFormat kind;  // Interstitial or RewardedVideo
  double elapsed;
  double length;  // when it may close by itself (interstitial) or when the video ends
};

class TestAdNetworks final : public AdNetworks {
 public:
  explicit TestAdNetworks(const GameClock& clock);
  ~TestAdNetworks() override;
  TestAdNetworks(const TestAdNetworks&) = delete;
  TestAdNetworks& operator=(const TestAdNetworks&) = delete;

  AdmobNetwork& admob() override;
  FbNetwork& fb() override;
  VidoraNetwork& vidora() override;
  bool isReachable() const override;

  // Called by the engine once a frame: delivers the notices that fell due and were posted in an earlier
  // frame, and closes a full-screen ad whose time is up when autoclose is on.
  void deliverDue();

  TestNetworkSettings& settings(AdNetworkId network);
  // Online or offline for the ad code; nullopt follows the platform's reachability. Online by default, so
  // that headless runs do not depend on the machine's network.
  void setOnline(std::optional<bool> online);
  // Game time of the next thing the networks will do by themselves (a notice, Vidora turning ready, a
  // full-screen ad closing itself), so that a window driver idling between frames wakes for it.
  std::optional<double> nextDueTime() const;
  // Whether a full-screen ad closes itself when its time is up (on by default; a window turns it off).
  void setAutoClose(bool on);
  // Seconds an interstitial stays open before it closes by itself.
  void setInterstitialLength(double seconds);

  // The player closes the open full-screen ad: a video closed at or after its end has finished, before it
  // has been skipped. Nothing happens when none is open.
  void closeFullScreen();
  std::optional<FullScreenRecord> fullScreen() const;
  // Whether a full-screen ad is open (cheap enough to ask at every pointer read).
  bool fullScreenOpen() const;
  // Every banner view not released, oldest first.
  std::vector<BannerRecord> banners() const;
  // Every load request so far, oldest first (Vidora: each fetch of its placements).
  const std::vector<AdRequestRecord>& requests() const;
  // A placement's content kind (default ShowAd).
  void setPlacementKind(const std::string& placementId, VidoraContentKind kind);

  struct Core;

 private:
  struct NetworkSet;
  // Shared with the ads, which hold it weakly: an ad kept past its engine does nothing.
  std::shared_ptr<Core> core_;
  std::unique_ptr<NetworkSet> networks_;
};

}  // namespace platform
