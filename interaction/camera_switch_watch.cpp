#include "interaction/camera_switch_watch.h"

#include "flow/grown_ups_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

void cameraSwitchWatch::awake() { goIfOff(); }

void cameraSwitchWatch::update() { goIfOff(); }

void cameraSwitchWatch::goIfOff() {
  if (!gameObject().activeInHierarchy() || grownups::cameraOn(services().settings())) return;
  // Off at once, so nothing under it starts; gone at the end of the frame.
  gameObject().setActive(false);
  world().destroy(gameObject());
}
