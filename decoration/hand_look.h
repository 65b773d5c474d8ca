// Dresses the decoration scene's hand as the customer chose on the hand selection screen: its skin and its
// nail shape, from the scene's table of looks (one entry per hand number; 0, before any choice, is hand 1).
#pragma once

#include <vector>

#include "platform/content/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class HandLook : public platform::Component {
 public:
  // The table of looks, by hand number - 1.
  std::vector<platform::SpriteRef> handSprites;
  std::vector<platform::SpriteRef> nailShapes;
  // The hand's picture (a SpriteRenderer).
  platform::ObjectRef hand;

  void start() override;

  // The hand number dressed (1-based), for tests and the automation interface.
  int dressedAs() const { return dressed_; }

  template <class B>
  static void describe(B& c) {
    c.field("handSprites", &HandLook::handSprites).field("nailShapes", &HandLook::nailShapes);
    c.field("hand", &HandLook::hand);
  }

 private:
  int dressed_ = 0;
};
