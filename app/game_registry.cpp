/*
 * Names the game's component classes for the type registry and turns the game's live state into
 * one JSON object. reportGameState reads class-wide instances and fields directly and leaves the
 * ad adapter's part to reportAdsManager, while small helpers turn components and enum values into
 * text. The report keeps the same four top-level members whatever exists, with null for what is
 * absent. Because the JSON type is the ordered one, members come out in the order they are
 * assigned here.
 */
#include "app/game_registry.h"

#include "ads/ads_manager.h"
#include "ads/mervane_ads.h"
#include "ads/mervane_canvas.h"
#include "ads/mervane_rewaded_vieo_pixkit_final.h"
#include "ads/mervane_rewarded_canvas.h"
#include "decoration/decoration_scene_script.h"
#include "decoration/hand_look.h"
#include "flow/bg_sound_script.h"
#include "flow/game_manager.h"
#include "flow/grown_ups_corner.h"
#include "flow/hand_mirror.h"
#include "flow/loading_scene.h"
#include "flow/main_scene_script.h"
#include "flow/parental_gate.h"
#include "flow/selection_scene_script.h"
#include "flow/treat_scene_script.h"
#include "interaction/camera_switch_watch.h"
#include "interaction/drag.h"
#include "interaction/drag_texture.h"
#include "interaction/eat_script.h"
#include "interaction/final_scene.h"
#include "interaction/mask_script.h"
#include "interaction/mobile_camera_script.h"
#include "interaction/pixkit_button.h"
#include "interaction/step_hint.h"
#include "platform/content/type_registry.h"
#include "platform/scene/game_object.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A component as its object's name; null for none.
Json objectName(const platform::Component* c) { return c && !c->isDestroyed() ? Json(c->gameObject().name()) : Json(); }

const char* positionName(platform::AdmobAdPosition p) {
  using P = platform::AdmobAdPosition;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // newly added position. The empty string after the switch covers a value outside the
  // enumeration.
  switch (p) {
    case P::Top:
      return "Top";
    case P::Bottom:
      return "Bottom";
    case P::TopLeft:
      return "TopLeft";
    case P::TopRight:
      return "TopRight";
    case P::BottomLeft:
      return "BottomLeft";
    case P::BottomRight:
      return "BottomRight";
    case P::Center:
      return "Center";
  }
  return "";
}

const char* orientationName(platform::DeviceOrientation o) {
  using O = platform::DeviceOrientation;
  // Built like positionName: every listed value returns from inside the switch, and anything else
  // falls through to the empty string.
  switch (o) {
    case O::Unknown:
      return "Unknown";
    case O::Portrait:
      return "Portrait";
    case O::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case O::LandscapeLeft:
      return "LandscapeLeft";
    case O::LandscapeRight:
      return "LandscapeRight";
    case O::FaceUp:
      return "FaceUp";
    case O::FaceDown:
      return "FaceDown";
  }
  return "";
}

// The adapter's fields; an ad object as what can be read of it (FB ads show nothing, so "{}"), null when empty.
Json reportAdsManager(const AdsManager* m) {
  // A component can already be marked destroyed while a pointer to it is still at hand, so both
  // tests come before any field is read.
  if (!m || m->isDestroyed()) return nullptr;
  Json out;
  // The banner, the interstitial and the rewarded video belong to the class, while adView,
  // interstitialAd and the flags below belong to this one object. Without a live manager none of
  // them is reported, not even the class-wide ones.
  if (const auto& b = AdsManager::bannerView)
    out["bannerView"] = {{"adUnitId", b->adUnitId()},
                         {"size", b->size() == platform::AdmobAdSize::SmartBanner ? "SmartBanner" : "Banner"},
                         {"position", positionName(b->position())},
                         {"visible", b->isVisible()}};
  else
    out["bannerView"] = nullptr;
  // The doubled braces hold one name and value pair, which the JSON library reads as an object
  // such as {"isLoaded": true}. An empty Json() is null, so "no ad object" and "not loaded yet"
  // stay distinct.
  out["interstitial"] = AdsManager::interstitial ? Json{{"isLoaded", AdsManager::interstitial->isLoaded()}} : Json();
  out["rewardBasedVideo"] =
      AdsManager::rewardBasedVideo ? Json{{"isLoaded", AdsManager::rewardBasedVideo->isLoaded()}} : Json();
  out["adView"] = m->adView ? Json::object() : Json();
  // Two-way choice: any position other than TOP is reported as BOTTOM.
  out["currentAdViewPosition"] = m->currentAdViewPosition == platform::FbAdPosition::TOP ? "TOP" : "BOTTOM";
  out["currentDeviceOrientation"] = orientationName(m->currentDeviceOrientation);
  out["interstitialAd"] = m->interstitialAd ? Json::object() : Json();
  out["isLoaded"] = m->isLoaded;
  out["didClose"] = m->didClose;
  out["instance"] = objectName(AdsManager::instance.get());
  out["placementId"] = m->placementId;
  return out;
}

}  // namespace

void registerGameTypes() {
  // Each line below pairs a C++ class with a text name, spelled letter for letter like the class.
  // The text does not follow when a class is renamed, so anything that refers to a component by
  // name depends on these strings staying as they are. A new component class needs its header
  // included above and a line here.
  auto& types = platform::TypeRegistry::global();
  types.add<LoadingScene>("LoadingScene");
  types.add<mainSceneScript>("mainSceneScript");
  types.add<BgSoundScript>("BgSoundScript");
  types.add<ParentalGate>("ParentalGate");
  types.add<PixkitButton>("PixkitButton");
  types.add<MervaneAds>("MervaneAds");
  types.add<AdsManager>("AdsManager");
  types.add<Mervane_Canvas>("Mervane_Canvas");
  types.add<Mervane_Rewarded_Canvas>("Mervane_Rewarded_Canvas");
  types.add<Mervane_Rewaded_vieo_Pixkit_final>("Mervane_Rewaded_vieo_Pixkit_final");
  types.add<decorationSceneScript>("decorationSceneScript");
  types.add<Drag>("Drag");
  types.add<Mask_Script>("Mask_Script");
  types.add<Drag_Texture>("Drag_Texture");
  types.add<StepHint>("StepHint");
  types.add<selectionSceneScript>("selectionSceneScript");
  types.add<treatSceneScript>("treatSceneScript");
  types.add<HandMirror>("HandMirror");
  types.add<HandLook>("HandLook");
  types.add<EatScript>("EatScript");
  types.add<FinalScene>("FinalScene");
  types.add<mobileCameraScript>("mobileCameraScript");
  types.add<cameraSwitchWatch>("cameraSwitchWatch");
  types.add<grownUpsCornerScript>("grownUpsCornerScript");
}

nlohmann::ordered_json reportGameState() {
  nlohmann::ordered_json out;
  // The pointer is tested once and the key is written in both branches, so a reader finds
  // "GameManager" in the report even before the object exists.
  if (const GameManager* gm = GameManager::instance) {
    const auto& p = gm->is_old_position;
    nlohmann::ordered_json state;
    // Only presence is reported: the fixed word "GameManager" when the pointer is set, null when
    // it is not.
    state["myMenuInstance"] = gm->myMenuInstance ? nlohmann::ordered_json("GameManager") : nlohmann::ordered_json();
    // Three plain numbers in braces become a JSON array, for example [1.0, 2.0, 0.0]. They are not
    // read as an object because no element is a pair that starts with a string.
    state["is_old_position"] = {p.x, p.y, p.z};
    state["paintingFlag"] = gm->paintingFlag;
    state["selectedNailNumber"] = gm->selectedNailNumber;
    state["counter"] = gm->counter;
    state["nailSelectedColor"] = gm->nailSelectedColor;
    // The handle is resolved once into a local, so the null test and the name come from the same
    // lookup; with nothing zoomed the member is null.
    const auto* zoomed = gm->zoomedObject.get();
    state["zoomedObject"] = zoomed ? nlohmann::ordered_json(zoomed->name()) : nlohmann::ordered_json();
    state["handSelection"] = gm->handSelection;
    out["GameManager"] = std::move(state);
  } else {
    out["GameManager"] = nullptr;
  }
  // Here each inner brace pair starts with a string, so the outer list becomes an object with
  // those names as keys.
  out["LoadingScene"] = {{"SceneNumber", LoadingScene::SceneNumber}, {"loadNumber", LoadingScene::loadNumber}};
  // The id slots are class-wide, so they are reported even when no MervaneAds component is alive;
  // only "instance" is then null.
  out["MervaneAds"] = {{"app_id", MervaneAds::app_id},
                       {"banner_id", MervaneAds::banner_id},
                       {"interstatial_id", MervaneAds::interstatial_id},
                       {"rewarded_id", MervaneAds::rewarded_id},
                       {"fb_banner_id", MervaneAds::fb_banner_id},
                       {"fb_interstatial_id", MervaneAds::fb_interstatial_id},
                       {"fb_rewarded_id", MervaneAds::fb_rewarded_id},
                       {"vidora_ad_id", MervaneAds::vidora_ad_id},
                       {"instance", objectName(MervaneAds::instance.get())}};
  out["AdsManager"] = reportAdsManager(AdsManager::instance.get());
  return out;
}

}  // namespace game
