#include "ads/mervane_ads.h"

std::string MervaneAds::app_id;
std::string MervaneAds::banner_id;
std::string MervaneAds::interstatial_id;
std::string MervaneAds::rewarded_id;
std::string MervaneAds::fb_banner_id;
std::string MervaneAds::fb_interstatial_id;
std::string MervaneAds::fb_rewarded_id;
std::string MervaneAds::vidora_ad_id;
platform::CompRef<MervaneAds> MervaneAds::instance;

// The requests reach the ad networks once the adapter sits beside the facade on the ad object; until then
// the facade is never published and callers' requests through `instance` do nothing.
void MervaneAds::ShowBanner(BannerPosition /*pos*/) {}
void MervaneAds::Hide_Banner() {}
void MervaneAds::Default_Hide_Banner() {}
void MervaneAds::Show_Interstatial() {}
void MervaneAds::Show_Rewarded_Video() {}
void MervaneAds::Show_Mediation_Banner(BannerPosition /*pos*/) {}
void MervaneAds::Show_Mediation_Interstatial() {}
void MervaneAds::Show_Vidora_video_Ad() {}
