// The live camera background: a child sees herself behind the hand. The background button reaches it after
// its last picture, and only while a grown-up has the camera switched on. Each visit is a fresh copy of the
// content's template, so the camera is chosen and opened when it is shown and closed, with every picture
// forgotten, when the next press (or the end of the scene) destroys the copy.
#include "decoration/decoration_scene_script.h"
#include "flow/grown_ups_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

bool decorationSceneScript::cameraBackgroundDue() const {
  return cameraNext_ && cameraBackground.get() && grownups::cameraOn(services().settings());
}

void decorationSceneScript::showCameraBackground() {
  hideCameraBackground();
  const platform::GameObject* original = cameraBackground.get();
  if (!original) return;
  platform::GameObject* copy = world().instantiate(*original, original->parent());
  if (!copy) return;
  copy->setActive(true);
  liveCameraBackground_ = copy;
}

void decorationSceneScript::hideCameraBackground() {
  if (platform::GameObject* live = liveCameraBackground_.get()) world().destroy(*live);
  liveCameraBackground_ = {};
}
