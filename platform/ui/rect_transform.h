// The size and pivot of a UI object's rectangle, in canvas units through its parents' transforms.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class RectTransform : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the lower-left corner

  template <class B>
  static void describe(B& c) {
    c.field("size", &RectTransform::size).field("pivot", &RectTransform::pivot);
  }
};

}  // namespace platform
