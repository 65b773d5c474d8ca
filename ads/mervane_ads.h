// The one entry point through which game code asks for ads. It sits on the ad object beside the adapter
// (AdsManager) and forwards every request to it; it also publishes the Android ids of the three networks
// in the class-wide id slots that the adapter and the rewarded components read. While no ad object has
// been activated, `instance` is empty and every request does nothing.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class AdsManager;

class MervaneAds : public platform::Component {
 public:
  std::string AndroidAppID;
  std::string AndroidBannerID;
  std::string AndroidInterstatialID;
  std::string AndroidRewardedID;
  std::string IOSAppID;
  std::string IOSBannerID;
  std::string IOSInterstatialID;
  std::string IOSRewardedID;
  std::string FBAndroidBannerID;
  std::string FBAndroidInterstatialID;
  std::string FBAndroidRewardedID;
  std::string FB_IOSBannerID;
  std::string FB_IOSInterstatialID;
  std::string FB_IOSRewardedID;
  std::string VidoraAndroidID;
  std::string VidoraIOS_ID;

  static std::string app_id;
  static std::string banner_id;
  static std::string interstatial_id;
  static std::string rewarded_id;
  static std::string fb_banner_id;
  static std::string fb_interstatial_id;
  static std::string fb_rewarded_id;
  static std::string vidora_ad_id;
  static platform::CompRef<MervaneAds> instance;

  enum BannerPosition : int {
    TopSmart = 0,
    BottomSmart = 1,
    TopLeft = 2,
    TopCcenter = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
    BottomCenter = 7,
  };

  // Creation hook: fills the id slots, then publishes this facade or, as a duplicate, removes its object.
  void awake() override;

  void ShowBanner(BannerPosition pos);
  void Hide_Banner();
  void Default_Hide_Banner();
  void Show_Interstatial();
  void Show_Rewarded_Video();
  void Show_Mediation_Banner(BannerPosition pos);
  void Show_Mediation_Interstatial();
  void Show_Vidora_video_Ad();

  template <class B>
  static void describe(B& c) {
    c.field("AndroidAppID", &MervaneAds::AndroidAppID).field("AndroidBannerID", &MervaneAds::AndroidBannerID);
    c.field("AndroidInterstatialID", &MervaneAds::AndroidInterstatialID)
        .field("AndroidRewardedID", &MervaneAds::AndroidRewardedID);
    c.field("IOSAppID", &MervaneAds::IOSAppID).field("IOSBannerID", &MervaneAds::IOSBannerID);
    c.field("IOSInterstatialID", &MervaneAds::IOSInterstatialID).field("IOSRewardedID", &MervaneAds::IOSRewardedID);
    c.field("FBAndroidBannerID", &MervaneAds::FBAndroidBannerID)
        .field("FBAndroidInterstatialID", &MervaneAds::FBAndroidInterstatialID);
    c.field("FBAndroidRewardedID", &MervaneAds::FBAndroidRewardedID)
        .field("FB_IOSBannerID", &MervaneAds::FB_IOSBannerID);
    c.field("FB_IOSInterstatialID", &MervaneAds::FB_IOSInterstatialID)
        .field("FB_IOSRewardedID", &MervaneAds::FB_IOSRewardedID);
    c.field("VidoraAndroidID", &MervaneAds::VidoraAndroidID).field("VidoraIOS_ID", &MervaneAds::VidoraIOS_ID);
    c.op("ShowBanner", &MervaneAds::showBannerAt).op("Hide_Banner", &MervaneAds::Hide_Banner);
    c.op("Default_Hide_Banner", &MervaneAds::Default_Hide_Banner)
        .op("Show_Interstatial", &MervaneAds::Show_Interstatial);
    c.op("Show_Rewarded_Video", &MervaneAds::Show_Rewarded_Video);
    c.op("Show_Mediation_Banner", &MervaneAds::showMediationBannerAt);
    c.op("Show_Mediation_Interstatial", &MervaneAds::Show_Mediation_Interstatial);
    c.op("Show_Vidora_video_Ad", &MervaneAds::Show_Vidora_video_Ad);
  }

 private:
  // Controls pass the position as its integer value.
  void showBannerAt(int pos) { ShowBanner(static_cast<BannerPosition>(pos)); }
  void showMediationBannerAt(int pos) { Show_Mediation_Banner(static_cast<BannerPosition>(pos)); }
  // The adapter on this object, looked up at each call.
  AdsManager* adapter() const;
};
