// The one entry point through which game code asks for ads. While no ad object carries it, `instance` is
// empty and every request does nothing.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class MervaneAds : public platform::Component {
 public:
  static std::string app_id;
  static std::string banner_id;
  static std::string interstatial_id;
  static std::string rewarded_id;
  static std::string fb_banner_id;
  static std::string fb_interstatial_id;
  static std::string fb_rewarded_id;
  static std::string vidora_ad_id;
  static platform::CompRef<MervaneAds> instance;

  enum BannerPosition {
    TopSmart = 0,
    BottomSmart = 1,
    TopLeft = 2,
    TopCcenter = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
    BottomCenter = 7,
  };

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
};
