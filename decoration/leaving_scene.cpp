// The end of the work: the staged photo effect (nothing is captured or saved) and the two ways out through
// the loading screen.
#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/scene_lookup.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

using decoration::scaleNamed;

platform::Sequence decorationSceneScript::screenShotBtn() {
  constexpr const char* kOp = "screenShotBtn";
  decoration::play(snapShotSound);
  scaleNamed(world(), "screenShotBtn", 0.0f, 0.1f, platform::Ease::OutElastic, kOp);
  scaleNamed(world(), "homeBtn", 0.0f, 0.1f, platform::Ease::OutElastic, kOp);
  scaleNamed(world(), "bg", 0.95f, 0.3f, platform::Ease::Linear, kOp);
  co_await platform::WaitSeconds{0.15};

  decoration::enableComponent<platform::SpriteRenderer>(decoration::findNamed(world(), "frame", kOp), true, kOp,
                                                        "SpriteRenderer");
  co_await platform::WaitSeconds{0.6};

  scaleNamed(world(), "bg", 1.0f, 0.3f, platform::Ease::Linear, kOp);
  scaleNamed(world(), "homeBtn", 0.5f, 0.1f, platform::Ease::OutElastic, kOp);
}

platform::Sequence decorationSceneScript::goToNext_Scene() {
  decoration::play(clickingSound);
  co_await platform::WaitSeconds{0.3};

  // The decorated hand goes to the game state, hidden, and outlives this scene.
  GameManager::Instance().zoomedObject = zoomedObject;
  if (platform::GameObject* hand = zoomedObject.get()) {
    hand->setActive(false);
    hand->keepAcrossLoads();
  } else {
    platform::logError("goToNext_Scene: zoomedObject is not set; nothing is handed to the game state");
  }
  world().loadScene("LoadingScene");
  LoadingScene::SceneNumber = 0;
}

platform::Sequence decorationSceneScript::goToNext() {
  decoration::play(clickingSound);
  co_await platform::WaitSeconds{0.5};
  world().loadScene("LoadingScene");
  LoadingScene::SceneNumber = 5;
}
