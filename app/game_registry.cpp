#include "app/game_registry.h"

#include "ads/ads_manager.h"
#include "ads/mervane_ads.h"
#include "ads/mervane_canvas.h"
#include "ads/mervane_rewaded_vieo_pixkit_final.h"
#include "ads/mervane_rewarded_canvas.h"
#include "decoration/decoration_scene_script.h"
#include "flow/bg_sound_script.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "flow/main_scene_script.h"
#include "flow/parental_gate.h"
#include "interaction/drag.h"
#include "interaction/drag_texture.h"
#include "interaction/mask_script.h"
#include "interaction/pixkit_button.h"
#include "interaction/step_hint.h"
#include "platform/content/type_registry.h"
#include "platform/scene/game_object.h"

namespace game {

void registerGameTypes() {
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
}

nlohmann::ordered_json reportGameState() {
  nlohmann::ordered_json out;
  if (const GameManager* gm = GameManager::instance) {
    const auto& p = gm->is_old_position;
    nlohmann::ordered_json state;
    state["myMenuInstance"] = gm->myMenuInstance ? nlohmann::ordered_json("GameManager") : nlohmann::ordered_json();
    state["is_old_position"] = {p.x, p.y, p.z};
    state["paintingFlag"] = gm->paintingFlag;
    state["selectedNailNumber"] = gm->selectedNailNumber;
    state["counter"] = gm->counter;
    state["nailSelectedColor"] = gm->nailSelectedColor;
    const auto* zoomed = gm->zoomedObject.get();
    state["zoomedObject"] = zoomed ? nlohmann::ordered_json(zoomed->name()) : nlohmann::ordered_json();
    state["handSelection"] = gm->handSelection;
    out["GameManager"] = std::move(state);
  } else {
    out["GameManager"] = nullptr;
  }
  out["LoadingScene"] = {{"SceneNumber", LoadingScene::SceneNumber}, {"loadNumber", LoadingScene::loadNumber}};
  return out;
}

}  // namespace game
