// The treat's bite stamper: a tap inside the treat's rectangle plays the eating sound and stamps a copy of
// the bite mask "DepthMask" there. It is made by an EatScript and sits on no object of its own.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class World;
}

class FinalScene : public platform::Component {
 public:
  void start() override {}
  // Log the check, and inside the rectangle (every bound strict) play "eatingsound" and stamp a bite.
  void AddMask(float x, float y);

  // The scene to stamp into while the companion sits on no object (its owner's).
  void stampInto(platform::World& world) { scene_ = &world; }

  // No content-set fields.
  template <class B>
  static void describe(B& /*c*/) {}

 private:
  platform::World* scene();

  platform::World* scene_ = nullptr;
  bool reportedNoScene_ = false;
  bool reportedNoSound_ = false;
  bool reportedNoMask_ = false;
};
