// A screen overlay drawn over the world, or (renderMode 1) a layer drawn among the world's sprites at its
// sortingOrder, as a backdrop behind the scene is. Canvas units fit the game view's height to the reference
// height, with the origin at the view's centre and y up; its children are the UI objects.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1536, 1024};
  int sortingOrder = 0;
  int renderMode = 0;  // 0: over the world; 1: among the world's sprites

  bool inWorld() const { return renderMode == 1; }

  // Screen pixels per canvas unit for a view `screenHeight` pixels high.
  float scaleFor(float screenHeight) const;
  // The view's size in canvas units.
  Vec2 sizeFor(float screenWidth, float screenHeight) const;

  template <class B>
  static void describe(B& c) {
    c.field("referenceResolution", &Canvas::referenceResolution).field("sortingOrder", &Canvas::sortingOrder);
    c.field("renderMode", &Canvas::renderMode);
  }
};

}  // namespace platform
