/*
 * Copies the ad ids from the object's fields into static slots and passes each request on to the
 * AdsManager beside it. awake() must run before the adapter's start(), which reads the slots to
 * initialise the networks. Requests look the adapter up anew and touch no ad when there is none.
 * The banner requests also keep the Admob and FB banners from showing together, by hiding one
 * before asking for the other.
 */
#include "ads/mervane_ads.h"

#include "ads/ads_manager.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

std::string MervaneAds::app_id;
std::string MervaneAds::banner_id;
std::string MervaneAds::interstatial_id;
std::string MervaneAds::rewarded_id;
std::string MervaneAds::fb_banner_id;
std::string MervaneAds::fb_interstatial_id;
std::string MervaneAds::fb_rewarded_id;
std::string MervaneAds::vidora_ad_id;
platform::CompRef<MervaneAds> MervaneAds::instance;

void MervaneAds::awake() {
  // A duplicate copies its ids too: the newest ad object's ids are the ones in force.
  app_id = AndroidAppID;
  banner_id = AndroidBannerID;
  interstatial_id = AndroidInterstatialID;
  rewarded_id = AndroidRewardedID;
  fb_banner_id = FBAndroidBannerID;
  fb_interstatial_id = FBAndroidInterstatialID;
  fb_rewarded_id = FBAndroidRewardedID;
  vidora_ad_id = VidoraAndroidID;
  // A facade already marked destroyed does not count as live, so a new one can take its place.
  if (const MervaneAds* live = instance.get(); live && live != this && !live->isDestroyed()) {
    world().destroyNow(gameObject());
    return;
  }
  instance = this;
}

AdsManager* MervaneAds::adapter() const { return gameObject().getComponent<AdsManager>(); }

// The FB banner goes first, whatever the position. For example, 3 leads to Banner_Top_Center(),
// while a value outside the enum, such as 8, removes the FB banner and then only logs.
void MervaneAds::ShowBanner(BannerPosition pos) {
  AdsManager* m = adapter();
  if (m) m->Hide_FB_Banner();
  switch (pos) {
    case TopSmart:
      if (m) m->Banner_Top_Smart();
      break;
    case BottomSmart:
      if (m) m->Banner_Bottom_Smart();
      break;
    case TopLeft:
      if (m) m->Banner_Top_Left();
      break;
    case TopCcenter:
      if (m) m->Banner_Top_Center();
      break;
    case TopRight:
      if (m) m->Banner_Top_Right();
      break;
    case BottomLeft:
      if (m) m->Banner_Bottom_Left();
      break;
    case BottomRight:
      if (m) m->Banner_Bottom_Right();
      break;
    case BottomCenter:
      if (m) m->Banner_Bottom_Center();
      break;
    default:
      platform::logInfo("Default Banner");
      break;
  }
}

void MervaneAds::Hide_Banner() {
  if (AdsManager* m = adapter()) m->Hide_Banner();
}

void MervaneAds::Default_Hide_Banner() {
  if (AdsManager* m = adapter()) {
    m->Hide_FB_Banner();
    m->Hide_Banner();
  }
}

void MervaneAds::Show_Interstatial() {
  if (AdsManager* m = adapter()) m->Show_Admob_Interstatial();
}

void MervaneAds::Show_Rewarded_Video() {
  if (AdsManager* m = adapter()) m->Show_Rewarded_Video();
}

// Only the two smart positions have an FB banner. Any other, such as TopLeft, still hides the
// Admob banner, then logs and leaves an FB banner as it was.
void MervaneAds::Show_Mediation_Banner(BannerPosition pos) {
  Hide_Banner();
  AdsManager* m = adapter();
  if (pos == TopSmart) {
    if (m) m->ShowMediationBanner_Top();
  } else if (pos == BottomSmart) {
    if (m) m->ShowMediationBanner_Bottom();
  } else {
    platform::logInfo("Default Mediation Banner");
  }
}

void MervaneAds::Show_Mediation_Interstatial() {
  if (AdsManager* m = adapter()) m->ShowMediationInterstatial();
}

void MervaneAds::Show_Vidora_video_Ad() {
  if (AdsManager* m = adapter()) m->Show_Vidora_Video_Ad();
}
