/*
 * Plays a chime when the scene starts, pops two buttons in after a delay, and leaves through the
 * loading scene when one is chosen. Both exits run the same sequence and differ only in the route
 * number. Empty sound or button references are skipped silently.
 */
#include "flow/treat_scene_script.h"

#include "flow/loading_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

constexpr int kRouteHome = 0;
constexpr int kRouteNextCustomer = 4;

}  // namespace

void treatSceneScript::start() {
  if (auto* cam = findMainCamera(world())) cam->setAspect(1.5f);
  if (auto* chime = thankYouSound.get()) chime->play();
  startSequence(popIn());
}

platform::Sequence treatSceneScript::popIn() {
  // The treat first; the ways out a moment later, so the first tap goes to the treat.
  co_await platform::WaitSeconds{0.8};
  for (const platform::ObjectRef& ref : {homeButton, nextCustomerButton})
    if (platform::GameObject* button = ref.get())
      services().tweens().scale(*button, buttonScale, buttonScale, 1.0f).ease(platform::Ease::OutElastic);
}

platform::Sequence treatSceneScript::leave(int route) {
  if (auto* click = clickSound.get()) click->play();
  // The scene change waits 0.3 seconds after the click starts, which leaves the sound time to be
  // heard.
  co_await platform::WaitSeconds{0.3};
  world().loadScene("LoadingScene");
  LoadingScene::SceneNumber = route;
}

platform::Sequence treatSceneScript::goHome() { return leave(kRouteHome); }

platform::Sequence treatSceneScript::nextCustomer() { return leave(kRouteNextCustomer); }
