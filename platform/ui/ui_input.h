// Pointer and touch presses on UI buttons of the canvases (clicks go to their listeners).
#pragma once

#include <map>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

class Button;
class Input;
class World;

// Presses on UI buttons: which button each pointer went down on, and the clicks when they come up.
class UiInput {
 public:
  // Called by the frame loop in the input phase of each frame, before the pointer hooks of colliders.
  // A click: the primary pointer (or a touch) pressed over a button and released over the same button.
  // While a modal overlay is open only the buttons inside the topmost one take presses, and a press held
  // on any other button is let go without a click.
  void dispatch(World& world, const Input& input);

 private:
  CompRef<Button> primary_;
  std::map<int, CompRef<Button>> touches_;  // by finger, empty when it went down elsewhere
};

// Whether a UI graphic that catches the pointer lies under this screen point (it hides what is behind it).
bool pointerOverUi(const World& world, Vec2 screen);

}  // namespace platform
