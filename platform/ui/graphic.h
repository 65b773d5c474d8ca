// What UI graphics (Image, RawImage, Text) share: they are drawn in hierarchy order on their canvas and
// may catch pointer presses for the buttons above them.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Graphic : public Component {
 public:
  // Whether presses over this graphic stop here (and go to a button on it or above it).
  virtual bool catchesPointer() const = 0;
};

}  // namespace platform
