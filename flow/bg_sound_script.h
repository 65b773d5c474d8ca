// Keeps the background-music object alive across scene loads, so the music plays on.
#pragma once

#include "platform/scene/component.h"

class BgSoundScript : public platform::Component {
 public:
  void awake() override;
  void start() override;

  template <class B>
  static void describe(B&) {}
};
