// A shape, the alpha of its sprite, that masked sprite renderers of its group show through. Normally unseen;
// a visible mask also draws its sprite, so a layer can show what it cuts (a nail's finished colour).
#pragma once

#include "platform/content/assets.h"
#include "platform/scene/component.h"

namespace platform {

class SpriteMask : public Component {
 public:
  SpriteRef sprite;
  int maskGroup = 0;
  bool visible = false;
  int sortingOrder = 0;
  Color color;

  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("sprite", &SpriteMask::sprite).field("maskGroup", &SpriteMask::maskGroup);
    c.field("visible", &SpriteMask::visible).field("sortingOrder", &SpriteMask::sortingOrder);
    c.field("color", &SpriteMask::color);
  }
};

}  // namespace platform
