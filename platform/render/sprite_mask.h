// An invisible shape, the alpha of its sprite, that masked sprite renderers of its group show through.
#pragma once

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace platform {

class SpriteMask : public Component {
 public:
  SpriteRef sprite;
  int maskGroup = 0;

  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("sprite", &SpriteMask::sprite).field("maskGroup", &SpriteMask::maskGroup);
  }
};

}  // namespace platform
