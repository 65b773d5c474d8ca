// A UI picture: a sprite (or a plain colour without one) stretched over its rectangle, optionally
// filled from the left to show progress.
#pragma once

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  SpriteRef sprite;
  Color color;
  bool filled = false;  // show only the left fillAmount of the sprite
  bool raycastTarget = true;
  bool preserveAspect = false;

  float fillAmount() const;
  // Kept within 0..1.
  void setFillAmount(float amount);

  bool catchesPointer() const override { return raycastTarget; }
  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("sprite", &Image::sprite).field("color", &Image::color);
    c.field("fillAmount", &Image::fillAmount_).field("filled", &Image::filled);
    c.field("raycastTarget", &Image::raycastTarget).field("preserveAspect", &Image::preserveAspect);
  }

 private:
  float fillAmount_ = 1;  // content may set any number; read through fillAmount()
};

// A number brought into 0..1 (NaN reads as 0).
float clamp01(float v);

}  // namespace platform
