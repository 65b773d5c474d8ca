// On a camera background: takes it away the moment a grown-up switches the camera off (destroying it stops
// the camera and closes the device), and keeps it from ever starting while the camera is off.
#pragma once

#include "platform/scene/component.h"

class cameraSwitchWatch : public platform::Component {
 public:
  void awake() override;
  void update() override;

  template <class B>
  static void describe(B&) {}

 private:
  void goIfOff();
};
