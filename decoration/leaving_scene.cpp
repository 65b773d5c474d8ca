// The end of the work: the staged photo effect (nothing is captured or saved) and the two ways out through
// the loading screen.
#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "decoration/scene_names.h"
#include "flow/game_manager.h"
#include "flow/loading_scene.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

using namespace decoration;
using platform::Ease;

platform::Sequence decorationSceneScript::screenShotBtn() {
  const Operation op{*this, "screenShotBtn"};
  play(snapShotSound);
  op.scale(kScreenShotBtn, 0.0f, 0.1f, Ease::OutElastic);
  op.scale(kHomeBtn, 0.0f, 0.1f, Ease::OutElastic);
  op.scale(kBackground, 0.95f, 0.3f, Ease::Linear);
  co_await platform::WaitSeconds{0.15};

  op.setEnabled<platform::SpriteRenderer>(op.find(kPhotoFrame), true);
  co_await platform::WaitSeconds{0.6};

  op.scale(kBackground, 1.0f, 0.3f, Ease::Linear);
  op.scale(kHomeBtn, 0.5f, 0.1f, Ease::OutElastic);
}

platform::Sequence decorationSceneScript::goToNext_Scene() {
  play(clickingSound);
  co_await platform::WaitSeconds{0.3};

  // The decorated hand goes to the game state, hidden, and outlives this scene; it replaces (and so
  // ends) the one kept from the last trip home.
  GameManager::Instance().replaceZoomedObject(zoomedObject);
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
  play(clickingSound);
  co_await platform::WaitSeconds{0.5};
  world().loadScene("LoadingScene");
  LoadingScene::SceneNumber = 5;
}
