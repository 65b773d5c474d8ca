// Keeps its object's RectTransform at a width-to-height ratio, one side following the other or the parent.
#pragma once

#include "platform/scene/component.h"

namespace platform {

enum class AspectMode {
  None = 0,
  WidthControlsHeight = 1,
  HeightControlsWidth = 2,
  FitInParent = 3,
  EnvelopeParent = 4
};

class AspectRatioFitter : public Component {
 public:
  float aspectRatio = 1;  // width / height
  int aspectMode = 0;     // an AspectMode

  // Set the size now (the frame hook does it every frame).
  void apply();

  void awake() override { apply(); }
  void update() override { apply(); }

  template <class B>
  static void describe(B& c) {
    c.field("aspectRatio", &AspectRatioFitter::aspectRatio).field("aspectMode", &AspectRatioFitter::aspectMode);
  }
};

}  // namespace platform
